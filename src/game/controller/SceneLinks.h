#pragma once

#include "economy/PowerUP.h"

namespace outgrow {

class GenerateUniverse;
class GiftTimer;
class Inventory;
class PlayerWeapon;
class UnlockNew;

/// The widgets of one power-up's row on the preparation screen.
struct PowerUpObj {
    Ref<CanvasGroup> cnvsGrp;
    Ref<Button> pLvUp1Button;
    Ref<Image> powIconImage;
    Ref<Image> frameImg;
    /// The level.
    Ref<Label> powIconLabel;
    /// The name, and the present and next values.
    Ref<Label> infoLabel;
    /// What one level gains.
    Ref<Label> lvUp1buttonLabel;
    Ref<Label> lvUp1PriceLabel;

    /// The button that buys ten levels at once.
    Ref<CanvasGroup> plus10Group;
    Ref<Button> plus10Button;
    Ref<Image> plus10Frame;
    Ref<Label> plus10PriceLabel;

    FIELDS(cnvsGrp, pLvUp1Button, powIconImage, frameImg, powIconLabel, infoLabel, lvUp1buttonLabel, lvUp1PriceLabel,
           plus10Group, plus10Button, plus10Frame, plus10PriceLabel)
};

/// The objects of the scene that are reached through the controller. They are set before anything wakes.
struct SceneLinks {
    using PowerUpObj = outgrow::PowerUpObj;

    /// Where the menus show a 3D object.
    static inline const Vec3 objDispWorldPos{0, 0, 8};
    /// Where coins fly to, which depends on the screen's shape.
    static Vec3 FundDisplayerWorldPos() { return fundLabel->GetRect().WorldCenter(); }
    static Vec3 RareCoinDisplayerWorldPos() { return rareCoinNumLabel->GetRect().WorldCenter(); }

    static inline Ref<Object> player;
    static inline Ref<PlayerWeapon> pWeapon;
    /// What guns aim at when there is no enemy.
    static inline Ref<Object> DummyTarget;
    static inline Ref<GiftTimer> giftTimer;
    static inline Ref<Inventory> inventory;
    static inline Ref<GenerateUniverse> generateUniv;
    static inline std::vector<Ref<UnlockNew>> locks;

    static inline Ref<Canvas> menuCanvas, battleCanvas, animatingUICanvas, defaultCanvas;
    static inline Ref<CanvasGroup> mainMenuPanel, battlePanel, coverPanel, dialoguePanel, generateUniverseMenuPanel,
        inventoryPanel, settingMenuPanel, coinShopPanel, modeSelectPanel, shipSettingPanel;

    static inline Ref<Button> startButton, giftAdButton, genUnivButton, inventoryButton, coinCenterButton, helpButton,
        settingMenuButton;
    static inline Ref<CanvasGroup> leaderBdButton;
    static inline Ref<Object> shipSettingButtonGo;
    static inline PerPowerUp<PowerUpObj> pUpObj;

    static inline Ref<Object> rareCoinNumUI, soulCoinUI, battleCoinUI, bossHpBarFrame, bossHpBar, progressBarObj;
    static inline Ref<Label> fundLabel, rareCoinNumLabel, soulCoinNumLabel, battleCoinNumLabel, scoreLabel,
        highScoreLabel, sectorLabel, timeLabel, bossHpLabel;

    /// Templates: a boss's fall, and the two scenes with the princess that may follow it.
    static inline Ref<Object> bossDeathPrefab, bgKidnapPrefab, cutRescuePrefab;

    FIELDS(player, pWeapon, DummyTarget, giftTimer, inventory, generateUniv, locks, menuCanvas, battleCanvas,
           animatingUICanvas, defaultCanvas, mainMenuPanel, battlePanel, coverPanel, dialoguePanel,
           generateUniverseMenuPanel, inventoryPanel, settingMenuPanel, coinShopPanel, modeSelectPanel,
           shipSettingPanel, startButton, giftAdButton, genUnivButton, inventoryButton, coinCenterButton, helpButton,
           settingMenuButton, leaderBdButton, shipSettingButtonGo, pUpObj, rareCoinNumUI, soulCoinUI, battleCoinUI,
           bossHpBarFrame, bossHpBar, progressBarObj, fundLabel, rareCoinNumLabel, soulCoinNumLabel, battleCoinNumLabel,
           scoreLabel, highScoreLabel, sectorLabel, timeLabel, bossHpLabel, bossDeathPrefab, bgKidnapPrefab,
           cutRescuePrefab)
};

} // namespace outgrow
