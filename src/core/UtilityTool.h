#pragma once

#include "battle/ItemType.h"
#include "core/ColorName.h"
#include "economy/Rarity.h"
#include "economy/ShopItem.h"
#include "game/ZoneDifficulty.h"
#include "results/RaceMode.h"

/// The small functions and constants that every area of the game shares.
namespace outgrow::UtilityTool {

// Colours and rich text (UtilityColors.cpp)

constexpr float hueSoulRed = 0;
constexpr float hueAchievementYellow = 1.0f / 6;
constexpr float hueChallengeSoulBlue = 5.0f / 9;
constexpr float hueDailyCommonBlue = 2.0f / 3;
constexpr float hueGreatResultMagenta = 5.0f / 6;

inline const std::string strNameCyanBlue = "#00D2FF";
inline const std::string strCalmSkyblue = "#87CEEB";
inline const std::string strSpecFontLightGray = "#DFDFDF";
inline const std::string strFlavorFontIvory = "#C89563";
inline const std::string strAchivementYellow = "#E1E131";
inline const std::string strSoulDarkRed = "#CC2828";
inline const std::string strRimeGreen = "#80FF80";
inline const std::string strBestRecordGreen = "#00FF00";
inline const std::string strUILightGreen = "#00FF75";
inline const std::string strCommonBlue = "#5654DB";
inline const std::string strLaunchRed = "#AB3434";
inline const std::string strDisabledGray = "#c8c8c880";
inline const std::string strEpicMagenda = "#FF00D2";

inline const std::string battleCoinString = "<color=#FFD000>◈</color>";
inline const std::string bonusFundString = "<color=#FFD000>BONUS◈</color>";
inline const std::string fundString = "<color=#FF9900>♦</color>";
inline const std::string rareCoinString = "<color=#78FFE3>●</color>";
inline const std::string soulCoinString = "<color=#C82B2B>∮</color>";

constexpr Color bestRecordGreen = Color::green;
constexpr Color blackAlphaZero = Color::clear;
constexpr Color calmSkyBlue = ColorName::Skyblue;
constexpr Color disabledGray = Color::FromRgb(0xC8C8C8, 128.0f / 255);
constexpr Color flavorFontIvory = Color::FromRgb(0xC89664);
constexpr Color nameCyanBlue{0, 0.8235f, 1};
constexpr Color rareCoinCyanBlue{0.4706f, 1, 0.8902f};
constexpr Color returnRimeGreen = Color::FromRgb(0x80FF80);
constexpr Color uiDarkCyan = Color::FromRgb(0x35AAAB);
constexpr Color uiDarkRed = Color::FromRgb(0xAB4434);
constexpr Color whiteAlphaOne = Color::white;
constexpr Color worstRecordRed = Color::red;
constexpr Color initBoltColor = Color::FromRgb(0x1A30FF);
constexpr std::array rainbows{ColorName::Red,         ColorName::Orange, ColorName::Yellow,      ColorName::Greenyellow,
                              ColorName::Forestgreen, ColorName::Cyan,   ColorName::Deepskyblue, ColorName::Darkviolet};

/// The opening tag only.
std::string GetColorRichText(std::string_view colorNameStr);
std::string GetColorConvertedString(std::string_view src, std::string_view colorString);
std::string SetStrFontSize(std::string_view src, int size);
/// "Mon"; the weekend in colour.
std::string ShortenedWeekDayString(Weekday dayOfWeek);

Color GetDifficultyColor(ZoneDifficulty difficulty);
Color GetRarityColor(Rarity rarity);
/// Changes from frame to frame.
Color GetRainbowColor();
Color GetItemColor(ItemType type);
/// The colour of a coin-centre row.
Color GetUi_ITEM_Color(ShopItem item);

/// A negative saturation or brightness keeps the colour's own. The result is opaque.
Color SetHSVColor_SaturationBrightness(Color color, float saturation, float brightness);
Color ShiftColorHue(Color color, float shiftHue);
/// The colour of the player's bolts at a shot level.
Color GetHueShited_BrightnessAssigned_BulletColor(int level, float adjustHue, float brightness);
/// Re-seeds the shared generator.
Color GetRandomBlackVariation(int seed);

void ShiftGlowRendererHue(Renderer& renderer, float turns);
void ReduceGlowRendererSaturation(Renderer& renderer);
void SetGlowRendererSaturationZero(Renderer& renderer);
void SetGlowTexColor(Renderer& renderer, Color color);

// Interface and objects (UtilityObjects.cpp)

/// A blinking label or icon shows its blink colour on the frames that are a multiple of this.
constexpr int blinkInterval = 4;

/// Shows a group and opens it to taps, or shuts it and dims it to `lowLimAlpha`.
void SetCanvasGroup(Ref<CanvasGroup> target, bool isActive, bool isTweening = false, float duration = 0,
                    float lowLimAlpha = 0, bool isUnscaledTime = false);
void SetButton(Ref<Button> target, bool isActive);
void SetButtonVisible(bool isVisible, Ref<Button> target);
/// For a caller that gives the button its own colour in every frame, just before.
void BlinkTargetActiveButton(Ref<Button> target, Color blinkColor);
void BlinkImage(Ref<Graphic> target, Color orgColor, Color blinkColor);
inline constexpr float aspectAdjuster = 0.8889f;
/// Where a world point lies on `canvasRect`, from the rectangle's pivot, scaled by `aspectAdjuster`. A rectangle 1.125
/// times the canvas and centred on it gives canvas units from the canvas's centre.
Vec2 WorldToCanvasPosition(const Rect& canvasRect, const Camera& camera, Vec3 position);
/// The dummy target's position when there is no rectangle.
Vec3 GetCenterWorldPosFromUiRect(Ref<Rect> rect);

void ResetTransformLocal(Object& object);
void SetLayerRecursively(Object& object, Layer layer);
/// Lifts an object above the interface, and sets it spinning for good.
void SetUpAsUIObj(Object& object, Vec3 worldPos);
bool IsAnyChildActive(const Object& object);
void ScaleParticle(ParticleSystem& system, float magnitude);

/// The pitch of a counted sound: a semitone higher with each repeat, from 0.5 up to 4.
float GetPitchFromCount(int count);
bool IsAscii(std::string_view text);

// The stage (UtilityStage.cpp)

bool IsInBoundary(Vec3 worldPos, float outerMargin);
bool IsEnemyInBoundary(Vec3 worldPos, float enemyScaleMag);
bool IsBulletInCollisionBoundary(Vec3 worldPos);
bool HasEnemyPassedBy(Vec3 worldPos, float verticalMargin);
/// Re-seeds the shared generator with the frame count, so one frame has one such point.
Vec3 GetRandomWorldPosInScreen(float marginOutside);
Vec3 PRNG_GetWorldPosInScreen(int seed, float margin, float y);

// Seeds and dates (universe/UtilitySeeds.cpp)

/// A daily-run day ends at this hour.
constexpr int endHourUtc = 3;

/// The goal zone of a universe, 1 to 34. Re-seeds the shared generator, except for universe 0.
int GetGoalMsecIdFrom(int universeNumber);
int GetRarityFromSeedId(int universeNumber);
bool IsCompetionDailyRunSeed(int universeNumber);
/// The current sector's seed.
int GetInitStateSeed();
/// The current zone's seed.
int GetInitStateSeed_UnivMsec();
int GetInitStateSeedFromDateTime();
int GetInitStateSeedToday(int runType);

DateTime GetDailyRunEndDateTime(int daysBack = 0);
std::string UtcDateToString(DateTime date);
/// A text that is no stored date reads as now.
DateTime DateStringToUtcDate(std::string_view text);
DateTime UtcDateToLocalDate(DateTime date);

/// Leaves no element in its place.
void PRNG_IntArrayShuffle(std::span<int> values, int seed);
float GetSphericalDistributedRandomValue(int seed);
RaceMode PRNG_GetRacemode(DateTime date);
/// The power-up that a zone's boss leaves to carry over, as a `POW_TYPE` number; negative for none.
int PRNG_GetCarryOverPowTypeInInt(int zoneIndex, int universeNumber, int rarity);

// Draws in battle (battle/UtilityDraws.cpp)

double GetCriticalMultiplier();
bool IsStatusUpItem_Rnd();
double GetSizeEffect();

} // namespace outgrow::UtilityTool
