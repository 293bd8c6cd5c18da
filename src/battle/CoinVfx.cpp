#include "battle/CoinVfx.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(CoinVfx);

namespace {

using COIN = CoinVfx::COIN;

struct CoinStyle {
    COIN kind;
    VfxTag tag;
    float scale;
    /// The time over which the coins of one call set off.
    float spreadFT;
    std::string_view sound;
    /// In semitones; each coin sounds one higher than the last.
    int firstNote;
};

constexpr CoinStyle styles[] = {
    {COIN::Fund, VfxTag::VfxFundCube, 0.8f, 0.5f, "se_coinget_1", 0},
    {COIN::FundCoin, VfxTag::coinIcon_UI, 2, 0.5f, {}, 0},
    {COIN::RareCoin, VfxTag::bodyRareCoin, 0.8f, 1, "jingle_1up", 12},
    {COIN::IdleCoinAdButton, VfxTag::bodyRareCoin, 0.8f, 1, "coin_9", 12},
};

constexpr float flightHeight = 5;
const Vec3 tumble{0, 3600, 360};

void Arrive(const CoinStyle& style, int index, bool isLast)
{
    // The fund was paid and saved when the coins set off.
    if (style.kind == COIN::FundCoin) {
        GameController::ShowArrivedFund(GameController::PerkedBattleCoinValue(), isLast);
        return;
    }
    if (style.kind == COIN::RareCoin)
        GameController::rareCoinNumLabel->SetText("x" + NumberFormat::Grouped(RareCoin::displayingRareCoinNum));
    AudioManager::RestartSE(style.sound, UtilityTool::GetPitchFromCount(style.firstNote + index));
}

/// A coin that the pool refuses flies unseen, and arrives all the same.
Routine Fly(CoinStyle style, int index, int count, Vec3 start, Vec3 end)
{
    const float scatterTime = GameController::FadeTime();
    const float gatherTime = scatterTime / 2;
    const float delay = style.spreadFT * scatterTime / static_cast<float>(count) * static_cast<float>(index);

    Vec3 scatterPoint{};
    scatterPoint.x = Random::Float(-5, 5);
    scatterPoint.z = Random::Float(-2, 8);
    if (style.kind != COIN::FundCoin)
        scatterPoint.y = start.y = end.y = flightHeight;

    const Ref<Object> coin = PrefabAtlas::Spawn(style.tag, start);
    if (coin) {
        coin->SetLocalScale(style.scale);
        UtilityTool::SetLayerRecursively(*coin, Layer::Named("Upper_Particles"));
    }
    Tween spin = Tweens::RotateBy(coin, tumble, scatterTime);
    co_await Seconds(delay);
    Tween scatter = Tweens::Move(coin, scatterPoint, scatterTime);
    co_await Seconds(delay);
    scatter.Kill();
    Tween gather = Tweens::Move(coin, end, gatherTime).SetEase(Ease::InOutSine);
    co_await Seconds(gatherTime);

    // Neither may go on moving a coin that is back in the pool.
    spin.Kill();
    gather.Kill();
    Arrive(style, index, index == count - 1);
    if (coin)
        coin->SetActive(false);
}

} // namespace

void CoinVfx::Show(COIN kind, int n, Vec3 start, Vec3 end)
{
    const auto style = std::ranges::find(styles, kind, &CoinStyle::kind);
    if (style == std::end(styles))
        return;
    for (int index = 0; index < n; ++index)
        Instance->Run(Fly(*style, index, n, start, end));
}

} // namespace outgrow
