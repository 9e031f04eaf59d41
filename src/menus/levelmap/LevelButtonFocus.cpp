/*
 * Keeps a screen badge over a marker that stands in the world, and passes keyboard or pad focus
 * and submits on to the map. LateUpdate redoes the projection, visibility and focus state from the
 * marker's cached status, while focus and submit go out to the camera rig and the event manager.
 */
#include "menus/levelmap/LevelButtonFocus.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/levelmap/CameraLevelSelected.h"
#include "menus/levelmap/LevelButton.h"
#include "menus/levelmap/LevelEventManager.h"

namespace zorbel {

void LevelButtonFocus::OnSubmit() {
    if (!IsInteractable()) return;
    if (LevelEventManager* manager = events.Get()) manager->ChooseByKey(marker.Get());
}

void LevelButtonFocus::OnSelect() {
    Selectable::OnSelect();
    // The keys reach markers off screen: the map comes to the one they reached.
    LevelButton* m = marker.Get();
    if (CameraLevelSelected* map = m ? rig.Get() : nullptr)
        map->SetSelectedLevel(m->transform()->position().z);
}

void LevelButtonFocus::LateUpdate() {
    LevelButton* m = marker.Get();
    const Camera* cam = mapCamera.Get();
    auto* rect = GetComponent<RectTransform>();
    if (!m || !cam || !rect) return;
    const bool open = !HasFlag(m->status(), LevelStatus::Bloked) && !m->goldBlocked();
    if (interactable() != open) SetInteractable(open);
    const Vector3 at = m->transform()->position() + offset;
    const Vector3 screen = cam->WorldToScreenPoint(at);
    const CameraLevelSelected* map = rig.Get();
    // Points behind the near plane still project to screen coordinates, so depth has to be checked
    // before the position is used.
    const bool shown = screen.z > cam->nearClipPlane() &&
                       Vector3::Distance(at, cam->transform()->position()) < maxDistance &&
                       (!map || at.z <= map->maxZ() + pastFog);
    if (CanvasGroup* g = group.Get()) g->alpha = shown ? 1.0f : 0.0f;
    if (!shown) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen pixels become canvas units: x 1920 at a scale of 1.5 lands at 1280.
    rect->SetAnchoredPosition(Vector2(screen.x / scale, screen.y / scale));
}

} // namespace zorbel
