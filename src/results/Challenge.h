#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A measure of how well a universe was played, known elsewhere as `UnivResult::CHALLENGE`.
NAMED_ENUM(Challenge, BattlePerZone, TimePerZone, univProgress, HitsReceivedPerZone, DestructionRate,
           FundCollectionRate, CoinBoxDestroyRate);

/// Which challenges a universe sets, and how they are rated and written.
class Challenges {
public:
    static constexpr int CHALLENGE_NUM = 3;
    static constexpr int MAX_MEDAL_NUM = 7;
    /// One more than a row can hold: it counts as a full row, and raises the rate of the bonus.
    static constexpr int greatRecordMedalNum = 8;

    using Set = std::array<Challenge, CHALLENGE_NUM>;

    /// Re-seeds the shared generator, except for universe 0.
    static Set PRNG_Draw(int universeNumber, int rarity, bool isDailyRun);

    /// In the current universe; negative until a boss has fallen.
    static float Value(Challenge kind);
    static int Medals(Challenge kind, float value);
    static int FullMedalNum(Challenge kind);
    /// What a row shows before its medals are counted: the long rows count down, the short ones up.
    static int DefaultMedalNum(Challenge kind) { return FullMedalNum(kind) == MAX_MEDAL_NUM ? MAX_MEDAL_NUM : 0; }

    static std::string Title(Challenge kind);
    static std::string ValueText(Challenge kind, float value);
};

} // namespace outgrow
