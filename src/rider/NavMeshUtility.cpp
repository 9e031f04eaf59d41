/*
 * Asks the engine's navigation mesh for a point near a position and hands back only its place,
 * dropping the other hit details.
 */
#include "rider/NavMeshUtility.h"

#include "engine/nav/NavMesh.h"

namespace zorbel {

bool NavMeshUtility::SamplePosition(const Vector3& position, Vector3& hitPosition, float distance,
                                    int areaMask) {
    NavMeshHit hit;
    if (NavMesh::SamplePosition(position, hit, distance, areaMask)) {
        hitPosition = hit.position;
        return true;
    }
    hitPosition = Vector3::zero;
    return false;
}

} // namespace zorbel
