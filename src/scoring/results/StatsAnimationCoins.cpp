#include "scoring/results/StatsAnimationCoins.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace zorbel {

Vector2 StatsAnimationCoins::Bezier(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                                    float t) {
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

void StatsAnimationCoins::Awake() {
    m_animatedObjects.reserve(CAPACITY);
    m_active = false;
    ReadPoints();
}

void StatsAnimationCoins::Play() {
    ReadPoints();
    m_time = 0.0f;
    m_active = true;
    m_stop = false;
}

void StatsAnimationCoins::Stop() {
    m_stop = true;
}

void StatsAnimationCoins::ReadPoints() {
    // The anchors may sit anywhere on the page: each is taken to this object's units through the screen. Read
    // again while coins fly, so a window that changes shape mid-stream still lands them on their targets.
    const RectTransform* self = GetComponent<RectTransform>();
    const std::array<const RectTransform*, 4> anchors{pointA.Get(), pointB.Get(), pointC.Get(), pointD.Get()};
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        if (!self || !anchors[i]) continue;
        const Rect r = anchors[i]->screenRect();
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *self, Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f), local))
            m_points[i] = local;
    }
}

void StatsAnimationCoins::Launch() {
    const GameObject* original = coin.Get();
    if (!original) return;
    if (m_animatedObjects.size() >= CAPACITY) return; // a stalled stream: let the air clear first
    GameObject* go = GameObject::Instantiate(*original, transform());
    if (RectTransform* rt = go->GetComponent<RectTransform>()) {
        const RectTransform* self = GetComponent<RectTransform>();
        const Vector2 pivot = self ? self->pivot() : Vector2(0.5f, 0.5f);
        rt->SetAnchors(pivot, pivot);
        rt->SetAnchoredPosition(m_points[0]);
    }
    go->transform()->SetLocalScale(Vector3(scale, scale, scale));
    go->SetActive(true);
    m_animatedObjects.push_back({Ref<GameObject>(go), 0.0f});
}

void StatsAnimationCoins::Update() {
    if (!m_active) return;
    ReadPoints();
    const float dt = Time::deltaTime();
    m_time += dt;
    if (!m_stop && rate > 0.0f && m_time > 1.0f / rate) {
        Launch();
        // Keep what the frame overshot, so the stream holds its rate at any frame rate.
        m_time = std::fmod(m_time, 1.0f / rate);
    }
    for (std::size_t i = m_animatedObjects.size(); i-- > 0;) {
        AnimatedObject& flying = m_animatedObjects[i];
        flying.time += dt * speed;
        GameObject* go = flying.object.Get();
        if (go) {
            if (RectTransform* rt = go->GetComponent<RectTransform>())
                rt->SetAnchoredPosition(
                    Bezier(m_points[0], m_points[1], m_points[2], m_points[3], std::min(flying.time, 1.0f)));
        }
        if (!go || flying.time >= 1.0f) {
            if (go) Object::Destroy(go);
            m_animatedObjects.erase(m_animatedObjects.begin() + std::ptrdiff_t(i));
        }
    }
    if (m_stop && m_animatedObjects.empty()) m_active = false;
}

} // namespace zorbel
