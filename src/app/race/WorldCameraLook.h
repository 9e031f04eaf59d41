#pragma once

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace zorbel {

/// Paints the world's sky behind the race camera once the camera exists (it is made after the level).
class WorldCameraLook : public Component {
public:
    Color sky = Color::black;

    void Update() override;

private:
    bool m_done = false;
};

} // namespace zorbel
