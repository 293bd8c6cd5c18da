#include "enemies/bosses/ReadableBoss.h"

#include "enemies/Enemy.h"

namespace outgrow {

REGISTER_COMPONENT(ReadableBoss);

void ReadableBoss::Awake()
{
    if (Object* body = Owner().Parent()) {
        enemy = body->Get<Enemy>();
        magnifier = body->Get<Magnifier>();
        if (const auto* renderer = body->Get<ModelRenderer>(); renderer && renderer->model) {
            const Model::Bounds bounds = renderer->model->RestingBounds();
            modelWidth = std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
        }
    }
}

void ReadableBoss::LateUpdate()
{
    if (!magnifier)
        return;
    const float drawnWidth = modelWidth * Owner().Parent()->WorldScale().x;
    // Not before its set-up, which gives it its size; and a wreck keeps the size that it was seen at, rather than
    // shrinking to a speck for the moment before it goes.
    const bool isShownBoss = enemy && enemy->myRank == EnemyRank::Boss && (enemy->currentHitPoint > 0 || enemy->isDead);
    magnifier->factor = isShownBoss && drawnWidth > 0 ? std::max(readableWidth / drawnWidth, 1.0f) : 1;
}

} // namespace outgrow
