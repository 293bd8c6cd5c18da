/*
 * Defines the rows of the music catalogue, each giving its identifier, file, title, credited
 * tempo, game tempo, workshop and volume factor.
 */
#include "audio/Bgm.h"

namespace outgrow {

using enum Bgm::E_NAME;
using enum Creator::NAME;

// Order and length both matter: MusicChoice draws an index from a seed, so inserting or moving a
// row can change the music of existing universes. The first row also serves universe 0. Cloud
// Whale shows the doubled tempo, credited at 84 and run at 168.
const std::array<Bgm::Data, 9> Bgm::battle{{
    {BTL00, "SmallBeginnings", "Small Beginnings", 140, 140, SoundLab, 0.8f},
    {BTL01, "RooftopRush", "Rooftop Rush", 140, 140, SoundLab, 0.8f},
    {BTL03, "CloudWhale", "Cloud Whale", 84, 168, DreamRoom, 0.4f},
    {BTL04, "NeonOverpass", "Neon Overpass", 110, 220, NightShift, 0.95f},
    {BTL05, "LanternTide", "Lantern Tide", 110, 220, NightShift, 0.95f},
    {BTL06, "PocketRocket", "Pocket Rocket", 180, 180, ChipShop, 0.8f},
    {BTL07, "AboveTheWeather", "Above the Weather", 140, 140, Garage, 0.75f},
    {BTL08, "MeteorDerby", "Meteor Derby", 184, 184, Garage, 0.8f},
    {BTL09, "LightYears", "Light Years to Go", 160, 160, ChipShop, 0.5f},
}};

const std::array<Bgm::Data, 3> Bgm::boss{{
    {BSS00, "BigTrouble", "Big Trouble", 140, 140, SoundLab, 0.85f},
    {BSS01, "ClockworkTyrant", "Clockwork Tyrant", 140, 140, Garage, 0.8f},
    {BSS02, "EventHorizon", "Event Horizon", 158, 158, Garage, 0.8f},
}};

const Bgm::Data Bgm::inventoty{INV00, "ShelfOfWonders", "Shelf of Wonders", 140, 140, SoundLab, 0.7f};
const Bgm::Data Bgm::genUniv{GNU00, "DoorToElsewhere", "Door to Elsewhere", 140, 140, SoundLab, 0.3f};
// StopPlayer recognises this row by its address and does not record it as the track to resume.
const Bgm::Data Bgm::coinBox{CBX00, "JackpotJig", "Jackpot Jig", 140, 140, SoundLab, 0.8f};

} // namespace outgrow
