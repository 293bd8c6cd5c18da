#pragma once

#include <algorithm>

namespace outgrow {

/// An enemy's score: a fifth of it is a pile that hits knock loose, and the rest is paid at its death.
class Bounty {
public:
    explicit Bounty(double score = 0)
        : startHitGiveScorePile(score * hitScorePileRatio), currentHitGiveScorePile(startHitGiveScorePile),
          giveScore(score - startHitGiveScorePile)
    {}

    /// What a hit that took `share` of the launch hit points pays. A scratch pays nothing.
    double TakeForHit(double share)
    {
        if (currentHitGiveScorePile < 0 || !(share > hitGiveScoreMinimumRatio))
            return 0;
        const double payment = std::min(share, 1.0) * startHitGiveScorePile;
        currentHitGiveScorePile -= payment;
        return payment;
    }

    double Remaining() const { return giveScore + currentHitGiveScorePile; }

private:
    static constexpr double hitScorePileRatio = 0.2;
    static constexpr double hitGiveScoreMinimumRatio = 0.01;

    double startHitGiveScorePile;
    double currentHitGiveScorePile;
    double giveScore;
};

} // namespace outgrow
