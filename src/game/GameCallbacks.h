#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The game's events. Each calls the managers concerned in a fixed order, so that every run is alike; objects that come
/// and go subscribe instead.
class GameCallbacks {
public:
    /// Calls its subscribers in the order in which they were added.
    class Event {
    public:
        /// The handler is not called once its owner has been destroyed.
        void Add(Ref<Component> owner, std::function<void()> handler);
        /// Takes out the owner's latest handler, if it has one.
        void Remove(Ref<Component> owner);
        /// Additions and removals made meanwhile count from the next time.
        void Raise();

    private:
        struct Subscriber {
            Ref<Component> owner;
            std::function<void()> handler;
        };

        std::vector<Subscriber> subscribers;
    };

    static inline Event OnEnterZone;
    static inline Event OnExit_GameState_Battle;

    static void ExecuteWhenStartBattle();
    static void ExecuteWhenEnterArea();
    static void ExecuteWhenEnterZone();
    static void ExecuteWhenExit_GameState_Battle();
    static void ExecuteWhenExit_BattleSubState_Ending();

    static void ExecuteWhenEnter_GameState_Inventory();
    static void ExecuteWhenExit_GameState_Inventory();
    static void ExecuteWhenExit_GameState_CoinCenter();

    static void ExecuteWhenEnterUniverse();
    static void ExecuteWhenExitUniverse();
};

} // namespace outgrow
