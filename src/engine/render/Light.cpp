/*
 * Adds up the enabled lights into one Lighting: undirected ones as ambient, the rest as beams in
 * the order they were enabled, up to maxBeams.
 */
#include "engine/render/Light.h"

#include "engine/render/FlatVertex.h"

namespace engine {

REGISTER_COMPONENT(Light);

Lighting Light::Combined()
{
    Lighting lighting;
    int beams = 0;
    for (const Light* light : live) {
        const Vec3 strength = ToVec4(light->color * light->intensity);
        // Comes before the beam limit, so a light past it still brings shadows.
        lighting.hasShadows |= light->castsShadows;
        if (light->direction == Vec3(0)) {
            lighting.ambient += strength;
        } else if (beams < Lighting::maxBeams) {
            lighting.directions[beams] = Normalized(light->direction);
            lighting.colors[beams++] = strength;
        }
    }
    return lighting;
}

} // namespace engine
