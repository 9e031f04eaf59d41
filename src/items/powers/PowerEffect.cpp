/*
 * Plays an effect by switching the renderers below it on and off and posing its children from the
 * time played. Play poses at once, so the first frame shown is the start pose; Update then
 * advances the time and poses again until Stop.
 */
#include "items/powers/PowerEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"

namespace zorbel {

void PowerEffect::Awake() {
    // Uses the current state, so a Play made before Awake stays visible.
    Show(m_playing);
}

void PowerEffect::Play() {
    m_playing = true;
    m_time = 0.0f;
    Show(true);
    Pose();
}

void PowerEffect::Stop() {
    m_playing = false;
    Show(false);
}

void PowerEffect::Update() {
    if (!m_playing) return;
    m_time += Time::deltaTime();
    m_angle = Mathf::Repeat(m_angle + spin * Time::deltaTime(), 360.0f);
    // Without `loop` the time keeps growing and Pose holds the last frame, still playing until
    // Stop.
    if (loop && duration > 0.0f && m_time > duration) m_time = Mathf::Repeat(m_time, duration);
    Pose();
}

void PowerEffect::Pose() {
    const float t = duration > 0.0f ? Mathf::Clamp01(m_time / duration) : 1.0f;
    const float s = Mathf::Lerp(startScale, endScale, t);
    // Only the children move: the effect's own placement belongs to whoever attached it.
    for (Transform* child : transform()->children()) {
        child->SetLocalScale({s, s, s});
        // With a moveShare of 0.5 the children reach `endOffset` halfway through the play.
        child->SetLocalPosition(
            Vector3::Lerp(startOffset, endOffset, moveShare > 0.0f ? t / moveShare : 1.0f));
        child->SetLocalRotation(Quaternion::Euler(0.0f, m_angle, 0.0f));
    }
}

void PowerEffect::Show(bool on) {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true))
        r->SetEnabled(on);
}

} // namespace zorbel
