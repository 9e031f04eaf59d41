#include "app/race/ShieldBubble.h"

#include <cmath>

#include "app/models/MeshBuilder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "rider/ShieldParticle.h"

namespace zorbel {

namespace {

const Color STEADY = Color::FromBytes(70, 170, 255);
const Color RUNNING_OUT = Color::FromBytes(255, 80, 70);
// The share of the power's time at its end when the bubble warns that it is running out.
constexpr float WARNING = 0.3f;

} // namespace

void ShieldBubble::AddTo(GameObject* rider, const ModelLook& look) {
    if (!rider) return;
    GameObject* go = GameObject::Create("ShieldBubble", rider->transform());
    go->transform()->SetLocalPosition({0.0f, 0.95f, 0.0f});
    auto* countdown = go->AddComponent<ShieldParticle>();
    countdown->elements = {{{STEADY}, WARNING, 1.0f}, {{RUNNING_OUT}, 0.0f, WARNING}};
    GameObject* shell = GameObject::Create("Shell", go->transform());
    MeshBuilder b;
    // An egg around bike and rider, longer than it is wide; a lower quality makes do with fewer facets.
    const int segments = look.AtLeast(Quality::Medium) ? 18 : 10;
    b.Sphere(Vector3::zero, {1.05f, 1.2f, 1.65f}, segments, segments / 2, Color::white);
    shell->AddComponent<MeshFilter>()->mesh = b.Build("Shield Bubble");
    auto material = std::make_shared<Material>("Shield Bubble", "Additive");
    material->SetMainColor(Color(STEADY.r, STEADY.g, STEADY.b, 0.3f));
    auto* renderer = shell->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetEnabled(false);
    go->AddComponent<ShieldBubble>();
}

void ShieldBubble::Start() {
    m_countdown = GetComponent<ShieldParticle>();
    for (Transform* child : transform()->children())
        if (auto* renderer = child->gameObject()->GetComponent<MeshRenderer>()) m_shell = renderer;
}

void ShieldBubble::LateUpdate() {
    ShieldParticle* countdown = m_countdown.Get();
    MeshRenderer* shell = m_shell.Get();
    if (!countdown || !shell) return;
    const bool on = countdown->emitting && countdown->TimeLeft() > 0.0f;
    if (on != m_showing) {
        m_showing = on;
        shell->SetEnabled(on);
        m_time = 0.0f;
    }
    if (!on) return;
    m_time += Time::deltaTime();
    const std::vector<Color>& colors = countdown->ColorOverLifetime();
    const Color c = colors.empty() ? STEADY : colors.front();
    const float left = countdown->Duration() > 0.0f ? countdown->TimeLeft() / countdown->Duration() : 1.0f;
    // A slow breath while there is time, a quick flicker as it runs out.
    const float rate = left < WARNING ? 16.0f : 4.0f;
    // Faint, so the rider reads through it.
    const float alpha = 0.1f + 0.05f * std::sin(m_time * rate);
    shell->material().SetMainColor(Color(c.r, c.g, c.b, alpha));
    transform()->SetLocalRotation(Quaternion::Euler(0.0f, m_time * 40.0f, 0.0f));
}

} // namespace zorbel
