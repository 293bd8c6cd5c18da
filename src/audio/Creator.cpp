#include "audio/Creator.h"

namespace outgrow {

const std::map<Creator::NAME, std::string> Creator::nameDic{
    {NAME::unknown, ""},
    {NAME::Shipyard, "Outgrow Shipyard"},
    {NAME::SoundLab, "Outgrow Sound Lab"},
    {NAME::Toyworks, "Outgrow Toyworks"},
    {NAME::Foundry, "Outgrow Foundry"},
    {NAME::Menagerie, "Outgrow Menagerie"},
    {NAME::DreamRoom, "Outgrow Dream Room"},
    {NAME::Observatory, "Outgrow Observatory"},
    {NAME::NightShift, "Outgrow Night Shift"},
    {NAME::Gardens, "Outgrow Gardens"},
    {NAME::ChipShop, "Outgrow Chip Shop"},
    {NAME::Garage, "Outgrow Garage"},
    // As wide as a credit may be, for trying out layouts.
    {NAME::ListEnd, "かな漢字十一文字の名前"},
};

} // namespace outgrow
