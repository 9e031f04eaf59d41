/*
 * Tracks which pointers hold or hover over a control and derives its state from those lists on
 * demand. Pointer handlers only edit the lists; Update then reads the state, picks its colour and
 * fades the target graphic towards it. Interactability is checked at query time, so disabling a
 * canvas group takes effect without any event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

namespace zorbel {

namespace {
// Keeps each id in a list once, even if the same event arrives twice.
void AddId(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
Color Towards(const Color& from, const Color& to, float t) {
    return Color(Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t), Mathf::Lerp(from.b, to.b, t),
                 Mathf::Lerp(from.a, to.a, t));
}
} // namespace

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectFor(*this).interactable;
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && !m_down.empty();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: disabled hides a press, and a press hides the highlight. When
    // the last press is released with the pointer still over the control, it falls back to
    // Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (!m_down.empty()) return SelectionState::Pressed;
    if (!m_inside.empty()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept; otherwise the one on the same object is used, if
    // there is one.
    if (!m_targetGraphic) m_targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    AddId(m_down, eventData.pointerId);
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

// Forgets all pointers, since a release or exit that never arrives while disabled would leave the
// control stuck as pressed or highlighted when it is enabled again.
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
    case SelectionState::Disabled:
        want = colors.disabledColor;
        break;
    }
    want = want * colors.colorMultiplier;
    // The first tint is applied at once, so a control doesn't fade in from an unrelated colour.
    // This branch also keeps a zero duration away from the division below.
    if (!m_tintStarted || colors.fadeDuration <= 0.0f) {
        target->SetTint(want);
        m_fadeFrom = m_fadeTo = want;
        m_fadeTime = colors.fadeDuration;
        m_tintStarted = true;
        return;
    }
    // A new target restarts the fade from the tint shown right now, so a change in the middle of a
    // fade causes no jump.
    if (!(want == m_fadeTo)) {
        m_fadeFrom = target->tint();
        m_fadeTo = want;
        m_fadeTime = 0.0f;
    }
    m_fadeTime += Time::unscaledDeltaTime();
    // With a fade of 0.1 s, 0.025 s after the start the tint is a quarter of the way.
    target->SetTint(Towards(m_fadeFrom, m_fadeTo, m_fadeTime / colors.fadeDuration));
}

} // namespace zorbel
