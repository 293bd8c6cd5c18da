/*
 * Holds the table of stories as text keys and turns one story's keys into text on request. Since
 * the lookup happens at each call, the result follows the language in use at that moment.
 */
#include "story/Story.h"

#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum WORD_KEY;

// Pages are told in the order in which they are listed, and their number differs from story to
// story.
struct Script {
    MSEC program;
    WORD_KEY title;
    std::vector<WORD_KEY> pages;
};

const std::vector<Script> scripts{
    {MSEC::Beginning, stry_OP_Title, {stry_OP_0, stry_OP_1, stry_OP_2, stry_OP_3, stry_OP_4, stry_OP_5}},
    {MSEC::AfterDemoBattle, stry_DEMO_Title, {stry_DEMO_0, stry_DEMO_1, stry_DEMO_2}},
    {MSEC::Home0, stry_M0_Title, {stry_M0_0, stry_M0_1, stry_M0_2, stry_M0_3, stry_M0_4, stry_M0_5}},
    {MSEC::BurningC1, stry_M1_Title, {stry_M1_0, stry_M1_1, stry_M1_2}},
    {MSEC::StromM2, stry_M2_Title, {stry_M2_0, stry_M2_1, stry_M2_2, stry_M2_3, stry_M2_4}},
    {MSEC::EarthE3, stry_M3_Title, {stry_M3_0, stry_M3_1, stry_M3_2, stry_M3_3}},
    {MSEC::StratoS4, stry_M4_Title, {stry_M4_0, stry_M4_1, stry_M4_2, stry_M4_3, stry_M4_4}},
    {MSEC::MesoS5, stry_M5_Title, {stry_M5_0, stry_M5_1, stry_M5_2, stry_M5_3, stry_M5_4}},
    {MSEC::ThermoS6, stry_M6_Title, {stry_M6_0, stry_M6_1, stry_M6_2, stry_M6_3, stry_M6_4}},
    {MSEC::KarmanL7, stry_M7_Title, {stry_M7_0, stry_M7_1, stry_M7_2, stry_M7_3}},
    {MSEC::ExoS8, stry_M8_Title, {stry_M8_0, stry_M8_1, stry_M8_2}},
};

} // namespace

std::optional<Story::Desc> Story::Get(MSEC program)
{
    const auto script = std::ranges::find(scripts, program, &Script::program);
    // None and the zones from LEO9 onwards have no row and give an empty result, so callers must
    // check before using it.
    if (script == scripts.end())
        return {};
    Desc story{LanguageManager::Get(script->title), {}};
    for (const WORD_KEY page : script->pages)
        story.pages.push_back(LanguageManager::Get(page));
    return story;
}

} // namespace outgrow
