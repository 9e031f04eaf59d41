// The race view as the player will see it: a 2 km road with its ground, about 200 roadside props merged
// into static batches and 20 vehicles in sight ahead of the touring camera, drawn at 1280x720 offscreen.
#include "app/models/Model.h"
#include "app/models/SceneryModels.h"
#include "app/models/TrafficModels.h"
#include "app/view/RoadTourCamera.h"
#include "app/view/ViewRunner.h"
#include "app/view/WorldLook.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace zorbel {
namespace {

// 251 points bound 250 segments, and 250 x 8 m gives the 2 km.
constexpr int ROAD_POINTS = 251; // 2 km at 8 m a point
constexpr int POINTS_PER_CHUNK = 12;
constexpr int PROPS = 200;
constexpr int VEHICLES = 20;
constexpr float LANE = 3.0f;

// A flat strip `halfWidth` each side of the rail points first..last, at height y, wound to face up.
std::shared_ptr<Mesh> Strip(const std::vector<Vector3>& rail, int first, int last, float halfWidth, float y,
                            const Color& color) {
    auto mesh = std::make_shared<Mesh>("Strip");
    for (int i = first; i <= last; ++i) {
        // The direction comes from the neighbours on both sides, so the strip bends smoothly. The
        // clamps make the first point use rail[1] - rail[0] and the last one its predecessor;
        // without them both ends would read outside the rail.
        const Vector3 ahead = rail[std::min<std::size_t>(i + 1, rail.size() - 1)] - rail[std::max(i - 1, 0)];
        // Up x ahead points right and has no vertical part, so each cross-section stays level even
        // where the road climbs. Normalizing removes the uneven length of `ahead`, which spans one
        // segment at the ends of the rail and two elsewhere.
        const Vector3 right = Vector3::Cross(Vector3::up, ahead).normalized();
        mesh->vertices.push_back(rail[i] - right * halfWidth + Vector3::up * y);
        mesh->vertices.push_back(rail[i] + right * halfWidth + Vector3::up * y);
        mesh->colors.insert(mesh->colors.end(), 2, color);
    }
    // One quad joins each pair of neighbouring rows: points 0..12 make 13 rows, 12 quads and 24
    // triangles. A range of a single point makes none.
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(last - first + 1); ++i) {
        // Row i owns vertices 2i (left) and 2i + 1 (right). For i = 3 that is 6 and 7, with 8 and
        // 9 in the next row, giving triangles 6,8,9 and 6,9,7.
        const std::uint32_t l = 2 * i, r = l + 1, nl = l + 2, nr = l + 3;
        mesh->triangles.insert(mesh->triangles.end(), {l, nl, nr, l, nr, r});
    }
    mesh->RecalculateNormals();
    return mesh;
}

// Keeps the traffic a little ahead of the camera, spread over the lanes, as a race would.
class BenchTraffic : public Component {
public:
    // Both pointers and the transforms behind them are borrowed, so the camera rig and the
    // vehicles have to live as long as this component updates.
    BenchTraffic(RoadTourCamera* tour, std::vector<Transform*> vehicles)
        : m_tour(tour), m_vehicles(std::move(vehicles)) {}

    void Update() override {
        for (std::size_t i = 0; i < m_vehicles.size(); ++i) {
            // Vehicle 0 rides about 14 m past the tour's distance and vehicle 19 about 156.5 m.
            // The sine sways each by up to 2 m with its own phase, so the gap between neighbours
            // changes but stays between roughly 5.6 and 9.4 m and they never swap order.
            const float along = m_tour->distance() + 14.0f + static_cast<float>(i) * 7.5f +
                                2.0f * std::sin(Time::time() + static_cast<float>(i));
            Vector3 here, ahead;
            // A failed lookup ends the whole pass: this vehicle and those after it, which lie
            // further along still, keep their last pose.
            if (!m_tour->PointAt(along, here) || !m_tour->PointAt(along + 1.0f, ahead)) return;
            const Vector3 heading = (ahead - here).normalized();
            const Vector3 right = Vector3::Cross(Vector3::up, heading);
            // i % 3 gives lanes -3, 0 and 3 m. The inner cast to int comes before the subtraction
            // because `i` is unsigned, and 0 - 1 would wrap to a huge number.
            const float lane = static_cast<float>(static_cast<int>(i % 3) - 1) * LANE;
            m_vehicles[i]->SetPositionAndRotation(here + right * lane, Quaternion::LookRotation(heading));
        }
    }

private:
    RoadTourCamera* m_tour;
    std::vector<Transform*> m_vehicles;
};

// Every renderer under `root` draws with one of two shared materials: the generated models keep their
// colour in the vertices, so sharing costs nothing and lets the batcher merge across props.
void ShareMaterials(GameObject* root, const std::shared_ptr<Material>& lit,
                    const std::shared_ptr<Material>& glow) {
    // A renderer without a material takes `lit`, and the null test has to come before the shader
    // is read.
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true))
        r->SetSharedMaterial(r->sharedMaterial() && r->sharedMaterial()->shader() == "Unlit" ? glow : lit);
}

struct RaceView {
    Engine engine;
    double propTriangles = 0.0;    // in the whole road's scenery
    double vehicleTriangles = 0.0; // in the traffic, all of it in sight

    // Builds in order of need: the rails first, since strips and props are placed along them, then
    // the scenery and its merge, then the camera rig, whose tour component the traffic follows.
    RaceView() {
        Log::SetConsoleLevel(LogLevel::Error);
        // A fixed seed makes whatever draws from this generator repeat the same sequence on every
        // run, which keeps results comparable.
        Random::InitState(7);
        Engine::BuildScope build;
        Road* road = GameObject::Create("Road")->AddComponent<Road>();
        road->rails = RoadBuilder::MakeCurvedRails(Vector3::zero, 0.0f, 0.6f, LANE, ROAD_POINTS);
        // Refers to the points held by the road, not to a copy, so `road->rails` must not be
        // replaced while the loops below still use it.
        const std::vector<Vector3>& rail = (*road->rails)[Road::CENTER_RAIL_INDEX].points;

        GameObject* statics = GameObject::Create("Scenery");
        auto roadMaterial = std::make_shared<Material>("Road");
        auto groundMaterial = std::make_shared<Material>("Ground");
        // `last` is inclusive and the next chunk starts on it, so neighbours share a row and no
        // gap opens. The 250 segments make 21 chunks, the final one being 240..250 with 10
        // segments; the loop test rules out a chunk of one point.
        for (int first = 0; first + 1 < ROAD_POINTS; first += POINTS_PER_CHUNK) {
            const int last = std::min(first + POINTS_PER_CHUNK, ROAD_POINTS - 1);
            GameObject* chunk = GameObject::Create("Road Chunk", statics->transform());
            chunk->AddComponent<MeshFilter>()->mesh =
                Strip(rail, first, last, 6.0f, 0.0f, Color::FromBytes(70, 72, 80));
            chunk->AddComponent<MeshRenderer>()->SetSharedMaterial(roadMaterial);
            GameObject* ground = GameObject::Create("Ground Chunk", statics->transform());
            // The ground also runs beneath the road, and the 5 cm drop keeps the two surfaces from
            // lying in the same plane and flickering.
            ground->AddComponent<MeshFilter>()->mesh =
                Strip(rail, first, last, 150.0f, -0.05f, Color::FromBytes(226, 190, 130));
            ground->AddComponent<MeshRenderer>()->SetSharedMaterial(groundMaterial);
        }

        auto lit = std::make_shared<Material>("Scenery Lit", "Lit");
        auto glow = std::make_shared<Material>("Scenery Glow", "Unlit");
        const std::vector<PropKind> kinds = SceneryModels::PropsOf(World::Desert);
        std::vector<GameObject*> templates;
        std::vector<int> templateTriangles;
        for (std::uint32_t seed = 0; seed < 12; ++seed) {
            const Model model = SceneryModels::Prop(kinds[seed % kinds.size()], seed);
            templates.push_back(model.CreateTemplate());
            templateTriangles.push_back(model.triangleCount());
        }
        for (int i = 0; i < PROPS; ++i) {
            // Spreads the props evenly from point 2 to point 247, so at - 1 and at + 1 are always
            // valid. Multiplying before dividing matters: i = 199 gives 2 + 49153 / 200 = 247,
            // whereas 247 / 200 alone would truncate to 1.
            const int at = 2 + i * (ROAD_POINTS - 4) / PROPS;
            const Vector3 ahead = rail[at + 1] - rail[at - 1];
            const Vector3 right = Vector3::Cross(Vector3::up, ahead).normalized();
            // Even props stand on the right and odd ones on the left, 10 to 26 m out; i = 3 gives
            // -22. The nearest is still 4 m beyond the 6 m half-width of the road.
            const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (10.0f + static_cast<float>(i % 5) * 4.0f);
            GameObject* prop = GameObject::Instantiate(
                *templates[i % templates.size()], rail[at] + right * side,
                Quaternion::Euler(0, static_cast<float>(i * 37), 0), statics->transform());
            ShareMaterials(prop, lit, glow);
            propTriangles += templateTriangles[i % templates.size()];
        }
        // Runs once everything under `statics` is placed and shares its materials. The traffic is
        // created outside `statics` because it has to keep moving.
        StaticBatcher::Combine(statics, 100.0f);

        GameObject* rig = GameObject::Create("Camera");
        rig->SetTag("MainCamera");
        Camera* camera = rig->AddComponent<Camera>();
        camera->SetFarClipPlane(400.0f);
        RoadTourCamera* tour = rig->AddComponent<RoadTourCamera>();
        WorldLook::For("Desert").Apply(camera);

        std::vector<Transform*> vehicles;
        for (int i = 0; i < VEHICLES; ++i) {
            const Model model =
                TrafficModels::Vehicle(static_cast<TrafficKind>(i % TrafficModels::KIND_COUNT), i);
            vehicleTriangles += model.triangleCount();
            GameObject* original = model.CreateTemplate();
            vehicles.push_back(GameObject::Instantiate(*original)->transform());
        }
        GameObject::Create("Traffic")->AddComponent<BenchTraffic>(tour, std::move(vehicles));
    }
};

// One frame of the race view at a time, timed with the drawing finished; reports what --bench-render
// prints.
void RaceViewFrame(benchmark::State& state) {
    RaceView view;
    auto offscreen = OffscreenRenderer::Create(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    if (!offscreen) {
        state.SkipWithError("no OpenGL context here");
        return;
    }
    RenderSystem& render = view.engine.GetSystem<RenderSystem>();
    offscreen->Attach(render);
    std::vector<double> milliseconds;
    double drawCalls = 0.0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        view.engine.Frame(TimeState::FIXED_DELTA_TIME);
        // OpenGL may queue commands and return early, so without this wait the clock would stop
        // before the frame is drawn.
        offscreen->backend()->Finish();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        drawCalls += render.drawCalls();
    }
    const auto frames = static_cast<double>(milliseconds.size());
    // The library divides this total by the elapsed time, which is wall time because of
    // UseRealTime below.
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = ViewRunner::Percentile(milliseconds, 0.99);
    state.counters["draw_calls"] = frames > 0 ? drawCalls / frames : 0.0;
    // Taken from the last frame only, unlike draw_calls, which is averaged over the run.
    state.counters["visible"] = static_cast<double>(render.visibleCount());
    state.counters["prop_tris"] = view.propTriangles;
    state.counters["vehicle_tris"] = view.vehicleTriangles;
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
    // `offscreen` is declared after `view` and so is destroyed first; the render system has to let
    // go of its backend before that.
    render.SetBackend(nullptr);
    Screen::Reset();
}
BENCHMARK(RaceViewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same scene through the game's own --bench-render path: prints its fps=... line once.
void RaceViewBenchRender(benchmark::State& state) {
    RaceView view;
    ViewOptions options;
    options.frames = 600;
    for (auto _ : state)
        if (ViewRunner::RunBenchRender(view.engine, options) != 0)
            state.SkipWithError("no OpenGL context here");
    Screen::Reset();
}
// The single iteration spans the whole run of 600 frames, so the time reported is for the run and
// not for one frame.
BENCHMARK(RaceViewBenchRender)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zorbel
