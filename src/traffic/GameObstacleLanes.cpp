#include "traffic/GameObstacleLanes.h"

#include "engine/math/Mathf.h"
#include "traffic/GameObstacle.h"

namespace zorbel {

bool GameObstacleLanes::NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward,
                                      float behind, float ahead, float& gap, float& speed) const {
    const Vector3 along = Vector3(forward.x, 0.0f, forward.z).normalized();
    if (along == Vector3::zero) return false;
    const Vector3 across(along.z, 0.0f, -along.x);
    bool found = false;
    for (const GameObstacle* o : *GameObstacle::onStage) {
        const Vector3 d = o->position - laneCentre;
        const float centre = Vector3::Dot(d, along);
        // Long vehicles reach well past their centre: measure to the nearer end.
        const float half = 0.5f * o->size;
        const float s = centre > half ? centre - half : (centre < -half ? centre + half : 0.0f);
        if (s < -behind || s > ahead) continue;
        // Near by, where the road is about straight, an occupant still swinging over counts where it is.
        const bool beside =
            Mathf::Abs(s) < NEAR_DISTANCE && Mathf::Abs(Vector3::Dot(d, across)) < LANE_HALF_WIDTH;
        const bool onLane = static_cast<int32_t>(o->rail) == lane || beside;
        if (!onLane) continue;
        if (!found || Mathf::Abs(s) < Mathf::Abs(gap)) {
            gap = s;
            speed = o->speed;
            found = true;
        }
    }
    return found;
}

} // namespace zorbel
