#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Transform;

/// An intro path: from when it is enabled the object eases along `path`, `speed` points a second, and rests
/// at the last point (the garage's camera comes in to the stand this way).
class StartShip : public Component {
public:
    std::vector<Ref<Transform>> path;
    float speed = 1.0f;

    void OnEnable() override;
    void Update() override;

    /// How far along the path it has walked, in points.
    float index() const { return m_index; }

private:
    float m_index = 0.0f;
};

} // namespace zorbel
