/*
 * Moves the level map's camera along a path as the player scrolls, and stops it at the last level
 * before the first blocked one. Awake measures the scroll range, Start works out the depth limit
 * and places the fog, and Update turns the scroll offset into a depth each frame. ScrollDepth and
 * SetSelectedLevel are inverses, so a change to one formula needs the same change in the other.
 */
#include "menus/levelmap/CameraLevelSelected.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "menus/levelmap/Bezier.h"
#include "menus/levelmap/LevelButton.h"

namespace zorbel {

void CameraLevelSelected::Awake() {
    m_camera = GetComponentInChildren<Camera>();
    transform()->SetLocalRotation(Quaternion::identity);
    transform()->SetLocalScale(Vector3::one);
    if (ScrollRect* scroll = scrollRect.Get(); scroll && scroll->content())
        m_maxY = scroll->content()->offsetMax().y;
    if (m_maxY <= 0.0f) Log::Error("CameraLevelSelected: the scroll content has no room to scroll");
}

void CameraLevelSelected::Start() {
    std::vector<LevelButton*> markers = *LevelButton::s_buttons;
    std::sort(markers.begin(), markers.end(), [](const LevelButton* a, const LevelButton* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    m_levelButtons.assign(markers.begin(), markers.end());
    // Stays infinite when no level is blocked, and then Update never holds the scroll back.
    m_maxZ = std::numeric_limits<float>::infinity();
    float fogDepth = markers.empty() ? 0.0f : markers.back()->transform()->position().z;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!HasFlag(markers[i]->status(), LevelStatus::Bloked)) continue;
        // The first level is never blocked, so there is a marker before the first blocked one.
        m_maxZ = i > 0 ? markers[i - 1]->transform()->position().z : 0.0f;
        fogDepth = m_maxZ;
        break;
    }
    if (GameObject* bank = fog.Get()) {
        Vector3 at;
        if (const Bezier* path = bezier.Get(); path && path->GetPoint(fogDepth, at))
            bank->transform()->SetPosition(at + Vector3(0, FOG_RISE, 0));
        else if (!markers.empty())
            bank->transform()->SetPosition(Vector3(0, FOG_RISE, fogDepth));
    }
}

float CameraLevelSelected::ScrollDepth() const {
    const Bezier* path = bezier.Get();
    const ScrollRect* scroll = scrollRect.Get();
    if (!path || !scroll || !scroll->content() || m_maxY <= 0.0f) return 0.0f;
    // A full offset is the path's start and zero its end: with a size of 200 and m_maxY 1000, an
    // offset of 250 gives depth 150.
    return path->Size() * (1.0f - scroll->content()->offsetMax().y / m_maxY);
}

void CameraLevelSelected::Update() {
    const float depth = ScrollDepth();
    if (depth < m_maxZ)
        SetPosition(depth);
    else
        SetSelectedLevel(m_maxZ);
}

void CameraLevelSelected::SetSelectedLevel(float z) {
    const Bezier* path = bezier.Get();
    ScrollRect* scroll = scrollRect.Get();
    if (!path || !scroll || !scroll->content() || path->Size() <= 0.0f) return;
    RectTransform* content = scroll->content();
    // The way back: depth 150 on that path gives 1000 * (1 - 0.75) = 250.
    const float offset = m_maxY * (1.0f - z / path->Size());
    content->SetOffsetMax(Vector2(content->offsetMax().x, offset));
    // The lower edge moves with the upper one, staying m_maxY below it.
    content->SetOffsetMin(Vector2(content->offsetMin().x, offset - m_maxY));
}

void CameraLevelSelected::SetPosition(float z) {
    Vector3 at;
    // Where no segment holds the depth, the camera stays where it was.
    if (const Bezier* path = bezier.Get(); path && path->GetPoint(z, at)) transform()->SetPosition(at);
}

// Gives null when there is no camera or the ray hits no marker.
LevelButton* CameraLevelSelected::UpdateTouch(const Vector2& clickPosition) const {
    const Camera* cam = m_camera.Get();
    if (!cam) return nullptr;
    RaycastHit hitInfo;
    if (!Physics::Raycast(cam->ScreenPointToRay(Vector3(clickPosition.x, clickPosition.y, 0)), hitInfo))
        return nullptr;
    GameObject* object = hitInfo.collider ? hitInfo.collider->gameObject() : nullptr;
    if (!object) return nullptr;
    // The marker is the hit object or one of its children, or the object the hit part belongs to.
    if (auto* marker = object->GetComponentInChildren<LevelButton>()) return marker;
    return object->GetComponentInParent<LevelButton>();
}

} // namespace zorbel
