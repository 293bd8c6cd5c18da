/*
 * Copies the state of the current universe into the one bookmark in the game progress, and later
 * writes it back over a newly generated universe of the same number. Update runs the two buttons
 * while the game is in the GenUniverse state, and drops a bookmark whose universe has been
 * cleared. The buttons only ask a question through DialogueManager; AddBookmark and Visit do the
 * work. Each change to the bookmark goes through Store, which saves the progress at once.
 */
#include "universe/BookMarkUniverse.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "economy/ShowMemento.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "results/UnivResult.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "text/LanguageManager.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {
namespace {

using QUESTION = DialogueManager::QUESTION;

constexpr float unusableAlpha = 0.5f;
constexpr int blinkFrames = 120;

Bookmark& Stored()
{
    return GameController::gameProgress.bookMark;
}

bool IsPlayingBookMarkedUniverse()
{
    // The number alone is not enough: an empty bookmark holds number 0, which is also a real
    // universe, so hasBuilt is checked first.
    return Stored().hasBuilt && Stored().univNumber == GameController::universeNumber_Univ;
}

bool IsInDailyUniverse()
{
    return UtilityTool::IsCompetionDailyRunSeed(GameController::universeNumber_Univ);
}

void Store(const Bookmark& bookmark)
{
    Stored() = bookmark;
    GameController::SaveGameProgress();
}

Bookmark Build()
{
    if (IsInDailyUniverse())
        return {};
    return {
        .hasBuilt = true,
        .univNumber = GameController::universeNumber_Univ,
        .recordDateString = UtilityTool::UtcDateToString(DateTime::UtcNow()),
        .earnedSoul = RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Achieved),
        .highestSectorIndex_Univ = GameController::highestSectorIndex_Univ,
        .battleTime_Univ = GameController::totalbattleTime_Univ.TotalSeconds(),
        .earnedFund = GameController::Fund_Univ.Get(),
        .highScore_Univ = GameController::highScore_Univ,
        .receivedSeed = GameController::receivedExternalSeed,
        .univProgress = GameController::univProgress,
    };
}

void Restore(const Bookmark& bookmark)
{
    // The number is not restored here, since Visit passes it to GenerateNewUniverse, and the date
    // is left out too.
    RareCoin::RestoreBookMarkedSoul(bookmark.earnedSoul);
    GameController::highestSectorIndex_Univ = bookmark.highestSectorIndex_Univ;
    GameController::totalbattleTime_Univ = TimeSpan::FromSeconds(bookmark.battleTime_Univ);
    GameController::Fund_Univ = bookmark.earnedFund;
    GameController::highScore_Univ = bookmark.highScore_Univ;
    GameController::receivedExternalSeed = bookmark.receivedSeed;
    GameController::univProgress = bookmark.univProgress;

    // The saves follow all the assignments, so that they write the restored values and not those
    // of the new universe.
    GameController::Save();
    GameController::SaveReceivedExternalSeed();
    GameController::univProgress.Save();
    DailyPlay::BuidUpRunParams(DailyPlay::CurrentRunType());
}

} // namespace

REGISTER_COMPONENT(BookMarkUniverse);
REGISTER_OPERATION(BookMarkUniverse, PressAddBookMarkButton);
REGISTER_OPERATION(BookMarkUniverse, PressBookMarkButton);

bool BookMarkUniverse::IsAddButtonAvailable()
{
    return !GameController::IsUniverseCleared() && !IsInDailyUniverse();
}

bool BookMarkUniverse::IsAddButtonInteractable()
{
    return !IsPlayingBookMarkedUniverse();
}

void BookMarkUniverse::Awake()
{
    Instance = this;
    // Remembered before Update can move the button to the result screen, so that it can be hung
    // back here afterwards.
    addButtonHome = addButton->Owner().Parent();
    showMemento->SetMode(ShowMemento::MODE::BookMark);
}

void BookMarkUniverse::Update()
{
    if (GameController::gameState != GAME_STATE::GenUniverse)
        return;
    if (IsPlayingBookMarkedUniverse() && GameController::IsUniverseCleared())
        Store({});
    // There is nothing to visit without a bookmark, or while its universe is the current one.
    const bool canVisit = Stored().hasBuilt && !IsPlayingBookMarkedUniverse();
    UtilityTool::SetCanvasGroup(bookMarkButton, canVisit, false, 0, unusableAlpha);
    UpdateAddButton();
}

void BookMarkUniverse::UpdateAddButton() const
{
    Object& button = addButton->Owner();
    const bool isOnResult = UnivResult::Instance->state == UnivResult::STATE::ShowingResult;
    // The parent is set only when it differs, so the button moves once as the result screen
    // appears and once as it goes.
    if (Object& parent = isOnResult ? UnivResult::Instance->Owner() : *addButtonHome; button.Parent() != &parent)
        button.SetParent(&parent, Keep::LocalPose);
    button.SetActive(IsAddButtonAvailable());

    const bool canAdd = IsAddButtonInteractable();
    // Within each 120 frames the plus is hidden for remainders 0 to 60 and shown for 61 to 119.
    const bool isLit = Time::FrameCount() % blinkFrames > blinkFrames / 2;
    addButton->SetInteractable(canAdd);
    addButtonLabel->SetText(canAdd ? (isLit ? "+" : "") : "v");
}

void BookMarkUniverse::PressAddBookMarkButton() const
{
    DialogueManager::Instance->StartAsking(Stored().hasBuilt ? QUESTION::BookMark_AddOverwrite
                                                             : QUESTION::BookMark_AddFirsttime);
    AudioManager::PlaySE("bgm_coinin_2");
}

void BookMarkUniverse::PressBookMarkButton() const
{
    showMemento->Display();
    DialogueManager::Instance->StartAsking(QUESTION::BookMark_Visit);
    AudioManager::PlaySE("randomize_10");
}

void BookMarkUniverse::AddBookmark() const
{
    Store(Build());
    Caption::Instance->Display(fmt::format("{} #{}\n\n{}", LanguageManager::Get(WORD_KEY::_Universe),
                                           GameController::universeNumber_Univ,
                                           LanguageManager::Get(WORD_KEY::dg_ask_bookmark_add_1)));
    Caption::Instance->EnableImage(bookMarkSprite, Color::white);
}

void BookMarkUniverse::Visit() const
{
    // This is a copy, because Stored gives a reference into the live progress, and the values must
    // stay as they were while the new universe is generated.
    const Bookmark bookmark = Stored();
    if (!bookmark.hasBuilt || UtilityTool::IsCompetionDailyRunSeed(bookmark.univNumber))
        return;
    // As a portal does: a bookmarked universe is ordinary play, without the run's perks, soul effect or levels.
    if (DailyPlay::IsCompetition())
        DailyPlay::ForceCurrentRunTo(DailyPlay::RunType::NoneSelected);
    GameController::generateUniv->GenerateNewUniverse(bookmark.univNumber);
    // Must follow the generation, so that the marked values are the ones that remain.
    Restore(bookmark);
    Caption::Instance->Display(LanguageManager::Get(WORD_KEY::bookMark_restore));
}

} // namespace outgrow
