#pragma once

#include "economy/GiftObject.h"

namespace outgrow {

/// The stocks that refill with time, and that launches, portals, chests, offers and skills are paid from.
class GiftTimer : public Behaviour {
    COMPONENT(GiftTimer, Behaviour, data)

    /// The stocks are loaded before any other class starts.
    static constexpr int executionOrder = -100;

    using GIFT_NAME = GiftName;
    using Gift = outgrow::Gift;
    using GiftObject = outgrow::GiftObject;

    struct GiftsForSave {
        /// By `GIFT_NAME`.
        std::vector<Gift> gifts;

        FIELDS(gifts)
    };

    /// Has the stocks saved at the end of this frame.
    static inline bool isDirtySaveData = false;

    Gift& Stock(GIFT_NAME name) { return data.gifts.at(static_cast<size_t>(name)); }
    /// None for a stock that has no button.
    Ref<GiftObject> ObjectOf(GIFT_NAME name) const { return giftObj.at(static_cast<size_t>(name)); }

    int CurrentPermissions(GIFT_NAME target) { return Stock(target).CurrentPermissions(); }
    /// Adds or takes as much of `value` as it can. False when that is nothing.
    bool AddPermissionNum(GIFT_NAME target, int value);
    void SetPermissionNum(GIFT_NAME target, int value);
    /// Whether the stock can be used. One that refills by the clock opens here, once its button has no lock.
    bool IsLockOpened(GIFT_NAME target);
    /// Begins every interval anew.
    void InitializeSavedUtcDate();
    void SetGiftAdLabelActive(bool isActive) const;

    void Save() const;
    /// Attaches the stocks to a problem report.
    void ReportData() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void Load();
    void UpdateBattleTimer();
    void UpDateGift(Gift& gift);
    void AddByTimer(Gift& gift);
    void AddLongTimerGifts();
    void Refill(const Gift& gift, int count);

    GiftsForSave data;
    std::array<Ref<GiftObject>, giftCount> giftObj;
    bool isAway = false;
    bool isBattleTimerActive = false;
};

} // namespace outgrow
