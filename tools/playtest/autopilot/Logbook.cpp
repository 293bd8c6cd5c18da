/*
 * Finds the start and end of a battle by watching its phase in each frame. The first frame of play
 * stores the sector and the hit count to measure from, and the battle then stays open through
 * other phases until the phase is None. Closing it updates the counts and writes the line.
 */
#include "playtest/autopilot/Logbook.h"

#include "game/BattleResult.h"
#include "game/GameController.h"
#include "playtest/Playtest.h"

namespace playtest {

using namespace outgrow;

bool Logbook::Update()
{
    const BATTLE_SUBSTATE phase = GameController::battleSubstate;
    if (phase == BATTLE_SUBSTATE::Playing && !GameController::isWarmingUpApp) {
        // The exchange gives false only in the first frame of a battle, so the starting values are
        // taken once.
        if (!std::exchange(isInBattle, true)) {
            lastBattleSeconds = 0;
            startSector = GameController::sectorIndex;
            hitsBefore = GameController::univProgress.hitsReceived_Univ;
        }
        lastSector = GameController::sectorIndex;
        if (!GameController::hasBattlePaused && !BattleResult::Instance->IsPlaying())
            lastBattleSeconds += Time::RealDelta();
    }
    if (!isInBattle || phase != BATTLE_SUBSTATE::None)
        return false;
    CloseEntry();
    return true;
}

void Logbook::CloseEntry()
{
    isInBattle = false;
    ++battles;
    const bool hasPaid = GameController::CanPurchaseAnyPowupLevel();
    fruitlessBattles += !hasPaid;
    // A battle that leaves enough for a power-up ends the drought: after no, no, yes, no the
    // current one is 1 and the longest 2.
    drought = hasPaid ? 0 : drought + 1;
    longestDrought = std::max(longestDrought, drought);

    const auto& powers = GameController::myPow_Unv;
    Say(fmt::format("battle {}: universe {} (goal {}), sectors {}-{}, {:.0f} s, {} hits, "
                    "size {} power {} weapon {} time {}, fund {:.4g}{}",
                    GameController::stats.numberOfBattles, GameController::universeNumber_Univ,
                    GameController::goalMetasectorIndex_Univ.Get(), startSector, lastSector, lastBattleSeconds,
                    GameController::univProgress.hitsReceived_Univ - hitsBefore, powers[POW_TYPE::Size].level,
                    powers[POW_TYPE::BPower].level, powers[POW_TYPE::WeaponG].level, powers[POW_TYPE::TimeExtend].level,
                    GameController::Fund_Univ.Get(), GameController::IsUniverseCleared() ? ", cleared" : ""));
}

} // namespace playtest
