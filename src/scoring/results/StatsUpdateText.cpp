/*
 * Counts a displayed number towards a target over several frames. SetText fixes the start and the
 * target, Update moves the current value by whole units, and Show writes each change out. Awake
 * has to run first, since Show writes only to the text components found there.
 */
#include "scoring/results/StatsUpdateText.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "scoring/results/StatsNumberText.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

void StatsUpdateText::Awake() {
    m_atlasText = GetComponent<AtlasText>();
    m_text = GetComponent<Text>();
}

void StatsUpdateText::SetText(std::uint64_t number, bool animated, bool increment) {
    if (!animated) {
        m_active = false;
        m_number = m_currentNumber = number;
        m_pendingDeltaTime = 0.0f;
        Show(StatsNumberText::Grouped(number));
        return;
    }
    m_active = true;
    m_increment = increment;
    // A count begun while another runs starts from the old target, not from the value on screen:
    // interrupted at 7 on the way to 10, it goes on from 10.
    m_currentNumber = m_number;
    m_number = number;
    m_pendingDeltaTime = 0.0f;
    Show(StatsNumberText::Grouped(m_currentNumber));
    onStart.Invoke();
}

void StatsUpdateText::SetText(const std::string& text) {
    m_active = false;
    Show(text);
}

void StatsUpdateText::Update() {
    if (!m_active) return;
    // Whole units only: the fraction of a unit waits for the next frame, so the rate holds at any frame rate.
    m_pendingDeltaTime += speed * Time::deltaTime();
    const float whole = std::floor(m_pendingDeltaTime);
    const std::uint64_t previous = m_currentNumber;
    if (m_increment) {
        const std::uint64_t left = m_number > m_currentNumber ? m_number - m_currentNumber : 0;
        // Comparing before adding prevents overshoot; a target already reached or passed leaves 0
        // and ends the count at once.
        m_currentNumber = double(whole) >= double(left) ? m_number : m_currentNumber + std::uint64_t(whole);
    } else {
        const std::uint64_t left = m_currentNumber > m_number ? m_currentNumber - m_number : 0;
        m_currentNumber = double(whole) >= double(left) ? m_number : m_currentNumber - std::uint64_t(whole);
    }
    if (m_currentNumber != previous) {
        // At speed 5, a 0.5 s frame gives 2.5: the number moves by 2 and 0.5 is kept.
        m_pendingDeltaTime -= whole;
        Show(StatsNumberText::Grouped(m_currentNumber));
    }
    if (m_currentNumber == m_number) {
        // Cleared before the event, so a handler may start the next count.
        m_active = false;
        m_pendingDeltaTime = 0.0f;
        onCompleted.Invoke();
    }
}

void StatsUpdateText::Show(const std::string& text) {
    if (AtlasText* atlas = m_atlasText.Get()) {
        atlas->text = text;
        atlas->RefreshText();
    }
    if (Text* plain = m_text.Get()) plain->SetText(text);
}

} // namespace zorbel
