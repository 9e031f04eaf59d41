#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"

namespace zorbel {

class Bezier;
class LevelButton;

/// The level map's camera rig: scrolling the map's (invisible) scroll content moves the rig along the Bézier
/// path, depth 0 at the content's first offset and the path's whole length when scrolled to the end. It never
/// travels past the last reachable level: scrolled further, the scroll is pushed back there, where a fog bank
/// stands.
class CameraLevelSelected : public Component {
public:
    /// How far above the path point the fog bank stands.
    static constexpr float FOG_RISE = 0.3f;

    Ref<Bezier> bezier;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> fog;

    /// Moves the rig to the path's point at depth z (when there is one).
    void SetPosition(float z);
    /// Scrolls the content to show depth z.
    void SetSelectedLevel(float z);
    /// The marker under a screen point (a ray from the map's camera), or null.
    LevelButton* UpdateTouch(const Vector2& clickPosition) const;
    /// The depth the scroll shows now.
    float ScrollDepth() const;

    float maxY() const { return m_maxY; }
    float maxZ() const { return m_maxZ; }
    Camera* camera() const { return m_camera.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float m_maxY = 0.0f;
    float m_maxZ = 0.0f;
    Ref<Camera> m_camera;
    std::vector<Ref<LevelButton>> m_levelButtons;
};

} // namespace zorbel
