/*
 * Decides when the autopilot fires a carried power and where it strikes with the giant hand. Each
 * AutopilotFrame runs two timers down, then either strikes, while the hand is enabled, or tries
 * the slots in order. Both paths ask TrafficAhead for the nearest vehicle, so a power is used only
 * when there is something in reach.
 */
#include "items/powers/PowerAutopilot.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "items/powers/BoostManager.h"
#include "items/powers/GodHandBoost.h"
#include "traffic/EnemyDie.h"
#include "traffic/GameObstacle.h"

namespace zorbel {

// Distances are compared squared: a reach of 50 starts `best` at 2500, and each nearer vehicle
// lowers it.
const GameObstacle* PowerAutopilot::TrafficAhead(const Vector3& position, const Vector3& forward, float reach,
                                                 int32_t lane) {
    const GameObstacle* nearest = nullptr;
    float best = reach * reach;
    for (const GameObstacle* obstacle : *GameObstacle::onStage) {
        if (!obstacle || !obstacle->enemyAI) continue; // static occupants aren't traffic
        if (const EnemyDie* die =
                obstacle->gameObject ? obstacle->gameObject->GetComponent<EnemyDie>() : nullptr;
            die && die->IsDie)
            continue; // already finished, on its way back to the pool
        if (lane >= 0 && static_cast<int32_t>(obstacle->rail) != lane) continue;
        const Vector3 to = obstacle->position - position;
        // Only the sign counts, so this drops vehicles level with or behind the position; one far
        // to the side but slightly ahead still passes.
        if (Vector3::Dot(to, forward) <= 0.0f) continue;
        const float d = to.sqrMagnitude();
        if (d <= best) {
            best = d;
            nearest = obstacle;
        }
    }
    return nearest;
}

float PowerAutopilot::Reach(BoostType type) const {
    switch (type) {
    case BoostType::GodHand:
        return handReach;
    case BoostType::Nitro:
        return nitroReach;
    case BoostType::UFO:
        return ufoReach;
    case BoostType::Teleport:
        return teleportReach;
    }
    // With a reach of 0, TrafficAhead finds nothing, so a slot holding an unknown type isn't
    // fired.
    return 0.0f;
}

bool PowerAutopilot::OwnLaneOnly(BoostType type) const {
    return type == BoostType::Nitro || type == BoostType::Teleport;
}

void PowerAutopilot::AutopilotFrame(int32_t lane) {
    BoostManager* manager = BoostManager::instance;
    if (!manager) return;
    const float dt = Time::deltaTime();
    m_fireTimer -= dt;
    m_strikeTimer -= dt;

    if (GodHandBoost* hand = manager->godHand.Get(); hand && hand->enabled()) {
        if (m_strikeTimer <= 0.0f) Strike();
        return;
    }
    if (manager->IsActive() || m_fireTimer > 0.0f) return;
    // Restarted before the search, so a try that finds no traffic also waits the full interval.
    m_fireTimer = fireInterval;

    const Vector3 position = transform()->position();
    const Vector3 forward = transform()->forward();
    for (int slot = 0; slot < BoostManager::SLOT_COUNT; ++slot) {
        const BoostData data = manager->Slot(slot);
        if (!data.isActive || data.count <= 0) continue;
        const auto type = static_cast<BoostType>(data.type);
        if (!TrafficAhead(position, forward, Reach(type), OwnLaneOnly(type) ? lane : -1)) continue;
        if (manager->FireSlot(slot)) {
            // Lets a newly raised hand strike on the next frame instead of waiting out an old
            // interval.
            m_strikeTimer = 0.0f;
            return;
        }
    }
}

// The strike timer restarts only after a strike, so a try that ends early is repeated on the next
// frame.
void PowerAutopilot::Strike() {
    BoostManager* manager = BoostManager::instance;
    GodHandBoost* hand = manager ? manager->godHand.Get() : nullptr;
    Camera* camera = GodHandBoost::StrikeCamera();
    if (!hand || !camera) return;
    const GameObstacle* target = TrafficAhead(transform()->position(), transform()->forward(), handReach, -1);
    if (!target) return;
    // A tap where the vehicle shows on screen, as a player would make it.
    const Vector3 pixel = camera->WorldToScreenPoint(target->position);
    const float height = static_cast<float>(Screen::height());
    if (pixel.z <= 0.0f || pixel.y < GodHandBoost::CONTROLS_SHARE * height || pixel.y > height) return;
    hand->Strike({pixel.x, pixel.y});
    m_strikeTimer = strikeInterval;
}

} // namespace zorbel
