/*
 * Turns a level's list of hazards into scene objects hung under one "Hazards" root. Build makes
 * the shared meshes, materials and mine template first, then builds obstacles, drops and
 * meteorites as it meets them, and keeps the holes back until they are sorted by distance.
 * Positions along the road come from At, which reads the geometry's rails, while object placement
 * and box colliders go through small helpers. The track must already be in the scene, because a
 * hole looks its road piece up by name and swaps that piece's material.
 */
#include "app/level/LevelHazards.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/level/LevelPhysicsGlue.h"
#include "app/level/RoadMeshBuilder.h"
#include "app/models/PickupModels.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/DisableKillZone.h"
#include "items/Hole.h"
#include "items/KillZone.h"
#include "items/Meteorite.h"
#include "items/MeteoriteTrigger.h"
#include "items/MineItem.h"
#include "items/Obstacle.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// Obstacle size: a barrier across most of a lane, low enough to read as something to steer around.
constexpr Vector3 OBSTACLE_SIZE{2.2f, 1.1f, 0.8f};
// Kill zones reach this far out beside the verges, and this deep and high.
constexpr float KILL_ZONE_WIDTH = 12.0f;
constexpr float KILL_ZONE_HEIGHT = 16.0f;
// The meteorite comes in from ahead and high on the far side, and lands this far on.
constexpr float METEORITE_AHEAD = 220.0f;
constexpr float METEORITE_LANDING = 110.0f;
constexpr float METEORITE_HEIGHT = 90.0f;
constexpr float METEORITE_SIDE = 40.0f;

std::shared_ptr<Material> Plain(const std::string& name, const Color& color, const char* shader = "Lit") {
    auto material = std::make_shared<Material>(name, shader);
    material->SetMainColor(color);
    return material;
}

GameObject* MeshObject(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// The placement is in world space, so the children and colliders added afterwards can use the
// road's own frame there: x across, y up from the surface, z along.
GameObject* Placed(const std::string& name, Transform* parent, const RoadPlacement& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPositionAndRotation(at.position, at.rotation);
    return go;
}

void AddBox(GameObject& go, const Vector3& center, const Vector3& size, bool trigger) {
    auto* box = go.AddComponent<BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->isTrigger = trigger;
}

// Made once per Build and handed to each builder, so copies of a hazard share meshes and
// materials. The mine is a plain pointer that goes into each meteorite trigger's list; Shared does
// not delete it.
struct Shared {
    std::shared_ptr<Mesh> barrier, rock;
    std::shared_ptr<Material> barrierMat, rockMat, sparks;
    GameObject* mine = nullptr;
};

Shared MakeShared(const ModelLook& look) {
    Shared s;
    RoadMeshBuilder barrier("barrier");
    barrier.Box({0.0f, 0.0f, 0.0f}, OBSTACLE_SIZE);
    s.barrier = barrier.Finish();
    RoadMeshBuilder rock("meteorite");
    rock.Prism({0.0f, -1.5f, 0.0f}, 1.6f, 3.0f, 7);
    s.rock = rock.Finish();
    s.barrierMat = Plain("barrier", Color(0.95f, 0.45f, 0.1f, 1.0f));
    s.rockMat = Plain("meteorite", Color(0.35f, 0.25f, 0.2f, 1.0f));
    s.sparks = Plain("meteorite-fire", Color::white, "ParticleAdditive");
    // The mines a meteorite scatters: the pickup's model, taken by the rider's health like any mine.
    s.mine = PickupModels::Pickup(PickupKind::Mine, look).CreateTemplate();
    s.mine->SetName("meteorite-mine");
    auto* trigger = s.mine->AddComponent<BoxCollider>();
    trigger->SetSize({1.2f, 1.2f, 1.2f});
    // Half the height of 1.2, so the box stands on the mine's origin instead of reaching below it.
    trigger->SetCenter({0.0f, 0.6f, 0.0f});
    s.mine->AddComponent<MineItem>()->Reset();
    return s;
}

void BuildObstacle(const LevelGeometry& g, const HazardDefinition& h, Transform* root, const Shared& s) {
    GameObject* go = Placed("obstacle", root, LevelHazards::At(g, h.distance, h.offset));
    go->SetLayer(LayerMask::NameToLayer("Obstacle"));
    MeshObject("barrier", go->transform(), s.barrier, s.barrierMat);
    // A collider is placed by its middle: 0.55 up for a height of 1.1 rests its underside on the
    // road. It is solid, not a trigger.
    AddBox(*go, {0.0f, OBSTACLE_SIZE.y * 0.5f, 0.0f}, OBSTACLE_SIZE, false);
    go->AddComponent<Obstacle>();
}

// The hazard's size is the length of the drop along the road; its offset plays no part, since both
// sides get a drop.
void BuildKillZone(const LevelGeometry& g, const HazardDefinition& h, Transform* root) {
    LevelHazards::BuildDrops(g, h.distance, h.size, root);
}

} // namespace

// Adds three trigger boxes around one object at the middle of the stretch. They are straight boxes
// turned to the road's direction at that middle point, so they do not bend with a curve.
void LevelHazards::BuildDrops(const LevelGeometry& g, float distance, float size, Transform* root) {
    const float outer = g.roadHalfWidth + g.vergeWidth;
    // Very short drops are stretched to 4 m. A size of 2 at distance 100 covers 100 to 104, with
    // the object placed at 102.
    const float length = std::max(size, 4.0f);
    const int trigger = LevelPhysicsGlue::TriggerLayer();
    GameObject* go = Placed("kill-zone", root, LevelHazards::At(g, distance + length * 0.5f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        GameObject* drop = GameObject::Create(side < 0.0f ? "drop-left" : "drop-right", go->transform());
        drop->SetLayer(trigger);
        // The inner face lies at outer + 0.5 and the far face at outer + 12.5. The middle is at
        // road level, so the box reaches from 8 m below to 8 m above.
        AddBox(*drop, {side * (outer + 0.5f + KILL_ZONE_WIDTH * 0.5f), 0.0f, 0.0f},
               {KILL_ZONE_WIDTH, KILL_ZONE_HEIGHT, length}, true);
        drop->AddComponent<KillZone>();
    }
    // Over the road itself the drops are disarmed: a jump there lands on the road.
    GameObject* safe = GameObject::Create("road-over-drop", go->transform());
    safe->SetLayer(trigger);
    // Its half width is outer + 0.5, which meets the inner faces of the drops exactly; change one
    // and the other must follow. It fills the height from 0 to 8 m and overlaps the drops' length
    // by 1 m at each end.
    AddBox(*safe, {0.0f, KILL_ZONE_HEIGHT * 0.25f, 0.0f},
           {2.0f * outer + 1.0f, KILL_ZONE_HEIGHT * 0.5f, length + 2.0f}, true);
    safe->AddComponent<DisableKillZone>();
}

namespace {

// holesInChunk and chunk carry over from one call to the next, so holes must arrive sorted by
// distance. Holes of one piece arriving apart would restart the count and replace the material
// already cutting the earlier ones.
void BuildHole(const LevelGeometry& g, const HazardDefinition& h, Transform* root, int& holesInChunk,
               int& chunk) {
    const RoadPlacement at = LevelHazards::At(g, h.distance, h.offset);
    // Distances before the start or past the end fall to the first or last piece.
    const int index = std::clamp(static_cast<int>(h.distance / LevelGeometry::CHUNK_LENGTH), 0,
                                 static_cast<int>(g.chunks.size()) - 1);
    // The name must match the one the track builder gives its road pieces.
    GameObject* piece = GameObject::Find(Log::Cat("road-", index));
    auto* renderer = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) {
        Log::Warning(Log::Cat("LevelHazards: no road piece under the hole at ", h.distance, " m"));
        return;
    }
    // A road piece cuts at most two holes, through its own copy of the road material.
    holesInChunk = chunk == index ? holesInChunk + 1 : 1;
    chunk = index;
    // The count rises even for a hole that is left out, so a third and a fourth on the same piece
    // are both refused. A new index starts again at 1.
    if (holesInChunk > 2) {
        Log::Warning(Log::Cat("LevelHazards: a road piece takes two holes at most; the one at ", h.distance,
                              " m is left out"));
        return;
    }
    // Only the first hole swaps the material; a second finds it in place and takes the other slot.
    // The new material keeps just the old one's colour and main texture.
    if (holesInChunk == 1) {
        auto own = Plain("road-holes",
                         renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : Color::white,
                         LevelHazards::HOLE_SHADER);
        if (renderer->sharedMaterial())
            own->SetTexture("_MainTex", renderer->sharedMaterial()->GetTexture("_MainTex"));
        // Both slots start closed: a zero radius cuts nothing.
        for (const char* slot : {Hole::RADIO_A, Hole::RADIO_B})
            own->SetVector(slot, Vector4::zero);
        // Set on this renderer alone, so the other road pieces keep the material they share.
        renderer->SetSharedMaterial(std::move(own));
    }
    GameObject* go = Placed("hole", root, at);
    auto* hole = go->AddComponent<Hole>();
    hole->meshRenders = {piece};
    hole->radio = {h.size, 0.6f, h.size};
    hole->isFirstHole = holesInChunk == 1;
    // Riding over it is fine; landing in it is a fall.
    GameObject* fall = GameObject::Create("hole-drop", go->transform());
    fall->SetLayer(LevelPhysicsGlue::TriggerLayer());
    // The sides are 1.4 times the size, which puts the corners at about 0.99 of it from the
    // middle: the square stays inside a circle of radius h.size. In height it spans from 0.7 below
    // the road to 0.3 above.
    AddBox(*fall, {0.0f, -0.2f, 0.0f}, {1.4f * h.size, 1.0f, 1.4f * h.size}, true);
    fall->AddComponent<KillZone>();
}

// Builds three separate objects under the root: the trigger, the landing point and the rock. For a
// hazard at 300 with offset -2, the trigger is at 300, the landing at 410 and 2 m left, and the
// rock waits at 520, 40 m left and 90 m up.
void BuildMeteorite(const LevelGeometry& g, const HazardDefinition& h, Transform* root, const Shared& s) {
    const float outer = g.roadHalfWidth + g.vergeWidth;
    // Only the sign of the offset picks the side of the sky; an offset of 0 counts as right.
    const float side = h.offset < 0.0f ? -1.0f : 1.0f;
    GameObject* go = Placed("meteorite-trigger", root, LevelHazards::At(g, h.distance, 0.0f));
    go->SetLayer(LevelPhysicsGlue::TriggerLayer());
    // Reaches 1 m past the verges on both sides and from the surface to 6 m up.
    AddBox(*go, {0.0f, 3.0f, 0.0f}, {2.0f * outer + 2.0f, 6.0f, 4.0f}, true);

    GameObject* end =
        Placed("meteorite-landing", root, LevelHazards::At(g, h.distance + METEORITE_LANDING, h.offset));
    const RoadPlacement sky = LevelHazards::At(g, h.distance + METEORITE_AHEAD, side * METEORITE_SIDE);
    GameObject* rock = GameObject::Create("meteorite", root);
    rock->transform()->SetPosition(sky.position + Vector3::up * METEORITE_HEIGHT);
    MeshObject("rock", rock->transform(), s.rock, s.rockMat);
    // A fiery trail left in the world behind it, and one burst of sparks where it lands.
    GameObject* trail = GameObject::Create("trail", rock->transform());
    auto* fire = trail->AddComponent<ParticleSystem>();
    fire->main().startLifetime = {0.4f, 0.9f};
    fire->main().startSpeed = {0.5f, 2.0f};
    fire->main().startSize = {1.5f, 3.0f};
    fire->main().startColor = {Color(1.0f, 0.55f, 0.1f, 1.0f), Color(1.0f, 0.85f, 0.3f, 1.0f)};
    fire->main().simulationSpace = ParticleSystemSimulationSpace::World;
    fire->main().maxParticles = 200;
    fire->emission().rateOverTime = 90.0f;
    fire->shape().shapeType = ParticleSystemShapeType::Sphere;
    fire->shape().radius = 1.2f;
    trail->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(s.sparks);
    GameObject* burst = GameObject::Create("explosion", rock->transform());
    auto* sparks = burst->AddComponent<ParticleSystem>();
    sparks->main().loop = false;
    sparks->main().duration = 1.0f;
    sparks->main().startLifetime = {0.6f, 1.4f};
    sparks->main().startSpeed = {8.0f, 22.0f};
    sparks->main().startSize = {1.0f, 2.5f};
    sparks->main().startColor = {Color(1.0f, 0.4f, 0.05f, 1.0f), Color(1.0f, 0.9f, 0.4f, 1.0f)};
    sparks->main().gravityModifier = 0.6f;
    sparks->main().simulationSpace = ParticleSystemSimulationSpace::World;
    // No steady flow: the particles come from the single burst of 120 below.
    sparks->emission().rateOverTime = 0.0f;
    sparks->emission().bursts = {ParticleSystem::Burst{0.0f, 120, 1, 0.01f, 1.0f}};
    sparks->shape().shapeType = ParticleSystemShapeType::Hemisphere;
    sparks->shape().radius = 2.0f;
    burst->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(s.sparks);
    auto* meteorite = rock->AddComponent<Meteorite>();
    meteorite->trailParticle = trail;
    meteorite->explotionParticle = burst;

    // The trigger holds everything the fall needs: the rock, where it ends, and the mine template
    // to scatter.
    auto* trigger = go->AddComponent<MeteoriteTrigger>();
    trigger->meteorite = meteorite;
    trigger->endPosition = end->transform();
    trigger->minesItems = {s.mine};
}

} // namespace

// Finds the spot by interpolating the centre rail (index 1) and the right rail (index 2) between
// neighbouring points.
RoadPlacement LevelHazards::At(const LevelGeometry& g, float distance, float offset) {
    RoadPlacement at;
    at.distance = distance;
    // Without three rails and two centre points there is no direction to take, so the placement
    // comes back with only its distance set.
    if (g.rails.size() < 3 || g.rails[1].points.size() < 2) return at;
    const std::vector<Vector3>& centre = g.rails[1].points;
    const std::vector<Vector3>& right = g.rails[2].points;
    const float spacing = Road::DISTANCE_BETWEEN_POINT;
    const float f = std::clamp(distance / spacing, 0.0f, static_cast<float>(centre.size() - 1));
    // Held to the last but one point so that i + 1 exists. With 10 points, f = 7.25 gives i = 7
    // and t = 0.25, and the road's end, f = 9, gives i = 8 and t = 1.
    const std::size_t i = std::min(static_cast<std::size_t>(f), centre.size() - 2);
    const float t = f - static_cast<float>(i);
    const Vector3 c = Vector3::Lerp(centre[i], centre[i + 1], t);
    const Vector3 r =
        Vector3::Lerp(right[std::min(i, right.size() - 1)], right[std::min(i + 1, right.size() - 1)], t);
    // Across the road along its bank: the right rail is a lane's spacing from the centre.
    const Vector3 across = r - c;
    const float lane = across.magnitude();
    // Dividing by the rail gap turns metres into a share of it: with rails 4 m apart, an offset of
    // 2 goes half way. If the rails coincide, the offset is dropped and the centre is used.
    at.position = lane > 0.0f ? c + across * (offset / lane) : c;
    const Vector3 forward = (centre[i + 1] - centre[i]).normalized();
    // Forward crossed with right gives the road's up; swapping the two would turn objects upside
    // down.
    at.rotation = Quaternion::LookRotation(forward, lane > 0.0f ? Vector3::Cross(forward, across).normalized()
                                                                : Vector3::up);
    return at;
}

void LevelHazards::Build(const LevelDefinition& def, const LevelGeometry& g) {
    // Leaves before the root is made, so a level without hazards gets no empty object.
    if (def.hazards.empty()) return;
    GameObject* root = GameObject::Create("Hazards");
    const Shared shared = MakeShared(g.look);
    std::vector<HazardDefinition> holes;
    for (const HazardDefinition& h : def.hazards) {
        switch (h.kind) {
        case HazardKind::Obstacle:
            BuildObstacle(g, h, root->transform(), shared);
            break;
        case HazardKind::KillZone:
            BuildKillZone(g, h, root->transform());
            break;
        case HazardKind::Hole:
            holes.push_back(h);
            break;
        case HazardKind::Meteorite:
            BuildMeteorite(g, h, root->transform(), shared);
            break;
        }
    }
    // Holes in road order, so two holes of one road piece take its two slots.
    std::sort(holes.begin(), holes.end(),
              [](const HazardDefinition& a, const HazardDefinition& b) { return a.distance < b.distance; });
    // No piece has index -1, so the first hole always starts a new count.
    int holesInChunk = 0, chunk = -1;
    for (const HazardDefinition& h : holes)
        BuildHole(g, h, root->transform(), holesInChunk, chunk);
}

} // namespace zorbel
