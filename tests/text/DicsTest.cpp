/*
 * Checks the names and flavour texts that the game looks up for zones, weapons and shop items,
 * against fixed strings and the language table.
 */
#include "text/Dics.h"

#include "tests/support/EngineTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using DicsTest = EngineTest;
using enum WORD_KEY;

std::string Text(WORD_KEY key)
{
    return LanguageManager::Get(key);
}

TEST_F(DicsTest, NamesTheZonesOfDeepSpace)
{
    // Indices start at 0 and zone numbers at 1, so index 13 reads "Zone 14".
    EXPECT_EQ(Dics::MetasectorName(13), "[Zone 14] " + Text(zoneN13OrbitMoon));
    // A zone without a name keeps the bracketed number and its trailing space.
    EXPECT_EQ(Dics::MetasectorName(14), "[Zone 15] ");
    EXPECT_EQ(Dics::MetasectorName(34), "[Zone 35] " + Text(zoneN34orionBelt));

    EXPECT_EQ(Dics::MetasectorFlavor(13), "385,000km\n");
    EXPECT_EQ(Dics::MetasectorFlavor(15), "");
    EXPECT_EQ(Dics::MetasectorFlavor(22), "90AU\n" + Text(zoneN22Heliopause_Flavor));
}

TEST_F(DicsTest, NamesWeaponsAndItems)
{
    EXPECT_EQ(Dics::GetPlayerWeaponName(SubweaponType::None), "BOLT");
    EXPECT_EQ(Dics::ItemBrief(ShopItem::OnceInShpRnwl_RareCoin_Ad), "Free coins");
    EXPECT_EQ(Dics::ItemBrief(ShopItem::RechargeFighter), Text(itmBrief_rechargeFighter));
    EXPECT_EQ(Dics::ItemFlavor(ShopItem::RechargeFighter), "");
    EXPECT_EQ(Dics::ItemSpecName(ITM_SPC::SkillLv), "");
}

} // namespace
} // namespace outgrow
