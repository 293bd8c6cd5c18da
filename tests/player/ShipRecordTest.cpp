/*
 * Checks how the stored hangar record is repaired and how ships and rentals are switched. The
 * first test enciphers a record into the preferences, calls Load and reads the static state back.
 * The others work through the live PlayerController instance and let a frame or a relaunch pass
 * before they look at the result.
 */
#include "player/PlayerController.h"
#include "player/Ship.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using enum ShipName;
using ShipRecordTest = EngineTest;
using HangarTest = GameTest;

TEST_F(ShipRecordTest, LoadingRepairsTheRecordAndMovesUpTheMainLine)
{
    // An index outside the ships, such as 20 or -1, falls back to the main line. There the
    // furthest owned ship is flown: index 0 with ships 0, 1 and 6 owned gives 6. Index 3 is kept
    // although its list marks just 0 and 1 as owned.
    const std::pair<const char*, ShipName> cases[] = {
        {"not a record", s0_qFighterAlpha},
        {R"({"currentShipIndex":20,"areShipPurchased":[]})", s0_qFighterAlpha},
        {R"({"currentShipIndex":-1,"areShipPurchased":[false,true]})", s1_qFighterBeta},
        {R"({"currentShipIndex":0,"areShipPurchased":[true,true,false,false,false,false,true]})", s6_qFighter},
        {R"({"currentShipIndex":3,"areShipPurchased":[true,true]})", s3_Butterfly},
    };
    for (const auto& [json, flown] : cases) {
        SCOPED_TRACE(json);
        Preferences::SetString(PlayerController::SHIP_KEY, TextCipher::Encipher(json));
        PlayerController::Load();
        EXPECT_EQ(PlayerController::CurrentShipType(), flown);
        EXPECT_TRUE(PlayerController::data.IsInHanger(s0_qFighterAlpha));
        EXPECT_FALSE(PlayerController::data.IsQfighterIIPurchased());
    }
}

TEST_F(HangarTest, EveryShipHasItsOwnBodyAndName)
{
    std::set<std::string> names;
    for (const Ship::Desc& row : Ship::specs) {
        PlayerController::Instance->ChangeShip(row.name);
        RunFrame();
        EXPECT_EQ(Ship::Instance->bodyDescs.at(Ship::SpecIndex(row.name)).name, row.name);
        EXPECT_EQ(GameController::player->GetAllInChildren<Collider>().size(), 2);
        names.insert(Ship::GetName(row.name));
    }
    EXPECT_EQ(names.size(), Ship::specs.size());
}

TEST_F(HangarTest, ARentedAvatarBorrowsTheBestShipsSkillsAndGoesBackAfterThreeBattles)
{
    PlayerController::GetShip(s1_qFighterBeta);
    PlayerController::Instance->SetRentalUseActive(true, s15_WhiteShark);
    EXPECT_TRUE(Ship::HasSkill_Current(ItemType::Skill_SdwClone));
    EXPECT_FALSE(Ship::HasSkill_Current(ItemType::Skill_Critical));

    // The relaunch comes before each use is consumed, so the rental has to survive three launches.
    // The third use ends it, and the launch after that finds the owned ship again.
    for (int battle = 0; battle < 3; ++battle) {
        Relaunch();
        EXPECT_EQ(PlayerController::CurrentShipType(), s15_WhiteShark);
        PlayerController::Instance->ConsumeRentalUseCountAtBattleEnding();
    }
    EXPECT_THAT(Caption::Instance->Message(), testing::HasSubstr(Ship::GetName(s15_WhiteShark)));
    Relaunch();
    EXPECT_EQ(PlayerController::CurrentShipType(), s1_qFighterBeta);
    EXPECT_FALSE(PlayerController::IsUsingRentalShip());
}

} // namespace
} // namespace outgrow
