#pragma once

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace zorbel {

/// A night zone that steers the scene's ambient light toward its colour while the rider is inside, and sets
/// it exactly when the rider leaves. Only on night levels.
class SetAmbientColor : public Component {
public:
    Color color = Color::white;
    float damp = 5.0f;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace zorbel
