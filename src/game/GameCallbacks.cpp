/*
 * Passes each game event on to the managers it concerns, by direct calls in a written order, and
 * runs the subscriber lists for the two events that have them. On entering a zone and on leaving a
 * battle the managers are called first and Raise comes last, so subscribers run after them. A
 * manager that needs an event has to be added to that event's method by hand.
 */
#include "game/GameCallbacks.h"

#include "battle/BattleItemManager.h"
#include "economy/CoinShopMenu.h"
#include "economy/Inventory.h"
#include "game/BattleManager.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PauseAndResumeBattle.h"
#include "game/PrepareBattle.h"
#include "game/ProgressIndicator.h"
#include "player/PlayerController.h"
#include "player/RocketSpawner.h"
#include "results/InfoBoard.h"
#include "universe/BgHorizontalScroll.h"
#include "universe/Ruler.h"

namespace outgrow {

void GameCallbacks::Event::Add(Ref<Component> owner, std::function<void()> handler)
{
    subscribers.push_back({owner, std::move(handler)});
}

void GameCallbacks::Event::Remove(Ref<Component> owner)
{
    const auto latest = std::ranges::find(subscribers.rbegin(), subscribers.rend(), owner, &Subscriber::owner);
    // The search from the back finds the latest handler. The base of a reverse iterator lies one
    // element further on, so it is stepped once before base gives the element to erase.
    if (latest != subscribers.rend())
        subscribers.erase(std::next(latest).base());
}

void GameCallbacks::Event::Raise()
{
    // Handlers of destroyed owners are dropped here. The loop then runs over a copy, because a
    // handler that adds or removes a subscriber would otherwise invalidate the iteration.
    std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
    for (const Subscriber& subscriber : std::vector(subscribers))
        subscriber.owner->Guarded(subscriber.handler);
}

void GameCallbacks::ExecuteWhenStartBattle()
{
    BattleManager::Instance->OnStartBattle();
    BattleItemManager::Instance->OnStartBattle();
    BgHorizontalScroll::Instance->OnBattleStart();
    ProgressIndicator::Instance->OnStartBattle();
    Ruler::Instance->OnStartBattle();
    RocketSpawner::OnStartBattle();
}

void GameCallbacks::ExecuteWhenEnterArea()
{
    BattleManager::Instance->OnEnterArea();
    ProgressIndicator::Instance->OnEnterArea();
}

void GameCallbacks::ExecuteWhenEnterZone()
{
    ProgressIndicator::Instance->OnEnterZone();
    OnEnterZone.Raise();
}

void GameCallbacks::ExecuteWhenExit_GameState_Battle()
{
    BattleManager::Instance->OnExit_GameState_Battle();
    BattleResult::Instance->OnExitBattle();
    InfoBoard::Instance->OnExitBattle();
    PauseAndResumeBattle::Instance->OnExitBattle();
    ProgressIndicator::Instance->OnExitBattle();
    Ruler::Instance->OnExitBattle();
    OnExit_GameState_Battle.Raise();
}

void GameCallbacks::ExecuteWhenExit_BattleSubState_Ending()
{
    // PrepareBattle goes first, so that anything it stores is part of the checkpoint.
    PrepareBattle::Instance->OnExit_BattleSubState_Ending();
    // A battle's worth of progress, moved out of the log, where damage would cost all of it.
    Storage::Checkpoint();
}

void GameCallbacks::ExecuteWhenEnter_GameState_Inventory()
{
    GameController::inventory->OnEnterGameState_Inventory();
}

void GameCallbacks::ExecuteWhenExit_GameState_Inventory()
{
    GameController::inventory->OnExitGameState_Inventory();
}

void GameCallbacks::ExecuteWhenExit_GameState_CoinCenter()
{
    CoinShopMenu::Instance->OnExit_GameState_CoinCenter();
}

void GameCallbacks::ExecuteWhenEnterUniverse()
{
    // The checkpoint is made before the managers are told of the new universe.
    Storage::Checkpoint();
    PlayerController::Instance->OnEnterUniverse();
    ProgressIndicator::Instance->OnEnterUniverse();
}

void GameCallbacks::ExecuteWhenExitUniverse()
{
    BattleManager::Instance->OnExitUniverse();
    CoinShopMenu::Instance->OnExitUniverse();
    PrepareBattle::Instance->OnExitUniverse();
}

} // namespace outgrow
