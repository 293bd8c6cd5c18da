#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The templates in assets/Prefabs/Spawners. A value is the three-letter prefix, read as a number in base 25.
NAMED_ENUM(SPAWNER_NAMES, AAA_Asteroids, AAB_ScoutBugA, ABA_SpaceThorn = 25, ABB_SpaceThornB, ABC_ButteflyHorizontal,
           ACA_ButterflyAndScoutBugs = 50, ACB_Centipede, ACC_Scout_ScountBug, ACD_Scout_ShotBug,
           ADA_DesertScorpion = 75, AEA_Dragonfly = 100, AFA_Kabutogani = 125, AGA_SpawnerZoea = 150,
           AGB_SpawnerMegalopa, AHA_Snail = 175, AIA_CoinBox = 200, AIB_Reaper, AIC_ReaperRamble, AID_FallingFlowers,
           AIE_FallingFlowersMiddle, AIF_FallingFlowersBig, AJA_AroundPlayer_Mosquito = 225,
           AKA_PRNG_Path_Centipede = 250, ALA_GiantScorpion = 275, ALB_GiantSpider, AMA_Worm = 300, AMB_ButterflyMother,
           ANA_Spiders = 325, ANB_SpaceThorn, AOA_SpawnerPlane3Fleet_B = 350, BAA_VanguardFree = 625,
           BAB_SquadronSquareArray, BAC_BossSniper, OAA_SpawnerCatCanon = 8750, OAB_SpawnerCentipede, OAC_SpawnerWorm,
           OBA_SpawnerCatCanon = 8775, OBB_SpawnerMegalopa, OCA_SpawnerExplosiveTurret = 8800,
           ODA_SpawnerSpawningFrame = 8825, ODB_SpawnerSpawningFrame_Spider, ODC_SpawnerSpawningFrame_Wasp,
           OEA_SpawnerSniperBug = 8850, OFA_SpawnerCrab = 8875, OGA_SpawnerWasp = 8900, OGB_SpawnerWasp,
           OIA_Asteroids = 8950, OIB_SpawnerPlane1Fleet, OJA_SpawnerPlane3Fleet = 8975, OJB_Scout_FleetPlane1,
           OKA_SpawnerPlane2Fleet_Assaulter = 9000, OLA_SpawnerScoutBug = 9025, OLB_SpawnerUFO_MotherShip_A,
           OMA_SpawnerMegalopa = 9050, OMC_SpawnerSniperBug = 9052, ONA_Centipede = 9075, OOA_SpaceThorn = 9100,
           OOB_SwingWall, OPA_Mosquito = 9125, OQA_Asteroids = 9150, ORA_SpawnerPlane1Fleet = 9175,
           XAA_Asteroids1 = 14375, XAB_Asteroids2, XAC_Asteroids3, YAA_SpawnerSniperBug = 15000, YAB_SpawnerScoutBug,
           YAC_Snail, YAD_Kabutogani, YAE_MidBossCentipede, YAG_MidBossDragonFlies = 15006, ZAA_BossGeneric = 15625,
           ZAB_Guard_SpaceThorn, ZAC_CircleRotatingSpaceThorn, ZAD_CircleRotatingPyramids, ZAE_2_SquadronSquareArray,
           ZAF_Vanguard_Lines, ZAG_Guard_AsteroidTrap, ZAH_VanguardZoea, ZAI_VanguardMosquito, ZAJ_Guard_Spider,
           ZAK_3_SquadronSquareArray);

} // namespace outgrow
