/*
 * Turns a bare vehicle object into a finished piece of traffic: body and paints, contact shadow,
 * night lamps, exhaust and the effect slots its actions play. Dress does this in one pass, reading
 * colours and presets from the effect table that Load fills and Effects loads on first use.
 * AnchorsOf measures the model once, and the lamps, exhaust and effects are placed from that.
 * Materials and glow meshes that vehicles have in common sit in the engine's Dressing slot, while
 * paints, shadow materials and light pools are made for each vehicle.
 */
#include "app/race/TrafficDressing.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InstallLayout.h"
#include "app/level/LevelDefinition.h"
#include "app/models/MeshBuilder.h"
#include "app/models/ModelParts.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/EnemyDie.h"
#include "traffic/EnemyDisableParticleSystem.h"
#include "traffic/EnemyMaterials.h"
#include "traffic/EnemyParticles.h"
#include "traffic/EnemyShadow.h"
#include "traffic/TrafficEffectsLoader.h"

namespace zorbel {
namespace {

// What dressing needs, loaded once per engine: the effect tables, the body's sway, brake dip and crash
// jolt, and the two particle materials every vehicle shares.
// What every vehicle's lamps share at night.
struct NightLampsSlot {
    // Set together with the two meshes below, so Dress tests this one to know whether all three
    // exist.
    std::shared_ptr<Material> light;
    std::shared_ptr<Mesh> tailGlow, bikeTailGlow;
};

// One of these lives in each engine's context. The effects stay empty until Load has run, which is
// how Effects knows that it must load; the particle materials stay null until ParticleMaterial is
// first called.
struct Dressing {
    NightLampsSlot lamps;
    std::optional<TrafficEffects> effects;
    std::shared_ptr<const AnimatorController> motion;
    std::shared_ptr<Material> additive;
    std::shared_ptr<Material> blended;
};

Dressing& Shared() {
    return EngineContext::Current().Get<Dressing>();
}

std::optional<TrafficEffects>& Loaded() {
    return Shared().effects;
}

std::shared_ptr<const AnimatorController>& Motion() {
    return Shared().motion;
}

// How dark a contact shadow gets by day, and under the moon.
constexpr float DAY_SHADOW = 0.62f;
constexpr float NIGHT_SHADOW = 0.45f;

// Emitters shoot along their +z: these turn them to shoot up, or backwards out of the exhaust.
const Quaternion UP = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
const Quaternion BACK = Quaternion::Euler(0.0f, 180.0f, 0.0f);

// Makes both materials on the first call, whichever one is asked for, and afterwards hands out the
// same two pointers.
std::shared_ptr<Material> ParticleMaterial(const TrafficEffectPreset& preset) {
    Dressing& shared = Shared();
    if (!shared.additive)
        shared.additive = [] {
            auto m = std::make_shared<Material>("Traffic Glow", "ParticleAdditive");
            m->SetMainColor(Color::white);
            return m;
        }();
    if (!shared.blended)
        shared.blended = [] {
            auto m = std::make_shared<Material>("Traffic Smoke", "ParticleAlpha");
            m->SetMainColor(Color::white);
            return m;
        }();
    return preset.additive ? shared.additive : shared.blended;
}

/// An emitter object under `parent` set up from a preset; it stays stopped unless `playing`.
GameObject* Emitter(const std::string& name, Transform* parent, const Vector3& position,
                    const Quaternion& rotation, const TrafficEffectPreset& preset, const ModelLook& look,
                    bool playing = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(rotation);
    auto* system = go->AddComponent<ParticleSystem>();
    preset.ApplyTo(*system, look.night);
    // Set after ApplyTo, so the caller's choice wins over the preset. Lamp glows and the exhaust
    // run from the start, while the slots' emitters wait for their action.
    system->main().playOnAwake = playing;
    go->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(ParticleMaterial(preset));
    return go;
}

/// The first object named `name` in the tree under `root`, depth-first.
Transform* FindDeep(Transform* root, std::string_view name) {
    // The root itself is not tested. A child is compared before its own subtree is searched, and
    // the search ends at the first match.
    for (Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

/// Where the lamps and the ends of a vehicle are, in the vehicle's frame.
struct Anchors {
    Vector3 headLeft, headRight, tailLeft, tailRight;
    Vector3 front, back, top;
    float halfWidth;
};

// Starts from the model's bounds and refines the lamps with named parts. A lamp part the model
// lacks falls back to the middle of the front or back, so each anchor has a usable place.
Anchors AnchorsOf(const Model& model, TrafficKind kind) {
    const Bounds bounds = model.bounds();
    Anchors a;
    a.halfWidth = bounds.extents().x;
    a.front = {0.0f, bounds.center().y, bounds.max().z};
    a.back = {0.0f, bounds.center().y, bounds.min().z};
    a.top = {0.0f, bounds.max().y, bounds.center().z};
    auto at = [&](const char* part, const Vector3& fallback) {
        const int i = model.Find(part);
        return i < 0 ? fallback : model.PartPosition(i);
    };
    if (kind == TrafficKind::Motorcycle) {
        // One lamp gives two anchors, 0.36 apart at the front and 0.3 at the back, so the code for
        // paired lights works for a bike as it does for a car.
        const Vector3 head = at("Headlight", a.front), tail = at("TailLight", a.back);
        // The bike's indicators sit either side of its single lamps.
        a.headLeft = head + Vector3(-0.18f, 0.0f, 0.0f);
        a.headRight = head + Vector3(0.18f, 0.0f, 0.0f);
        a.tailLeft = tail + Vector3(-0.15f, 0.0f, 0.0f);
        a.tailRight = tail + Vector3(0.15f, 0.0f, 0.0f);
    } else {
        a.headLeft = at("HeadlightLeft", a.front);
        a.headRight = at("HeadlightRight", a.front);
        a.tailLeft = at("TailLightLeft", a.back);
        a.tailRight = at("TailLightRight", a.back);
    }
    // Glows sit just outside their lenses, or the lens would hide them.
    const Vector3 out(0.0f, 0.0f, 0.12f);
    // Front lamps move forward along +z and tail lamps backward, so both pairs end up 0.12 outside
    // the body.
    a.headLeft += out;
    a.headRight += out;
    a.tailLeft -= out;
    a.tailRight -= out;
    return a;
}

/// A pair of emitters (left and right, or front and back) played as one slot: the first carries the second.
GameObject* PairedEffect(const std::string& name, Transform* parent, const Vector3& first,
                         const Vector3& second, const TrafficEffectPreset& preset, const ModelLook& look) {
    GameObject* a = Emitter(name, parent, first, Quaternion::identity, preset, look);
    // The second emitter is a child of the first, so its place is the difference of the two. A
    // bike's tail anchors at x -0.15 and 0.15 put the child at x 0.3. This holds because the first
    // has no turn of its own.
    Emitter(name + " 2", a->transform(), second - first, Quaternion::identity, preset, look);
    return a;
}

void AddSlot(EnemyParticles& particles, GameObject* effect, EnemyParticlesAction action, float duration) {
    EnemyParticleElement slot;
    slot.particle = effect;
    slot.action = action;
    slot.duration = duration;
    particles.particles.push_back(std::move(slot));
}

// A soft, rounded patch under the body, darkest where the wheels meet the road.
std::shared_ptr<Mesh> ShadowMesh(const Bounds& bounds) {
    // The patch is scaled from the body: one 2 wide and 4 long passes 0.84 and 1.76.
    const Vector3 size = bounds.size();
    return ModelParts::ShadowBlob("Traffic Shadow", {size.x * 0.42f, size.z * 0.44f}, 0.55f);
}

// See-through materials: the colour is the shadow's, its alpha how dark it gets.
std::shared_ptr<Material> ShadowMaterial(const std::string& name, const Color& color, float strength) {
    // The strength replaces the alpha of the colour passed in, so an alpha in the effect table's
    // shadow colours has no effect.
    auto m = std::make_shared<Material>(name, "Transparent");
    m->SetMainColor(Color(color.r, color.g, color.b, strength));
    return m;
}

std::shared_ptr<Material> LightMaterial(const std::string& name) {
    auto m = std::make_shared<Material>(name, "Additive");
    m->SetMainColor(Color::white);
    return m;
}

// Takes its mesh and material by value and moves them into the components. A caller passing a
// shared pointer from the lamps slot keeps its own hold on it.
GameObject* MeshChild(const std::string& name, Transform* parent, const Vector3& position,
                      std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

} // namespace

// Errors are logged and the loader's result is stored all the same. Another call replaces the
// table, so references to its presets should not be kept across it.
void TrafficDressing::Load(const std::filesystem::path& contentDir) {
    TrafficEffectsLoader loader;
    Loaded() = loader.LoadFile((contentDir / "traffic-effects.json").string());
    for (const std::string& error : loader.Errors())
        Log::Error(error);
}

// Loads from the install's content folder only if nothing has been loaded, so a caller that wants
// another folder must call Load first.
const TrafficEffects& TrafficDressing::Effects() {
    if (!Loaded()) Load(InstallLayout::ContentDir());
    return *Loaded();
}

void TrafficDressing::Dress(GameObject* vehicle, TrafficKind kind, const ModelLook& look) {
    if (!vehicle) {
        Log::Error("TrafficDressing: no vehicle to dress");
        return;
    }
    const TrafficEffects& fx = Effects();
    Transform* root = vehicle->transform();

    // The model, painted by materials so that every reuse can wear another paint of the world.
    const Model model = TrafficModels::PaintableVehicle(kind, static_cast<int>(look.world), look);
    GameObject* body = model.CreateTemplate();
    // False keeps the body's local pose, so it lands on the vehicle wherever the vehicle stands.
    body->transform()->SetParent(root, false);
    // Motorcycles get no Animator, and neither does a car while no controller is set.
    if (Motion() && kind != TrafficKind::Motorcycle)
        body->AddComponent<Animator>()->SetRuntimeAnimatorController(Motion());
    auto* materials = vehicle->AddComponent<EnemyMaterials>();
    const std::vector<Color>& paints = fx.PaintsFor(WorldName(look.world));
    int offset = 0;
    for (const std::string& partName : TrafficModels::PaintParts(kind)) {
        Transform* part = FindDeep(body->transform(), partName);
        MeshRenderer* renderer = part ? part->gameObject()->GetComponent<MeshRenderer>() : nullptr;
        // A part the model lacks, or one without a renderer, is skipped and does not advance the
        // offset.
        if (!renderer) continue;
        EnemyMaterials::EnemyMaterial record{renderer, {}};
        // Each part gets a material for every paint, in an order shifted by the offset. With 5
        // paints the second part starts at paint 3, then 4, then wraps to 0, so the same index
        // gives two parts different colours.
        for (std::size_t i = 0; i < paints.size(); ++i) {
            auto paint = std::make_shared<Material>(Log::Cat(model.name(), " ", partName, " ", i), "Lit");
            paint->SetMainColor(paints[(i + static_cast<std::size_t>(offset)) % paints.size()]);
            paint->SetColor("_SpecColor", Color(0.45f, 0.45f, 0.45f));
            paint->SetFloat("_Shininess", 0.4f);
            record.materials.push_back(std::move(paint));
        }
        // Puts on the first of the part's list, so the vehicle is painted from the start.
        renderer->SetSharedMaterial(record.materials.front());
        materials->randomElements.push_back(std::move(record));
        offset += 3; // a helmet in another paint than the jacket
    }

    // The contact shadow, and the lamps' glow that only night levels show.
    const Bounds bounds = model.bounds();
    GameObject* shadowPlane = GameObject::Create("Shadow", root);
    shadowPlane->AddComponent<MeshFilter>()->mesh = ShadowMesh(bounds);
    auto* shadowRenderer = shadowPlane->AddComponent<MeshRenderer>();
    // Both materials are handed over along with the renderer, so the shadow can change between day
    // and night later. The one for the current look is put on here.
    auto* shadow = vehicle->AddComponent<EnemyShadow>();
    shadow->shadowPlane = shadowRenderer;
    shadow->day = ShadowMaterial("Traffic Shadow Day", fx.shadowDay, DAY_SHADOW);
    shadow->night = ShadowMaterial("Traffic Shadow Night", fx.shadowNight, NIGHT_SHADOW);
    shadowRenderer->SetSharedMaterial(look.night ? shadow->night : shadow->day);

    const Anchors a = AnchorsOf(model, kind);
    GameObject* nightLights = GameObject::Create("NightLights", root);
    TrafficEffectPreset head = fx.Effect("headlight");
    // The table's headlight colour replaces the preset's, but the night alpha is kept, and day and
    // night are given the same result.
    head.startColor = head.nightStartColor =
        Color(fx.headlight.r, fx.headlight.g, fx.headlight.b, head.nightStartColor.a);
    ModelLook lit = look;
    // The glows are shown only at night, so they are built with the night values even when the
    // vehicle is dressed by day.
    lit.night = true;
    Emitter("HeadGlowLeft", nightLights->transform(), a.headLeft, Quaternion::identity, head, lit, true);
    Emitter("HeadGlowRight", nightLights->transform(), a.headRight, Quaternion::identity, head, lit, true);
    // At night the lamps light the road ahead, and the tail lights glow so they read from far behind.
    NightLampsSlot& lamps = Shared().lamps;
    // Made with the first vehicle dressed and shared by the later ones, by day too, since the
    // lamps are always built.
    if (!lamps.light) {
        lamps.light = LightMaterial("Traffic Night Light");
        lamps.tailGlow =
            ModelParts::Halo("Traffic Tail Glow", 0.42f, Color(1.0f, 0.12f, 0.08f, 0.85f), false);
        lamps.bikeTailGlow =
            ModelParts::Halo("Traffic Bike Tail Glow", 0.3f, Color(1.0f, 0.12f, 0.08f, 0.85f), false);
    }
    const float width = a.halfWidth * 2.0f;
    // Just above the road, so the pool does not sink into its surface, and a little ahead of the
    // nose.
    const Vector3 poolAt(0.0f, 0.04f, a.front.z + 0.2f);
    // The pool's mesh depends on the vehicle's width, so each vehicle gets its own: a width of 2
    // passes 1.8 and 4.4. Only the light material is shared.
    MeshChild("HeadPool", nightLights->transform(), poolAt,
              ModelParts::LightPool("Traffic Head Pool", width * 0.9f, width * 2.2f,
                                    kind == TrafficKind::Motorcycle ? 9.0f : 13.0f,
                                    Color(1.0f, 0.9f, 0.68f, 0.42f)),
              lamps.light);
    // Comes on top of the 0.12 already in the tail anchors, so the halo sits 0.18 behind the lamp.
    const Vector3 glowBack(0.0f, 0.0f, -0.06f);
    if (kind == TrafficKind::Motorcycle) {
        // Averaging the two tail anchors undoes their 0.15 to either side and gives back the
        // bike's single lamp.
        MeshChild("TailGlow", nightLights->transform(), 0.5f * (a.tailLeft + a.tailRight) + glowBack,
                  lamps.bikeTailGlow, lamps.light);
    } else {
        MeshChild("TailGlowLeft", nightLights->transform(), a.tailLeft + glowBack, lamps.tailGlow,
                  lamps.light);
        MeshChild("TailGlowRight", nightLights->transform(), a.tailRight + glowBack, lamps.tailGlow,
                  lamps.light);
    }
    // By day the lamps exist but are switched off as one object, which EnemyShadow is given below.
    nightLights->SetActive(look.night);
    shadow->nightLights = nightLights;

    // Always on while seen: the exhaust, left out at low quality (twenty of them cost a slow machine).
    if (look.AtLeast(Quality::Medium)) {
        // Low, to the right of the middle and just behind the body: a half width of 1 puts it at x
        // 0.45.
        const Vector3 exhaustAt(a.halfWidth * 0.45f, 0.3f, a.back.z - 0.05f);
        GameObject* exhaust = Emitter("Exhaust", root, exhaustAt, BACK, fx.Effect("exhaust"), look, true);
        exhaust->AddComponent<EnemyDisableParticleSystem>();
    }

    // The effect slots.
    GameObject* slots = GameObject::Create("Effects", root);
    Transform* s = slots->transform();
    auto* particles = vehicle->AddComponent<EnemyParticles>();
    TrafficEffectPreset brake = fx.Effect("brake");
    // Only the hue comes from the table's brake light. Day and night each keep the alpha of their
    // own preset colour.
    brake.startColor = Color(fx.brakeLight.r, fx.brakeLight.g, fx.brakeLight.b, brake.startColor.a);
    brake.nightStartColor = Color(fx.brakeLight.r, fx.brakeLight.g, fx.brakeLight.b, brake.nightStartColor.a);
    AddSlot(*particles, PairedEffect("Break", s, a.tailLeft, a.tailRight, brake, look),
            EnemyParticlesAction::Break, brake.duration);
    TrafficEffectPreset turn = fx.Effect("turn");
    turn.startColor = turn.nightStartColor = Color(fx.turnSignal.r, fx.turnSignal.g, fx.turnSignal.b, 1.0f);
    // A turn signal pairs the front and back lamps of one side, where the brake pairs the two tail
    // lamps.
    AddSlot(*particles, PairedEffect("TurnLeft", s, a.headLeft, a.tailLeft, turn, look),
            EnemyParticlesAction::TurnLeft, turn.duration);
    AddSlot(*particles, PairedEffect("TurnRight", s, a.headRight, a.tailRight, turn, look),
            EnemyParticlesAction::TurnRight, turn.duration);

    const TrafficEffectPreset& smoke = fx.Effect("smoke");
    // Scaled from the body instead of read from a part: a top at 1.5 and a front at 2 put the
    // smoke at height 0.9 and 1.2 ahead.
    const Vector3 bonnet(0.0f, a.top.y * 0.6f, a.front.z * 0.6f);
    AddSlot(*particles, Emitter("Smoke", s, bonnet, UP, smoke, look), EnemyParticlesAction::Smoke,
            smoke.duration);
    const TrafficEffectPreset& spark = fx.Effect("spark");
    AddSlot(*particles, Emitter("Spark", s, {0.0f, 0.3f, 0.0f}, UP, spark, look), EnemyParticlesAction::Spark,
            spark.duration);
    const TrafficEffectPreset& debris = fx.Effect("debris");
    AddSlot(*particles, Emitter("Crash", s, {0.0f, 0.6f, 0.0f}, UP, debris, look),
            EnemyParticlesAction::Crash, debris.duration);
    const TrafficEffectPreset& fire = fx.Effect("explosion");
    // The parent of four more systems, so one slot plays the whole explosion. It is turned UP,
    // which makes a child's z its height: the smoke starts at 1 + 0.5 = 1.5 and the flash at 1.3.
    GameObject* explosion = Emitter("ExplosionDestroy", s, {0.0f, 1.0f, 0.0f}, UP, fire, look);
    Emitter("ExplosionSmoke", explosion->transform(), {0.0f, 0.0f, 0.5f}, Quaternion::identity,
            fx.Effect("explosionSmoke"), look);
    Emitter("ExplosionDebris", explosion->transform(), Vector3::zero, Quaternion::identity, debris, look);
    Emitter("ExplosionFlash", explosion->transform(), {0.0f, 0.0f, 0.3f}, Quaternion::identity,
            fx.Effect("explosionFlash"), look);
    Emitter("ExplosionSparks", explosion->transform(), Vector3::zero, Quaternion::identity, spark, look);
    // The fire's duration stands for the whole group, so the children's own preset durations play
    // no part in the slot.
    AddSlot(*particles, explosion, EnemyParticlesAction::ExplosionDestroy, fire.duration);
    const TrafficEffectPreset& smash = fx.Effect("godHand");
    AddSlot(*particles, Emitter("GodHand", s, {0.0f, 0.2f, 0.0f}, UP, smash, look),
            EnemyParticlesAction::GodHand, smash.duration);

    auto* die = vehicle->AddComponent<EnemyDie>();
    // Any kind other than a motorcycle counts as a car here, so a new traffic kind would be
    // treated as one too.
    die->type = kind == TrafficKind::Motorcycle ? EnemyDie::EnemyType::Motocycle : EnemyDie::EnemyType::Car;
}

} // namespace zorbel
