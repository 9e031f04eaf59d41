#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/math/Vector3.h"
#include "road/Rail.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zorbel {

/// The road of a race scene: its three lane rails, the coin curve, and the nearest-point queries that tell
/// everyone where along the track they are.
///
/// The queries are static and act on `Road::instance`. With no road in the scene they log an error and
/// return -1, the zero vector or 0, so early callers carry on instead of crashing.
class Road : public Component {
public:
    static constexpr int32_t RAIL_COUNT = 3;
    static constexpr int32_t CENTER_RAIL_INDEX = 1;
    /// Metres between consecutive points of a rail.
    static constexpr float DISTANCE_BETWEEN_POINT = 8.0f;
    /// `maxIterations` that asks for the whole rail instead of a window.
    static constexpr int32_t WHOLE_RAIL = std::numeric_limits<int32_t>::max();

    /// The road of the current scene, set when it wakes; null once it is destroyed.
    static constexpr InstanceSlot<Road> instance{};

    /// The lane rails in RailType order; nullopt when the level forgot to author them.
    std::optional<std::vector<Rail>> rails;
    /// The polyline along which pickups are laid out.
    std::vector<Vector3> coinsCurve;

    void Awake() override;
    void OnDestroy() override;

    /// Index of the point of rail `railIndex` nearest to `position`, or -1. A `maxIterations` of WHOLE_RAIL
    /// searches from `startPointIndex` to the end; any other value searches a window of about that many
    /// points centred on `startPointIndex` (never the rail's last point).
    static int32_t SearchBestIndex(const Vector3& position, int32_t railIndex, int32_t startPointIndex,
                                   int32_t maxIterations);
    /// The nearest rail point itself (as SearchBestIndex), or the zero vector when none is found.
    static Vector3 SearchBestPoint(const Vector3& position, int32_t railIndex, int32_t startPointIndex,
                                   int32_t maxIterations);
    /// As above, also handing back the point's index (-1 when none is found).
    static Vector3 SearchBestPoint(const Vector3& position, int32_t railIndex, int32_t& pointIndex,
                                   int32_t startPointIndex, int32_t maxIterations);
    /// Length of the current road's coin curve.
    static float CoinsLength();

private:
    float m_coinsCurveLength = 0.0f;
};

} // namespace zorbel
