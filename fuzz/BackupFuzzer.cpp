// Feeds the backup reader with hostile input, and checks what it lets through.

#include "battle/waves/MapTable.h"
#include "services/cloud/CloudData.h"

namespace outgrow {
namespace {

using CloudData::Bundle;

std::string Packed(std::string_view json)
{
    return Base64::Encode(Zlib::Deflate(json));
}

bool IsSound(const Bundle& bundle)
{
    const int seeds = static_cast<int>(bundle.mementos.seeds.size());
    return bundle.bossInterval > 1 && std::isfinite(bundle.fund_Univ) && bundle.fund_Univ >= 0 &&
           bundle.foundMementoNum >= 0 && std::min(bundle.foundMementoNum, Balance::MAX_MEMENTO_NUM) <= seeds &&
           CloudData::WholeMilliseconds(bundle.statTotalBattleTime_sec) >= TimeSpan();
}

void Check(std::string_view payload)
{
    const std::optional<Bundle> bundle = CloudData::Unpack(payload);
    if (bundle && !(IsSound(*bundle) && CloudData::Unpack(CloudData::Pack(*bundle))))
        std::abort();
}

Bundle SoundBundle()
{
    Bundle bundle;
    bundle.statLatestBattleDateUtcString = DateTime(2027, 1, 4).ToPackedText();
    bundle.stats.numberOfBattles = 1;
    bundle.Repair();
    bundle.allMementoSeeds = Packed(ToJson(bundle.mementos));
    return bundle;
}

/// Chance would never make a bundle that passes, so the input is also laid over the members of one that does.
void CheckAsChanges(std::string_view json)
{
    static const Bundle sound = SoundBundle();
    Bundle bundle = sound;
    if (!ReadJson(json, {"", &bundle, &FieldTypeOf<Bundle>()}))
        return;
    if (const auto mementos = FromJson<MementoList>(json))
        bundle.mementos = *mementos;
    Check(CloudData::Pack(bundle));

    // The game must take back whatever it has written itself.
    bundle.Repair();
    bundle.statLatestBattleDateUtcString = sound.statLatestBattleDateUtcString;
    bundle.stats.numberOfBattles = 1;
    bundle.dailyPlayData = sound.dailyPlayData;
    if (!CloudData::Unpack(CloudData::Pack(bundle)))
        std::abort();
}

} // namespace

/// The blueprints are content, and the fuzzer runs without any.
bool MapTable::IsUsable(const Legion&)
{
    return true;
}

} // namespace outgrow

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace outgrow;
    const std::string input(data, data + size);
    Check(input);
    Check(Base64::Encode(input));
    Check(Packed(input));
    CheckAsChanges(input);
    return 0;
}
