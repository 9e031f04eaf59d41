#pragma once

#include "engine/Component.h"

namespace zorbel {

class Scene;
class Text;

/// The start countdown until the race HUD brings its own: three seconds in `CountDown`, then `Playing`, and
/// the page goes as soon as the status is anything else.
class StartCountdownStandIn : public Component {
public:
    float duration = 3.0f;
    Text* label = nullptr;

    static void Build(Scene& scene);

    void Awake() override;
    void Update() override;

private:
    float m_elapsed = 0.0f;
    bool m_asked = false;
};

} // namespace zorbel
