/*
 * Turns a memento's seed into the full memento: shape, perks, name, maker and coloured body. The
 * seed starts the random sequence, so the same seed gives the same memento again as long as the
 * draws and the list of shapes stay as they are. The naming helpers then put the words together in
 * the order and spacing of the player's language.
 */
#include "economy/MementoModel.h"

#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(MementoBodies);

namespace {

/// By `Rarity`, from the second.
constexpr std::array rarityWords{WORD_KEY::inv_R1, WORD_KEY::inv_R2, WORD_KEY::inv_R3, WORD_KEY::inv_R4,
                                 WORD_KEY::inv_R5, WORD_KEY::inv_R6, WORD_KEY::inv_R7};

/// By `MementoKind`.
constexpr std::array bodyWords{WORD_KEY::inv_MmCandy,   WORD_KEY::inv_MmClock,      WORD_KEY::inv_MmDice,
                               WORD_KEY::inv_MmDNA,     WORD_KEY::inv_MmFace,       WORD_KEY::inv_MmFlower,
                               WORD_KEY::inv_MmFruit,   WORD_KEY::inv_MmHeart,      WORD_KEY::inv_MmMeat,
                               WORD_KEY::inv_MmNucleus, WORD_KEY::inv_MmSpiral,     WORD_KEY::inv_MmSystem,
                               WORD_KEY::inv_MmTower,   WORD_KEY::inv_MmTransition, WORD_KEY::inv_MmDrink};

/// These say "Candy of Might"; the others put the perk's word first.
constexpr std::array latinGrammarLanguages{SystemLanguage::English, SystemLanguage::French,  SystemLanguage::German,
                                           SystemLanguage::Italian, SystemLanguage::Russian, SystemLanguage::Spanish};
constexpr std::array noSpaceLanguages{SystemLanguage::Japanese, SystemLanguage::ChineseSimplified,
                                      SystemLanguage::ChineseTraditional};

/// Shares of the colour wheel.
constexpr float hueTurnPerRarity = 0.199f;
constexpr float hueTurnPerZone = 0.01f;

bool IsLanguageAmong(std::span<const SystemLanguage> languages)
{
    return std::ranges::count(languages, GameController::systemLanguage) > 0;
}

void ShiftMementoBodyShaderColor(const Memento& memento)
{
    // Rarity 2 with a remainder of 5 turns the hue by 0.398 + 0.05 = 0.448. Zones thus vary the
    // shade a little, while a step in rarity changes it clearly.
    const float turn = static_cast<float>(memento.myRarity) * hueTurnPerRarity +
                       static_cast<float>(memento.goalMetaSector % Balance::RARITY_BORDER) * hueTurnPerZone;
    UtilityTool::ShiftGlowRendererHue(memento.body->Require<ModelRenderer>(), turn);
}

} // namespace

Memento MementoModel::GenerateMementoFrom(const MementoSeed& mSeed)
{
    const auto& list = Ref<Object>(LoadTemplate("Prefabs/Mementos/Bodies"))->Require<MementoBodies>();
    Memento memento;
    memento.mmntSd = mSeed;
    memento.myRarity = mSeed.GetRarity();

    // The draws down to the hue depend on this seed and on their order. Adding, removing or moving
    // one would change mementos that players already own.
    Random::Seed(mSeed.seed);
    memento.goalMetaSector = UtilityTool::GetGoalMsecIdFrom(mSeed.seed);
    // The length of the list is the range of the draw, so even an entry added at the end could
    // give old seeds another shape.
    const int drawn = Random::Int(0, static_cast<int>(list.mementoBodies.size()));
    const MementoBody& shape = list.mementoBodies.at(mSeed.seed == 0 ? MementoBodies::firstUniverseBody : drawn);
    memento.perks = PerkModel::PRNG_GetPerksInSeed(mSeed.seed, memento.goalMetaSector);
    memento.hue = Random::Value();
    // Takes the generator off the memento's sequence; otherwise, later draws in the game would
    // repeat whenever the same memento is built.
    Random::Seed(Time::FrameCount());

    // The name uses the first perk, so the list of perks must not be empty.
    memento.myName = MementoName(memento.myRarity, shape.bodyType, memento.perks.front().type);
    memento.myCreator = Creator::nameDic.at(shape.cNameEnum);
    memento.body = Instantiate(*list.bodyTemplate);
    memento.body->SetPosition(GameController::objDispWorldPos);
    memento.body->Require<ModelRenderer>().model = shape.model;
    ShiftMementoBodyShaderColor(memento);
    return memento;
}

// Stands for an empty place. It has a real object and one perk of type None, so that code which
// reads the body or the first perk finds something there.
Memento MementoModel::GenerateMementoFrom()
{
    Memento memento;
    memento.body = Scene::Create("emptyMemento");
    memento.body->SetPosition(GameController::objDispWorldPos);
    memento.perks = {{PerkType::None, -1}};
    return memento;
}

std::string MementoModel::MementoName(Rarity displayRarity, MementoKind bodyType, PerkType firstPerk)
{
    const std::string rarity = GetRarityAdjectives(displayRarity);
    const std::string body = LanguageManager::Get(bodyWords.at(static_cast<size_t>(bodyType)));
    const std::string perk = PerkModel::GetPerkPostpstAdjective(firstPerk);
    const std::string gap = IsLanguageAmong(noSpaceLanguages) ? "" : " ";
    // A language of the first list gives rarity, body, perk. Japanese and Chinese give rarity,
    // perk, body without spaces, and a language in neither list gives that same order with spaces.
    const std::string name = IsLanguageAmong(latinGrammarLanguages) ? body + " " + perk : perk + gap + body;
    return rarity.empty() ? name : rarity + gap + name;
}

std::string MementoModel::GetRarityAdjectives(Rarity rarity)
{
    // Rarity 1 reads entry 0. For rarity 0 the unsigned subtraction wraps round to a huge number,
    // which fails the range check and gives an empty word, so MementoName leaves the rarity out.
    const size_t index = static_cast<size_t>(rarity) - 1;
    return index < rarityWords.size() ? LanguageManager::Get(rarityWords[index]) : "";
}

std::string MementoModel::NameText(std::string_view richText)
{
    return "<i>" + UtilityTool::GetColorConvertedString(richText, UtilityTool::strNameCyanBlue) + "</i>";
}

std::string MementoModel::GetHolderNameFrom(const MementoSeed& mSeed, int fontSize)
{
    // Seed 0 belongs to the player even when it is marked as received.
    const bool isOwn = !mSeed.isReceived || mSeed.seed == 0;
    const std::string& name = isOwn ? GameController::myNameString : mSeed.senderName;
    if (name.empty())
        return isOwn ? "you" : "unknown";
    const std::string text = RichText::Literal(name);
    // The test looks at the raw name, not at the text prepared for display. A name with other than
    // ASCII characters is set at two thirds of the size, rounded down: 24 becomes 16, and so does
    // 25.
    return UtilityTool::IsAscii(name) ? text : UtilityTool::SetStrFontSize(text, 2 * fontSize / 3);
}

} // namespace outgrow
