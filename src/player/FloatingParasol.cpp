/*
 * Moves an allied craft to its post and lets it absorb shots until it bursts. Init looks up the
 * build by item, sets the post, course, hit points and mass, and only then marks the craft as
 * initialized. From then on each Update in battle or in the coin centre moves it, damps its knocks
 * and checks its hit points. In any other game state Update bursts it, initialized or not.
 */
#include "player/FloatingParasol.h"

#include "core/PrefabAtlas.h"
#include "economy/UpgradeItem.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/ZoneAlly.h"

namespace outgrow {

REGISTER_COMPONENT(FloatingParasol);

namespace {

struct Build {
    ShopItem item;
    // World units per second at the scale it had at Init; Move reduces it as the world shrinks.
    float speed;
    float postZ;
    int hitPoints;
};

constexpr Build builds[] = {
    {ShopItem::FW_ZoneId6_EarthShield, 0.6f, 12, 18},
    {ShopItem::FW_ZoneId7_SpaceBattleShip, 0.35f, 7, 18},
    {ShopItem::FW_ZoneId8_SpaceDreadnought, 0.2f, 5, 24},
};

/// In their last zone the battleships are tiny, and climb away on their sides; before that they come in from the left.
constexpr int battleShipClimbZone = 9;
constexpr Vec3 battleShipClimb{-80, 0, -90};
constexpr Vec3 battleShipApproach{-8, 0, 1};

/// In its home zone a dreadnought is so large that it stays low on the screen, and far beneath the fight.
constexpr float dreadnoughtHomePostZ = -2;
constexpr float dreadnoughtHomeDepth = -20;
constexpr float dreadnoughtDepth = -3;
constexpr float dreadnoughtHalfLength = 5;

constexpr float stageBottom = GameController::stageBoundary.bottom;
constexpr float turnDegreesPerSecond = 20;
constexpr float dampingPerFrame = 0.98f;
constexpr float restingSquaredSpeed = 0.01f;
/// It sparks once it is down to one part in this many of its hit points.
constexpr int sparkingDivisor = 4;

} // namespace

void FloatingParasol::Awake()
{
    rg = Owner().Require<Body>();
    // Init overwrites rg->mass, so the first value is kept here; scaling the current mass would
    // compound from one use to the next.
    initMass = rg->mass;
}

void FloatingParasol::Init()
{
    const Build* build = std::ranges::find(builds, myName, &Build::item);
    if (build == std::end(builds)) {
        Log::Fault("{} is no floating shield", NameOf(myName));
        return;
    }
    isInitialized = true;
    initScaleMag = Owner().WorldScale().x;
    initRotation = {};
    initSpeed = build->speed;
    defaultHP = build->hitPoints;
    // The post is fixed before the course shifts the craft, so a battleship moved 8 to the left
    // still drifts back to the x at which it was placed.
    goalPos = Owner().Position();
    goalPos.z = build->postZ;

    const int zone = GameController::CurrentZoneIndex();
    if (myName == ShopItem::FW_ZoneId7_SpaceBattleShip)
        TakeBattleShipCourse(zone);
    else if (myName == ShopItem::FW_ZoneId8_SpaceDreadnought)
        TakeDreadnoughtCourse(zone);

    const float size = ZoneAlly::Of(myName).ZoneMag(zone);
    // An earth shield of item level 2 in a zone of size 1.5 gets 1.5 * (18 + 2) = 30 hit points.
    hitPoints = ToInt(size * static_cast<float>(defaultHP + UpgradeItem::ItemLevel(myName)));
    rg->mass = size * initMass;
}

void FloatingParasol::TakeBattleShipCourse(int zone)
{
    if (zone == battleShipClimbZone)
        initRotation = Euler(battleShipClimb);
    else
        Owner().Move(battleShipApproach);
}

void FloatingParasol::TakeDreadnoughtCourse(int zone)
{
    const ZoneAlly& ally = ZoneAlly::Of(myName);
    const bool isHome = zone == ally.homeZone;
    if (isHome)
        goalPos.z = dreadnoughtHomePostZ;
    goalPos.y += isHome ? dreadnoughtHomeDepth : dreadnoughtDepth;
    // The centre starts 5 times the zone size below the stage's bottom edge, which is 10 units at
    // size 2. The random sideways shift is not part of goalPos, so Move evens it out on the way.
    Owner().SetPosition(
        {goalPos.x + Random::Float(-1, 1), goalPos.y, stageBottom - dreadnoughtHalfLength * ally.ZoneMag(zone)});
}

void FloatingParasol::Update()
{
    const GAME_STATE state = GameController::gameState;
    if (state != GAME_STATE::Battle && state != GAME_STATE::CoinCenter) {
        Burst();
    } else if (isInitialized) {
        Move();
        Damp();
        // Checked here and not in GetEnemyBullets, so several shots in one frame still lead to one
        // burst.
        if (hitPoints <= 0)
            Burst();
    }
}

void FloatingParasol::Move()
{
    // The world shrinks towards the foot of the stage, and the post with it.
    constexpr Vec3 foot{0, 0, stageBottom};
    // If the world scale has halved since Init, the ratio is 0.5: the post lies half as far from
    // the foot of the stage, and the craft flies at half speed.
    const float ratio = Owner().WorldScale().x / initScaleMag;
    const Vec3 goal = foot + (goalPos - foot) * ratio;
    Owner().Move(Normalized(goal - Owner().Position()) * (ratio * initSpeed * Time::Delta()));
    Owner().SetLocalRotation(
        RotateTowards(Owner().LocalRotation(), initRotation, turnDegreesPerSecond * Time::Delta()));
}

void FloatingParasol::Damp()
{
    const auto isAstir = [](Vec3 velocity) { return glm::dot(velocity, velocity) > restingSquaredSpeed; };
    if (isAstir(rg->velocity) || isAstir(rg->angularVelocity)) {
        rg->velocity *= dampingPerFrame;
        rg->angularVelocity *= dampingPerFrame;
    } else {
        // Damping alone only approaches zero. Once both velocities are at or below 0.1, whose
        // square is the limit, the body is stopped outright.
        rg->Stop();
    }
}

void FloatingParasol::GetEnemyBullets(Vec3 position)
{
    // The limit is an integer division of the base hit points, without item level or zone size: 18
    // / 4 gives 4, so sparks appear with 3 or fewer left.
    if (--hitPoints < defaultHP / sparkingDivisor)
        PrefabAtlas::Spawn(VfxTag::vfxPlayerLaserHit, position);
}

void FloatingParasol::Burst()
{
    // Burst also clears the craft away once the game has left the battle, and then it goes without
    // the effect.
    if (BattleManager::IsInBattleNow())
        PrefabAtlas::Spawn(VfxTag::vfxBigFastCross, Owner().Position());
    Owner().SetActive(false);
}

} // namespace outgrow
