/*
 * Routes clicks, key choices and the wheel to the level map. A click is resolved to a marker
 * through the camera rig, and a choice then flows from the saved selection to the marker's tap
 * handling, the panel's animator and a refresh of all markers. A click that meets no marker sends
 * the panel out instead.
 */
#include "menus/levelmap/LevelEventManager.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "flow/LevelManager.h"
#include "menus/levelmap/CameraLevelSelected.h"
#include "menus/levelmap/LevelButton.h"
#include "menus/levelmap/LevelUI.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void LevelEventManager::Awake() {
    m_camraLevel = GameObject::FindObjectOfType<CameraLevelSelected>();
    m_levelUI = GameObject::FindObjectOfType<LevelUI>();
}

void LevelEventManager::Start() {
    CameraLevelSelected* rig = m_camraLevel.Get();
    if (!rig) return;
    // Relies on the markers having refreshed in Awake, since the active "selected" object tells
    // which depth to scroll to.
    for (LevelButton* marker : *LevelButton::s_buttons)
        if (GameObject* selected = marker->selected.Get(); selected && selected->activeSelf())
            rig->SetSelectedLevel(marker->transform()->position().z);
}

void LevelEventManager::Update() {
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel == 0.0f) return;
    // The wheel turned away from the player travels on into the map.
    if (CameraLevelSelected* rig = m_camraLevel.Get())
        if (ScrollRect* scroll = rig->scrollRect.Get())
            scroll->ScrollBy(Vector2(0.0f, -wheel * WHEEL_PIXELS));
}

void LevelEventManager::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Click(eventData.position);
}

void LevelEventManager::Click(const Vector2& screenPoint) {
    const CameraLevelSelected* rig = m_camraLevel.Get();
    LevelButton* marker = rig ? rig->UpdateTouch(screenPoint) : nullptr;
    if (marker) {
        Choose(marker);
        return;
    }
    // Open ground tucks the panel away, unless it is away already or on its way.
    LevelUI* panel = m_levelUI.Get();
    Animator* animator = panel ? panel->animator.Get() : nullptr;
    if (!animator || animator->IsInTransition()) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    if (state.IsName(LevelUI::HIDDEN_STATE) || state.IsName(LevelUI::OUT_STATE)) return;
    animator->SetTrigger(LevelUI::OUT_ID());
}

void LevelEventManager::Choose(LevelButton* marker) {
    if (!marker || marker->goldBlocked() || marker->levelName().empty()) return;
    // The save comes first because OnClick and the final refresh both read the selected level from
    // it. OnClick runs before the refresh, so a quick second click opens the garage through its
    // tap window.
    GamePrefs::SetSelectedLevel(marker->levelName());
    LevelButton::ClearFlags();
    marker->OnClick();
    if (LevelUI* panel = m_levelUI.Get())
        if (Animator* animator = panel->animator.Get()) animator->SetTrigger(LevelUI::IN_ID());
    LevelButton::UpdateLevelSelectedAll();
}

void LevelEventManager::ChooseByKey(LevelButton* marker) {
    if (!marker || marker->goldBlocked() || marker->levelName().empty()) return;
    // A level that is already selected opens straight away, so keys don't depend on TAP_TIME.
    if (marker->levelName() == GamePrefs::SelectedLevel()) {
        LevelManager::LoadStore();
        return;
    }
    Choose(marker);
}

} // namespace zorbel
