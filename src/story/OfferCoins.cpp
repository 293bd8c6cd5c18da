/*
 * Animates the coins of an offer with one routine per coin. Circle fills coinIcons and starts the
 * laps, Deliver replaces each lap with a flight to the goal, and Clear stops everything and
 * releases the coins.
 */
#include "story/OfferCoins.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(OfferCoins);

namespace {

constexpr float radius = 3;
constexpr float lapFT = 2;

} // namespace

void OfferCoins::Coin::Release()
{
    motion.Kill();
    // The reference is emptied as the object is switched off, so a second Release does nothing.
    if (object)
        std::exchange(object, {})->SetActive(false);
}

void OfferCoins::Circle(Vec3 center, int count, VfxTag tag, float scale)
{
    Clear();
    for (size_t i = 0; i < adjustedCoinPath.size(); ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(adjustedCoinPath.size()));
        // Eight points, 45 degrees apart, in the horizontal plane. Point 0 lies 3 units along z
        // from the centre, and point 2, at 90 degrees, 3 units along x.
        adjustedCoinPath[i] = center + radius * Vec3(std::sin(angle), 0, std::cos(angle));
    }
    // Sized before any routine starts: the routines keep references into the vector, and Delay
    // divides by its size.
    coinIcons.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < coinIcons.size(); ++i)
        coinIcons[i].circling = Run(CircleCoin(i, tag, scale));
}

Routine OfferCoins::CircleCoin(size_t index, VfxTag tag, float scale)
{
    co_await Seconds(Delay(index, lapFT));
    Coin& coin = coinIcons[index];
    coin.object = PrefabAtlas::Spawn(tag, adjustedCoinPath.front());
    if (!coin.object)
        co_return;
    coin.object->SetLocalScale(scale);
    UtilityTool::SetLayerRecursively(*coin.object, Layer::Named("Upper_Particles"));
    coin.motion = Tweens::Path(coin.object, std::span(adjustedCoinPath).subspan(1), lapFT * GameController::FadeTime(),
                               {.isClosed = true})
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::forever);
}

void OfferCoins::Deliver(Vec3 goal, const std::function<void()>& onArrival)
{
    for (size_t i = 0; i < coinIcons.size(); ++i) {
        // Keeps a coin that is still waiting for its turn from appearing after delivery has begun.
        coinIcons[i].circling.Stop();
        Run(DeliverCoin(i, goal, onArrival));
    }
}

Routine OfferCoins::DeliverCoin(size_t index, Vec3 goal, std::function<void()> onArrival)
{
    co_await Seconds(Delay(index, 1));
    Coin& coin = coinIcons[index];
    if (coin.object) {
        coin.motion.Kill();
        coin.motion = Tweens::Move(coin.object, goal, GameController::FadeTime());
        co_await Seconds(GameController::FadeTime());
    }
    // Released before the callback, so the coin is not touched again whatever the callback does.
    coin.Release();
    onArrival();
}

void OfferCoins::Clear()
{
    // Routines must stop before the vector is emptied, since they index into it.
    StopRoutines();
    for (Coin& coin : coinIcons)
        coin.Release();
    coinIcons.clear();
}

float OfferCoins::Delay(size_t index, float spanFT) const
{
    // With 10 coins and a span of 2, coin 5 waits 2 * 5 / 10 = 1 fade time.
    return spanFT * GameController::FadeTime() * static_cast<float>(index) / static_cast<float>(coinIcons.size());
}

} // namespace outgrow
