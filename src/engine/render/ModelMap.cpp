/*
 * Turns the rows of letters into posed copies once, in Awake, and places those copies under the
 * object's current matrix at each Draw. Moving the object therefore moves the whole landscape,
 * while a later change to the rows or the key leaves the copies as they are.
 */
#include "engine/render/ModelMap.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/MotionClock.h"

namespace engine {
namespace {

Mat4 PoseOf(const ModelMap::Tile& tile, Vec3 place, float cell, RandomStream& random)
{
    const Vec2 stray = random.InCircle() * (tile.vary * cell);
    const float scale = tile.scale * random.Float(1 - tile.vary, 1 + tile.vary);
    const float turn = tile.turn + (tile.vary > 0 ? 90.0f * static_cast<float>(random.Int(0, 4)) : 0);
    // The stray is applied outside the turn and scale, so neither alters it.
    const Mat4 moved = glm::translate(Mat4(1), place + Vec3(stray.x, 0, stray.y));
    return glm::scale(moved * glm::mat4_cast(Euler(0, turn, 0)), Vec3(scale));
}

} // namespace

REGISTER_COMPONENT(ModelMap);

void ModelMap::Awake()
{
    RandomStream random;
    float z = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row, z += cell) {
        // Starts one cell before the first letter, as x advances before use. Three letters with a
        // cell of 1 start at -2 and land on -1, 0 and 1.
        float x = -cell * static_cast<float>(row->size() + 1) / 2;
        for (const char letter : *row) {
            x += cell;
            const auto tile = key.find({letter});
            if (tile != key.end() && tile->second.model)
                copies.push_back({tile->second.model.model, PoseOf(tile->second, {x, 0, z}, cell, random)});
            else if (letter != '.')
                Log::Fault("{}: the map's key has no model for '{}'", Owner().Path(), letter);
        }
    }
}

void ModelMap::Draw(DrawList& list)
{
    const Mat4 world = Owner().WorldMatrix();
    for (size_t i = 0; i < copies.size(); ++i) {
        // The copy's index sets its clock, and its origin is the anchor that its parts share.
        const Mat4 pose = world * copies[i].pose;
        for (const auto& [rig, mesh] : copies[i].model->Parts())
            list.AddMesh(mesh, CurrentMaterial(), pose * rig.PoseAt(MotionClock(i)), pose[3], order);
    }
}

} // namespace engine
