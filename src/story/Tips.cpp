/*
 * Picks a tip by the number of portals entered and wraps it in size and italic tags.
 */
#include "story/Tips.h"

#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum WORD_KEY;

constexpr std::array tips{tips_t0, tips_t1, tips_t2,  tips_t3,  tips_t4,  tips_t5, tips_t7,
                          tips_t8, tips_t9, tips_t10, tips_t11, tips_t12, tips_t13};
constexpr int latinFontSize = 30;
constexpr int otherFontSize = 22;

} // namespace

std::string Tips::PRNG_GetTips_Univ()
{
    // Wraps around after 13 tips: 19 portals give index 6, which is tips_t7 because the list has
    // no tips_t6.
    const WORD_KEY tip = tips[static_cast<size_t>(GameController::stats.portalsEntered) % tips.size()];
    return fmt::format("<size={}><i>{}</i></size>", LanguageManager::CurrentIsLatin() ? latinFontSize : otherFontSize,
                       LanguageManager::Get(tip));
}

} // namespace outgrow
