/*
 * Two floating texts share one set of steps here. Money and Combo each pack a text, its settings
 * and references to its running state into a Floating, which Show, Animate and SetAlpha work on.
 * Add raises the total and calls Show, which starts the animation unless one is under way. Update
 * moves both texts on during play, and when a lifetime ends the total returns to 0, so the next
 * gain begins a new count.
 */
#include "scoring/PlayerHeaderText.h"

#include <cmath>
#include <string>

#include "core/Game.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"

namespace zorbel {

namespace {
// The colour comes in by value, so the configured colour of the text stays unchanged.
Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}
} // namespace

// The values fill Floating by position and many are plain floats, so their order must follow the
// struct. The last three bind as references: a Floating passed by value still writes to this
// component's members.
PlayerHeaderText::Floating PlayerHeaderText::Money() {
    return {meshText.Get(), meshTextOverline.Get(),
            color,          speed,
            amplitud,       duration,
            startAlpha,     endAlpha,
            m_position,     m_time,
            m_update,       m_total};
}

PlayerHeaderText::Floating PlayerHeaderText::Combo() {
    return {
        comboText.Get(), comboTextOutline.Get(), comboColor,      comboSpeed,  comboAmplitud, comboDuration,
        comboStartAlpha, comboEndAlpha,          m_comboPosition, m_comboTime, m_comboUpdate, m_comboTotal};
}

void PlayerHeaderText::Awake() {
    m_total = 0;
    m_comboTotal = 0;
    // Without both main texts the component stays inert: gains are still counted, nothing is shown.
    m_ready = meshText && comboText;
    if (!m_ready) return;
    meshText->SetColor(WithAlpha(color, 0.0f));
    comboText->SetColor(WithAlpha(comboColor, 0.0f));
    if (meshTextOverline) meshTextOverline->SetColor(WithAlpha(Color::black, 0.0f));
    if (comboTextOutline) comboTextOutline->SetColor(WithAlpha(Color::black, 0.0f));
    // The resting places are read once, before any animation, and each later height is measured
    // from them.
    m_position = meshText->transform()->localPosition();
    m_comboPosition = comboText->transform()->localPosition();
}

void PlayerHeaderText::Add(int value, HeaderTextType type) {
    if (type == HeaderTextType::Money) {
        m_total += value;
        // The total goes up even when nothing can be shown.
        if (m_ready) Show(Money(), std::to_string(m_total));
    } else {
        // Gains of 1 and then 2 during one rise read "+1" and then "+3".
        m_comboTotal += value;
        if (!m_ready) return;
        std::string words = std::to_string(m_comboTotal);
        words.insert(words.begin(), '+'); // not "+" + ...: GCC 12 warns falsely about that in Release
        Show(Combo(), words);
    }
}

void PlayerHeaderText::Show(Floating text, const std::string& words) {
    text.main->SetText(words);
    if (text.outline) text.outline->SetText(words);
    // A text already rising keeps its animation, so quick gains read as one growing number.
    if (text.update) return;
    // The previous run may have stopped anywhere on its curve, so a new one first goes back to the
    // resting place.
    text.main->transform()->SetLocalPosition(text.base);
    SetAlpha(text, text.startAlpha);
    text.time = 0.0f;
    text.update = true;
}

void PlayerHeaderText::SetAlpha(Floating text, float alpha) {
    text.main->SetColor(WithAlpha(text.color, alpha));
    if (text.outline) text.outline->SetColor(WithAlpha(Color::black, alpha));
}

void PlayerHeaderText::Animate(Floating text, float dt) {
    if (!text.update) return;
    text.time += dt;
    if (text.time > text.duration) {
        // Clearing the total here ends the group of gains; a later gain is shown on its own.
        text.total = 0;
        text.time = 0.0f;
        SetAlpha(text, 0.0f);
        text.update = false;
        return;
    }
    // One phase drives both height and fade. With the defaults, 0.5 seconds give a phase of 0.5, a
    // height of 3 * sin(0.5), about 1.44, and an alpha of 0.5. Raising speed therefore also makes
    // the text fade sooner within its lifetime.
    const float phase = text.speed * text.time;
    text.main->transform()->SetLocalPosition(text.base + Vector3::up * (text.amplitud * std::sin(phase)));
    SetAlpha(text, Mathf::Lerp(text.startAlpha, text.endAlpha, phase));
}

void PlayerHeaderText::Update() {
    // Outside play the texts freeze where they are and go on later from the same point.
    if (!m_ready || !Game::isPlaying()) return;
    // A text removed from the scene mid-race leaves the component inert rather than calling into nothing.
    if (!meshText || !comboText) {
        m_ready = false;
        return;
    }
    const float dt = Time::deltaTime();
    Animate(Money(), dt);
    Animate(Combo(), dt);
}

} // namespace zorbel
