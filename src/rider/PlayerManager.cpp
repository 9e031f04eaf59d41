/*
 * Picks a rider template by model and character and instantiates it, then the camera, when the
 * scene starts. Awake publishes the manager through the shared instance slot and OnDestroy
 * withdraws it.
 */
#include "rider/PlayerManager.h"

#include "engine/Log.h"
#include "rider/HelmetManager.h"

namespace zorbel {

int32_t PlayerManager::GetIndex(int32_t type) const {
    for (std::size_t i = 0; i < motocycles.size(); ++i)
        if (motocycles[i].type == type) return static_cast<int32_t>(i);
    return 0;
}

GameObject* PlayerManager::GetPlayer(int32_t rider, int32_t model) const {
    // GetIndex also returns 0 when nothing matches, so the empty list has to be ruled out before
    // indexing.
    if (motocycles.empty()) {
        Log::Error("PlayerManager: no motorcycles to choose from");
        return nullptr;
    }
    const Motocycle& record = motocycles[static_cast<std::size_t>(GetIndex(model))];
    if (rider == CHARACTER_LOLA) return record.famele.Get();
    if (rider != CHARACTER_OTTO) Log::Warning(Log::Cat("PlayerManager: unknown character ", rider));
    return record.male.Get();
}

void PlayerManager::Awake() {
    instance = this;
}

void PlayerManager::OnDestroy() {
    // If another manager has taken the slot since, destroying this one must not clear it.
    if (instance == this) instance = nullptr;
}

void PlayerManager::Start() {
    if (isStore) return;
    if (GameObject* rider = GetPlayer(character, motocycle)) {
        m_player = GameObject::Instantiate(*rider);
        // Before the rider's health starts: the helmet's bonus is part of the start health.
        if (HelmetManager* helmets = HelmetManager::instance) helmets->Dress(m_player.Get(), helmet);
    } else
        Log::Error("PlayerManager: the selected motorcycle has no rider template");
    // The camera is created even when no rider could be.
    if (GameObject* camera = gameCamera.Get()) m_camera = GameObject::Instantiate(*camera);
}

} // namespace zorbel
