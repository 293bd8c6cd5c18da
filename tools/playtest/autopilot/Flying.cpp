/*
 * Steers the ship by dragging the thumb, and taps weapons when the stage is crowded or a boss is
 * in sight. On every twelfth frame it lists the dangers and lures and scores up to 37 spots, the
 * ship's own and twelve directions at three strides, by appeal less weighted risk. The best
 * becomes the destination, toward which the aim, and the thumb with it, moves a little in each
 * frame. The ship's position has to be read first, since all the rest measures from it.
 */
#include "playtest/autopilot/Flying.h"

#include "battle/CoinFall.h"
#include "battle/Items.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "enemies/guns/EnemyLaser.h"
#include "game/GameController.h"
#include "playtest/autopilot/Fingers.h"

namespace playtest {
namespace {

using namespace outgrow;

constexpr int framesPerGlance = 12;
constexpr float secondsPerGlance = framesPerGlance / 60.0f;
constexpr float overlookedShare = 0.2f;
/// Anything faster has come out of the pool anew since the last glance.
constexpr float fastestFlight = 30;
constexpr size_t mostDangers = 256;
constexpr float sightRange = 9;

/// The moments ahead, in seconds, at which it pictures the stage.
constexpr std::array foresight{0.15f, 0.3f, 0.5f, 0.75f, 1.0f};
/// How long the ship takes to follow the thumb.
constexpr float flightSeconds = 0.45f;
constexpr float safeDistance = 0.8f;
// Sets danger against gain. A shot pictured 0.7 from the ship at 0.15 s adds (0.8 - 0.7) / 1.3,
// about 0.077, to the risk; times 30 that is 2.3, more than the whole worth of an ordinary enemy.
constexpr float riskWeight = 30;

constexpr std::array strides{0.5f, 1.3f, 2.6f};
constexpr int directionsTried = 12;
/// World units a frame.
constexpr float thumbSpeed = 0.25f;
/// From the ship, so that it lands clear of the buttons and never leaves the screen.
const Vec3 thumbOffset{0, 0, 3};

constexpr float cruisingZ = -0.5f;
constexpr float lowestZ = -3.5f;
constexpr float highestZ = 9;
constexpr float widestX = 5;
constexpr float firingDistance = 4;
constexpr float enemyWorth = 2, bossWorth = 4, itemWorth = 5, coinWorth = 1;
/// A lure's appeal halves at this distance.
constexpr float lureReach = 3;

constexpr int framesPerWeapon = 90;
constexpr size_t crowd = 12;
constexpr std::array weaponButtons{"Bomb",       "Hellfire/Use",   "ShadowClone/Use", "SharpShooter/Use",
                                   "Growth/Use", "GoldFinger/Use", "AutoShot"};

Vec3 OnStage(Vec3 point)
{
    return {point.x, 0, point.z};
}

bool IsInSight(const Component& thing)
{
    return UtilityTool::IsInBoundary(thing.Owner().Position(), 0);
}

Shape ShapeOf(const EnemyLaser& laser)
{
    constexpr float halfLength = 12;
    constexpr float halfWidth = 0.3f;
    const Object& beam = laser.Owner();
    // The centre lies 12 units along the beam's own z axis, so the shape reaches forward from the
    // beam's position and not to both sides of it.
    return {OnStage(beam.Position() + beam.Rotation() * Vec3(0, 0, halfLength)),
            halfWidth,
            {0, 0, halfLength},
            beam.Rotation()};
}

bool IsWorthFetching(ItemType kind)
{
    return kind != ItemType::Door && kind != ItemType::SizeDown;
}

} // namespace

void Flying::Update()
{
    ship = OnStage(GameController::player->Position());
    // While the thumb is up it glances in each frame, so the destination is fresh when the thumb
    // goes down.
    if (++frame % framesPerGlance == 0 || !fingers.IsThumbDown())
        Glance();
    Steer();
    if (frame % framesPerWeapon == 0 && fingers.IsThumbDown())
        UseWeapons();
}

void Flying::Glance()
{
    NoteDangers();
    NoteLures();
    destination = BestSpot();
}

void Flying::NoteDangers()
{
    std::array<Ref<Collider>, mostDangers> near;
    const int count = Physics::OverlapSphere(ship, sightRange, near, LayerMask::Of({"Enemy", "EnemyShot"}));
    // Only the colliders of this glance go into the new map. One that was out of range for a
    // glance has no earlier place and starts again without a velocity.
    const auto before = std::exchange(lastSeen, {});
    dangers.clear();
    for (const Ref<Collider>& collider : std::span(near).first(size_t(count))) {
        Danger danger{collider->WorldShape()};
        // The place is noted even for a danger that is then overlooked, so the next glance can
        // still tell its speed.
        danger.shape.center = lastSeen[collider.Get()] = OnStage(danger.shape.center);
        // A shot that moved 2 units between glances gets a speed of 2 / 0.2 = 10. One seen for the
        // first time counts as standing still.
        if (const auto seen = before.find(collider.Get()); seen != before.end())
            danger.velocity = (danger.shape.center - seen->second) / secondsPerGlance;
        // The draw is made anew at each glance, so a shot overlooked now may be noticed at the
        // next.
        if (glm::length(danger.velocity) < fastestFlight && chance.Value() > overlookedShare)
            dangers.push_back(danger);
    }
    // Beams skip both the range and the draw, and count as standing still.
    for (const Ref<EnemyLaser>& laser : Scene::FindAll<EnemyLaser>())
        dangers.push_back({ShapeOf(*laser)});
}

void Flying::NoteLures()
{
    lures.clear();
    isBossInSight = false;
    for (const Ref<Enemy>& enemy : Scene::FindAll<Enemy>()) {
        const Vec3 position = enemy->Owner().Position();
        if (enemy->isDead || enemy->isAdamant || !IsInSight(*enemy) || position.z < lowestZ + 1)
            continue;
        const bool isBoss = enemy->myRank == EnemyRank::Boss;
        isBossInSight |= isBoss;
        // The spot lies at least 4 units below the enemy and no higher than the cruising line: an
        // enemy at z 6 gives -0.5, one at z 2 gives -2.
        const Vec3 below{position.x, 0, std::min(cruisingZ, position.z - firingDistance)};
        lures.push_back({below, isBoss || enemy->isCoinBox ? bossWorth : enemyWorth});
    }
    for (const Ref<Items>& item : Scene::FindAll<Items>()) {
        if (IsInSight(*item) && IsWorthFetching(item->Kind()))
            lures.push_back({OnStage(item->Owner().Position()), itemWorth});
    }
    for (const Ref<CoinFall>& coin : Scene::FindAll<CoinFall>()) {
        if (IsInSight(*coin))
            lures.push_back({OnStage(coin->Owner().Position()), coinWorth});
    }
    // With nothing to chase, the middle of the cruising line draws the ship back.
    if (lures.empty())
        lures.push_back({{0, 0, cruisingZ}, enemyWorth});
}

float Flying::Risk(Vec3 spot) const
{
    float risk = 0;
    for (const float seconds : foresight) {
        // Pictures the ship on its way to the spot: a third of the way after 0.15 s, two thirds
        // after 0.3 s, and there from 0.5 s on.
        const Shape core{glm::mix(ship, spot, std::min(seconds / flightSeconds, 1.0f)), 0.01f};
        for (const Danger& danger : dangers) {
            Shape ahead = danger.shape;
            ahead.center += danger.velocity * seconds;
            // Comparing the centres first spares the exact gap for dangers far away. Later moments
            // weigh less, as the divisor grows from 1.3 at 0.15 s to 3 at 1 s.
            if (glm::distance(core.center, ahead.center) < ahead.Size() + safeDistance)
                risk += std::max(safeDistance - GapBetween(core, ahead).distance, 0.0f) / (1 + 2 * seconds);
        }
    }
    return risk;
}

/// That of the best lure alone: between two enemies there is nothing to hit.
float Flying::Appeal(Vec3 spot) const
{
    // A boss 9 units away appeals as much as an ordinary enemy 3 units away: 4 / (1 + 3) = 2 / (1
    // + 1) = 1.
    float appeal = 0;
    for (const Lure& lure : lures)
        appeal = std::max(appeal, lure.worth / (1 + glm::distance(spot, lure.position) / lureReach));
    return appeal;
}

Vec3 Flying::BestSpot() const
{
    Vec3 best = ship;
    // Staying put is the first candidate, and another spot must be strictly better, so a tie does
    // not move the ship.
    float bestValue = Appeal(ship) - riskWeight * Risk(ship);
    for (const float stride : strides) {
        for (int direction = 0; direction < directionsTried; ++direction) {
            const float angle = 2 * std::numbers::pi_v<float> * float(direction) / directionsTried;
            const Vec3 spot = glm::clamp(ship + stride * Vec3(std::cos(angle), 0, std::sin(angle)),
                                         {-widestX, 0, lowestZ}, {widestX, 0, highestZ});
            if (const float value = Appeal(spot) - riskWeight * Risk(spot); value > bestValue) {
                best = spot;
                bestValue = value;
            }
        }
    }
    return best;
}

void Flying::Steer()
{
    if (!fingers.IsThumbDown()) {
        // It must be the first finger on the screen.
        if (fingers.IsTapping() || !Input::Touches().empty())
            return;
        aim = ship;
    } else if (const float distance = glm::distance(aim, destination); distance > 0) {
        // Moves by 0.25 units at most and stops on the destination instead of passing it. The test
        // for a distance above 0 also keeps the division sound.
        aim = glm::mix(aim, destination, std::min(thumbSpeed / distance, 1.0f));
    }
    fingers.PutThumb(Camera::Main()->WorldToScreen(aim + thumbOffset));
}

void Flying::UseWeapons()
{
    const bool isPressed = isBossInSight || dangers.size() >= crowd;
    // With a boss in sight "Buster" comes first, and the others are tried only if it could not be
    // pressed. One weapon at most is tapped.
    if (isPressed && !(isBossInSight && fingers.Tap("Buster")))
        fingers.TapFirstOf(weaponButtons);
}

} // namespace playtest
