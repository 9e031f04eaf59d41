#include "app/level/LevelScene.h"

#include <cstdint>
#include <memory>

#include "app/level/LevelFeatures.h"
#include "app/level/LevelHazards.h"
#include "app/level/LevelPhysicsGlue.h"
#include "app/level/RoadMeshBuilder.h"
#include "app/level/RoadTextures.h"
#include "app/level/WorldPalette.h"
#include "app/models/ModelParts.h"
#include "app/models/SceneryModels.h"
#include "app/view/GraphicsQuality.h"
#include "core/CheckTime.h"
#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatcher.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// Metres across a square of the ground whose scenery is drawn as one mesh per material.
constexpr float SCENERY_CELL = 80.0f;

std::shared_ptr<Material> MakeMaterial(const std::string& name, const Color& color) {
    auto material = std::make_shared<Material>(name);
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

// The pieces of a checkpoint gate, in the gate's frame (x across the road, y up, z along it).
struct GateMeshes {
    std::shared_ptr<Mesh> asphalt, railings, columns;
};

// `outer` is the distance from the road's centre to the outer edge of the verge. All three meshes
// are measured from it, so a gate fits any road width. With outer = 5 the railings are centred at
// 5.15 and, being 0.2 wide, start 5 cm outside the verge.
GateMeshes MakeGateMeshes(float outer) {
    GateMeshes meshes;
    RoadMeshBuilder asphalt("Asfalto");
    // The slab starts 2 cm above the gate's origin, because faces lying in the same plane as the
    // road would flicker against it.
    asphalt.Box({0.0f, 0.02f, 0.0f}, {2.0f * outer, 0.03f, 6.0f});
    meshes.asphalt = asphalt.Finish();
    RoadMeshBuilder railings("Barandas");
    for (float side : {-1.0f, 1.0f})
        railings.Box({side * (outer + 0.15f), 0.0f, 0.0f}, {0.2f, 1.1f, 6.0f});
    meshes.railings = railings.Finish();
    RoadMeshBuilder columns("Columnas");
    for (float side : {-1.0f, 1.0f})
        columns.Prism({side * (outer + 0.7f), 0.0f, 0.0f}, 0.4f, LevelScene::GATE_HEIGHT, 8);
    // A box stands on its base, so starting 0.8 below GATE_HEIGHT puts the top at 10 m, level with
    // the columns. The width reaches their outer edges: with outer = 5, columns centred at 5.7
    // with radius 0.4 end at 6.1, half of 12.2.
    columns.Box({0.0f, LevelScene::GATE_HEIGHT - 0.8f, 0.0f}, {2.0f * outer + 2.2f, 0.8f, 0.6f});
    meshes.columns = columns.Finish();
    return meshes;
}

void BuildTrack(const LevelDefinition& def, const LevelGeometry& g, const WorldPalette& palette) {
    const int roadLayer = LevelPhysicsGlue::RoadLayer();
    // The pictures carry the colours; the materials only light them.
    auto road = MakeMaterial("road", Color::white);
    road->SetTexture("_MainTex", RoadTextures::Road(palette, g.look, def.seed));
    auto verge = MakeMaterial("verge", Color::white);
    verge->SetTexture("_MainTex", RoadTextures::Verge(palette, g.look, def.seed));
    auto guard = MakeMaterial("guard-rail", palette.guardRail);
    auto ground = MakeMaterial("ground", palette.ground);
    auto shore = MakeMaterial("shore", palette.shore);

    GameObject* track = GameObject::Create("Track");
    track->SetLayer(roadLayer);
    LevelPhysicsGlue::AddNavigation(*track, g);
    for (std::size_t i = 0; i < g.chunks.size(); ++i) {
        const RoadChunk& chunk = g.chunks[i];
        // Each chunk is its own object, so the renderer can cull it by its bounds.
        GameObject* piece = MeshObject(Log::Cat("road-", i), track->transform(), chunk.road, road);
        piece->SetLayer(roadLayer);
        // One collider for the road and its verges: a ground probe then walks one triangle tree, not two.
        Mesh surface;
        surface.vertices = chunk.road->vertices;
        surface.vertices.insert(surface.vertices.end(), chunk.verges->vertices.begin(),
                                chunk.verges->vertices.end());
        surface.triangles = chunk.road->triangles;
        const auto vergeBase = static_cast<std::uint32_t>(chunk.road->vertices.size());
        for (std::uint32_t index : chunk.verges->triangles)
            surface.triangles.push_back(index + vergeBase);
        LevelPhysicsGlue::AddMeshCollider(*piece, surface);
        GameObject* verges = MeshObject(Log::Cat("verges-", i), piece->transform(), chunk.verges, verge);
        verges->SetLayer(roadLayer);
        MeshObject(Log::Cat("guard-rails-", i), piece->transform(), chunk.guardRails, guard);
        MeshObject(Log::Cat("ground-", i), piece->transform(), chunk.ground, ground);
        if (chunk.shore) MeshObject(Log::Cat("shore-", i), piece->transform(), chunk.shore, shore);
    }
    // Behind the start: drawn only. Nothing there is solid or on the navigation mesh, so it is no road.
    GameObject* approach = GameObject::Create("Approach");
    for (std::size_t i = 0; i < g.approach.size(); ++i) {
        const RoadChunk& chunk = g.approach[i];
        GameObject* piece =
            MeshObject(Log::Cat("approach-road-", i), approach->transform(), chunk.road, road);
        MeshObject(Log::Cat("approach-verges-", i), piece->transform(), chunk.verges, verge);
        MeshObject(Log::Cat("approach-guard-rails-", i), piece->transform(), chunk.guardRails, guard);
        MeshObject(Log::Cat("approach-ground-", i), piece->transform(), chunk.ground, ground);
        if (chunk.shore) MeshObject(Log::Cat("approach-shore-", i), piece->transform(), chunk.shore, shore);
    }
}

void BuildGates(const LevelDefinition& def, const LevelGeometry& g, const WorldPalette& palette) {
    const float outer = g.roadHalfWidth + g.vergeWidth;
    // The box is placed by its centre, so half the gate height makes it stand on the road, from 0
    // to 10 m. It reaches 1 m past the verge on each side.
    const Vector3 triggerCenter(0.0f, LevelScene::GATE_HEIGHT * 0.5f, 0.0f);
    const Vector3 triggerSize(2.0f * outer + 2.0f, LevelScene::GATE_HEIGHT, 2.0f);
    const LayerMask player = LevelPhysicsGlue::PlayerMask();
    const int triggerLayer = LevelPhysicsGlue::TriggerLayer();
    // Built once before the loop, since the size depends only on the road; all the checkpoints
    // share these meshes.
    const GateMeshes meshes = MakeGateMeshes(outer);
    auto gate = MakeMaterial("checkpoint", palette.checkpoint);

    for (std::size_t i = 0; i < g.checkpoints.size(); ++i) {
        const RoadPlacement& at = g.checkpoints[i];
        GameObject* object = GameObject::Create(Log::Cat("checkpoint-", i));
        object->SetLayer(triggerLayer);
        object->transform()->SetPositionAndRotation(at.position, at.rotation);
        LevelPhysicsGlue::AddTriggerBox(*object, triggerCenter, triggerSize);
        MeshObject("Asfalto", object->transform(), meshes.asphalt, gate);
        MeshObject("Barandas", object->transform(), meshes.railings, gate);
        MeshObject("Columnas", object->transform(), meshes.columns, gate);
        // Added after its meshes: the checkpoint collects the renderers below it when it wakes.
        auto* check = object->AddComponent<CheckTime>();
        check->layerPlayer = player;
        // Geometry and definition are matched by position, so the definition needs at least as
        // many checkpoints as the geometry, in the same order.
        check->timeBonus = def.checkpoints[i].timeBonus;
        check->index = static_cast<int>(i);
        check->colorTing = palette.checkpointPassed;
        check->specColor = palette.checkpointSpecular;
        check->shininessVar = palette.checkpointShininess;
    }

    GameObject* finish = GameObject::Create(LevelScene::FINISH_NAME);
    finish->SetLayer(triggerLayer);
    finish->transform()->SetPositionAndRotation(g.finish.position, g.finish.rotation);
    // The finish has the same trigger volume and layer as a checkpoint but no CheckTime, so its
    // name is what tells it apart.
    LevelPhysicsGlue::AddTriggerBox(*finish, triggerCenter, triggerSize);
    RoadMeshBuilder banner("finish-gate");
    for (float side : {-1.0f, 1.0f})
        banner.Prism({side * (outer + 0.7f), 0.0f, 0.0f}, 0.5f, LevelScene::GATE_HEIGHT + 1.0f, 8);
    // Runs from 9.5 m to 11 m, flush with the taller finish columns. With outer = 5 it is 12.4
    // wide, ending at 6.2 where the columns of radius 0.5 end.
    banner.Box({0.0f, LevelScene::GATE_HEIGHT - 0.5f, 0.0f}, {2.0f * outer + 2.4f, 1.5f, 0.4f});
    MeshObject("finish-gate", finish->transform(), banner.Finish(), MakeMaterial("finish", Color::white));

    GameObject* start = GameObject::Create(LevelScene::START_NAME);
    start->transform()->SetPositionAndRotation(g.start.position, g.start.rotation);
    RoadMeshBuilder line("start-line");
    // Lies 1 cm above the start's origin and covers z from 1.7 to 2.3, so the line is ahead of the
    // start point. It spans the road without the verges.
    line.Box({0.0f, 0.01f, 2.0f}, {2.0f * g.roadHalfWidth, 0.02f, 0.6f});
    MeshObject("start-line", start->transform(), line.Finish(), MakeMaterial("start-line", Color::white));
}

// One object tree per prop, laid out as the model's parts; every copy of a model shares its meshes.
void BuildScenery(const LevelGeometry& g) {
    if (g.scenery.empty()) return;
    // Colour lives in the models' vertices: one plain material for the lit parts, one for the lights.
    auto lit = MakeMaterial("scenery", Color::white);
    auto glow = std::make_shared<Material>("scenery-glow", "Unlit");
    glow->SetMainColor(Color::white);
    auto light = std::make_shared<Material>("scenery-light", "Additive");
    light->SetMainColor(Color::white);
    GameObject* root = GameObject::Create("Scenery");
    std::vector<GameObject*> made;
    for (const SceneryPlacement& item : g.scenery) {
        const Model& model = g.props[static_cast<std::size_t>(item.prop)];
        GameObject* object = GameObject::Create(model.name(), root->transform());
        Transform* t = object->transform();
        t->SetPositionAndRotation(item.position, Quaternion::Euler(0.0f, item.yawDegrees, 0.0f));
        t->SetLocalScale(item.scale);
        made.clear();
        for (const ModelPart& part : model.parts()) {
            const bool validParent = part.parent >= 0 && static_cast<std::size_t>(part.parent) < made.size();
            GameObject* go = GameObject::Create(
                part.name, validParent ? made[static_cast<std::size_t>(part.parent)]->transform() : t);
            go->transform()->SetLocalPosition(part.position);
            go->transform()->SetLocalRotation(part.rotation);
            if (part.mesh) {
                go->AddComponent<MeshFilter>()->mesh = part.mesh;
                go->AddComponent<MeshRenderer>()->SetSharedMaterial(part.blend == PartBlend::Additive ? light
                                                                    : part.emissive                   ? glow
                                                                                                      : lit);
            }
            made.push_back(go);
        }
    }
    // Scenery never moves: merged per material in cells of the ground, a street of lit towers and lamps is
    // a few draw calls a cell instead of two or three a model, and a cell is still culled as a whole.
    StaticBatcher::Combine(root, SCENERY_CELL);
}

// At night every street lamp lights a pool on the road's surface beneath it (the surface banks with the road,
// so the pool is laid on the plane of the rails there).
void BuildLampPools(const LevelGeometry& g) {
    if (!g.look.night || g.chunks.empty() || g.rails.size() < 3 || g.rails[1].points.size() < 2) return;
    auto light = std::make_shared<Material>("lamp-pool", "Additive");
    light->SetMainColor(Color::white);
    const auto pool = ModelParts::RoundPool("lamp-pool", 7.0f, Color(1.0f, 0.8f, 0.5f, 0.65f));
    const std::vector<Vector3>& centre = g.rails[1].points;
    const std::vector<Vector3>& right = g.rails[2].points;
    const float outer = g.roadHalfWidth + g.vergeWidth;
    // The pools of one road piece are one mesh, so a lit street costs a draw call per piece, not per lamp.
    // The lamps behind the start stand beside the straight the approach runs back along; their pools are
    // one more piece.
    std::vector<std::shared_ptr<Mesh>> pieces(g.chunks.size() + 1);
    for (const SceneryPlacement& item : g.scenery) {
        if (g.props[static_cast<std::size_t>(item.prop)].name() != "LampPost") continue;
        const Vector3 head = item.position + Quaternion::Euler(0.0f, item.yawDegrees, 0.0f) *
                                                 (SceneryModels::LAMP_HEAD * item.scale.x);
        const std::size_t last = centre.size() - 1;
        const auto i = std::min(
            static_cast<std::size_t>(std::max(item.distance, 0.0f) / Road::DISTANCE_BETWEEN_POINT + 0.5f),
            last - 1);
        const Vector3 forward = (centre[i + 1] - centre[i]).normalized();
        const Vector3 across = (right[i] - centre[i]).normalized();
        Vector3 up = Vector3::Cross(forward, across).normalized();
        if (up.y < 0.0f) up = -up;
        const Vector3 offset = head - centre[i];
        const float lateral = Mathf::Clamp(Vector3::Dot(offset, across), -outer, outer);
        const Vector3 at =
            centre[i] + forward * Vector3::Dot(offset, forward) + across * lateral + up * 0.05f;
        const std::size_t piece =
            item.distance < 0.0f
                ? g.chunks.size()
                : std::min(static_cast<std::size_t>(item.distance / LevelGeometry::CHUNK_LENGTH),
                           g.chunks.size() - 1);
        if (!pieces[piece]) pieces[piece] = std::make_shared<Mesh>(Log::Cat("lamp-pools-", piece));
        Mesh& mesh = *pieces[piece];
        const Matrix4x4 place = Matrix4x4::TRS(at, Quaternion::LookRotation(forward, up), Vector3::one);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::size_t v = 0; v < pool->vertices.size(); ++v) {
            mesh.vertices.push_back(place.MultiplyPoint3x4(pool->vertices[v]));
            mesh.normals.push_back(place.MultiplyVector(pool->normals[v]));
            mesh.colors.push_back(pool->colors[v]);
        }
        for (std::uint32_t index : pool->triangles)
            mesh.triangles.push_back(base + index);
    }
    GameObject* root = nullptr;
    for (const std::shared_ptr<Mesh>& mesh : pieces) {
        if (!mesh) continue;
        if (!root) root = GameObject::Create("LampPools");
        MeshObject(mesh->name(), root->transform(), mesh, light);
    }
}

} // namespace

void LevelScene::Build(Scene& scene, const LevelDefinition& definition) {
    Build(scene, definition, LevelGeometry::Build(definition, definition.Look(GraphicsQuality::Current())));
}

void LevelScene::Build(Scene&, const LevelDefinition& def, const LevelGeometry& g) {
    const WorldPalette& palette = WorldPalette::For(def.world);
    GameObject::Create("Game")->AddComponent<Game>();

    Road* road = GameObject::Create("Road")->AddComponent<Road>();
    road->rails = g.rails;
    road->coinsCurve = g.coinsCurve;

    BuildTrack(def, g, palette);
    BuildGates(def, g, palette);
    BuildScenery(g);
    BuildLampPools(g);
    LevelHazards::Build(def, g);
    LevelFeatures::Build(def, g);
}

} // namespace zorbel
