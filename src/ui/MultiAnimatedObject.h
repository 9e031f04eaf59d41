#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// Spins a set of scenery objects about their own axes, each only while a camera sees it.
class MultiAnimatedObject : public Component {
public:
    std::vector<Ref<GameObject>> gameObject;
    /// Degrees a second about x, y, z.
    Vector3 rotationSpeed{0.0f, 5.0f, 0.0f};

    void Update() override;
};

} // namespace zorbel
