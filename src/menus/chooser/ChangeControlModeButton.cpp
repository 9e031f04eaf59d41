/*
 * Keeps the scheme cards in step through the shared list s_buttons: a card joins it in Awake and
 * leaves it in OnDestroy. Start marks the card that matches the chooser's mode, and Press marks
 * the pressed card and then changes that mode.
 */
#include "menus/chooser/ChangeControlModeButton.h"

#include <algorithm>

#include "menus/MenuPrefs.h"
#include "menus/chooser/SelectControl.h"

namespace zorbel {

void ChangeControlModeButton::Awake() {
    FButton::Awake();
    s_buttons->push_back(this);
}

void ChangeControlModeButton::OnDestroy() {
    // A destroyed card left in the list would be used by the next Start or Press.
    std::erase(*s_buttons, this);
}

void ChangeControlModeButton::Start() {
    if (controlMode == SelectControl::controlMode.Get()) m_state = State::Selected;
    // Each starting card restyles the whole list, so the result does not depend on which one
    // starts last.
    for (ChangeControlModeButton* b : *s_buttons)
        b->SetState(b->controlMode == SelectControl::controlMode.Get() ? State::Selected : State::Unselected);
}

void ChangeControlModeButton::SetState(State state) {
    m_state = state;
    if (Image* f = frame.Get()) f->SetColor(state == State::Selected ? selected : unselected);
    if (GameObject* g = selectedFrame.Get()) g->SetActive(state == State::Selected);
}

void ChangeControlModeButton::Press() {
    MenuPrefs::Click(gameObject());
    for (ChangeControlModeButton* b : *s_buttons)
        b->SetState(b == this ? State::Selected : State::Unselected);
    SelectControl::controlMode = controlMode;
}

} // namespace zorbel
