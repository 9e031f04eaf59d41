/*
 * Turns the optional elements of a level definition into scene objects, most of them under one
 * "Features" root. Build goes through the definition list by list and hands each entry to a small
 * builder, which places objects at a distance along the road through LevelHazards::At and gives
 * them trigger boxes, meshes or behaviours. Ramp meshes, materials and the row of boost pads are
 * made once in Build and shared or copied from there. Nothing is kept between calls, so the
 * geometry passed in has to belong to the same definition.
 */
#include "app/level/LevelFeatures.h"

#include <memory>

#include "app/level/JumpRamp.h"
#include "app/level/LevelHazards.h"
#include "app/level/LevelPhysicsGlue.h"
#include "app/level/RoadMeshBuilder.h"
#include "app/race/RaceItems.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "flow/SetAmbientColor.h"
#include "flow/TriggerChangeJump.h"
#include "flow/TutorialLevel.h"
#include "hud/TriggerSetPoster.h"
#include "items/ItemTables.h"
#include "traffic/TriggerEnemySpanerChange.h"

namespace zorbel {

namespace {

// Height of the ramp's lip above the road, and of the trigger volumes over the road.
constexpr float RAMP_RISE = 1.1f;
constexpr float ZONE_HEIGHT = 8.0f;
// The ramp's jump zone covers the run-up and the flight, so the flight keeps the ramp's numbers to the end.
constexpr float RAMP_ZONE_BEFORE = 6.0f;

std::shared_ptr<Material> Plain(const std::string& name, const Color& color) {
    auto material = std::make_shared<Material>(name);
    material->SetMainColor(color);
    return material;
}

GameObject* Placed(const std::string& name, Transform* parent, const RoadPlacement& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPositionAndRotation(at.position, at.rotation);
    return go;
}

// A trigger across the road and its verges, `length` metres long, centred where `go` stands.
void AcrossTheRoad(GameObject& go, const LevelGeometry& g, float length) {
    // The layer goes on the object that carries the box, so `go` should be one made for this
    // trigger alone.
    go.SetLayer(LevelPhysicsGlue::TriggerLayer());
    const float outer = g.roadHalfWidth + g.vergeWidth;
    // The box is raised by half its height so that it stands on the road instead of being half
    // buried. Its width has half a metre to spare on either side: a half width of 6 m and verges
    // of 3 m give 2 * 9 + 1 = 19 m. A length below 1 m, even a negative one, becomes 1 m.
    LevelPhysicsGlue::AddTriggerBox(go, {0.0f, ZONE_HEIGHT * 0.5f, 0.0f},
                                    {2.0f * outer + 1.0f, ZONE_HEIGHT, std::max(length, 1.0f)});
}

// A wedge across the road, rising from its foot (z = 0) to the lip (z = length).
std::shared_ptr<Mesh> RampMesh(float halfWidth) {
    // The wedge has a slope, a lip face and two sides but no underside, which would lie on the
    // road. It is built in the ramp's own space, so one mesh serves the ramps of a level whatever
    // their distance.
    RoadMeshBuilder b("ramp");
    const float w = halfWidth, l = LevelFeatures::RAMP_LENGTH, h = RAMP_RISE;
    b.Quad({-w, 0.02f, 0.0f}, {-w, h, l}, {w, h, l}, {w, 0.02f, 0.0f}); // the slope
    b.Quad({-w, h, l}, {-w, 0.0f, l}, {w, 0.0f, l}, {w, h, l});         // the lip's face
    // The first and last corners are the same point, which makes this quad the triangle that
    // closes the wedge's side. The other side lists its corners in the opposite turn so that it
    // faces outwards too.
    b.Quad({-w, 0.0f, 0.0f}, {-w, 0.0f, l}, {-w, h, l}, {-w, 0.0f, 0.0f});
    b.Quad({w, 0.0f, 0.0f}, {w, h, l}, {w, 0.0f, l}, {w, 0.0f, 0.0f});
    return b.Finish();
}

void BuildRamp(const LevelGeometry& g, const RampDefinition& r, Transform* root,
               const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    GameObject* ramp = Placed("ramp", root, LevelHazards::At(g, r.distance, 0.0f));
    GameObject* wedge = GameObject::Create("ramp-wedge", ramp->transform());
    wedge->AddComponent<MeshFilter>()->mesh = mesh;
    wedge->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

    // The distance in the definition is the foot of the ramp; the launch trigger stands at the
    // lip, 8 m further on.
    const float lip = r.distance + LevelFeatures::RAMP_LENGTH;
    GameObject* takeOff = Placed("ramp-lip", root, LevelHazards::At(g, lip, 0.0f));
    AcrossTheRoad(*takeOff, g, 2.0f);
    takeOff->AddComponent<JumpRamp>();

    // For a ramp at 500 m the lip is at 508 m, so the zone runs from 494 m to 638 m: a box 144 m
    // long centred at 566 m. The box does not bend with the road, so a ramp needs a straight
    // stretch for its whole flight.
    const float from = r.distance - RAMP_ZONE_BEFORE;
    const float to = lip + LevelFeatures::RAMP_DROPS;
    GameObject* zone = Placed("ramp-jump-zone", root, LevelHazards::At(g, (from + to) * 0.5f, 0.0f));
    AcrossTheRoad(*zone, g, to - from);
    auto* jump = zone->AddComponent<TriggerChangeJump>();
    jump->maxSpeed = r.launch;
    jump->deAcceleration = r.deAcceleration;
    jump->chargeTime = 1.0f;
    jump->dischargeTime = 1.0f;
    // A flight that strays off the road, or lands beyond it, falls.
    LevelHazards::BuildDrops(g, lip, LevelFeatures::RAMP_DROPS, root);
}

void BuildPoster(const LevelGeometry& g, float distance, UI::PosterType poster, Transform* root) {
    // Only FatZoneBegin gets the begin name; another poster value would be named as an end.
    GameObject* go = Placed(poster == UI::PosterType::FatZoneBegin ? "fast-zone-begin" : "fast-zone-end",
                            root, LevelHazards::At(g, distance, 0.0f));
    AcrossTheRoad(*go, g, 2.0f);
    go->AddComponent<TriggerSetPoster>()->poster = poster;
}

void BuildFastZone(const LevelGeometry& g, const FastZoneDefinition& z, Transform* root, GameObject* pads) {
    BuildPoster(g, z.distance, UI::PosterType::FatZoneBegin, root);
    BuildPoster(g, z.distance + z.length, UI::PosterType::FatZoneEnd, root);
    // Without a pad template the zone still gets its two posters.
    if (!pads) return;
    // Rows start 10 m into the zone and stop 5 m short of its end. A 200 m zone at 1000 m gets
    // five, at 1010, 1055, 1100, 1145 and 1190 m; one of 15 m or less gets none.
    for (float d = z.distance + 10.0f; d < z.distance + z.length - 5.0f; d += LevelFeatures::BOOST_SPACING) {
        GameObject* row = GameObject::Instantiate(*pads, root);
        const RoadPlacement at = LevelHazards::At(g, d, 0.0f);
        row->SetName("fast-zone-pads");
        row->transform()->SetPositionAndRotation(at.position, at.rotation);
    }
}

void BuildNightZone(const LevelGeometry& g, const NightZoneDefinition& z, Transform* root) {
    // The box is centred on its object, so the object stands at the middle of the zone, not at its
    // start.
    GameObject* go = Placed("night-zone", root, LevelHazards::At(g, z.distance + z.length * 0.5f, 0.0f));
    AcrossTheRoad(*go, g, z.length);
    auto* ambient = go->AddComponent<SetAmbientColor>();
    ambient->color = z.color;
}

// The first level's signs by the road: a board every so often, each pointing down the road.
GameObject* TutorialSigns(const LevelGeometry& g) {
    // The signs hang under a template, not under the features root; Build hands that template to
    // TutorialLevel.
    GameObject* signs = GameObject::CreateTemplate("tutorial-signs");
    RoadMeshBuilder board("tutorial-board");
    board.Box({0.0f, 0.0f, 0.0f}, {0.2f, 2.2f, 0.2f});
    board.Box({0.0f, 2.2f, 0.0f}, {2.4f, 1.2f, 0.15f});
    auto mesh = board.Finish();
    auto material = Plain("tutorial-board", Color(0.2f, 0.75f, 1.0f, 1.0f));
    const float outer = g.roadHalfWidth + g.vergeWidth + 1.5f;
    // Gives four signs: 120 and 340 m on the negative side of the road, 560 and 780 m on the
    // positive side. The next step lands on 1000 m, which the loop leaves out.
    for (float d = 120.0f; d < 1000.0f; d += 220.0f) {
        const RoadPlacement at = LevelHazards::At(g, d, d < 500.0f ? -outer : outer);
        GameObject* sign = GameObject::Create("tutorial-sign", signs->transform());
        sign->transform()->SetPositionAndRotation(at.position, at.rotation);
        sign->AddComponent<MeshFilter>()->mesh = mesh;
        sign->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    return signs;
}

} // namespace

// `i` is the index in traffic.changes, so code that looks a trigger up by name must count the
// stretches in the same order as Build.
std::string LevelFeatures::TrafficChangeName(std::size_t i) {
    return "traffic-change-" + std::to_string(i);
}

void LevelFeatures::Build(const LevelDefinition& def, const LevelGeometry& g) {
    GameObject* root = GameObject::Create("Features");
    if (!def.ramps.empty()) {
        auto mesh = RampMesh(g.roadHalfWidth);
        auto material = Plain("ramp", Color(0.95f, 0.8f, 0.15f, 1.0f));
        for (const RampDefinition& r : def.ramps)
            BuildRamp(g, r, root->transform(), mesh, material);
    }
    if (!def.fastZones.empty()) {
        // One row of pads across the three lanes, copied along each zone.
        ItemPackDefinition pack;
        pack.name = "fast-zone-pads";
        // Lanes -1, 0 and 1 give offsets of one lane spacing either side of the middle: -3.5, 0
        // and 3.5 m for a spacing of 3.5 m.
        for (int lane = -1; lane <= 1; ++lane) {
            PackItem pad;
            pad.kind = ItemKind::Boost;
            pad.offset = {def.laneSpacing * static_cast<float>(lane), 0.0f, 0.0f};
            pack.items.push_back(pad);
        }
        GameObject* pads = RaceItems::MakePackTemplate(pack);
        for (const FastZoneDefinition& z : def.fastZones)
            BuildFastZone(g, z, root->transform(), pads);
    }
    // Night zones in the definition of a day level are passed over without a message.
    if (def.level.isNight)
        for (const NightZoneDefinition& z : def.nightZones)
            BuildNightZone(g, z, root->transform());
    for (std::size_t i = 0; i < def.traffic.changes.size(); ++i) {
        GameObject* go = Placed(TrafficChangeName(i), root->transform(),
                                LevelHazards::At(g, def.traffic.changes[i].distance, 0.0f));
        AcrossTheRoad(*go, g, 2.0f);
        // The race fills in the vehicles; a level shown alone has no spawner for it to change.
        go->AddComponent<TriggerEnemySpanerChange>();
    }
    if (def.tutorial)
        GameObject::Create("Tutorial")->AddComponent<TutorialLevel>()->tutorialPlayer = TutorialSigns(g);
}

} // namespace zorbel
