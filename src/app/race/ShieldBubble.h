#pragma once

#include "app/models/ModelLook.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class MeshRenderer;
class ShieldParticle;

/// The shield power's bubble around the rider: a shell of light shown while the rider's ShieldParticle counts
/// the power down, taking the colour of the countdown's stretch (steady blue, red as it runs out) and
/// pulsing faster near the end.
class ShieldBubble : public Component {
public:
    /// Adds the bubble, with the ShieldParticle the rider's shield counts down on, under a rider template.
    static void AddTo(GameObject* rider, const ModelLook& look);

    /// The shell is showing.
    bool showing() const { return m_showing; }

    void Start() override;
    void LateUpdate() override;

private:
    Ref<ShieldParticle> m_countdown;
    Ref<MeshRenderer> m_shell;
    float m_time = 0.0f;
    bool m_showing = false;
};

} // namespace zorbel
