#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class Material;
class MeshRenderer;
class PlayerWilly;

/// The rider's contact shadow: a dark plane under the motorcycle in the level's day or night material that
/// shortens and slides back under the rear wheel as a wheelie lifts the front.
class PlayerShadow : public Component {
public:
    Ref<MeshRenderer> shadowPlane;
    std::shared_ptr<Material> nightMaterial;
    std::shared_ptr<Material> dayMaterial;
    /// The plane's length (local z scale) with the front fully up.
    float rescale = 0.5f;
    /// Where the plane goes, back and across, with the front fully up.
    float positionOffsetZ = 1.0f;
    float positionOffsetX = 0.0f;
    /// The plane's local Euler angles with the front fully up.
    Vector3 rotation = Vector3::zero;

    /// Shows or hides the plane (a death, an animation state).
    void SetShadowActive(bool active);
    bool ShadowActive() const;

    void Start() override;
    void Update() override;

private:
    Ref<PlayerWilly> m_willy;
    Vector3 m_startScale = Vector3::one;
    Vector3 m_startPosition;
    Vector3 m_startRotation;
    bool m_started = false;
};

} // namespace zorbel
