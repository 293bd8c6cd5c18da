/*
 * Awake measures the parent's model once, and Update sets the frame's size and alpha each frame
 * from that width, the parent's current scale and whether the enemy is a living boss.
 */
#include "enemies/bosses/BossMark.h"

#include "enemies/Enemy.h"

namespace outgrow {

REGISTER_COMPONENT(BossMark);

namespace {

/// 0 to 1: how much of the frame shows for a boss drawn that wide.
float Presence(float drawnWidth, float readableWidth)
{
    // With a readable width of 3, a boss drawn 3 wide gives 0, 2.25 gives 0.5, and 1.5 or less
    // gives 1. The test for 0 avoids dividing by it.
    return readableWidth > 0 ? Clamp((readableWidth - drawnWidth) / (readableWidth / 2), 0.0f, 1.0f) : 0;
}

} // namespace

void BossMark::Awake()
{
    frame = Owner().Require<SpriteRenderer>();
    frame->SetEnabled(false);
    if (Object* body = Owner().Parent()) {
        enemy = body->Get<Enemy>();
        if (const auto* renderer = body->Get<ModelRenderer>(); renderer && renderer->model) {
            const Model::Bounds bounds = renderer->model->RestingBounds();
            modelWidth = std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
        }
    }
}

void BossMark::Update()
{
    const bool isLivingBoss = enemy && enemy->myRank == EnemyRank::Boss && enemy->currentHitPoint > 0;
    const float drawnWidth = modelWidth * Owner().Parent()->WorldScale().x;
    frame->size = Vec2(modelWidth * margin);
    const float presence = isLivingBoss ? Presence(drawnWidth, readableWidth) : 0;
    frame->color.a = shownAlpha * presence;
    frame->SetEnabled(presence > 0);
}

} // namespace outgrow
