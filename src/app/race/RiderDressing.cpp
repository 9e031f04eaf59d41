/*
 * Turns a bare rider object into a visible one. Dress builds the motorcycle model, hangs it in a
 * chain of nested transforms, then adds the components that animate, light, shade, paint and wreck
 * it, finding the parts by name in the finished hierarchy. The animation graph and skin catalogue
 * are shared through the current engine context and loaded on first use unless Load ran earlier.
 * MakeStoreModel builds a separate copy with the same skin setup and none of the riding
 * components.
 */
#include "app/race/RiderDressing.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"
#include "app/models/ModelParts.h"
#include "app/models/MotorcycleModels.h"
#include "app/race/RiderEffects.h"
#include "app/race/ShieldBubble.h"
#include "app/race/TrafficDressing.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "rider/PlayerAnimator.h"
#include "rider/PlayerLens.h"
#include "rider/PlayerModelControl.h"
#include "rider/PlayerParticles.h"
#include "rider/PlayerRagdoll.h"
#include "rider/PlayerShadow.h"
#include "rider/PlayerSkins.h"
#include "rider/SkinCatalogue.h"

#ifndef ZORBEL_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the process's working
// directory.
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {

namespace {

// What every rider shares, loaded once per engine.
struct Shared {
    // Says that Load has run, not that it succeeded, so a failed read is not repeated at every
    // access.
    bool loaded = false;
    std::shared_ptr<const AnimatorController> graph;
    // Empty until Load fills it; Skins() can dereference it because Loaded() makes sure that Load
    // has run.
    std::optional<SkinCatalogue> skins;
};

// Load fetches the same Shared from the current context, so the reference taken here sees what it
// fills in. A caller that wants another folder must call RiderDressing::Load before anything
// reaches this point.
Shared& Loaded() {
    Shared& s = EngineContext::Current().Get<Shared>();
    if (!s.loaded) RiderDressing::Load(ZORBEL_CONTENT_DIR);
    return s;
}

// Any number other than 1 gives Otto. The name is also what the skin catalogue is asked for, so it
// has to match the catalogue's spelling.
const char* CharacterName(int character) {
    return character == 1 ? "Lola" : "Otto";
}

// Searches depth first and returns the first match: a child is tested before its own descendants,
// and those before its next sibling. The root itself is not tested, and a name that is nowhere
// below it gives null. Part names should therefore be unique within a model.
Transform* FindDeep(Transform* root, std::string_view name) {
    for (Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// Null means either that the part is absent or that it has no renderer; callers can't tell the two
// apart.
MeshRenderer* RendererOf(Transform* root, std::string_view name) {
    Transform* t = FindDeep(root, name);
    return t ? t->gameObject()->GetComponent<MeshRenderer>() : nullptr;
}

// The skins component of a model, with its renderers sorted into what outfits and paints dress.
PlayerSkins* AddSkins(GameObject& owner, Transform* bike, int motocycle, int character) {
    // The renderers are assigned first because the catalogue's Dress and the Apply calls below
    // work on this component.
    auto* skins = owner.AddComponent<PlayerSkins>();
    // Missing parts are left out of this list, so it can hold fewer than six. The four vehicle
    // assignments below take whatever RendererOf returns, null included.
    for (const char* part : {"Legs", "Body", "ArmLeft", "ArmRight", "Head", "Helmet"})
        if (MeshRenderer* r = RendererOf(bike, part)) skins->character.emplace_back(r);
    skins->vehicle = {RendererOf(bike, "Vehicle")};
    skins->comand = {RendererOf(bike, "Comand")};
    skins->frontWheel = {RendererOf(bike, "FrontWheel")};
    skins->backWheel = {RendererOf(bike, "BackWheel")};
    skins->headBone = FindDeep(bike, "Head");
    RiderDressing::Skins().Dress(*skins, CharacterName(character), MotorcycleModels::Name(motocycle));
    // Worn from the start, so even a model nobody dresses shows its first outfit and paint.
    if (!skins->characterSkins.empty()) skins->characterSkins.front().Apply(*skins);
    // front() on an empty list is undefined, so a model with no paints skips this step; the
    // outfits above are guarded the same way.
    if (!skins->motocycleSkins.empty()) skins->motocycleSkins.front().Apply(*skins);
    return skins;
}

// The rider's bones as ragdoll bodies: the hips (with the legs) take the death's impulse, the body hangs from
// them, the head and arms from the body. All start switched off: the animation carries them.
void AddRagdoll(GameObject& rider, Transform* bike, Animator* animator) {
    // A null parent marks the root of the ragdoll. Anchor, axis, swing and twist are read only for
    // bones with a parent, which is why the root's are zero.
    struct BoneSpec {
        const char* name;
        const char* parent;
        float mass;
        Vector3 anchor, axis;
        float swing, twist;
    };
    // Parents must stand before their children: each joint looks up a Rigidbody that an earlier
    // pass of the loop added. With "Body" after "Head", the head would be joined to nothing. The
    // masses add up to 68.
    static constexpr BoneSpec BONES[] = {
        {"Legs", nullptr, 30.0f, {}, {}, 0, 0},
        {"Body", "Legs", 22.0f, {0.0f, 0.08f, -0.02f}, {0.0f, 1.0f, 0.3f}, 35.0f, 20.0f},
        {"Head", "Body", 6.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 40.0f, 35.0f},
        {"ArmLeft", "Body", 5.0f, {0.0f, 0.0f, 0.0f}, {-0.2f, -0.4f, 0.6f}, 70.0f, 30.0f},
        {"ArmRight", "Body", 5.0f, {0.0f, 0.0f, 0.0f}, {0.2f, -0.4f, 0.6f}, 70.0f, 30.0f},
    };
    auto* ragdoll = rider.AddComponent<PlayerRagdoll>();
    ragdoll->animator = animator;
    for (const BoneSpec& spec : BONES) {
        Transform* bone = FindDeep(bike, spec.name);
        const MeshFilter* filter = bone ? bone->gameObject()->GetComponent<MeshFilter>() : nullptr;
        // A skipped bone gets no body, so bones that name it as parent end up with a null
        // connectedBody. If "Legs" is skipped, ragdoll->rigibody is not set here either.
        if (!bone || !filter || !filter->mesh) {
            Log::Warning(Log::Cat("RiderDressing: the rider has no bone '", spec.name, "'"));
            continue;
        }
        GameObject* go = bone->gameObject();
        const Bounds box = filter->mesh->bounds();
        auto* collider = go->AddComponent<BoxCollider>();
        collider->SetCenter(box.center());
        // Shrinks the box about its centre by 15% on each axis: a side of 0.40 becomes 0.34,
        // losing 0.03 at either end.
        collider->SetSize(box.size() * 0.85f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(spec.mass);
        body->SetAngularDrag(1.0f);
        PlayerRagdoll::Bone entry{body, {collider}, {}};
        if (spec.parent) {
            auto* joint = go->AddComponent<CharacterJoint>();
            Transform* parent = FindDeep(bike, spec.parent);
            joint->connectedBody = parent ? parent->gameObject()->GetComponent<Rigidbody>() : nullptr;
            joint->anchor = spec.anchor;
            joint->axis = spec.axis;
            joint->swingLimit = spec.swing;
            joint->twistLimit = spec.twist;
            joint->SetEnabled(false);
            entry.joint = joint;
        } else {
            // Only the spec without a parent comes here, so this is the body of "Legs"; its entry
            // keeps an empty joint.
            ragdoll->rigibody = body;
        }
        // Out of the physics world until a death throws them.
        collider->SetEnabled(false);
        body->SetEnabled(false);
        ragdoll->bones.push_back(entry);
    }
}

// The contact shadow: a long rounded blob under the wheels and the engine, kept flat on the road under the
// rider (the lean and the wheelie do not tilt it).
void AddShadow(GameObject& rider, const Bounds& bounds) {
    MeshBuilder b;
    // With a half length of 1.0 in the bounds, the shadow reaches 0.95 each way and is 0.48 wide.
    // The corner cut takes 0.16 off the length but only 0.08 off the width, so the end edges run
    // from -0.16 to 0.16. The outline would cross itself if halfLength fell below 0.16.
    const float halfWidth = 0.24f, halfLength = bounds.extents().z * 0.95f, corner = 0.16f;
    const std::vector<Vector2> outline = {
        {-halfWidth, -halfLength + corner},       {-halfWidth + corner * 0.5f, -halfLength},
        {halfWidth - corner * 0.5f, -halfLength}, {halfWidth, -halfLength + corner},
        {halfWidth, halfLength - corner},         {halfWidth - corner * 0.5f, halfLength},
        {-halfWidth + corner * 0.5f, halfLength}, {-halfWidth, halfLength - corner}};
    // The outline is drawn in x and y and laid flat: y becomes the length along the road.
    b.SetTransform({0.0f, 0.0f, bounds.center().z}, Quaternion::Euler(90.0f, 0.0f, 0.0f));
    b.Extrude(outline, 0.01f, Color::white);
    GameObject* plane = GameObject::Create("Shadow", rider.transform());
    // Raised a little so that it does not lie in the same plane as the road, where the two
    // surfaces would flicker. It also stays below the headlight pool, which sits at 0.05.
    plane->transform()->SetLocalPosition({0.0f, 0.015f, 0.0f});
    plane->AddComponent<MeshFilter>()->mesh = b.Build("Rider Shadow");
    auto* renderer = plane->AddComponent<MeshRenderer>();
    auto* shadow = rider.AddComponent<PlayerShadow>();
    shadow->shadowPlane = renderer;
    const TrafficEffects& fx = TrafficDressing::Effects();
    // Both materials are made whatever the look, since this function is not told it; the renderer
    // starts with the day one.
    shadow->dayMaterial = std::make_shared<Material>("Rider Shadow Day", "Unlit");
    shadow->dayMaterial->SetMainColor(fx.shadowDay);
    shadow->nightMaterial = std::make_shared<Material>("Rider Shadow Night", "Unlit");
    shadow->nightMaterial->SetMainColor(fx.shadowNight);
    renderer->SetSharedMaterial(shadow->dayMaterial);
    shadow->rescale = 0.55f;
    shadow->positionOffsetZ = 0.45f;
}

// The night lamps: the two headlight flares and the tail light's glow, all under the motorcycle.
GameObject* AddNightLights(GameObject& rider, Transform* bike, const Model& model, const ModelLook& look) {
    GameObject* lights = GameObject::Create("NightLights", bike);
    // Builds a steady point of light from particles that do not move: 24 a second living 0.12
    // seconds leaves about three alive at once, well under the cap of 6. Raising the rate or
    // lifetime beyond that cap would thin the glow.
    const auto glow = [&](const char* name, const Vector3& at, const Color& color, float size) {
        TrafficEffectPreset p;
        p.rate = 24.0f;
        p.lifetimeMin = p.lifetimeMax = 0.12f;
        p.speedMin = p.speedMax = 0.0f;
        p.sizeMin = p.sizeMax = size;
        p.radius = 0.01f;
        p.maxParticles = 6;
        p.additive = true;
        // Simulated in the lamp's own space, so the particles travel with the bike instead of
        // trailing behind it.
        p.worldSpace = false;
        // Day and night get the same colours, so the look passed to ApplyTo does not change the
        // lamp's tint. The end colour differs only in its alpha of zero, which fades each particle
        // out.
        p.startColor = p.nightStartColor = color;
        p.endColor = p.nightEndColor = Color(color.r, color.g, color.b, 0.0f);
        GameObject* go = GameObject::Create(name, lights->transform());
        go->transform()->SetLocalPosition(at);
        auto* system = go->AddComponent<ParticleSystem>();
        p.ApplyTo(*system, look.night);
        system->main().playOnAwake = true;
        auto* renderer = go->AddComponent<ParticleSystemRenderer>();
        auto material = std::make_shared<Material>(std::string("Rider ") + name, "ParticleAdditive");
        material->SetMainColor(Color::white);
        renderer->SetSharedMaterial(material);
        return renderer;
    };
    // Part positions are in the model's own frame, which the lamps share because they hang under
    // the bike. The offsets push the flares ahead of the headlight and the glow behind the tail
    // light, clear of the bodywork.
    const Vector3 head = model.PartPosition(model.Find("Headlight")) + Vector3(0.0f, 0.0f, 0.12f);
    const Vector3 tail = model.PartPosition(model.Find("TailLight")) - Vector3(0.0f, 0.0f, 0.1f);
    auto* lens = rider.AddComponent<PlayerLens>();
    lens->leftLend =
        glow("FlareLeft", head + Vector3(-0.1f, 0.0f, 0.0f), Color(1.0f, 0.96f, 0.82f, 0.9f), 1.3f);
    lens->rightLend =
        glow("FlareRight", head + Vector3(0.1f, 0.0f, 0.0f), Color(1.0f, 0.96f, 0.82f, 0.9f), 1.3f);
    // The returned renderer is not kept: PlayerLens gets the two front flares only.
    glow("TailGlow", tail, Color(1.0f, 0.16f, 0.12f, 0.8f), 0.7f);
    if (look.night) {
        // The headlight's pool on the road ahead: it lies on the rider's road, not on the leaning bike, so it
        // stays flat on the asphalt through a bend.
        GameObject* pool = GameObject::Create("HeadPool", rider.transform());
        // head.z is measured in the bike's frame but used under the rider. That works because
        // Dress shifts the wheelie pivot and the bike by opposite amounts, leaving both origins at
        // the same place at rest. A headlight at 0.7 puts the pool at 1.0.
        pool->transform()->SetLocalPosition({0.0f, 0.05f, head.z + 0.3f});
        pool->AddComponent<MeshFilter>()->mesh =
            ModelParts::LightPool("Rider Head Pool", 1.4f, 7.0f, 18.0f, Color(1.0f, 0.92f, 0.72f, 0.8f));
        auto material = std::make_shared<Material>("Rider Head Pool", "Additive");
        material->SetMainColor(Color::white);
        pool->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    }
    return lights;
}

// The model control's tunables for this game's scale: lean and pitch as authored, a bob of a centimetre, and
// a landing that dips the bike on its suspension.
void SetUpControl(PlayerModelControl& control, Transform* model, Transform* objectModel, Transform* bike,
                  int motocycle, const Bounds& bounds) {
    control.model = model;
    control.objectModel = objectModel;
    control.levitateSpeed = 7.0f;
    control.levitateAmplitude = 0.01f;
    control.maxRollAngle = 28.0f;
    control.maxRollAngleWilly = 12.0f;
    control.startRotationJump = 10.0f;
    control.finishRotationJump = 8.0f;
    // The height drops to -0.085 at 0.09, rebounds to 0.02 at 0.28 and is back to zero at 0.45.
    // All three landing curves end at 0.45 with value zero, so the bike returns to its rest pose
    // without a jump; keep that when retuning them.
    control.landCurveY = AnimationCurve({{0.0f, 0.0f, 0.0f, -1.4f},
                                         {0.09f, -0.085f, 0.0f, 0.0f},
                                         {0.28f, 0.02f, 0.0f, 0.0f},
                                         {0.45f, 0.0f, 0.0f, 0.0f}});
    control.landCurvePitch = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.5f},
                                             {0.1f, 0.04f, 0.0f, 0.0f},
                                             {0.3f, -0.012f, 0.0f, 0.0f},
                                             {0.45f, 0.0f, 0.0f, 0.0f}});
    // A landing adds no roll, but the curve spans the same 0.45 as the other two.
    control.landCurveRoll = AnimationCurve::Constant(0.0f, 0.45f, 0.0f);
    // Each wheel carries its own radius, since front and back can differ on a motorcycle. A model
    // without the named part simply gets one wheel fewer.
    for (const auto& [part, front] : {std::pair{"FrontWheel", true}, std::pair{"BackWheel", false}})
        if (Transform* wheel = FindDeep(bike, part))
            control.wheels.push_back({wheel, MotorcycleModels::WheelRadius(motocycle, front)});
    const Vector3 size = bounds.size();
    // The box covers the lower part of the bike. For a size of 0.8 by 1.5 by 2.0 it is 0.64 by 0.9
    // by 1.8 with its centre at height 0.48, so it spans 0.03 to 0.93. Change the 0.6 and 0.32
    // together, or the bottom sinks below the model's origin.
    control.deathBoxSize = {size.x * 0.8f, size.y * 0.6f, size.z * 0.9f};
    control.deathBoxCenter = {0.0f, size.y * 0.32f, bounds.center().z};
    control.deathMass = 2.5f;
}

} // namespace

// Fills the current engine's Shared. Calling it again reads both files anew and replaces what was
// there.
void RiderDressing::Load(const std::filesystem::path& contentDir) {
    Shared& s = EngineContext::Current().Get<Shared>();
    s.loaded = true;
    std::vector<std::string> errors;
    s.graph = AnimatorControllerLoader::LoadFile(contentDir / "animation" / "rider.json", &errors);
    s.skins = SkinCatalogue::Load((contentDir / "skins.json").string());
}

std::shared_ptr<const AnimatorController> RiderDressing::Graph() {
    return Loaded().graph;
}

// The reference points into the current engine context's store, so don't hold it beyond that
// engine.
const SkinCatalogue& RiderDressing::Skins() {
    return *Loaded().skins;
}

// Call it once per rider: it creates its objects and adds its components without looking for
// earlier ones. PlayerParticles is the exception, which must already be on the rider for the
// effects to be added.
void RiderDressing::Dress(GameObject& rider, int motocycle, int character, const ModelLook& look) {
    const Model model = MotorcycleModels::PaintableMotorcycleWithRider(motocycle, character, look);
    const Bounds bounds = model.bounds();
    const float pivotZ = model.PartPosition(model.Find("BackWheel")).z;

    // Rider > Model (lean, bob) > ObjectModel (landing; the animator) > Wheelie (the back wheel's contact,
    // about which a wheelie rears) > Bike (the model's parts).
    GameObject* modelObject = GameObject::Create(MODEL, rider.transform());
    GameObject* objectModel = GameObject::Create(OBJECT_MODEL, modelObject->transform());
    GameObject* wheelie = GameObject::Create(WHEELIE, objectModel->transform());
    // Height zero puts the pivot where the tyre meets the road rather than at the axle.
    wheelie->transform()->SetLocalPosition({0.0f, 0.0f, pivotZ});
    GameObject* bike = model.CreateTemplate();
    bike->SetName(BIKE);
    bike->transform()->SetParent(wheelie->transform(), false);
    // Cancels the pivot's shift: with the back wheel at -0.6, the pivot moves to -0.6 and the bike
    // back by 0.6. At rest the model stays where it was, yet a turn of Wheelie swings it about the
    // back wheel.
    bike->transform()->SetLocalPosition({0.0f, 0.0f, -pivotZ});
    Transform* b = bike->transform();

    auto* animator = objectModel->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Graph());
    auto* feeder = rider.AddComponent<PlayerAnimator>();
    feeder->animator = animator;

    auto* control = rider.AddComponent<PlayerModelControl>();
    SetUpControl(*control, modelObject->transform(), objectModel->transform(), b, motocycle, bounds);
    control->nightLights = AddNightLights(rider, b, model, look);
    AddRagdoll(rider, b, animator);
    AddShadow(rider, bounds);
    AddSkins(rider, b, motocycle, character);
    // A second, separately built model that is not parented to the rider, so it does not follow
    // the rider's transform.
    control->storeModel = MakeStoreModel(motocycle, character, look);
    ShieldBubble::AddTo(&rider, look);

    if (auto* particles = rider.GetComponent<PlayerParticles>()) {
        RiderEffects::Anchors at;
        at.bike = b;
        at.ground = modelObject->transform();
        // Reads positions from the model description rather than the scene, so they are in the
        // bike's frame and unaffected by the transforms set above.
        const auto part = [&](const char* name) { return model.PartPosition(model.Find(name)); };
        at.exhaust = part("Exhaust");
        // Only the wheel's z is used; the height is set just above the ground instead of at the
        // axle.
        at.frontContact = {0.0f, 0.02f, part("FrontWheel").z};
        at.backContact = {0.0f, 0.02f, part("BackWheel").z};
        at.seat = part("Seat");
        // Estimated from the seat and the bounds: a seat at height 0.8 puts the engine at 0.5,
        // slightly ahead of the bike's middle.
        at.engine = {0.0f, part("Seat").y - 0.3f, bounds.center().z + 0.2f};
        at.front = {0.0f, bounds.center().y, bounds.max().z};
        at.headlight = part("Headlight");
        at.halfWidth = bounds.extents().x;
        RiderEffects::Add(*particles, at, look);
    } else {
        Log::Warning("RiderDressing: the rider has no effects component; it rides without effects");
    }
}

GameObject* RiderDressing::MakeStoreModel(int motocycle, int character, const ModelLook& look) {
    const Model model = MotorcycleModels::PaintableMotorcycleWithRider(motocycle, character, look);
    GameObject* store = model.CreateTemplate();
    store->SetName(std::string("Store ") + MotorcycleModels::Name(motocycle) + " " +
                   CharacterName(character));
    // The store object is both the owner of the skins and the root of the search, as there is no
    // rider or Wheelie frame around it. Its first outfit and paint are applied here, so the result
    // can be shown as returned.
    AddSkins(*store, store->transform(), motocycle, character);
    return store;
}

} // namespace zorbel
