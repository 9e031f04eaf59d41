/*
 * Both setters, a click and a submit all end in Set, which applies the group's rule, stores the
 * state, shows or hides the check graphic, tells the group and raises the event last, so listeners
 * see the finished state. SetGroup and OnDestroy keep the group's list of raw toggle pointers in
 * step with this toggle.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace zorbel {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = m_group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && m_isOn && group && !group->allowSwitchOff) {
        bool othersOn = false;
        for (const Toggle* t : group->toggles())
            othersOn = othersOn || (t != this && t->isOn());
        // Only a notifying call is refused; SetIsOnWithoutNotify(false) can leave the group with
        // none on.
        if (!othersOn && notify) return;
    }
    if (on == m_isOn) return;
    // Stored before the group is told: when B replaces A, A's own switch-off already finds B on
    // and is allowed.
    m_isOn = on;
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(on);
    if (on && group) group->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = Ref<Graphic>(graphic);
    if (graphic) graphic->SetEnabled(m_isOn);
}

ToggleGroup* Toggle::group() const {
    return m_group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group = Ref<ToggleGroup>(group);
    if (group) {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnSubmit() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(this);
}

} // namespace zorbel
