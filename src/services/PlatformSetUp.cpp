/*
 * Applies one of four quality levels, held in a table, to the cameras, glow, lights and physics
 * step, and stores the choice in the preferences. Awake restores the stored level, and Start
 * launches a routine, only while few battles have been fought, that samples the frame rate and
 * moves the level one step at a time. Restoring, toggling and stepping all go through
 * SetGraphicQuality, which keeps curretGQ, the scene and the stored preference in agreement.
 */
#include "services/PlatformSetUp.h"

#include "game/GameController.h"
#include "services/FpsCounter.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(PlatformSetUp);
REGISTER_PROBES(PlatformSetUp::curretGQ);

namespace {

using G_QUALITY = PlatformSetUp::G_QUALITY;

// Seconds per physics step: about 30 steps a second here, and 60 below.
constexpr float physicsTimestepLow = 0.0333333f;
constexpr float physicsTimestepHigh = 0.0166666f;

struct Level {
    WORD_KEY name;
    float resolution;
    bool hasGlow;
    Glow::Quality glowQuality;
    bool hasShadows;
    float physicsStep;
};

/// By `G_QUALITY`.
constexpr std::array levels{
    Level{WORD_KEY::st_GQ_Fastest, 0.5f, false, Glow::Quality::Low, false, physicsTimestepLow},
    Level{WORD_KEY::st_GQ_Fast, 0.75f, false, Glow::Quality::Low, false, physicsTimestepLow},
    Level{WORD_KEY::st_GQ_Normal, 0.75f, true, Glow::Quality::Low, false, physicsTimestepLow},
    Level{WORD_KEY::st_GQ_Detailed, 1, true, Glow::Quality::High, true, physicsTimestepHigh},
};
// The enum's values index the table unchecked, so a new quality needs its row at the same
// position.
constexpr int levelCount = levels.size();

constexpr int measuredBattles = 5;
constexpr float highFpsBorder = 35;
constexpr float lowFpsBorder = 20;
constexpr float checkSeconds = 2;
/// Long enough for the slower of the two rates to show what a change has done.
constexpr float settleSeconds = 6;

} // namespace

void PlatformSetUp::Awake()
{
    Instance = this;
    const int stored = Preferences::GetInt(GQKEY, static_cast<int>(G_QUALITY::High));
    // A stored number outside the table, such as -1 or 4, becomes Ultra; with nothing stored the
    // level is High.
    SetGraphicQuality(stored >= 0 && stored < levelCount ? static_cast<G_QUALITY>(stored) : G_QUALITY::Ultra);
}

void PlatformSetUp::Start()
{
    if (ShouldMeasureFPS())
        Run(AdjustToFrameRate());
}

void PlatformSetUp::SetGraphicQuality(G_QUALITY quality)
{
    curretGQ = quality;
    const Level& level = levels[static_cast<size_t>(quality)];
    for (const Ref<Camera>& camera : cameras)
        camera->resolution = level.resolution;
    glow->SetEnabled(level.hasGlow);
    glow->quality = level.glowQuality;
    noGlowAltLight->SetEnabled(!level.hasGlow);
    for (const Ref<Light>& light : shadowLights)
        light->castsShadows = level.hasShadows;
    Time::SetFixedDelta(level.physicsStep);
    Preferences::SetInt(GQKEY, static_cast<int>(quality));
}

void PlatformSetUp::ToggleGraphicQuality()
{
    // From Ultra, 3 + 1 = 4 wraps to 0, which is Low.
    SetGraphicQuality(static_cast<G_QUALITY>((static_cast<int>(curretGQ) + 1) % levelCount));
}

void PlatformSetUp::AddGQ(bool isAdding)
{
    // Unlike the toggle, this stops at the ends: a step up from Ultra stays on Ultra.
    const int level = static_cast<int>(curretGQ) + (isAdding ? 1 : -1);
    SetGraphicQuality(static_cast<G_QUALITY>(Clamp(level, 0, levelCount - 1)));
}

std::string PlatformSetUp::GQ_Name(G_QUALITY level)
{
    return LanguageManager::Get(levels[static_cast<size_t>(level)].name);
}

bool PlatformSetUp::ShouldMeasureFPS()
{
    return GameController::stats.numberOfBattles < measuredBattles;
}

float PlatformSetUp::CanvasAdjustRatio()
{
    const Vec2 screen = Device::Current().ScreenSize();
    // A 1080 by 1920 screen gives 1, and 1080 by 2400 gives 17280 / 21600 = 0.8, which counts as a
    // long screen.
    return 16 * screen.x / (9 * screen.y);
}

Routine PlatformSetUp::AdjustToFrameRate()
{
    co_await Until([this] {
        return adjustsItself && GameController::stats.numberOfBattles > 0 &&
               GameController::battleSubstate != BATTLE_SUBSTATE::None;
    });
    co_await Seconds(settleSeconds);

    // After a change the next check comes 6 + 2 seconds later, otherwise after 2, so each decision
    // rests on rates measured at the current level.
    while (ShouldMeasureFPS()) {
        if (GameController::gameState == GAME_STATE::Battle && FollowFrameRate()) {
            isAutoSetting = true;
            co_await Seconds(settleSeconds);
        }
        co_await Seconds(checkSeconds);
    }

    isAutoSetting = false;
    FpsCounter::Instance->fpsLabel->SetText("[Graphic Quality]\n " + GQ_Name(curretGQ));
    co_await Until([] { return GameController::gameState == GAME_STATE::MainMenu; });
    co_await Seconds(settleSeconds);
    FpsCounter::Instance->Dispose();
}

/// An Android phone is kept off the highest level, however fast it runs.
bool PlatformSetUp::FollowFrameRate()
{
    // Raising needs both rates above 35 and lowering needs both below 20, so a short spike in one
    // of them changes nothing.
    const auto [slower, faster] = std::minmax({FpsCounter::Instance->Fps(), FpsCounter::Instance->Fp5s()});
    const bool isAndroid = Device::Current().Kind() == PlatformKind::Android;

    const bool raises = slower > highFpsBorder && (!isAndroid || curretGQ != G_QUALITY::High);
    if (raises)
        AddGQ(true);
    // On Android, Ultra is brought down to High whatever the rates are.
    const bool lowers = faster < lowFpsBorder || (isAndroid && curretGQ == G_QUALITY::Ultra);
    if (lowers)
        AddGQ(false);
    return raises || lowers;
}

} // namespace outgrow
