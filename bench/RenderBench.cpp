/*
 * Times whole engine frames over one scripted scene, once with the picture drawn offscreen through
 * OpenGL and once with a backend that draws nothing. Each benchmark builds its own RenderScene,
 * gives the render system a backend, then passes Step a rising frame number, so the motion depends
 * on the frame count and not on the clock. Report reads its figures from the render system after
 * the loop, while the backend is still attached.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/gl/GlRenderBackend.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace zorbel {
namespace {

constexpr int STATIC_MESHES = 200;
constexpr int VEHICLES = 20;

// A box of the given size with every face cut into n x n quads, so the triangle count is 12 n^2.
std::shared_ptr<Mesh> Box(const Vector3& size, int n, const Color& color) {
    auto mesh = std::make_shared<Mesh>("Box");
    const Vector3 half = size * 0.5f;
    // Each row holds u, v and the outward direction, ordered so that v x u points outward. The
    // index order used below therefore winds the same way on all six faces; swapping u and v in a
    // row would turn that face inside out.
    const Vector3 axes[6][3] = {
        {Vector3::right, Vector3::up, Vector3::back},    {Vector3::left, Vector3::up, Vector3::forward},
        {Vector3::forward, Vector3::up, Vector3::right}, {Vector3::back, Vector3::up, Vector3::left},
        {Vector3::right, Vector3::forward, Vector3::up}, {Vector3::right, Vector3::back, Vector3::down}};
    for (const auto& face : axes) {
        const Vector3 u = face[0], v = face[1], out = face[2];
        // Faces share no vertices, so indices start from what is already stored: with n = 4 a face
        // adds 25 vertices, and the second face starts at 25.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                // Maps 0..n onto -1..1, so with n = 4, i = 1 gives -0.5. n must be at least 1, or
                // this divides by zero.
                const float a = static_cast<float>(i) / static_cast<float>(n) * 2.0f - 1.0f;
                const float b = static_cast<float>(j) / static_cast<float>(n) * 2.0f - 1.0f;
                mesh->vertices.push_back(Vector3::Scale(out + u * a + v * b, half));
                mesh->colors.push_back(color);
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // A row holds n + 1 vertices, not n. With n = 4, the quad at i = 1, j = 2 has p =
                // base + 11, right = base + 12, up = base + 16 and diag = base + 17.
                const std::uint32_t p = base + static_cast<std::uint32_t>(j * (n + 1) + i);
                const std::uint32_t right = p + 1, up = p + static_cast<std::uint32_t>(n + 1), diag = up + 1;
                mesh->triangles.insert(mesh->triangles.end(), {p, up, diag, p, diag, right});
            }
    }
    mesh->RecalculateNormals();
    return mesh;
}

// Scenery along a road ahead of the camera (merged into static batches) and a pack of vehicles that move
// every frame.
struct RenderScene {
    Engine engine;
    // Non-owning pointers, in creation order; Step derives lane and distance from the index.
    std::vector<Transform*> vehicles;

    RenderScene() {
        Log::SetConsoleLevel(LogLevel::Error);
        // Stays alive until the constructor returns, so it spans the creation of the whole scene.
        Engine::BuildScope build;
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 4, -8});
        cameraObject->transform()->SetRotation(Quaternion::Euler(12, 0, 0));
        cameraObject->AddComponent<Camera>()->SetFieldOfView(70);
        GameObject::Create("Sun")->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
        GameObject::Find("Sun")->AddComponent<Light>();

        GameObject* scenery = GameObject::Create("Scenery");
        const std::shared_ptr<Material> materials[3] = {std::make_shared<Material>("Asfalto"),
                                                        std::make_shared<Material>("Barandas"),
                                                        std::make_shared<Material>("Columnas")};
        const auto prop = Box({2, 3, 2}, 4, Color::gray);
        for (int i = 0; i < STATIC_MESHES; ++i) {
            GameObject* go = GameObject::Create("Prop", scenery->transform());
            const float side = i % 2 == 0 ? -7.0f : 7.0f;
            // Props stand in facing pairs 4 units apart: 0 and 1 at z = 0, 198 and 199 at z = 396.
            // Half their height of 3 puts their base at y = 0.
            go->transform()->SetPosition({side, 1.5f, static_cast<float>(i / 2) * 4.0f});
            go->AddComponent<MeshFilter>()->mesh = prop;
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 3]);
        }
        // Comes after the props are placed and before the vehicles exist. The vehicles are not
        // children of the scenery, so they stay free to move.
        StaticBatcher::Combine(scenery, 100.0f);

        const auto body = Box({2, 1.5f, 4.5f}, 9, Color::red);
        const auto paint = std::make_shared<Material>("Vehicle");
        for (int i = 0; i < VEHICLES; ++i) {
            GameObject* go = GameObject::Create("Vehicle");
            go->AddComponent<MeshFilter>()->mesh = body;
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
            vehicles.push_back(go->transform());
        }
    }

    void Step(int frame) {
        for (std::size_t i = 0; i < vehicles.size(); ++i) {
            const float lane = static_cast<float>(i % 4) * 3.0f - 4.5f;
            // Twenty vehicles 9 units apart fill the 180-unit loop exactly, so the spacing
            // survives the wrap. Vehicle 19 starts at 171 and returns to 0 at frame 18, when
            // vehicle 0 has reached 9.
            const float z =
                std::fmod(static_cast<float>(i) * 9.0f + static_cast<float>(frame) * 0.5f, 180.0f);
            vehicles[i]->SetPosition({lane, 0.75f, z});
        }
        engine.Frame(1.0f / 60.0f);
    }
};

void Report(benchmark::State& state, RenderSystem& render, int frames) {
    // A rate counter is divided by the measured time: wall time under UseRealTime, otherwise CPU
    // time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = static_cast<double>(render.drawCalls());
    state.counters["visible"] = static_cast<double>(render.visibleCount());
    // May be 0 where the core count cannot be determined.
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

// The ways of drawing the picture: straight (0), multisampled 4x (1), FXAA (2), the light smoothing as on
// high (3), the light smoothing on 85 % of the picture as on medium (4), 70 % without smoothing as on low
// (5).
RenderQuality QualityCase(std::int64_t which) {
    // Cases set only what differs from the default quality, so 0 and unknown numbers both give the
    // defaults. The numbering must match QualityName and the benchmark's range.
    RenderQuality q;
    switch (which) {
    case 1:
        q.edgeSmoothing = RenderQuality::EdgeSmoothing::Msaa;
        q.msaaSamples = 4;
        break;
    case 2:
        q.edgeSmoothing = RenderQuality::EdgeSmoothing::Fxaa;
        break;
    case 3:
        q.edgeSmoothing = RenderQuality::EdgeSmoothing::Light;
        break;
    case 4:
        q.edgeSmoothing = RenderQuality::EdgeSmoothing::Light;
        q.renderScale = 0.85f;
        break;
    case 5:
        q.renderScale = 0.7f;
        break;
    default:
        break;
    }
    return q;
}

const char* QualityName(std::int64_t which) {
    static const char* const NAMES[] = {"straight", "msaa4", "fxaa", "light", "light@0.85", "scaled@0.7"};
    // Out-of-range numbers fall back to the first name, in line with QualityCase.
    return NAMES[which >= 0 && which < 6 ? which : 0];
}

// A full frame at 1280x720 drawn by llvmpipe (or the GPU) offscreen, waiting for the pixels to be done.
void RenderFrameOffscreen(benchmark::State& state) {
    RenderScene scene;
    scene.engine.GetSystem<RenderSystem>().quality() = QualityCase(state.range(0));
    state.SetLabel(QualityName(state.range(0)));
    auto offscreen = OffscreenRenderer::Create(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    // Nothing is attached yet, so leaving here needs no cleanup.
    if (!offscreen) {
        state.SkipWithError("no OpenGL context here");
        return;
    }
    RenderSystem& render = scene.engine.GetSystem<RenderSystem>();
    offscreen->Attach(render);
    int frames = 0;
    for (auto _ : state) {
        scene.Step(frames++);
        // OpenGL may queue its work, so without this wait the loop could time little more than
        // submitting the commands.
        offscreen->backend()->Finish();
    }
    Report(state, render, frames);
    // The offscreen renderer is declared after the scene and so destroyed before it; the render
    // system lets go of the backend first.
    render.SetBackend(nullptr);
    Screen::Reset();
}
// DenseRange includes both ends, giving six runs. Wall time is used because CPU time of this
// thread would miss drawing done on other threads or the GPU.
BENCHMARK(RenderFrameOffscreen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame headless: culling, visibility and gathering the frame, no drawing.
void RenderFrameHeadless(benchmark::State& state) {
    RenderScene scene;
    RenderSystem& render = scene.engine.GetSystem<RenderSystem>();
    render.SetBackend(std::make_shared<NullRenderBackend>());
    int frames = 0;
    for (auto _ : state)
        scene.Step(frames++);
    Report(state, render, frames);
}
BENCHMARK(RenderFrameHeadless)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
