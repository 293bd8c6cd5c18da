/*
 * Writes a memento's perks into a row of labels, either as amounts with a bar or as explanations.
 * The toggle only changes the mode and asks the inventory to redraw, and the text is made when
 * `Print` runs.
 */
#include "economy/mementos/PerkInstruction.h"

#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "game/GameController.h"
#include "story/help/ItemHelp.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr int barFontSize = 10;

std::string InstructionText(PerkData perk)
{
    // The carry-over perk takes its words from the language table, the others from the item help.
    return perk.type == PerkType::CarryOverPower ? LanguageManager::Get(WORD_KEY::perkDescCarryOver)
                                                 : ItemHelp::PerkDescWords(perk.type);
}

std::string PowerText(PerkData perk)
{
    return PerkModel::GetPerkText(perk.type, perk.value, true) + " " +
           UtilityTool::SetStrFontSize(PerkModel::GetXpBarGraphString(perk.value), barFontSize);
}

} // namespace

REGISTER_COMPONENT(PerkInstruction);
REGISTER_OPERATION(PerkInstruction, TogglePerkInstruction);

void PerkInstruction::TogglePerkInstruction()
{
    curretnDisplay = curretnDisplay == MODE::Power ? MODE::Instruction : MODE::Power;
    GameController::inventory->DisplayStatus();
}

void PerkInstruction::Print(const Memento& memento, std::span<const Ref<Label>> labels) const
{
    // Goes through the labels, not the perks, so that labels left over are emptied and don't keep
    // the previous memento's text.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i >= memento.perks.size() || memento.perks[i].type == PerkType::None) {
            labels[i]->SetText("");
            continue;
        }
        const PerkData perk = memento.perks[i];
        const std::string text = curretnDisplay == MODE::Power ? PowerText(perk) : InstructionText(perk);
        // Every second label is set in white to tell neighbouring lines apart; the others keep the
        // label's own colour.
        labels[i]->SetText(i % 2 == 1 ? UtilityTool::GetColorConvertedString(text, "white") : text);
    }
}

} // namespace outgrow
