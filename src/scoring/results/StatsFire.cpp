/*
 * Builds a fixed set of flame and ember pictures once, then recomputes their position, size and
 * alpha from the fire's age each frame. Update only advances that age; Place does the drawing work
 * for flames and embers alike. An ember that outlives its span is reborn in the same picture with
 * a higher cycle number, which feeds the hash and so gives it a new path.
 */
#include "scoring/results/StatsFire.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scoring/results/ResultsArt.h"

namespace zorbel {

namespace {

// A fraction in [0, 1) from two numbers: the embers' "random" paths, the same on every run.
float Hash(std::uint32_t a, std::uint32_t b) {
    // Unsigned arithmetic wraps by definition, so the overflowing products are well defined and
    // repeatable.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps the low 24 bits, which a float holds exactly, so the result can't round up to 1.
    return float(h & 0xFFFFFFu) / float(0x1000000u);
}

constexpr float EMBER_LIFE = 1.1f; // seconds, give or take a third

Image* Picture(Transform* parent, const char* name, const char* sprite, Vector2 pivot) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot(pivot);
    Image* image = go->AddComponent<Image>();
    image->SetSprite(ResultsArt::Get().sprite(sprite));
    image->SetRaycastTarget(false);
    return image;
}

} // namespace

void StatsFire::Awake() {
    const float heights[FLAMES] = {0.5f, 0.75f, 1.0f, 0.75f, 0.5f};
    for (int i = 0; i < FLAMES; ++i) {
        Flame flame;
        // The pivot at the bottom centre keeps a flame's foot on the base line while its vertical
        // scale flickers.
        flame.image = Picture(transform(), "Flame", "flame", {0.5f, 0.0f});
        flame.height = heights[i];
        flame.phase = float(i) * 2.1f;
        m_flames.push_back(flame);
    }
    for (int i = 0; i < EMBERS; ++i) {
        Ember ember;
        ember.image = Picture(transform(), "Ember", "ember", {0.5f, 0.5f});
        // Staggered, so the fire starts with embers already in the air.
        ember.born = -EMBER_LIFE * float(i) / float(EMBERS);
        m_embers.push_back(ember);
    }
    // Poses everything before the first Update; at age 0 catchUp is 0, so nothing shows yet.
    Place();
}

void StatsFire::Update() {
    m_age += Time::deltaTime();
    Place();
}

void StatsFire::Respawn(Ember& ember) {
    ember.born = m_age;
    ++ember.cycle;
}

void StatsFire::Place() {
    const RectTransform* self = GetComponent<RectTransform>();
    const Rect area = self ? self->rect() : Rect(-100, -100, 200, 200);
    const float w = area.width, h = area.height;
    const float base = area.y + h * 0.15f;
    // Flames come up fast as the fire catches, then flicker: two waves each, out of step with each other.
    const float catchUp = Mathf::Clamp01(m_age / 0.25f);
    for (int i = 0; i < int(m_flames.size()); ++i) {
        Image* image = m_flames[std::size_t(i)].image.Get();
        if (!image) continue;
        const Flame& f = m_flames[std::size_t(i)];
        const float t = m_age * 9.0f + f.phase;
        const float flicker = 1.0f + 0.14f * std::sin(t) + 0.07f * std::sin(t * 2.7f + 1.3f);
        const float sway = 0.05f * std::sin(t * 0.6f + f.phase);
        RectTransform* rt = image->rectTransform();
        // Spreads the five flames over the middle of the area: i = 0 stands at 0.2 of the width, i
        // = 2 at 0.5 and i = 4 at 0.8.
        const float x = area.x + w * (0.5f + (float(i) - 2.0f) * 0.15f);
        rt->SetAnchoredPosition({x + sway * w, base});
        const float tall = h * 0.7f * f.height;
        rt->SetSizeDelta({tall * 0.62f, tall});
        image->transform()->SetLocalScale(Vector3(1.0f + sway, flicker * catchUp, 1.0f));
        image->SetAlpha(0.85f + 0.15f * std::sin(t * 1.9f));
    }
    for (int i = 0; i < int(m_embers.size()); ++i) {
        Ember& e = m_embers[std::size_t(i)];
        Image* image = e.image.Get();
        if (!image) continue;
        // Between 0.77 and 1.43 seconds, fixed for one ember and cycle.
        const float life = EMBER_LIFE * (0.7f + 0.6f * Hash(std::uint32_t(i), e.cycle));
        float age = m_age - e.born;
        if (age >= life) {
            // Raises e.cycle, so the hashes below already describe the new flight; life still
            // belongs to the old one, which doesn't matter because age 0 makes k 0.
            Respawn(e);
            age = 0.0f;
        }
        const float k = age < 0.0f ? -1.0f : age / life;
        const float startX = area.x + w * (0.2f + 0.6f * Hash(e.cycle, std::uint32_t(i) + 17u));
        const float drift = (Hash(std::uint32_t(i) + 5u, e.cycle + 3u) - 0.5f) * w * 0.4f;
        const float rise = h * (0.85f + 0.3f * Hash(e.cycle + 11u, std::uint32_t(i)));
        RectTransform* rt = image->rectTransform();
        rt->SetAnchoredPosition(
            {startX + drift * k + 6.0f * std::sin(age * 7.0f + float(i)), base + rise * k});
        const float size = w * (0.05f + 0.04f * Hash(std::uint32_t(i), e.cycle + 29u));
        rt->SetSizeDelta({size, size});
        // Fades in over the first sixth of the life, then out towards the end: k = 0.5 gives half
        // alpha once the fire has caught.
        image->SetAlpha(k < 0.0f ? 0.0f : (1.0f - k) * std::min(1.0f, k * 6.0f) * catchUp);
    }
}

} // namespace zorbel
