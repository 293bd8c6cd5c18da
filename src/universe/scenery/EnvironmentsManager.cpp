/*
 * Builds a sky from seeds and moves it during battle. Start makes the star dust, if wanted, and
 * then the layers: kinds, numbers and sizes are drawn first, then turned into objects under one
 * parent for each category. Update refreshes the dust in every state and drifts the layers in
 * battle. Outside battle it arms the layers' return to their origin and destroys the root once the
 * universe number has changed. The shared random generator is re-seeded on the way.
 */
#include "universe/scenery/EnvironmentsManager.h"

#include "battle/waves/Gap.h"
#include "core/UtilityTool.h"
#include "core/components/ParticleScaler.h"
#include "engine/render/WarmUp.h"
#include "game/GameController.h"
#include "universe/scenery/BgParticleNames.h"

namespace outgrow {
namespace {

using Category = EnvironmentsManager::BG_CATEGORY_TYPE;

struct LayerRules {
    std::string_view folder;
    const char* parentName;
    std::span<const EnumMember> names;
    /// The instances of one kind stay below this.
    int numUpperLimit;
    // Multiplied by a kind's prominence to give its scale; crowded majors use crowdedMajorSize
    // instead.
    float sizeFactor;
    /// Each further kind starts this many times as far up the screen.
    float offsetFactor;
    float driftSpeed;

    const Object* Load(const EnumMember& kind) const
    {
        return LoadTemplate(fmt::format("Prefabs/BgParticles/{}/{}", folder, kind.name));
    }
};

const LayerRules& RulesOf(Category category)
{
    // Indexed by the value of the category, so the rows must keep the order of the enum.
    static const LayerRules rules[] = {
        {"Clusters", "starClusterParent", EnumMembers(CLUSTER_NAMES{}), 2, 2, 3, 0.025f},
        {"Stars", "starParents", EnumMembers(STAR_NAMES{}), 4, 0.5f, 2, 0.1f},
        {"Majors", "majorParent", EnumMembers(MAJOR_NAMES{}), 2, 1, 1, 0.05f},
    };
    return rules[static_cast<int>(category)];
}

// These strides set the seeds of kinds, instances, roots and categories apart. In root 0, the
// second instance of the second kind of star adds 113 + 17 + 99991 = 100121 to the zone's seed.
// Changing one changes the skies that existing zones get.
constexpr int64_t kindSeedStride = 113;
constexpr int64_t instanceSeedStride = 17;
constexpr int64_t rootSeedStride = 9973;
constexpr int64_t categorySeedStride = 99991;

constexpr float crowdedMajorSize = 0.4f;
constexpr float skyDepth = -100;
constexpr float depthBehindBackdrop = -500;
constexpr float depthPerKind = 10;
constexpr float hueShiftPerZone = 0.03989f;
/// Universes whose number is a multiple of this have an untinted sky.
constexpr int pureWhiteInterval = 100;
const Vec3 initShiftPos{0, 0, 2.5f};

constexpr float dustHuePerZone = 0.211f;
constexpr float lowestDustHue = 0.02f;
constexpr float dustHueRange = 0.70f;
constexpr float warmestPlainDustHue = 0.2f;
constexpr auto plainDustPath = "Prefabs/BgParticles/starDustParticle";
constexpr auto warmDustPath = "Prefabs/BgParticles/starDustParticle_second";
const Vec3 initStarDustPos{0, -80, 21};
constexpr auto deepSpacePath = "Prefabs/BgParticles/DeepSpace";
/// The deep sky's gas takes one of this many turns of its hues, by the zone.
constexpr int deepSkyTurns = 6;
/// Spreads neighbouring zones far apart among the turns.
constexpr float deepSkyStride = 0.618034f;

/// Turns the hues of the zone's deep sky, so that zones of space differ in colour at a glance.
void TurnDeepSky(Object& stream, float step)
{
    // Step 1 leaves a fraction of 0.618 and step 2 one of 0.236, so neighbouring zones land in
    // distant turns. The minimum keeps a product that reaches 6 at the last turn, 5.
    const int turn = std::min(ToInt(Repeat(step * deepSkyStride, 1) * deepSkyTurns), deepSkyTurns - 1);
    if (Object* deep = stream.Find("DeepSky")) {
        if (auto sky = deep->Get<ParticleSystem>())
            sky->pictureHue = static_cast<float>(turn) / deepSkyTurns;
    }
}

/// Far from the backdrops, which were painted over the stream's own deep sky, a zone may show one of the skies of deep
/// space in its place: zones side by side then differ in the shape of their light as well as in its colours.
void ChooseDeepSky(Object& stream, const Object& skies, int zoneNumber)
{
    const int choices = skies.ChildCount() + 1;
    // The second remainder brings negative zone numbers into range: with 4 choices, -1 % 4 is -1,
    // and adding 4 gives 3. Choice 0 keeps the stream's own sky.
    const int choice = (zoneNumber % choices + choices) % choices;
    Object* deep = stream.Find("DeepSky");
    if (choice == 0 || !deep)
        return;
    Object& sky = Instantiate(*skies.Children()[choice - 1], &stream);
    sky.name = deep->name;
    // Out of the stream at once, so that what looks through it finds only the sky that stays.
    deep->SetParent(nullptr);
    Destroy(*deep);
}

Color SkyTint()
{
    const Color variation = UtilityTool::GetRandomBlackVariation(UtilityTool::GetInitStateSeed());
    const bool isPure = GameController::universeNumber_Univ % pureWhiteInterval == 0;
    return isPure ? Color::white : (Color::white - variation).WithAlpha(1);
}

void Tint(Object& instance, Color skyTint)
{
    const float hueShift = static_cast<float>(GameController::CurrentZoneIndex()) * hueShiftPerZone;
    instance.ForEachInChildren<ParticleSystem>([&](ParticleSystem& system) {
        // A pure white system counts as uncoloured and takes the sky's tint; any other keeps its
        // own colour. Either is then turned by the zone, by about 0.4 in zone 10.
        system.color = UtilityTool::ShiftColorHue(system.color == Color::white ? skyTint : system.color, hueShift);
    });
}

} // namespace

void EnvironmentsManager::Preload()
{
    LoadTemplate(plainDustPath);
    LoadTemplate(warmDustPath);
    // Built only when deep space is first reached, in no zone with a backdrop.
    WarmUp::ReadyTemplate(deepSpacePath);
    for (const Category category : {Category::Clusters, Category::Stars, Category::Majors}) {
        for (const EnumMember& kind : RulesOf(category).names)
            RulesOf(category).Load(kind);
    }
}

void EnvironmentsManager::Start()
{
    myUniverseNum = GameController::universeNumber_Univ;
    if (isStarDust)
        InitializeStarDusts();
    InitializeBgPrefabs();
    Owner().Add<ParticleScaler>();
}

void EnvironmentsManager::Update()
{
    if (starDustPs)
        UpdateStarDusts();
    if (GameController::gameState == GameController::GAME_STATE::Battle) {
        Drift();
        return;
    }
    isAllParentsGoingToMoveToHome = true;
    // Reached only outside battle, so a root of an older universe stays until the battle state
    // ends.
    if (myUniverseNum != GameController::universeNumber_Univ)
        Destroy(Owner());
}

void EnvironmentsManager::InitializeStarDusts()
{
    const int zone = GameController::CurrentZoneIndex();
    // Added in 64 bits, since the sum of two large ints could overflow before Wrap makes it an int
    // again.
    const int zoneNumber = Wrap(int64_t{myUniverseNum} + zone);
    const auto step = static_cast<float>(zoneNumber);
    // The hue runs from 0.02 to 0.72. Zone number 1 gives 0.02 + 0.7 * 0.211 = 0.168, which takes
    // the warm dust; zone number 2 gives 0.315, which takes the plain one.
    const float hue = lowestDustHue + dustHueRange * Repeat(step * dustHuePerZone, 1);
    const Object* stream = LoadTemplate(hue > warmestPlainDustHue ? plainDustPath : warmDustPath);
    // Without a stream starDustPs stays null, and Update then skips the dust.
    if (!stream)
        return;
    starDusts = Instantiate(*stream, &Owner());
    starDusts->SetLocalPosition(initStarDustPos);
    starDusts->SetEulerAngles({0, -180, 0});
    if (const Object* skies = GameController::IsAnyCutBgPrefab(zone) ? nullptr : LoadTemplate(deepSpacePath))
        ChooseDeepSky(*starDusts, *skies, zoneNumber);
    // Comes after ChooseDeepSky, so that the hue goes to the sky that stays. The lookup is by
    // name, which is why a replacement takes over the old name.
    TurnDeepSky(*starDusts, step);
    starDustPs = starDusts->Get<ParticleSystem>();
    starDustPs->color = UtilityTool::ShiftColorHue(Color::red, hue);
    // Kept as the base, because UpdateStarDusts overwrites the system's speed; multiplying the
    // current value would compound with each refresh.
    initStardustStartSpeed = starDustPs->speed;
    starDustRefreshWait = GameController::FadeTime();
}

void EnvironmentsManager::UpdateStarDusts()
{
    starDustRefreshWait -= Time::Delta();
    if (starDustRefreshWait >= 0)
        return;
    starDustRefreshWait = GameController::FadeTime();
    // Holding the multiplier at 2 or more keeps rush at 1 or more, so the alpha stays within 1 and
    // nothing is divided by zero. A multiplier of 8 gives a rush of 3: three times the speed at a
    // third of the opacity.
    const float rush = std::log2(std::max(Gap::timeFlowMultiplier, 2.0f));
    starDustPs->color.a = 1 / rush;
    starDustPs->speed = rush * initStardustStartSpeed;
}

void EnvironmentsManager::InitializeBgPrefabs()
{
    if (isOnlyTwinkleStarAndDusts)
        majorTypesNum = starClusterTypesNum = 0;

    bool hasCluster = false;
    // Clusters must come before majors: if the first kind of cluster has an instance, the majors
    // are made fewer and smaller.
    for (const auto& [category, kindCount] : {std::pair{Category::Clusters, starClusterTypesNum},
                                              {Category::Stars, starTypesNum},
                                              {Category::Majors, majorTypesNum}}) {
        // Also keeps kinds.front() below valid, as it needs at least one kind.
        if (kindCount <= 0)
            continue;
        const auto kinds = SetValuesInBgComponents(kindCount, category, hasCluster && category == Category::Majors);
        hasCluster |= category == Category::Clusters && kinds.front().number > 0;
        GenerateBgInstances(kinds, category);
    }
}

int64_t EnvironmentsManager::KindSeed(int kindIndex) const
{
    // Left in 64 bits so that GenerateBgInstances can add its own strides before the single Wrap.
    return UtilityTool::GetInitStateSeed_UnivMsec() + kindIndex * kindSeedStride + mySectorNumber * rootSeedStride;
}

auto EnvironmentsManager::SetValuesInBgComponents(int kindCount, Category category, bool isCrowded) const
    -> std::vector<BgComponents>
{
    const LayerRules& rules = RulesOf(category);
    // Crowded majors get a limit of 2 - 1 = 1 and a size factor of 0.4 instead of 1.
    const auto limit = static_cast<float>(isCrowded ? rules.numUpperLimit - 1 : rules.numUpperLimit);
    const float sizeFactor = isCrowded ? crowdedMajorSize : rules.sizeFactor;

    std::vector<BgComponents> kinds;
    for (int i = 0; i < kindCount; ++i) {
        const int seed = Wrap(KindSeed(i));
        Random::Seed(seed);
        const int nameID = Random::Int(0, static_cast<int>(rules.names.size()));
        // One value sets both number and size, so a kind with more instances is also larger. For
        // stars, 0.8 gives a product of 4 * 0.8 = 3.2 for the number and a scale of 0.5 * 0.8 =
        // 0.4.
        const float prominence = UtilityTool::GetSphericalDistributedRandomValue(seed);
        kinds.push_back({nameID, ToInt(limit * prominence), sizeFactor * prominence});
    }
    return kinds;
}

void EnvironmentsManager::GenerateBgInstances(std::span<const BgComponents> kinds, Category category)
{
    const LayerRules& rules = RulesOf(category);
    Object& layer = Scene::Create(rules.parentName, &Owner());
    layers[static_cast<int>(category)] = layer;
    const Color skyTint = SkyTint();
    const float depth = isOnlyTwinkleStarAndDusts ? depthBehindBackdrop : skyDepth;

    Vec3 offset = initShiftPos;
    for (int i = 0; i < std::ssize(kinds); ++i) {
        const BgComponents& kind = kinds[i];
        const auto rank = static_cast<float>(i);
        const Object* source = rules.Load(rules.names[kind.nameID]);
        // Multiplied before use, so the first kind is shifted by the factor too: clusters start at
        // 7.5 and 22.5, stars at 5 and 10, while majors stay at 2.5.
        offset *= rules.offsetFactor;
        for (int j = 0; source && j < kind.number; ++j) {
            const int seed =
                Wrap(KindSeed(i) + j * instanceSeedStride + static_cast<int>(category) * categorySeedStride);
            Object& instance = Instantiate(*source, &layer);
            instance.SetLocalPosition(UtilityTool::PRNG_GetWorldPosInScreen(seed, rank, depth - depthPerKind * rank) +
                                      offset);
            instance.SetLocalScale(kind.scaleMagnitude * UtilityTool::GetSphericalDistributedRandomValue(j));
            Tint(instance, skyTint);
        }
    }
}

void EnvironmentsManager::Drift()
{
    // Reading the flag also clears it, so the move home starts once, on the first battle frame
    // after a spell outside battle.
    if (std::exchange(isAllParentsGoingToMoveToHome, false))
        MoveAllParentsToHome();
    for (size_t i = 0; i < layerCount; ++i) {
        const float step = RulesOf(static_cast<Category>(i)).driftSpeed * Time::Delta();
        if (layers[i])
            layers[i]->SetLocalPosition(layers[i]->LocalPosition() - Axis::forward * step);
    }
}

void EnvironmentsManager::MoveAllParentsToHome() const
{
    for (const Ref<Object>& layer : layers) {
        if (layer)
            Tweens::MoveLocal(layer, Vec3(0), GameController::ChangingSectorTime()).SetEase(Ease::Linear);
    }
}

} // namespace outgrow
