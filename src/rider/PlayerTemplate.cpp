/*
 * Assembles the rider templates, one object for each pairing of motorcycle and character, with
 * physics, navigation and riding components filled from the motorcycle's table. MakeMotocycles
 * runs Build twice per table and gathers the results into records, so two motorcycles yield four
 * templates.
 */
#include "rider/PlayerTemplate.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "rider/Player.h"
#include "rider/PlayerBoost.h"
#include "rider/PlayerEngine.h"
#include "rider/PlayerJump.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerParticles.h"
#include "rider/PlayerRoadIndex.h"
#include "rider/PlayerShield.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

GameObject* PlayerTemplate::Build(const MotorcycleTable& table, const std::string& character) {
    GameObject* go = GameObject::CreateTemplate("rider-" + table.name + "-" + character);
    // A negative number means the project has no such layer; the object then keeps the layer it
    // was created with.
    if (const int layer = LayerMask::NameToLayer("Player"); layer >= 0) go->SetLayer(layer);

    // The body only reports contacts: no gravity, and its box sits clear of the road it rides on.
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Contacts must not turn the rider.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({BODY_WIDTH, BODY_HEIGHT, BODY_LENGTH});
    // The box is centred on this point, so its underside is BODY_LIFT less half of BODY_HEIGHT
    // above the rider's origin.
    box->SetCenter({0.0f, BODY_LIFT, 0.0f});

    // The ground follower comes before the agent, so the agent never moves the rider by itself.
    go->AddComponent<PlayerNavMesh>();
    auto* agent = go->AddComponent<NavMeshAgent>();
    // With all three off, the agent still simulates but leaves the transform to the ground
    // follower.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    agent->SetUpdateUpAxis(false);

    go->AddComponent<PlayerParticles>();
    go->AddComponent<PlayerEngine>()->upgrades = table.engine;
    go->AddComponent<PlayerJump>()->upgrades = table.jump;
    go->AddComponent<PlayerNitro>()->upgrades = table.nitro;
    go->AddComponent<PlayerWilly>();
    go->AddComponent<PlayerBoost>();
    // PlayerShield checks the saved level against the size of this table when it wakes, so the
    // rows have to be there by then.
    go->AddComponent<PlayerShield>()->upgrades = table.shield;
    go->AddComponent<PlayerRoadIndex>();
    auto* player = go->AddComponent<Player>();
    player->price = table.price;
    player->blockSkulls = table.blockSkulls;
    return go;
}

std::vector<Motocycle> PlayerTemplate::MakeMotocycles(const MotorcycleTables& tables) {
    std::vector<Motocycle> records;
    for (const MotorcycleTable& table : tables.motorcycles) {
        Motocycle record;
        record.type = table.model;
        record.male = Build(table, "Otto");
        record.famele = Build(table, "Lola");
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace zorbel
