/*
 * Lists template names in three separate enumerations, each with its own positions. Inserting,
 * removing or sorting entries moves those that follow, and a seed would then pick another
 * template.
 */
#pragma once

// The templates of the space background. A seed picks by position, so the order is part of every universe.

#include "core/Engine.h"

namespace outgrow {

// A new name put before `bg_ice` would move it from second to third place, and the rest of the
// list with it.
NAMED_ENUM(CLUSTER_NAMES, bg_fire, bg_ice, bg_startingFire, bg_streaks, bg_techno, galaxyStarCluster,
           Galaxy_cloud_Pr_01, Galaxy_cloud_Pr_02, psys_loop_arctic, psys_loop_blackwater, psys_loop_blastFurnace,
           psys_loop_bloodStorm, psys_loop_dawnOfSouls, psys_loop_desertStorm2, psys_loop_dusty, psys_loop_ethereal,
           psys_loop_fireDance, psys_loop_groundFog, psys_loop_oceanum, psys_loop_rainStorm, psys_loop_rainStorm2,
           psys_loop_river, psys_loop_river2, psys_loop_snowstorm2, psys_loop_stream, psys_loop_styx,
           psys_loop_warpStorm);

// Positions count within this list alone, so a change to the clusters leaves the stars as they
// are.
NAMED_ENUM(STAR_NAMES, Galaxy_star_BlueBright, Galaxy_star_BlueRadiant, Galaxy_star_WhiteBright, Galaxy_star_WhiteLarge,
           Galaxy_star_YellowRadiant, Galaxy_VariableStar, psys_loop_aura, psys_loop_blackhole, psys_loop_flare);

// The two spiral galaxies are separate entries, fourth and fifth, and each takes up a position of
// its own.
NAMED_ENUM(MAJOR_NAMES, Galaxy_BarredGalaxy, Galaxy_GlobularCluster, Galaxy_HaloGalaxy, Galaxy_SpiralGalaxy,
           Galaxy_SpiralGalaxyCCW, psys_loop_abstract, psys_loop_antimatter, psys_loop_antimatter2, psys_loop_atomic,
           psys_loop_blobFire, psys_loop_criticalHit, psys_loop_earthray, psys_loop_fissure, psys_loop_flameheart,
           psys_loop_ghostPortal, psys_loop_ghostPortal2, psys_loop_inferno, psys_loop_nucleus, psys_loop_oracle,
           psys_loop_oversoul, psys_loop_pulsar, psys_loop_rift, psys_loop_solar, psys_loop_thundershock,
           psys_loop_twinkle, psys_loop_twister, psys_loop_twister2, psys_loop_ultima, psys_loop_warpGate,
           Sun_Particle_01);

} // namespace outgrow
