/*
 * Evaluates a colour ramp whose colour and alpha come from two separate key lists. Keys enter
 * through SetKeys, where Tidy clamps and sorts them; Locate's binary search relies on that order.
 * Evaluate runs Locate once per non-empty list and mixes the two keys it finds.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace zorbel {

namespace {

// Clamping comes first, so keys given at 1.5 and 1.2 both land on 1 and the stable sort keeps them
// in the caller's order.
template <typename Key>
void Tidy(std::vector<Key>& keys) {
    for (Key& key : keys)
        key.time = Mathf::Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Where time falls among keys: the pair of neighbouring keys and how far between them (0 at `lo`).
template <typename Key>
void Locate(const std::vector<Key>& keys, float time, std::size_t& lo, std::size_t& hi, float& t) {
    // The first key strictly later than time: with keys at 0.2 and 0.6, time 0.3 gives lo 0, hi 1
    // and t 0.25. Of several keys at one time the last becomes lo, which makes a hard step. keys
    // must not be empty, as size() - 1 would wrap.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float value, const Key& key) { return value < key.time; });
    if (next == keys.begin()) {
        lo = hi = 0;
        t = 0.0f;
    } else if (next == keys.end()) {
        lo = hi = keys.size() - 1;
        t = 0.0f;
    } else {
        hi = static_cast<std::size_t>(next - keys.begin());
        lo = hi - 1;
        const float span = keys[hi].time - keys[lo].time;
        t = span > 0.0f ? (time - keys[lo].time) / span : 1.0f;
    }
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   Mode mode)
    : m_mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

// Alpha gets its own keys because Evaluate skips the one inside a colour key.
Gradient Gradient::Between(const Color& from, const Color& to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    Tidy(m_colorKeys);
    Tidy(m_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    // Channels without keys keep this value, so a gradient with only alpha keys fades white.
    Color out = Color::white;
    std::size_t lo = 0, hi = 0;
    float t = 0.0f;
    if (!m_colorKeys.empty()) {
        Locate(m_colorKeys, time, lo, hi, t);
        // Fixed: a key's colour holds until time passes it, then the next key's takes over.
        const Color& a = m_colorKeys[lo].color;
        const Color& b = m_colorKeys[hi].color;
        // With Fixed keys at 0.2 and 0.6, time 0.2 still gives the first colour and 0.3 already
        // the second.
        const Color c = m_mode == Mode::Fixed ? (lo == hi || time <= m_colorKeys[lo].time ? a : b)
                                              : Color::LerpUnclamped(a, b, t);
        out.r = c.r;
        out.g = c.g;
        out.b = c.b;
    }
    if (!m_alphaKeys.empty()) {
        Locate(m_alphaKeys, time, lo, hi, t);
        const float a = m_alphaKeys[lo].alpha;
        const float b = m_alphaKeys[hi].alpha;
        out.a = m_mode == Mode::Fixed ? (lo == hi || time <= m_alphaKeys[lo].time ? a : b) : a + (b - a) * t;
    }
    return out;
}

} // namespace zorbel
