/*
 * Turns one running clock, m_time, into the texts, fill levels and alpha of the gallery's widgets
 * each frame; a widget whose reference gives null is skipped, so a partly filled driver still
 * runs.
 */
#include "app/gallery/GalleryDriver.h"

#include <cmath>

#include "engine/Time.h"
#include "ui/StringUtility.h"

namespace zorbel {

std::string GalleryDriver::FormatCount(long long value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: for 12345 that
        // is before the third digit, where three remain, giving 12.345.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

void GalleryDriver::Update() {
    m_time += Time::deltaTime();
    const float t = m_time + 1.3f; // a little way in, so a first picture shows bars part full
    if (Text* c = clock.Get()) c->SetText(StringUtility::TimeToString(startTime + m_time));
    if (Text* c = coins.Get()) c->SetText(FormatCount(12345 + static_cast<long long>(m_time * 37.0f)));
    if (auto* b = health.Get()) b->SetValue(0.55f + 0.4f * std::sin(t * 0.9f));
    // Climbs to full and drops back to empty: a quarter per second makes one run every four
    // seconds.
    if (auto* b = nitro.Get()) b->SetValue(std::fmod(t * 0.25f, 1.0f));
    if (auto* b = shield.Get()) b->SetValue(0.5f + 0.5f * std::cos(t * 0.6f));
    if (auto* b = wheelie.Get()) b->SetValue(0.5f + 0.45f * std::sin(t * 1.7f));
    const float dialValue = std::fmod(t * 0.2f, 1.0f);
    if (Image* d = dial.Get()) d->SetFillAmount(dialValue);
    if (Text* l = dialLabel.Get()) l->SetText(std::to_string(static_cast<int>(dialValue * 100.0f)) + "%");
    if (auto* h = hint.Get()) h->SetAlpha(0.55f + 0.45f * std::sin(m_time * 2.5f));
    if (Slider* s = slider.Get())
        if (Text* l = sliderLabel.Get())
            l->SetText("VOLUME " + std::to_string(static_cast<int>(std::lround(s->value() * 100.0f))) + "%");
}

} // namespace zorbel
