/*
 * Flies a hidden body along its own forward direction to a landing point, then bursts it and may
 * drop mines around the spot. Awake picks out the body's renderers and leaves everything dark,
 * Init stores the flight's settings and lights it up, and Update moves it until Land ends the
 * flight. m_enable carries that state: Init sets it, Land clears it, and Update does nothing
 * without it. Init has to come after Awake, which would otherwise hide the body again.
 */
#include "items/Meteorite.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioEvents.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace zorbel {

namespace {
// An effect is its particle system when it has one; a plain effect object is switched on and off.
void Play(const Ref<GameObject>& effect, bool on, bool clear = false) {
    GameObject* go = effect.Get();
    if (!go) return;
    auto* particles = go->GetComponent<ParticleSystem>();
    if (!particles) {
        go->SetActive(on);
        return;
    }
    // The object stays active even when the effect is being stopped, so particles already in the
    // air can fade out.
    go->SetActive(true);
    // The meteorite decides when its effects play, even for systems that wake after it.
    particles->main().playOnAwake = false;
    if (on)
        particles->Play(true);
    else
        particles->Stop(true, clear ? ParticleSystemStopBehavior::StopEmittingAndClear
                                    : ParticleSystemStopBehavior::StopEmitting);
}
} // namespace

bool Meteorite::IsPlaying(const Ref<GameObject>& effect) {
    const GameObject* go = effect.Get();
    if (!go) return false;
    // A system that has stopped emitting counts as off here, even while its last particles are
    // still visible.
    const auto* particles = go->GetComponent<ParticleSystem>();
    return particles ? particles->isEmitting() : go->activeSelf();
}

void Meteorite::Awake() {
    m_meshes.clear();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) {
        // The effects' own renderers belong to the effects.
        const bool inEffect = [&] {
            for (const Ref<GameObject>* fx : {&explotionParticle, &trailParticle})
                if (GameObject* go = fx->Get(); go && renderer->transform()->IsChildOf(*go->transform()))
                    return true;
            return false;
        }();
        if (!inEffect) m_meshes.emplace_back(renderer);
    }
    // Clearing as well as stopping leaves no particle on screen before the launch.
    Play(explotionParticle, false, true);
    Play(trailParticle, false, true);
    ShowMesh(false);
}

void Meteorite::ShowMesh(bool show) {
    for (const Ref<Renderer>& mesh : m_meshes)
        if (Renderer* r = mesh.Get()) r->SetEnabled(show);
}

void Meteorite::Init(const Vector3& destine, bool spawnMines, float speed,
                     std::vector<Ref<GameObject>> minesItems, float radioSpawn, float countMines) {
    m_destine = destine;
    m_isSpawn = spawnMines;
    m_speed = speed;
    m_items = std::move(minesItems);
    m_radioSpwan = radioSpawn;
    m_maxSpwan = countMines;
    Play(trailParticle, true);
    ShowMesh(true);
    m_enable = true;
    AudioEvents::Post(fallEvent, gameObject());
}

void Meteorite::Update() {
    if (!m_enable) return;
    Transform* t = transform();
    float step = m_speed * Time::deltaTime();
    // A fast meteorite would step over the one-metre landing ball and fly on forever: never overshoot a
    // landing point that lies ahead.
    const Vector3 toDestine = m_destine - t->position();
    const float ahead = Vector3::Dot(toDestine, t->forward());
    // At speed 100 a frame of 0.05 s gives a step of 5; with 3 metres left ahead it is cut to 3,
    // which ends the move level with the landing point.
    if (ahead > 0.0f) step = std::min(step, ahead);
    t->SetPosition(t->position() + t->forward() * step);
    if ((t->position() - m_destine).sqrMagnitude() < LAND_SQR_DISTANCE) Land();
}

void Meteorite::Land() {
    AudioEvents::Stop(fallEvent, gameObject());
    AudioEvents::Post(impactEvent, gameObject());
    Scatter();
    Play(explotionParticle, true);
    // Without this the next Update would move the body on and could land it a second time.
    m_enable = false;
    ShowMesh(false);
    // Stopped without clearing, so the trail already drawn thins out by itself.
    Play(trailParticle, false);
}

int Meteorite::MineCount(float c) {
    return c > 0.0f ? static_cast<int>(std::ceil(c)) : 0;
}

void Meteorite::Scatter() {
    if (!m_isSpawn) return;
    // The draw is rounded up: with an upper bound of 5, a draw of 0.2 gives one mine and 4.3 gives
    // five.
    const int count = MineCount(Random::Range(0.0f, m_maxSpwan));
    for (int i = 0; i < count; ++i) {
        // The flat disc is laid on the ground plane: its y becomes the world's z, and the height
        // stays that of the landing.
        const Vector2 disc = Random::InsideUnitCircle() * m_radioSpwan;
        const Vector3 at = transform()->position() + Vector3(disc.x, 0.0f, disc.y);
        NavMeshHit hit;
        // A spot with no navigation mesh in reach is skipped and not drawn again, so fewer mines
        // than `count` may appear.
        if (!NavMesh::SamplePosition(at, hit, MINE_NAV_DISTANCE, NavMesh::AllAreas)) continue;
        if (m_items.empty()) continue;
        const GameObject* mine =
            m_items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_items.size())))].Get();
        if (!mine) continue;
        m_mines.emplace_back(GameObject::Instantiate(*mine, hit.position, Quaternion::identity));
    }
}

} // namespace zorbel
