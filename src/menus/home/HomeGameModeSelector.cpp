/*
 * Keeps one mode's card at the centre and swaps it for a neighbour in a timed slide. A press goes
 * through Change, which picks the new index and puts the incoming card at a side anchor; Update
 * then moves both cards every frame until the new one arrives, and hides the old. Start has to run
 * first, because the slides begin and end at the positions it reads from the anchors.
 */
#include "menus/home/HomeGameModeSelector.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "menus/MenuPrefs.h"

namespace zorbel {

RectTransform* HomeGameModeSelector::Element(int i) const {
    if (i < 0 || i >= static_cast<int>(gameModes.size())) return nullptr;
    return gameModes[static_cast<std::size_t>(i)].gameObect.Get();
}

void HomeGameModeSelector::Start() {
    if (RectTransform* r = right.Get()) m_rightPosition = r->anchoredPosition();
    if (RectTransform* l = left.Get()) m_leftPosition = l->anchoredPosition();
    if (RectTransform* c = center.Get()) m_center = c->anchoredPosition();
    m_index = 0;
    for (int i = 0; i < static_cast<int>(gameModes.size()); ++i)
        if (RectTransform* e = Element(i)) {
            e->gameObject()->SetActive(i == 0);
            e->SetAnchoredPosition(m_center);
        }
}

GameMode HomeGameModeSelector::GetGameMode() const {
    // Without this an empty list would be read at index 0. During a slide the answer is already
    // the incoming mode.
    if (gameModes.empty()) return GameMode::Normal;
    return gameModes[static_cast<std::size_t>(m_index)].gameMode;
}

void HomeGameModeSelector::OnRight() {
    Change(+1);
}

void HomeGameModeSelector::OnLeft() {
    Change(-1);
}

void HomeGameModeSelector::Change(int step) {
    const int count = static_cast<int>(gameModes.size());
    // Stopping below two modes also keeps the modulo below from dividing by zero.
    if (m_changeInProgress || count < 2) return;
    MenuPrefs::Click(gameObject(), clickAudioEvent);
    m_lastIndex = m_index;
    // Adding count keeps a step left of the first mode from going negative: with 3 modes, (0 - 1 +
    // 3) % 3 = 2.
    m_index = (m_index + step + count) % count;
    m_changeIsRight = step > 0;
    // Going right the new mode comes in from the left and the old one leaves to the right; left, mirrored.
    m_currentElementPosition = m_changeIsRight ? m_leftPosition : m_rightPosition;
    m_lastElementPositon = m_center;
    if (RectTransform* e = Element(m_index)) {
        e->gameObject()->SetActive(true);
        e->SetAnchoredPosition(m_currentElementPosition);
    }
    m_changeInProgress = true;
}

void HomeGameModeSelector::Update() {
    if (!m_changeInProgress) return;
    const float t = Time::deltaTime() * speed;
    const Vector2 exit = m_changeIsRight ? m_rightPosition : m_leftPosition;
    m_lastElementPositon = Vector2::Lerp(m_lastElementPositon, exit, t);
    m_currentElementPosition = Vector2::Lerp(m_currentElementPosition, m_center, t);
    RectTransform* leaving = Element(m_lastIndex);
    RectTransform* coming = Element(m_index);
    if (leaving) leaving->SetAnchoredPosition(m_lastElementPositon);
    if (coming) coming->SetAnchoredPosition(m_currentElementPosition);
    // Each step covers only a share of the distance left (about 0.17 at speed 10 and 60 frames a
    // second), so the slide ends within a threshold and snaps.
    if (Vector2::Distance(m_currentElementPosition, m_center) < ARRIVED) {
        m_changeInProgress = false;
        if (coming) coming->SetAnchoredPosition(m_center);
        if (leaving && leaving != coming) leaving->gameObject()->SetActive(false);
    }
}

} // namespace zorbel
