/*
 * Plays through the portal screen: the search for universes, gift chests, carried-over levels,
 * bookmarks and the panel of totals. Most tests drive the running game as a player would, by
 * opening the screen, pressing buttons and letting time pass until the fades, captions and arrival
 * effects are over. They share GameController's static state, which they also set directly to
 * reach a situation quickly. A universe's goal follows from its number alone, so the tests look
 * for numbers with the goal they need. Relaunching shows which state was really saved.
 */
#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "economy/RareCoin.h"
#include "economy/UnlockNew.h"
#include "results/DailyPlay.h"
#include "results/UnivResult.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"
#include "universe/BookMarkUniverse.h"
#include "universe/GenerateUniverse.h"
#include "universe/TotalResult.h"
#include "universe/portal/GiftChests.h"
#include "universe/portal/GiftLink.h"

namespace outgrow {
namespace {

using Game = GameController;
using testing::ElementsAre;
using testing::HasSubstr;
using UtilityTool::GetGoalMsecIdFrom;
using enum GiftChests::CHEST_SLOT_STATE;
using enum PortalSearch::PORTAL_TYPE;

// Gives the first number above after whose goal is the wanted one. The start is stepped over
// before the first check, so passing in an earlier result gives the next match. It does not return
// if no such number follows.
int UniverseWithGoal(int goal, int after = 1000)
{
    while (GetGoalMsecIdFrom(++after) != goal) {
    }
    return after;
}

class Portal : public GameTest {
protected:
    // Counts one portal as entered, so that the tests get ordinary portals; the test of the first
    // portal sets it back to 0.
    Portal() { Game::stats.portalsEntered = 1; }

    void ReachMenu()
    {
        // The menu may already accept input while panels still cross-fade, so all three conditions
        // have to hold.
        PlayUntil([] { return !Game::isWarmingUpApp && Game::CanControlMainMenu() && !Game::isCrossFadingPanels; });
        RunSeconds(1);
    }

    void OpenScreen()
    {
        ReachMenu();
        Game::EnableGenerateUniverseMenuPanel(FADE::inTarget);
        RunSeconds(1.5f);
    }

    void WaitOutCaption()
    {
        PlayUntil([] { return !Caption::Instance->IsDisplaying(); });
    }

    void Answer(std::string_view button)
    {
        // The waits let a panel finish coming in before the press, and let the effect of the press
        // show before the caller looks.
        RunSeconds(1.5f);
        Press(button);
        RunSeconds(1.5f);
    }

    /// Confirms the old universe's result, and sits through the effect.
    void Arrive()
    {
        // The result of the old universe is not shown on each departure, so it is confirmed only
        // when it is up.
        if (UnivResult::Instance->state == UnivResult::STATE::ShowingResult)
            Answer("UnivResult/Confirm");
        PlayUntil([] { return !Game::generateUniv->isGeneratingNewUniverse; });
        RunSeconds(1);
    }

    void Enter(int number)
    {
        OpenScreen();
        // Generation goes on over many frames after this call returns, so callers may look at the
        // new universe only after Arrive.
        Game::generateUniv->GenerateNewUniverse(number);
        Arrive();
    }

    /// What the player is told.
    std::string Receive(int seed) { return Receive(GiftLink::Write({.seed = seed, .senderName = "<b>Ada</b>"})); }

    std::string Receive(const std::string& address)
    {
        device.ReceiveLink(address);
        RunSeconds(1);
        // The message is copied before the caption is waited out, so that the next link's message
        // cannot be mixed up with this one.
        std::string message = Caption::Instance->Message();
        WaitOutCaption();
        return message;
    }

    static void ClearUniverse()
    {
        // Puts the player at the first sector of the goal, then records the memento that a cleared
        // universe leaves.
        Game::highestSectorIndex_Univ = Game::GetSubSec0SectorIndexFromMetaSecIndex(Game::goalMetasectorIndex_Univ);
        Game::AddNewMementoSeedToPlayerPrefs(Game::universeNumber_Univ);
    }

    /// Gives the player mementos, and leaves the perks as they are.
    static void Find(int seed)
    {
        // The new memento goes in behind the last one and the count moves on, which makes it the
        // latest for the call below. The count must still be within the list.
        Game::dataForSave.seeds[Game::foundMementosNum++] = {.seed = seed, .goalIndex = GetGoalMsecIdFrom(seed)};
        CarryOverSlots::AddLatestMementoSeedToCarryingData();
    }

    static std::vector<int> CarriedGoals()
    {
        std::vector<int> goals;
        for (const auto& slot : CarryOverSlots::Bundle().data)
            goals.push_back(slot.goalIndex);
        return goals;
    }

    // Looked up anew at each call, because a relaunch replaces the scene and its objects.
    static const GiftChests::ChestSlot& Chests() { return Scene::FindFirst<GiftChests>()->Chests(); }
    static bool IsShown(std::string_view path) { return Scene::Find(path)->IsActive(); }
};

TEST_F(Portal, TheWindowFollowsPortalPowerAndReach)
{
    using Window = PortalSearch::GoalWindow;
    Game::gameProgress.reachedMetasectorIndex = 2;
    EXPECT_EQ(PortalSearch::GetGoalWindow(Normal, 0.9f), (Window{0, 0}));
    // A normal portal reaches one goal beyond what the player has reached, here 2 + 1 = 3, if the
    // power allows it.
    EXPECT_EQ(PortalSearch::GetGoalWindow(Normal, 20), (Window{0, 3}));
    // The ultra portal's goal of 10 does not depend on the reach, which is only 2 here.
    EXPECT_EQ(PortalSearch::GetGoalWindow(Ultra, 20), (Window{10, 10}));
    Game::gameProgress.reachedMetasectorIndex = 9;
    EXPECT_EQ(PortalSearch::GetGoalWindow(Premium, 20), (Window{5, 5})) << "until the daily run is unlocked";
    // Without power the search gives 0 instead of the number it was started from.
    EXPECT_EQ(PortalSearch::GetBetterUniverseSeed(12345, Normal, 0), 0);
}

TEST_F(Portal, TheSearchSkipsWhatThePlayerHasAndSpendsItsTriesOnLongerUniverses)
{
    const int first = UniverseWithGoal(10);
    // The search tries its starting number too: UniverseWithGoal began at 1001 as well, and both
    // must find the same one.
    EXPECT_EQ(PortalSearch::GetBetterUniverseSeed(1001, Ultra, 20), first);
    Find(first);
    // Once the player has the first match, the search goes on to the next number with that goal.
    EXPECT_EQ(PortalSearch::GetBetterUniverseSeed(1001, Ultra, 20), UniverseWithGoal(10, first));

    Game::gameProgress.reachedMetasectorIndex = 4;
    const int shortOne = UniverseWithGoal(1);
    // Power 5 settles for the starting number and its goal of 1. Power 60 goes on to a goal of 5,
    // the furthest that a reach of 4 allows.
    EXPECT_EQ(PortalSearch::GetBetterUniverseSeed(shortOne, Normal, 5), shortOne);
    EXPECT_EQ(GetGoalMsecIdFrom(PortalSearch::GetBetterUniverseSeed(shortOne, Normal, 60)), 5);
}

TEST_F(Portal, EachScanWrapsWithinItsOwnNumbers)
{
    // If the last number had the goal itself, the search below would stop there and never wrap.
    ASSERT_NE(GetGoalMsecIdFrom(Balance::MAX_UNIVERSE_ID), 10);
    // After the last number comes 1, which is also where UniverseWithGoal starts when given 0.
    EXPECT_EQ(PortalSearch::GetBetterUniverseSeed(Balance::MAX_UNIVERSE_ID, Ultra, 20), UniverseWithGoal(10, 0));
    const PortalSearch::PresetUniverse preset{.goals = {3, 5}};
    EXPECT_LT(preset.TryFindingSeed(Balance::MAX_UNIVERSE_ID), 100);
    // Event universes have their own range just above the ordinary ones, so this scan wraps to its
    // start and not to 1.
    EXPECT_EQ(PortalSearch::TryFindingSeed({20, 20}, Balance::MAX_EVENT_UNIV_ID),
              UniverseWithGoal(20, Balance::MAX_UNIVERSE_ID));
}

TEST_F(Portal, ADailyUniverseLastsUntilTheDayEnds)
{
    const auto today = [] { return PortalSearch::GetDailyEventUnivSeedNumber(DailyPlay::RunType::CommonFighter); };
    const int number = today();
    EXPECT_TRUE(UtilityTool::IsCompetionDailyRunSeed(number));
    EXPECT_TRUE((PortalSearch::GoalWindow{4, 8}.Holds(GetGoalMsecIdFrom(number))));
    // The number must hold for 14 hours and have changed after 16, so the day ends between the two
    // on the test's clock.
    device.clock = device.clock.AddHours(14);
    EXPECT_EQ(today(), number);
    device.clock = device.clock.AddHours(2);
    EXPECT_NE(today(), number);
}

TEST_F(Portal, TheFirstPortalLeadsToAShortUniverseWithWhatTheFirstOneGave)
{
    ClearUniverse();
    Game::stats.portalsEntered = 0;
    // With no permission left, getting through the portal shows that the first one does not need
    // any; the count is still 0 afterwards.
    Game::giftTimer->SetPermissionNum(GiftName::NormalDice, 0);
    OpenScreen();
    EXPECT_EQ(Caption::Instance->Message(), LanguageManager::Get(WORD_KEY::gu_nowEnterPortal));
    WaitOutCaption();
    Press("NormalPortal");
    RunSeconds(1);
    Arrive();

    EXPECT_EQ(Game::giftTimer->CurrentPermissions(GiftName::NormalDice), 0);
    EXPECT_NE(Game::universeNumber_Univ, 0);
    EXPECT_LE(Game::goalMetasectorIndex_Univ.Get(), 2);
    // The universe found must not be one that gives the portal power perk.
    EXPECT_FALSE(PerkModel::IsSpecificPerkSeed(Game::universeNumber_Univ, PerkType::PortalPower));
    EXPECT_TRUE(RunUntil([] { return TotalResult::Instance->IsDisplaying(); }, 300)) << "on the cover";
    PlayUntil([] { return Game::CanControlMainMenu() && !TotalResult::Instance->IsDisplaying(); });
}

TEST(GiftChests, RarerGiftsWaitLongerAndEveryFiveMinutesBegunCostACoin)
{
    std::vector<int> waits;
    for (int rarity = 0; rarity < 8; ++rarity)
        waits.push_back(GiftChests::WaitMinutes(static_cast<Rarity>(rarity)));
    EXPECT_THAT(waits, ElementsAre(30, 60, 110, 180, 300, 480, 760, 1190));
    // The time is cut to whole minutes before each five begun are counted: 12.7 becomes 12 and
    // costs 3, while 10.5 becomes 10 and costs 2. A time already past costs nothing.
    for (const auto& [minutes, price] : {std::pair{12.7, 3}, {10.5, 2}, {1190, 238}, {-20, 0}})
        EXPECT_EQ(GiftChests::PriceToUnlock(TimeSpan::FromMinutes(minutes)), price);
}

TEST_F(Portal, AGiftTakesTheFirstEmptySlotThatItsRarityAllows)
{
    const int common = UniverseWithGoal(2);
    const int rare = UniverseWithGoal(20);
    const std::string nothingNew = LanguageManager::Get(WORD_KEY::pt_youGotYouAlreadyHave);
    // The player already has universe 77, so a gift of it brings nothing new.
    Find(77);
    OpenScreen();
    EXPECT_EQ(Receive(77), nothingNew);
    EXPECT_EQ(Receive(-1), LanguageManager::Get(WORD_KEY::pt_linkUnreadable)) << "it holds no universe";
    // The tags in the name must come out as visible text after parsing, so they were escaped and
    // not taken as markup.
    EXPECT_THAT(RichText::Parse(Receive(common)).text, HasSubstr("<b>Ada</b>"));
    // A gift still waiting in its chest also counts as one the player has.
    EXPECT_EQ(Receive(common), nothingNew);

    // Opens the third slot while the second stays shut. The gift with goal 3 is turned away all
    // the same, and only the rarer one with goal 20 goes in there.
    Scene::Find("Slot2/Lock")->Require<UnlockNew>().OpenLock();
    EXPECT_THAT(Receive(UniverseWithGoal(3)), HasSubstr("PORTAL LVs")) << "the second slot is still locked";
    Receive(rare);
    EXPECT_EQ(Receive(UniverseWithGoal(21)), "No empty slot.");
    // Locked means a chest that is still waiting. The second slot's own lock is a separate matter,
    // so its state is Empty.
    EXPECT_THAT(Chests().states, ElementsAre(Locked, Empty, Locked));

    Press("Slot0/Delete");
    // After the relaunch the states come from saved data, so both the deletion and the remaining
    // gift must have been stored.
    Relaunch();
    EXPECT_THAT(Chests().states, ElementsAre(Empty, Empty, Locked));
    EXPECT_EQ(Chests().mSeeds[2].seed, rare);
}

TEST_F(Portal, ALinkPassedOnByAMessengerArrivesAndTheSendersNameCannotBreakTheLabels)
{
    using namespace std::string_literals;
    const int number = UniverseWithGoal(2);
    OpenScreen();
    // The address has the right form, but its code does not hold a gift.
    EXPECT_EQ(Receive("outgrow://gift/space?giftCode=Zm9v&utm_source=share"),
              LanguageManager::Get(WORD_KEY::pt_linkUnreadable));

    // The s suffix keeps the whole literal as a string; without it the name would end at the zero
    // character.
    std::string link = GiftLink::Write({.seed = number, .senderName = "A\nd\0a\u2028\u0085\r\nEve"s});
    // Spaces for '+', the quotes and the added parameter are all put on one link, as a messenger
    // might pass it on.
    std::ranges::replace(link, '+', ' ');
    const std::string message = Receive(" \"" + link + "&utm_source=share\"\n");
    EXPECT_EQ(Chests().mSeeds[0].seed, number);
    EXPECT_EQ(Chests().mSeeds[0].senderName, "AdaEve");
    // A line break left in the name would spread it over several lines of the caption.
    EXPECT_THAT(RichText::Parse(message).text, testing::EndsWith("\nAdaEve !"));
    EXPECT_EQ(Scene::Find("Slot0/Sender")->Require<Label>().Text(), "AdaEve");
}

TEST_F(Portal, ABoughtChestOutlastsSecondThoughtsAndThenLeadsToItsUniverse)
{
    const int number = UniverseWithGoal(2);
    // An earlier gift is on record, which must stay untouched until the player agrees to leave for
    // the new one.
    Game::receivedExternalSeed = {.seed = 0, .senderName = "Bea"};
    OpenScreen();
    Receive(number);
    // Brings the balance to exactly 5, whatever the player started with.
    RareCoin::Add(5 - RareCoin::Num(RareCoin::STAT::Current));
    Answer("Slot0/Unlock");
    // A common gift waits 30 minutes, which makes 30 / 5 = 6 coins, one more than there are.
    EXPECT_EQ(Chests().states[0], Locked) << "it costs 6";
    RareCoin::Add(1);
    Answer("Slot0/Unlock");
    EXPECT_EQ(RareCoin::Num(RareCoin::STAT::Current), 0);
    WaitOutCaption();

    Answer("Slot0/Chest");
    Answer("DialogueManager/No");
    // Opening the chest already starts the generation, so even a refusal has to be waited out.
    PlayUntil([] { return !Game::generateUniv->isGeneratingNewUniverse && !Caption::Instance->IsDisplaying(); });
    RunSeconds(1);
    // The coins are not lost by saying no: the chest stays open and can be pressed again.
    EXPECT_EQ(Chests().states[0], Opened);
    EXPECT_EQ(Game::receivedExternalSeed.senderName, "Bea");

    Answer("Slot0/Chest");
    Answer("DialogueManager/Yes");
    Arrive();
    EXPECT_EQ(Game::universeNumber_Univ, number);
    EXPECT_EQ(Game::receivedExternalSeed.seed, number);
    // Only the actual departure empties the slot and replaces the gift on record.
    EXPECT_EQ(Chests().states[0], Empty);
}

TEST_F(Portal, TheSlotsKeepTheLongestUniversesAndANewOneStartsWithTheirLevels)
{
    Find(UniverseWithGoal(7));
    // There is no slot yet, so the memento is kept but not carried.
    EXPECT_THAT(CarriedGoals(), ElementsAre());
    // Raises the perk until it is worth two slots, so the test does not depend on how many levels
    // that takes.
    while (CarryOverSlots::SlotCount() < 2)
        ++Game::totalPerks[PerkType::CarryOverPower];
    Game::SaveTotalPerks();
    Find(UniverseWithGoal(3));
    CarryOverSlots::LoadCarryingData();
    // Goal 7 was found before there were slots, so it can only come in by going through the
    // mementos again.
    EXPECT_THAT(CarriedGoals(), ElementsAre(3, 7)) << "a blank slot has the list rebuilt";
    Find(UniverseWithGoal(5));
    Find(UniverseWithGoal(4));
    // Goal 5 pushes out 3, the shortest one carried; 4 is shorter than both that are left and
    // changes nothing.
    EXPECT_THAT(CarriedGoals(), ElementsAre(5, 7));

    const CarryOvers expected = CarryOverSlots::GetCarryOverValueFromUniverseNumber(UniverseWithGoal(5), 5)
                                    .Add(CarryOverSlots::GetCarryOverValueFromUniverseNumber(UniverseWithGoal(7), 7));
    // If the expected levels were all zero, the comparisons below would pass without anything
    // being carried over.
    ASSERT_TRUE(expected.HasAnyPow());
    Enter(42);
    for (const POW_TYPE type : allPowTypes) {
        EXPECT_EQ(Game::myPow_Unv[type].level, expected.pows[type]);
        EXPECT_EQ(Preferences::GetRecord<PowerUP>(SaveKeys::POWER_KEY[static_cast<size_t>(type)])->level,
                  expected.pows[type])
            << "saved";
    }

    OpenScreen();
    EXPECT_EQ(Scene::Find("CarryOvers/Source")->Require<Label>().Text(), LanguageManager::Get(WORD_KEY::pt_From) +
                                                                             " <color=#00D2FF>2</color> " +
                                                                             LanguageManager::Get(WORD_KEY::_Universe))
        << "the two slots' universes, in the words' own order";

    const auto length = static_cast<int>(Game::dataForSave.seeds.size());
    // Each pair is a position in the memento list and a goal. Positions wrap at the list's length:
    // length comes to 0, where goal 7 was found first, and 2 + 9 * length comes to 2, where goal 5
    // was found third.
    CarryOverSlots::Receive({{{length, 7}, {2 + 9 * length, 5}}});
    EXPECT_EQ(CarryOverSlots::GetHistoricalCarryOvers().pows, expected.pows) << "the list is a ring";
}

/// One word names a universe before its number and counts universes after a number, so it must read well both ways
/// in languages whose nouns change with the count. The source line is refitted to each language's sizes, which halve
/// it in Russian, and must stay readable.
TEST_F(Portal, TheUniverseWordReadsBeforeItsNumberAndAfterACount)
{
    constexpr int smallestReadable = 10;
    using enum SystemLanguage;
    struct Reading {
        SystemLanguage language;
        std::string source, bookmark;
    };
    const Reading readings[] = {
        {English, "From 2 Univ.", "Univ. #500"},  {German, "Von 2 Univ.", "Univ. #500"},
        {Russian, "От 2 Всел.", "Всел. #500"},    {Arabic, "من 2 كون", "كون #500"},
        {French, "De 2 Univers", "Univers #500"}, {Japanese, "提供元 2 宇宙", "宇宙 #500"},
    };
    while (CarryOverSlots::SlotCount() < 2)
        ++Game::totalPerks[PerkType::CarryOverPower];
    Game::SaveTotalPerks();
    Find(UniverseWithGoal(3));
    Find(UniverseWithGoal(5));
    // Entered only after the slots are filled, because a universe takes its starting levels when
    // it begins.
    Enter(500);
    OpenScreen();
    for (const auto& [language, source, bookmark] : readings) {
        LanguageManager::Apply(language);
        // Gives the labels time to take their new text and size before they are read.
        RunFrames(12);
        const Label& sourceLabel = Scene::Find("CarryOvers/Source")->Require<Label>();
        // Parsing removes the colour tags around the number, so only the visible words are
        // compared.
        EXPECT_EQ(RichText::Parse(sourceLabel.Text()).text, source);
        EXPECT_GE(sourceLabel.FontSize(), smallestReadable) << source;
        BookMarkUniverse::Instance->AddBookmark();
        EXPECT_THAT(Caption::Instance->Message(), testing::StartsWith(bookmark + "\n\n"));
        // The next language's bookmark message is read from the same caption, so this one has to
        // be gone first.
        WaitOutCaption();
    }
}

TEST_F(Portal, ABookmarkGivesItsUniverseBackUntilThatIsCleared)
{
    Enter(500);
    // The fund, the sector and the soul coins are set to values that a fresh universe would not
    // show, so their return can be recognised.
    Game::Fund_Univ = 1234.0;
    Game::highestSectorIndex_Univ = 2;
    RareCoin::Add(RareCoin::CURRENCY::Soul, 40, RareCoin::STAT::Achieved);
    OpenScreen();
    // Without a bookmark there is nothing to visit, so the screen does not offer it.
    EXPECT_FALSE(ScreenSurvey::FindControl("VisitBookmark"));
    Answer("AddBookmark");
    Answer("DialogueManager/Yes");
    // Leaves for another universe, so that the visit has something to bring back.
    Game::generateUniv->GenerateNewUniverse(501);
    Arrive();

    OpenScreen();
    BookMarkUniverse::Instance->Visit();
    Arrive();
    ReachMenu();
    // The restored values must come from storage, not merely from memory.
    Relaunch();
    EXPECT_EQ(Game::universeNumber_Univ, 500);
    EXPECT_EQ(Game::Fund_Univ.Get(), 1234);
    EXPECT_EQ(Game::highestSectorIndex_Univ, 2);
    EXPECT_EQ(RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Current), 40);

    OpenScreen();
    // The bookmark already stands for this universe, so it cannot be added again.
    EXPECT_FALSE(ScreenSurvey::FindControl("AddBookmark"));
    ClearUniverse();
    // The bookmark is dropped in the course of the next frames, not by the clearing itself.
    RunFrames(2);
    EXPECT_FALSE(Game::gameProgress.bookMark.hasBuilt);
}

TEST_F(Portal, ABookmarkVisitedFromTheCommonRunIsOrdinaryPlay)
{
    using enum DailyPlay::RunType;
    Enter(500);
    OpenScreen();
    Answer("AddBookmark");
    Answer("DialogueManager/Yes");
    // Starts a run of the given kind, visits the bookmark from it, and returns the levels and the
    // soul effect found there, so that two visits can be compared.
    const auto visitFrom = [this](DailyPlay::RunType run) {
        DailyPlay::data.currentRun = DailyRun::Today(run);
        Enter(run == CommonFighter ? PortalSearch::GetDailyEventUnivSeedNumber(run) : 501);
        // Makes sure that the starting point really is a competition in the one case and ordinary
        // play in the other.
        EXPECT_EQ(DailyPlay::IsCompetition(), run == CommonFighter);
        OpenScreen();
        BookMarkUniverse::Instance->Visit();
        Arrive();
        ReachMenu();
        EXPECT_EQ(Game::universeNumber_Univ, 500);
        EXPECT_EQ(DailyPlay::CurrentState(), DailyRunState::WaitingNewRun1);
        // Any perks that held only for the competition would show up here as a difference from the
        // saved ones.
        EXPECT_EQ(Game::totalPerks.iValue, Game::GetSavedTotalPerks().iValue);
        std::vector<int> levels;
        for (const PowerUP& power : Game::myPow_Unv)
            levels.push_back(power.level);
        return std::tuple(levels, Game::univProgress.totalSoulEffect_Univ);
    };
    // The visit from ordinary play comes first and sets the standard for the one from the
    // competition.
    const auto ordinary = visitFrom(NoneSelected);
    EXPECT_EQ(visitFrom(CommonFighter), ordinary);
}

TEST_F(Portal, TheTotalPanelShowsEachContentInItsTurn)
{
    TotalResult& total = *TotalResult::Instance;
    total.Display(TotalResult::LAYOUT::InGeneration, true, 4);
    // With no memento found there is nothing to total, so the panel stays closed although it was
    // asked for.
    EXPECT_FALSE(total.IsDisplaying());

    const int number = UniverseWithGoal(9);
    Find(number);
    Game::gameProgress.RecordVisitedUniv(number, 9);
    total.Display(TotalResult::LAYOUT::InGeneration, true, 4);
    // The panel shows one content at a time: the starting levels at the first look and the perks
    // at the second, 1.5 seconds later. The damage belongs to neither turn in this layout.
    for (const bool isPerksTurn : {false, true}) {
        RunSeconds(1.5f);
        EXPECT_FALSE(IsShown("TotalResult/Damage"));
        EXPECT_EQ(IsShown("TotalResult/StartingLevels"), !isPerksTurn);
        EXPECT_EQ(IsShown("TotalResult/Perks"), isPerksTurn);
    }
}

} // namespace
} // namespace outgrow
