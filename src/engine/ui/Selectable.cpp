/*
 * Records which pointers press or hover over a control and whether it has the focus, and derives
 * its state from these on demand. The event handlers change the pointer lists and the selected
 * flag; Update then reads the resulting state and fades the target graphic's tint towards the
 * matching colour. Canvas groups are asked at each query, so a change in a group needs no
 * notification here. Both constructors enter the object in a list kept with the engine context,
 * from which AllSelectables collects those still alive.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace zorbel {

namespace {

// The engine's selectables, by link, so a destroyed one reads as gone. Kept from construction on, so a
// subclass's hooks need not call ours for the control to be found.
struct LiveSelectables {
    std::vector<std::shared_ptr<ObjectLink>> links;
};

// With no current engine context nothing is recorded, and AllSelectables will not find that object
// later.
void Enlist(const Selectable& selectable) {
    if (EngineContext* context = EngineContext::TryCurrent())
        context->Get<LiveSelectables>().links.push_back(selectable.Link());
}

// Keeps one entry per pointer, so a repeated down or enter event does not lengthen the list.
void AddId(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
Color Towards(const Color& from, const Color& to, float t) {
    return Color(Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t), Mathf::Lerp(from.b, to.b, t),
                 Mathf::Lerp(from.a, to.a, t));
}
} // namespace

Selectable::Selectable() {
    Enlist(*this);
}

// A copy (a template's instance) takes the tunables and starts unpressed, unfocused and untinted.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerDownHandler(other), IPointerUpHandler(other), IPointerEnterHandler(other),
      IPointerExitHandler(other), ISelectHandler(other), IDeselectHandler(other),
      transition(other.transition), colors(other.colors), navigation(other.navigation),
      m_interactable(other.m_interactable), m_targetGraphic(other.m_targetGraphic),
      m_focusGraphic(other.m_focusGraphic) {
    // A copy does not run the default constructor, so it has to enlist itself or it would be
    // missing from AllSelectables.
    Enlist(*this);
}

void Selectable::AllSelectables(std::vector<Selectable*>& out) {
    out.clear();
    EngineContext* context = EngineContext::TryCurrent();
    if (!context) return;
    auto& links = context->Get<LiveSelectables>().links;
    // Dead links go first, so the loop below can use each target without a null test. The erase
    // keeps the order of the rest, and with it the order of construction.
    std::erase_if(links, [](const std::shared_ptr<ObjectLink>& link) { return link->target == nullptr; });
    for (const auto& link : links)
        out.push_back(static_cast<Selectable*>(link->target));
}

bool Selectable::IsFocusable() const {
    if (navigation == Navigation::None || !m_interactable || IsDestroying() || !isActiveAndEnabled())
        return false;
    const CanvasGroup::Effect effect = CanvasGroup::EffectFor(*this);
    return effect.interactable && effect.alpha > 0.0f;
}

void Selectable::SetFocusGraphic(Graphic* graphic) {
    // The outgoing graphic must be switched off here, because ShowFocusGraphic reaches only the
    // current one and the old would stay lit.
    if (Graphic* old = m_focusGraphic.Get(); old && old != graphic) old->SetEnabled(false);
    m_focusGraphic = Ref<Graphic>(graphic);
    ShowFocusGraphic();
}

void Selectable::ShowFocusGraphic() {
    if (Graphic* g = m_focusGraphic.Get()) g->SetEnabled(m_selected);
}

void Selectable::OnSelect() {
    m_selected = true;
    ShowFocusGraphic();
}

void Selectable::OnDeselect() {
    m_selected = false;
    ShowFocusGraphic();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectFor(*this).interactable;
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && !m_down.empty();
}

// The order of the tests is the precedence: a focused control that is held down reads as Pressed,
// and one that is not interactable reads as Disabled whatever its pointers and focus.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (!m_down.empty()) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (!m_inside.empty()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    // A target set before Awake is kept; the graphic on the same object is only the fallback.
    if (!m_targetGraphic) m_targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    ShowFocusGraphic();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    AddId(m_down, eventData.pointerId);
    // This only asks for the focus; m_selected itself changes in OnSelect.
    if (EventSystem* events = EventSystem::current(); events && IsFocusable())
        events->PointerSelect(gameObject());
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    std::erase(m_down, eventData.pointerId);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    AddId(m_inside, eventData.pointerId);
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    std::erase(m_inside, eventData.pointerId);
}

// Forgets the pointers, so a control enabled again starts neither pressed nor highlighted. The
// selected flag is left alone, as it belongs to OnSelect and OnDeselect.
void Selectable::OnDisable() {
    m_down.clear();
    m_inside.clear();
}

void Selectable::Update() {
    Graphic* target = m_targetGraphic.Get();
    if (transition != Transition::ColorTint || !target) return;
    Color want;
    switch (currentSelectionState()) {
    case SelectionState::Normal:
        want = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        want = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        want = colors.pressedColor;
        break;
    case SelectionState::Selected:
        want = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        want = colors.disabledColor;
        break;
    }
    want = want * colors.colorMultiplier;
    // The first tint appears without a fade, as there is no earlier state to fade from. Returning
    // here also keeps a zero duration out of the division below.
    if (!m_tintStarted || colors.fadeDuration <= 0.0f) {
        target->SetTint(want);
        m_fadeFrom = m_fadeTo = want;
        m_fadeTime = colors.fadeDuration;
        m_tintStarted = true;
        return;
    }
    // A new goal restarts the fade from the tint now showing, so a change of state halfway through
    // does not jump. With a duration of 0.1 and a frame of 0.02 seconds, the first step goes 0.02
    // / 0.1 = 0.2 of the way.
    if (!(want == m_fadeTo)) {
        m_fadeFrom = target->tint();
        m_fadeTo = want;
        m_fadeTime = 0.0f;
    }
    m_fadeTime += Time::unscaledDeltaTime();
    target->SetTint(Towards(m_fadeFrom, m_fadeTo, m_fadeTime / colors.fadeDuration));
}

} // namespace zorbel
