#include "road/Road.h"

#include "engine/Log.h"

namespace zorbel {

namespace {

constexpr const char* NO_ROAD = "Road is not initialized.";

// The rail a query reads, or null (logged) when there is no road or the index is out of range.
const std::vector<Vector3>* RailPoints(int32_t railIndex) {
    const Road* road = Road::instance;
    if (!road) {
        Log::Error(NO_ROAD);
        return nullptr;
    }
    const auto& rails = road->rails;
    const auto count = rails ? static_cast<int64_t>(rails->size()) : 0;
    if (railIndex < 0 || railIndex >= count) {
        Log::Error("Rail index is not valid");
        return nullptr;
    }
    return &(*rails)[static_cast<std::size_t>(railIndex)].points;
}

} // namespace

void Road::Awake() {
    instance = this;
    if (!rails) {
        Log::Error("Road.rails is null. You must define them in order to play.");
        return;
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < coinsCurve.size(); ++i)
        length += Vector3::Distance(coinsCurve[i - 1], coinsCurve[i]);
    m_coinsCurveLength = length;
}

void Road::OnDestroy() {
    // A newer road may already have taken over; leave it in place.
    if (instance == this) instance = nullptr;
}

int32_t Road::SearchBestIndex(const Vector3& position, int32_t railIndex, int32_t startPointIndex,
                              int32_t maxIterations) {
    const std::vector<Vector3>* rail = RailPoints(railIndex);
    if (!rail) return -1;

    // 64-bit so that seeds and windows near the int limits cannot overflow.
    const int64_t n = static_cast<int64_t>(rail->size());
    int64_t start = startPointIndex;
    int64_t end = n;
    if (maxIterations != WHOLE_RAIL) {
        // The upper clamp is n - 1 and the end is exclusive: a window never reaches the last point.
        const auto clamp = [n](int64_t v) { return v < 0 ? 0 : (v > n - 1 ? n - 1 : v); };
        start = clamp(static_cast<int64_t>(startPointIndex) - maxIterations / 2);
        end = clamp(start + maxIterations);
    } else if (start < 0) {
        start = 0; // a negative seed would read before the rail
    }
    if (start >= end) return -1;

    const Vector3* points = rail->data();
    const float px = position.x, py = position.y, pz = position.z;
    float best = Mathf::Infinity;
    int64_t bestIndex = -1;
    for (int64_t i = start; i < end; ++i) {
        const float dx = points[i].x - px, dy = points[i].y - py, dz = points[i].z - pz;
        const float d = dx * dx + dy * dy + dz * dz;
        // Strictly smaller: among equal distances the lowest index stays.
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return static_cast<int32_t>(bestIndex);
}

Vector3 Road::SearchBestPoint(const Vector3& position, int32_t railIndex, int32_t startPointIndex,
                              int32_t maxIterations) {
    int32_t pointIndex = -1;
    return SearchBestPoint(position, railIndex, pointIndex, startPointIndex, maxIterations);
}

Vector3 Road::SearchBestPoint(const Vector3& position, int32_t railIndex, int32_t& pointIndex,
                              int32_t startPointIndex, int32_t maxIterations) {
    pointIndex = SearchBestIndex(position, railIndex, startPointIndex, maxIterations);
    if (pointIndex < 0) return Vector3::zero;
    return (*instance->rails)[static_cast<std::size_t>(railIndex)]
        .points[static_cast<std::size_t>(pointIndex)];
}

float Road::CoinsLength() {
    if (!instance) {
        Log::Error(NO_ROAD);
        return 0.0f;
    }
    return instance->m_coinsCurveLength;
}

} // namespace zorbel
