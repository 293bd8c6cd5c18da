/*
 * Tests the coin shop from its records up to its panel. The state lies in static records for
 * purchases, item levels, coins and progress; the helpers write to them directly, and the shop is
 * then asked what is listed, on sale or upgradeable. Tests of rows, tabs and badges open the panel
 * through Step, which presses a control and lets the screen settle. They set up ownership and
 * statistics first where the contents matter, because before the first ally, the handgun, the shop
 * lists nothing else.
 */
#include "economy/CoinShopCatalog.h"
#include "economy/GiftTimer.h"
#include "economy/RareCoin.h"
#include "economy/UpgradeItem.h"
#include "tests/support/GameTest.h"
#include "text/Dics.h"

#include <set>

namespace outgrow {
namespace {

using enum ShopItem;
using Shop = CoinShopMenu;

constexpr ShopItem handgun = FriendWeapon_Msec0_HandGun;
constexpr ShopItem rifle = FriendWeapon_Msec0_Rifle;

int Coins()
{
    return RareCoin::Num(RareCoin::STAT::Current);
}
// Coins can only be added, so the difference is added: going from 11 to 24 adds 13, and a lower
// target adds a negative amount.
void SetCoins(int coins)
{
    RareCoin::Add(coins - Coins());
}
// Marks the item as bought without checking sale or price and without charging, so a test can
// start from any state.
void Own(ShopItem item)
{
    Shop::saveData.SetActive(Shop::SAVET::Purchased, item, true);
}
// The item must be in the catalogue, since its entry is used without a check. The same holds for
// IsListed.
bool IsOnSale(ShopItem item)
{
    return Shop::IsCondition_OnSale(Shop::FindEntry(item)->condition);
}
bool IsListed(ShopItem item)
{
    return Shop::IsPrintable(*Shop::FindEntry(item));
}

class CoinShop : public GameTest {
protected:
    // The 1.5 seconds outlast the cross-fade between panels. A test that looks at the fade itself
    // uses Press instead.
    void Step(std::string_view control)
    {
        Press(control);
        RunSeconds(1.5f);
    }
};

TEST_F(CoinShop, EveryEntryIsDistinctAndHasAnIconAndAName)
{
    std::set<ShopItem> items;
    std::set<SaleCondition> conditions;
    Image& picture = Scene::Create("Picture").Add<Image>();
    for (const ShopEntry& entry : Shop::catalogsBluePrints) {
        SCOPED_TRACE(NameOf(entry.type));
        EXPECT_TRUE(items.insert(entry.type).second);
        EXPECT_TRUE(conditions.insert(entry.condition).second);
        EXPECT_NE(entry.LocalizedName(true), "");
        const std::string icon = entry.ItemSprite();
        // A path that ends in a slash is a folder without an icon name.
        EXPECT_FALSE(icon.empty() || icon.ends_with('/'));
        picture.SetSprite(icon);
    }
    // Pins the size of the catalogue, so an entry that is added or dropped has to be reflected
    // here.
    EXPECT_EQ(items.size(), 95u);
}

TEST_F(CoinShop, APurchaseIsWholeOrNotAtAll)
{
    // One coin short of the rifle's price of 12. A refused purchase must leave both the record and
    // the balance as they were.
    SetCoins(11);
    EXPECT_FALSE(Shop::Purchase(rifle));
    EXPECT_FALSE(Shop::Purchase(FriendItem_CheeringFlag));
    EXPECT_FALSE(Shop::IsPurchased(rifle));
    EXPECT_EQ(Coins(), 11);

    SetCoins(24);
    EXPECT_TRUE(Shop::Purchase(rifle));
    // The 12 coins left would pay for a second rifle, so it is ownership that refuses it.
    EXPECT_FALSE(Shop::Purchase(rifle));
    EXPECT_TRUE(Shop::Purchase(Achieve018_Boss_1));
    // The rifle costs 12 and the achievement pays out 10, which leaves 22.
    EXPECT_EQ(Coins(), 24 - 12 + 10);

    // One frame later the store holds it, without any help from the quit.
    RunFrames(1);
    const auto stored = Preferences::GetRecord<ShopRecord>(Shop::PURCHASED_COINSHOP_ITEM_KEY);
    EXPECT_TRUE(stored->IsActive(Shop::SAVET::Purchased, rifle));
    Relaunch();
    EXPECT_TRUE(Shop::IsPurchased(rifle));
    EXPECT_EQ(Coins(), 22);
}

TEST_F(CoinShop, TheListOpensUpWithProgress)
{
    // Enough for the achievements of 1 and 100 bosses, but not for that of 500.
    GameController::stats.bossesDestroyed = 100;
    EXPECT_TRUE(IsListed(handgun));
    EXPECT_FALSE(IsListed(Achieve018_Boss_1)) << "nothing else before the first ally";

    Own(handgun);
    EXPECT_TRUE(IsListed(Achieve019_Boss_100)) << "earned out of turn";
    EXPECT_FALSE(IsListed(Achieve181_Boss_500));
    // The next achievement of the series is listed once the one before it is owned. It is not on
    // sale yet, because 100 bosses are fewer than 500.
    Own(Achieve019_Boss_100);
    EXPECT_TRUE(IsListed(Achieve181_Boss_500));
    EXPECT_FALSE(IsOnSale(Achieve181_Boss_500));

    GameController::foundMementosNum = 1;
    EXPECT_TRUE(IsListed(FriendWeapon_Msec1_Helicopter));
    EXPECT_TRUE(IsListed(Achieve186_ReadAllHelp));
    // Taking the progress back tells two kinds of row apart: the helicopter stays listed, while
    // the help achievement follows the current count.
    GameController::foundMementosNum = 0;
    EXPECT_TRUE(IsListed(FriendWeapon_Msec1_Helicopter)) << "a listed row stays";
    EXPECT_FALSE(IsListed(Achieve186_ReadAllHelp));
}

TEST_F(CoinShop, AnAllyGoesOnSaleWithTheBossThatItsHintNames)
{
    Own(FW_ZoneId8_SpaceDreadnought);
    const std::string hint = Shop::GetPreSaleWord(SaleCondition::FW_ZoneId10_HeroRobot);
    EXPECT_NE(hint.find(Dics::MetasectorName(9)), hint.npos);
    // Reaching the zone is not enough; the ally goes on sale with the rewarded kill of the boss at
    // that same index.
    GameController::gameProgress.reachedMetasectorIndex = 9;
    EXPECT_FALSE(IsOnSale(FW_ZoneId10_HeroRobot));
    GameController::univProgress.isBossKillRewarded[9] = true;
    EXPECT_TRUE(IsOnSale(FW_ZoneId10_HeroRobot));
}

TEST_F(CoinShop, EveryUniverseOffersEachSkillOnceAndNoneBeyondTheLastZone)
{
    // With the goal at the last zone and every boss rewarded, progress no longer holds a skill
    // back, so a skill off sale must lie beyond the last zone.
    GameController::goalMetasectorIndex_Univ = Balance::MAX_METASECTOR_INDEX;
    GameController::univProgress.isBossKillRewarded.fill(true);
    int beyondReach = 0;
    for (int universe = 1; universe <= 40; ++universe) {
        GameController::universeNumber_Univ = universe;
        Shop::Renew_CoinCenter(true);
        Shop::PRNG_SetUpSkillOrder_Univ();
        std::set<SaleCondition> skills;
        for (const auto& [skill, zone] : Shop::skillOrderList_Univ) {
            skills.insert(skill);
            if (zone > Balance::MAX_METASECTOR_INDEX) {
                ++beyondReach;
                EXPECT_FALSE(Shop::IsCondition_OnSale(skill));
                // The row still shows a hint for a zone that does not exist, so looking one up
                // must not fail.
                EXPECT_NO_THROW(Shop::GetPreSaleWord(skill));
            }
        }
        // Skills that appear twice collapse in the set, so a universe that repeats one at the cost
        // of another falls short of this size.
        EXPECT_EQ(skills.size(), Shop::defaultSkillOrder.size());
        EXPECT_EQ(Shop::skillOrderList_Univ[0].unlockMsecIndex, 0);
    }
    // Makes sure that the branch above was reached at all in 40 universes.
    EXPECT_GT(beyondReach, 0);
}

TEST_F(CoinShop, ABoosterActsInOneBattleAndThenOpensItsExtraTwin)
{
    const ShopItem plain = OnceInShpRnwl_xDamageNextBattleDefault, extra = OnceInShpRnwl_xDamageNextBattle;
    // The perk comes first because it sets the ratio on which both boosters build.
    Own(Achieve101_Perk_01ShotLv_1);
    const float ratio = Shop::oneshotAdditionalDamageRatio_Univ;
    EXPECT_GE(ratio, 0.25f);
    EXPECT_FALSE(IsOnSale(extra));

    // The order matters: the extra booster comes on sale only after the plain one has been used in
    // a battle. It doubles the ratio, so 0.25 would act as 0.5.
    for (const auto& [booster, effect] : {std::pair{plain, ratio}, {extra, 2 * ratio}}) {
        ASSERT_TRUE(IsOnSale(booster));
        Shop::Purchase(booster);
        LaunchBattle();
        EXPECT_TRUE(Shop::IsUsingNow(booster));
        EXPECT_EQ(Shop::BoosterRatio(ratio), effect);
        LeaveBattle();
        RunFrames(2);
        EXPECT_FALSE(Shop::IsAnyOneShotItemActive());
    }
}

TEST_F(CoinShop, ARenewalRestocksByKind)
{
    const struct {
        ShopItem item;
        bool outlastsRenewal, outlastsUniverse;
    } cases[] = {
        {rifle, true, true},
        {Achieve000_Share, true, true},
        {OnceInUniv_Skill_G_Finger, true, false},
        {WeaponForGap1At3_Harpoon, true, false},
        {RechargeFighter, false, false},
        {OnceInShpRnwl_xScoreNextBattleDefault, false, false},
    };
    for (const auto& c : cases) {
        Own(c.item);
        // False renews the stock within a universe, true starts a new universe.
        Shop::Renew_CoinCenter(false);
        EXPECT_EQ(Shop::IsPurchased(c.item), c.outlastsRenewal) << NameOf(c.item);
        // The count is 1 again in every case, so the renewal with true must have put it back to 0.
        EXPECT_EQ(Shop::saveData.renewalSaleCount_Univ, 1);
        Shop::Renew_CoinCenter(true);
        EXPECT_EQ(Shop::IsPurchased(c.item), c.outlastsUniverse) << NameOf(c.item);
    }
}

TEST_F(CoinShop, ARowFollowsTheBalanceAndSellsALevelThroughTheDialog)
{
    Own(handgun);
    SetCoins(11);
    Step("MainMenu/CoinCentre");
    const Ref<CoinShopCatalog> row = Shop::Instance->FindPrintedCatalog(rifle);
    EXPECT_FALSE(row->buyButton->IsInteractable());
    // Pays for the rifle at 12 and its first level at 2, down to exactly 0.
    SetCoins(14);
    RunFrames(10);
    Step("FriendWeapon_Msec0_Rifle/Buy");
    Step("Answers/Yes");
    EXPECT_EQ(row->GetMySaleState(), CoinShopCatalog::SALE_STATE::Purchased);

    // Grants the permission directly, which otherwise depends on a draw for the universe.
    UpgradeItem::itemSaveData.isUpgradeable[*UpgradeItem::itemSaveData.IndexOf(rifle)] = true;
    Step("FriendWeapon_Msec0_Rifle/Buy");
    Step("Answers/Yes");
    EXPECT_EQ(UpgradeItem::ItemLevel(rifle), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(row->IsUpgradeable());
}

TEST_F(CoinShop, ARowBodyShrinksByAQuarterInEveryOtherScript)
{
    Step("MainMenu/CoinCentre");
    const Ref<CoinShopCatalog> row = Shop::Instance->FindPrintedCatalog(handgun);
    const Label& body = *row->Owner().Find("Buy/Body")->Get<Label>();
    const int design = body.FontSize();
    const float spacing = body.LineSpacing();
    // Integer arithmetic rounds down: a design size of 50 would become 37.
    const std::pair<SystemLanguage, int> sizes[] = {{SystemLanguage::Russian, design * 3 / 4},
                                                    {SystemLanguage::Thai, design * 3 / 4},
                                                    {SystemLanguage::French, design}};
    // Thai follows Russian and must still come to three quarters, not to three quarters of that.
    // French then has the design size back, so each fill starts from the design and not from the
    // last result.
    for (const auto& [language, size] : sizes) {
        LanguageManager::Apply(language);
        // Filling the row again lays out its body for the language just applied.
        row->Fill(row->Entry(), "", "");
        EXPECT_EQ(body.FontSize(), size) << LanguageTag(language);
        EXPECT_FLOAT_EQ(body.LineSpacing(), size == design ? spacing : spacing * 1.6667f) << LanguageTag(language);
    }
}

TEST_F(CoinShop, ASkillPanelGivesTheBattleItsButtonBack)
{
    const Object& timer = GameController::giftTimer->ObjectOf(GiftName::Skill1_Hellfire)->Owner();
    // Remembered before the shop opens, because the skills tab moves the battle's own button into
    // its panel.
    const Object* home = timer.Parent();
    Own(handgun);
    Own(OnceInUniv_Skill_HellFire);
    Step("MainMenu/CoinCentre");
    Step("Tabs/Skills");
    EXPECT_NE(timer.Parent(), home);
    Step("CoinShopPanel/Back");
    EXPECT_EQ(timer.Parent(), home);
}

TEST_F(CoinShop, AClaimableAchievementRaisesItsBadgeUntilTheTabIsSeen)
{
    Own(handgun);
    Step("MainMenu/CoinCentre");
    Step("Tabs/Achievements");
    // Opening the tab counts as having seen it, so what is earned from here on is news.
    EXPECT_FALSE(Shop::saveData.HasNews(ShopCategory::Achv));
    GameController::stats.portalsEntered = 1;
    Step("CoinShopPanel/Back");
    RunSeconds(1);
    EXPECT_TRUE(Shop::saveData.HasNews(ShopCategory::Achv));
}

TEST_F(CoinShop, TheRowsStayWhileThePanelFadesOutAndAreListedAfreshOnTheNextVisit)
{
    Own(handgun);
    Step("MainMenu/CoinCentre");
    ASSERT_TRUE(Shop::Instance->FindPrintedCatalog(handgun));
    // Press without the wait, so that two frames later the fade is still under way. The assertion
    // on isCrossFadingPanels guards that assumption.
    Press("CoinShopPanel/Back");
    RunFrames(2);
    ASSERT_TRUE(GameController::isCrossFadingPanels);
    const Ref<CoinShopCatalog> row = Shop::Instance->FindPrintedCatalog(handgun);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Owner().IsActiveSelf());

    RunSeconds(1.5f);
    // Once the fade is over the rows are gone, and a search finds none until the next visit lists
    // them again.
    EXPECT_FALSE(Shop::Instance->FindPrintedCatalog(handgun));
    Step("MainMenu/CoinCentre");
    EXPECT_TRUE(Shop::Instance->FindPrintedCatalog(handgun));
}

TEST_F(CoinShop, ClosedTabsShowTheirDisabledIconsAndNewsColoursABadge)
{
    Own(handgun);
    GameController::stats.portalsEntered = 1;
    Step("MainMenu/CoinCentre");
    // Leaves without opening the achievements tab, so its news stays unseen and the badge remains
    // lit.
    Step("CoinShopPanel/Back");
    RunSeconds(2);
    const Label& badge = Scene::Find("Achievements/Badge")->Require<Label>();
    EXPECT_EQ(badge.Text(), "●");
    EXPECT_EQ(badge.GetColor(), Color::yellow);

    Step("MainMenu/CoinCentre");
    struct Tab {
        std::string_view name, openIcon, closedIcon;
    };
    constexpr Tab tabs[]{{"Goods", "Icons/Shop", "Icons/ShopClosed"},
                         {"Achievements", "Icons/Trophy", "Icons/TrophyClosed"},
                         {"Skills", "Icons/Shop/Soul", "Icons/Shop/SoulClosed"}};
    for (const Tab& open : tabs) {
        // The shop opens on the first tab, so that one needs no press.
        if (&open != &tabs[0])
            Step(fmt::format("Tabs/{}", open.name));
        for (const Tab& tab : tabs) {
            const std::string& icon = Scene::Find(fmt::format("Tabs/{}/Icon", tab.name))->Require<Image>().Sprite();
            // The addresses tell whether both loops are at the same tab; only the open one shows
            // its open icon.
            EXPECT_EQ(icon, &tab == &open ? tab.openIcon : tab.closedIcon) << open.name;
        }
    }
}

TEST_F(CoinShop, RowHeadersKeepTheirLineBreaksAndFitOnThePicture)
{
    Own(handgun);
    Step("MainMenu/CoinCentre");
    std::set<std::string> headers;
    for (const Ref<CoinShopCatalog>& row : Scene::FindAll<CoinShopCatalog>()) {
        Object& tag = *row->Owner().Find("Tag");
        Label& label = tag.Require<Label>();
        headers.insert(label.Text());
        // The text may exceed the height of its picture by one unit at most.
        EXPECT_LE(label.PreferredSize().y, tag.Require<Rect>().Size().y + 1) << label.Text();
    }
    // Compares the exact line breaks. The owned handgun provides the purchased header; the others
    // come from rows that are not for sale yet or at all.
    EXPECT_THAT(headers,
                testing::IsSupersetOf({"COMING\nWHEN→\n\n\n\n\n\n\n", "<color=#E06F6FFF>\nNOT\nAVAILABLE</color>",
                                       "<color=#FF8000>\nPurchased</color>"}));
}

TEST_F(CoinShop, LevelsFollowTheirCurves)
{
    const struct {
        int level, effect, price;
    } cases[] = {{0, 0, 2}, {1, 10, 2}, {2, 20, 3}, {6, 56, 9}, {11, 84, 36}, {15, 100, 104}};
    // The levels are written straight into the record. The last case leaves the rifle at level 15,
    // and the line after the loop relies on that when it expects "max" in place of a next level.
    for (const auto& c : cases) {
        UpgradeItem::itemSaveData.levels[*UpgradeItem::itemSaveData.IndexOf(rifle)] = c.level;
        EXPECT_EQ(UpgradeItem::ItemLevelEffect(rifle), c.effect);
        EXPECT_EQ(UpgradeItem::ItemLevelPrice(rifle), c.price);
    }
    EXPECT_EQ(UpgradeItem::ItemNextLevelEffectString(rifle, ""), "max");
}

TEST_F(CoinShop, AGoalPermitsThreeUpgradesAtMost)
{
    auto& record = UpgradeItem::itemSaveData;
    // At its highest level the rifle can never be chosen, so the three permissions have to go to
    // other items.
    record.levels[*record.IndexOf(rifle)] = UpgradeItem::itemMaxLevel;
    GameController::goalMetasectorIndex_Univ = 30;
    for (int universe = 0; universe < 20; ++universe) {
        GameController::universeNumber_Univ = universe;
        UpgradeItem::PRNG_SetItemLevelUpgradePermissions();
        // Universe 0 grants nothing; each later one grants exactly three.
        EXPECT_EQ(std::ranges::count(record.isUpgradeable, true), universe == 0 ? 0 : 3);
        EXPECT_FALSE(record.CanUpgrade(rifle));
        EXPECT_FALSE(record.CanUpgrade(FriendWeapon_Msec1_Helicopter));
    }
    GameController::univProgress.isUnivCleared = true;
    // Asking changes the state: after the universe is cleared the first call says yes and the
    // second no, so the answer has to be used when it comes.
    EXPECT_TRUE(record.IsAnyUpgradeable_Univ());
    EXPECT_FALSE(record.IsAnyUpgradeable_Univ());
}

TEST_F(CoinShop, DamagedRecordsAreRepairedOrReplaced)
{
    // A record that is shorter than the catalogue: its second flag belongs to the harpoon, and
    // items without a flag count as not bought.
    Preferences::SetString(Shop::PURCHASED_COINSHOP_ITEM_KEY, R"({"isPurchased_ITEMint":[false,true]})");
    // Three item types but only two levels, and no permissions at all. Level 99 is cut to the
    // maximum, 4 is kept, and the list of permissions is filled up to 16.
    Preferences::SetString(UpgradeItem::ITEM_LEVEL_SAVE_KEY,
                           TextCipher::Encipher(R"({"itemTypes":[100,101,102],"levels":[99,4]})"));
    Shop::Load();
    UpgradeItem::Load();
    EXPECT_TRUE(Shop::IsPurchased(WeaponForGap1At3_Harpoon));
    EXPECT_FALSE(Shop::IsPurchased(handgun));
    EXPECT_EQ(UpgradeItem::ItemLevel(FriendWeapon_Msec0_AntiM_Rifle), UpgradeItem::itemMaxLevel);
    EXPECT_EQ(UpgradeItem::ItemLevel(handgun), 4);
    EXPECT_EQ(UpgradeItem::itemSaveData.isUpgradeable.size(), 16u);

    // Text that cannot be read gives an empty record in place of the one loaded above, so neither
    // the harpoon nor the handgun's level survives.
    Preferences::SetString(Shop::PURCHASED_COINSHOP_ITEM_KEY, "{broken");
    Preferences::SetString(UpgradeItem::ITEM_LEVEL_SAVE_KEY, "broken");
    Shop::Load();
    UpgradeItem::Load();
    EXPECT_FALSE(Shop::IsPurchased(WeaponForGap1At3_Harpoon));
    EXPECT_EQ(UpgradeItem::ItemLevel(handgun), 0);
}

} // namespace
} // namespace outgrow
