#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace zorbel {

class Camera;
class CameraLevelSelected;
class LevelButton;
class LevelEventManager;

/// A marker's badge on the map's canvas: it follows the marker on screen (its number, skulls, locks and
/// records sit on it) and lets the keys and the pad reach the markers, which live in the world. Taking the
/// focus scrolls the map to its marker; a submit chooses it (see LevelEventManager::ChooseByKey). A marker
/// behind the camera hides its badge; a blocked one can't take the focus.
class LevelButtonFocus : public Selectable, public ISubmitHandler {
public:
    Ref<LevelButton> marker;
    Ref<Camera> mapCamera;
    Ref<LevelEventManager> events;
    Ref<CanvasGroup> group;
    Ref<CameraLevelSelected> rig;
    /// Where on the marker the badge sits, from its foot.
    Vector3 offset{0.0f, 4.0f, 0.0f};
    /// Badges farther than this from the camera are hidden (they would crowd the horizon).
    float maxDistance = 160.0f;
    /// How far past the fog a badge still shows: the next level's lock and skulls, not the ones after.
    float pastFog = 50.0f;

    void OnSubmit() override;
    void OnSelect() override;
    void LateUpdate() override;

    LevelButtonFocus() { transition = Transition::None; }
};

} // namespace zorbel
