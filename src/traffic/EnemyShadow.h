#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class Material;
class MeshRenderer;

/// Matches a traffic vehicle's contact shadow and lamps to the level's time of day each time it is enabled.
class EnemyShadow : public Component {
public:
    Ref<MeshRenderer> shadowPlane;
    /// Lamps and glows that only show on night levels.
    Ref<GameObject> nightLights;
    std::shared_ptr<Material> night;
    std::shared_ptr<Material> day;

    void OnEnable() override;
};

} // namespace zorbel
