/*
 * Keeps one power manager and ties each race to it. Configure stores the content folder and the
 * optional slots; AddTo makes the manager if there is none and puts this component on the race
 * with a copy of those slots. Start then clears what the manager holds from before and gives it
 * the race's slots, Update links the rider to the powers and passes their counts to the RaceResult
 * on the same object, and OnDestroy puts the stored slots back.
 */
#include "app/race/RacePowers.h"

#include <utility>

#include "app/models/PowerModels.h"
#include "app/race/RaceResult.h"
#include "camera/CameraPlayerFollow.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "items/powers/BoostManager.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"
#include "items/powers/PowerAutopilot.h"
#include "items/powers/PowerEffect.h"
#include "items/powers/PowerSlotsOption.h"
#include "items/powers/PowerTables.h"
#include "items/powers/TeleportBoost.h"
#include "items/powers/UFO.h"
#include "items/powers/UFOBoost.h"
#include "items/powers/UFOProjectile.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"
#include "traffic/EnemyNavMesh.h"

namespace zorbel {

namespace {

// What the next race's powers are configured with.
struct Configuration {
    std::filesystem::path contentDir = "content";
    std::optional<std::array<BoostData, 2>> slots;
};

// Kept by the running engine: set before the race is put together, read as it is.
Configuration& Config() {
    return EngineContext::Current().Get<Configuration>();
}

// How an effect plays (see PowerEffect).
struct Look {
    float duration = 1.0f;
    float startScale = 1.0f;
    float endScale = 1.0f;
    float spin = 0.0f;
    bool loop = false;
    Vector3 startOffset;
    Vector3 endOffset;
    float moveShare = 1.0f;
};

// An effect template: a PowerEffect on a root, the model below it.
GameObject* EffectTemplate(const Model& model, const Look& setup) {
    GameObject* root = GameObject::CreateTemplate(model.name() + "Effect");
    PowerEffect* effect = root->AddComponent<PowerEffect>();
    effect->duration = setup.duration;
    effect->startScale = setup.startScale;
    effect->endScale = setup.endScale;
    effect->startOffset = setup.startOffset;
    effect->endOffset = setup.endOffset;
    effect->moveShare = setup.moveShare;
    effect->spin = setup.spin;
    effect->loop = setup.loop;
    // The model keeps its own local placement under the root that carries the effect.
    model.CreateTemplate()->transform()->SetParent(root->transform(), false);
    return root;
}

GameObject* SaucerTemplate() {
    GameObject* root = GameObject::CreateTemplate("Saucer");
    PowerModels::Saucer().CreateTemplate()->transform()->SetParent(root->transform(), false);
    // An empty child at the saucer's origin, which the UFO component gets as its reference.
    GameObject* hold = GameObject::CreateTemplate("Hold");
    hold->transform()->SetParent(root->transform(), false);
    root->AddComponent<UFO>()->reference = hold->transform();
    return root;
}

GameObject* ProjectileTemplate() {
    GameObject* root = GameObject::CreateTemplate("UFOProjectile");
    auto* body = root->AddComponent<Rigidbody>();
    // With gravity off and rotation locked, physics neither pulls the projectile down nor tips it
    // over in a collision.
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* box = root->AddComponent<BoxCollider>();
    // The box reaches from 0.2 to 1.6 above the origin: its centre is at 0.9 and half its height
    // is 0.7.
    box->SetSize({1.6f, 1.4f, 1.6f});
    box->SetCenter({0.0f, 0.9f, 0.0f}); // clear of the road it rides on
    root->AddComponent<NavMeshAgent>();
    root->AddComponent<EnemyNavMesh>();
    root->AddComponent<UFOProjectile>();
    PowerModels::Projectile().CreateTemplate()->transform()->SetParent(root->transform(), false);
    return root;
}

} // namespace

void RacePowers::Configure(const std::filesystem::path& contentDir,
                           const std::optional<std::array<BoostData, 2>>& slots) {
    Config().contentDir = contentDir;
    Config().slots = slots;
}

BoostManager* RacePowers::EnsureManager(const std::filesystem::path& contentDir) {
    // A manager already made is returned as it is: `contentDir` counts only for the call that
    // makes it, and powers.json is not read again.
    if (BoostManager::instance) return BoostManager::instance;
    const PowerTables tables = PowerTables::LoadOrDefaults((contentDir / "powers.json").string());

    // The hand drops from high above onto the spot, its palm a little behind it so the fingers cover it.
    const Look hand{0.7f, 2.2f, 2.2f, 0.0f, false, {0.0f, 16.0f, -4.0f}, {0.0f, 0.4f, -4.0f}, 0.25f};

    Engine::BuildScope build; // the powers wake together, with their templates in place
    GameObject* go = GameObject::Create("BoostManager");
    auto* manager = go->AddComponent<BoostManager>();
    auto* godHand = go->AddComponent<GodHandBoost>();
    godHand->failShoot =
        EffectTemplate(PowerModels::MissBurst(), Look{0.8f, 0.3f, 1.4f, 90.0f, false, {}, {}, 1.0f});
    godHand->hand = EffectTemplate(PowerModels::Hand(), hand);
    auto* nitro = go->AddComponent<NitroBoost>();
    nitro->particle =
        EffectTemplate(PowerModels::NitroFlame(), Look{0.2f, 0.85f, 1.15f, 0.0f, true, {}, {}, 1.0f});
    auto* ufo = go->AddComponent<UFOBoost>();
    ufo->ufo = SaucerTemplate();
    ufo->projectile = ProjectileTemplate();
    auto* teleport = go->AddComponent<TeleportBoost>();
    // The camera is looked up at each teleport rather than captured here, so the callback follows
    // whichever one is current and does nothing when there is none.
    teleport->onTeleport.Add([] {
        if (CameraPlayerFollow* camera = CameraPlayerFollow::instance) camera->SetIsTeleporet(true);
    });
    teleport->effect =
        EffectTemplate(PowerModels::TeleportFlash(), Look{0.5f, 0.4f, 1.6f, 360.0f, false, {}, {}, 1.0f});

    manager->godHand = godHand;
    manager->nitro = nitro;
    manager->ufo = ufo;
    manager->teleport = teleport;
    // ApplyTo is given only the manager, so the four powers are linked to it before the numbers
    // are applied.
    tables.ApplyTo(*manager);
    return manager;
}

void RacePowers::AddTo(GameObject* race) {
    if (!race) return;
    EnsureManager(Config().contentDir);
    // The race gets its own copy of the slots, so a later Configure does not change them.
    race->AddComponent<RacePowers>()->m_slots = Config().slots;
}

void RacePowers::Start() {
    BoostManager* manager = BoostManager::instance;
    if (!manager) return;
    // A power still running from an earlier race ends with it.
    manager->EndAll();
    manager->ResetCounts();
    // Without slots of its own the race uses the stored ones, and the limit check below is
    // skipped.
    if (!m_slots) {
        manager->UseStoredSlots();
        return;
    }
    std::array<BoostData, 2> slots = *m_slots;
    for (BoostData& slot : slots) {
        if (!slot.isActive) continue;
        const auto type = static_cast<BoostType>(slot.type);
        const int most = manager->Max(type);
        // With a limit of 3, a slot asking for 5 is cut to 3 with a warning, and one asking for 2
        // stays as it is.
        if (slot.count > most) {
            Log::Warning(Log::Cat("--powers: ", PowerSlotsOption::Name(type), " can be carried ", most,
                                  " times at most; the race carries ", most));
            slot.count = most;
        }
    }
    manager->UseRaceSlots(slots);
}

void RacePowers::Update() {
    BoostManager* manager = BoostManager::instance;
    if (!manager) return;
    // Waits for the first frame that has a rider, then runs once for the race.
    if (Player* rider = Player::instance; rider && !m_riderDressed) {
        m_riderDressed = true;
        if (!rider->GetComponent<PowerAutopilot>()) rider->gameObject()->AddComponent<PowerAutopilot>();
        // The engine reads the nitro power's numbers even after it ends, while its speed runs down.
        if (PlayerEngine* engine = rider->GetPlayerEngine(); engine && manager->nitro)
            engine->SetNitroPower(manager->nitro.Get());
    }
    // The manager's totals replace the old ones each frame and are not added to them, so the
    // result holds the latest counts.
    if (RaceResult* result = GetComponent<RaceResult>())
        result->SetPowerCounts(manager->firedCount(), manager->destroyedCount());
}

void RacePowers::OnDestroy() {
    // Ends powers still running and puts the stored slots back, so slots given for this race do
    // not carry over. The manager itself is left in place.
    if (BoostManager* manager = BoostManager::instance) {
        manager->EndAll();
        manager->UseStoredSlots();
    }
}

} // namespace zorbel
