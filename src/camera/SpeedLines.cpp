#include "camera/SpeedLines.h"

#include <cmath>

#include "camera/ICameraRider.h"
#include "camera/PlayerCameraRider.h"
#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

namespace {

// Where streaks live: a tube around the view axis, out of the rider's way in the middle of the picture.
constexpr float NEAREST = 3.0f, FARTHEST = 45.0f;
constexpr float INNER = 2.2f, OUTER = 7.0f;

} // namespace

void SpeedLines::Start() {
    m_rider = PlayerCameraRider::Find(m_riderOwner);
    m_mesh = std::make_shared<Mesh>("Speed Lines");
    GameObject* go = GameObject::Create("SpeedLines", transform());
    go->AddComponent<MeshFilter>()->mesh = m_mesh;
    auto material = std::make_shared<Material>("Speed Lines", "Additive");
    material->SetMainColor(Color::white);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    const int most = count + nitroCount;
    for (int i = 0; i < most; ++i)
        m_streaks.push_back(NewStreak(m_random.Range(NEAREST, FARTHEST)));
}

ICameraRider* SpeedLines::Rider() const {
    return m_riderOwner.Get() ? m_rider : nullptr;
}

SpeedLines::Streak SpeedLines::NewStreak(float depth) {
    // To the sides and above: below the view is the road, and the rider.
    const float angle = m_random.Range(-0.2f, 1.2f) * Mathf::PI;
    return {angle, m_random.Range(INNER, OUTER), depth, m_random.Range(0.05f, 0.11f)};
}

void SpeedLines::LateUpdate() {
    ICameraRider* rider = Rider();
    const bool on = rider && Game::isPlaying();
    const float speed = on ? rider->Speed() : 0.0f;
    const bool nitro = on && rider->Nitro();
    const float dt = Time::deltaTime();
    m_strength =
        Mathf::Lerp(m_strength, Mathf::InverseLerp(fromSpeed, fullSpeed, speed), Mathf::Clamp01(damp * dt));
    m_nitro = Mathf::Lerp(m_nitro, nitro ? 1.0f : 0.0f, Mathf::Clamp01(damp * 2.0f * dt));
    // They rush past a little faster than the road does, so they read as wind, not as fixed marks.
    const float rush = speed * 1.4f + 10.0f;
    for (Streak& s : m_streaks) {
        s.depth -= rush * dt;
        if (s.depth < NEAREST) s = NewStreak(FARTHEST - m_random.Range(0.0f, 10.0f));
    }
    Rebuild(speed);
}

void SpeedLines::Rebuild(float speed) {
    Mesh& mesh = *m_mesh;
    mesh.vertices.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.triangles.clear();
    const int shown = static_cast<int>(std::round(static_cast<float>(count) * Mathf::Clamp01(m_strength) +
                                                  static_cast<float>(nitroCount) * m_nitro));
    // Once there, they show clearly; more of them come with more speed.
    const float level = Mathf::Clamp01(Mathf::Max(m_strength, m_nitro));
    const float alpha = level > 0.0f ? brightness * (0.4f + 0.6f * level) : 0.0f;
    const float length = (speed * lengthSeconds + 1.0f) * (1.0f + m_nitro);
    // Nitro tints them the flame's blue.
    const Color tint = Color::Lerp(Color(1.0f, 0.97f, 0.9f), Color(0.55f, 0.75f, 1.0f), m_nitro);
    m_drawn = 0;
    for (int i = 0; i < shown && i < static_cast<int>(m_streaks.size()) && alpha > 0.01f; ++i) {
        const Streak& s = m_streaks[static_cast<std::size_t>(i)];
        const Vector3 out(std::cos(s.angle), std::sin(s.angle), 0.0f);
        const Vector3 side(-out.y, out.x, 0.0f);
        const Vector3 near = out * s.radius + Vector3(0.0f, 0.0f, s.depth);
        const Vector3 far = near + Vector3(0.0f, 0.0f, length);
        const Vector3 half = side * (s.width * 0.5f);
        // Faint at both ends, brightest at the near third; fading out far away so none pops in.
        const float fade = Mathf::Clamp01((FARTHEST - s.depth) / 10.0f);
        const Color bright(tint.r, tint.g, tint.b, alpha * fade);
        const Color dim(tint.r, tint.g, tint.b, 0.0f);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vector3& p : {near - half, near + half, far + half, far - half}) {
            mesh.vertices.push_back(p);
            mesh.normals.push_back(-out);
        }
        mesh.colors.insert(mesh.colors.end(), {bright, bright, dim, dim});
        // Facing the view axis, where the camera is (a front is clockwise seen from it).
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        ++m_drawn;
    }
    ++mesh.version;
}

} // namespace zorbel
