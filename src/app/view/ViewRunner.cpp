/*
 * Runs a loaded scene's frames in a window, for one offscreen picture, or for a timed benchmark.
 * The three modes share a pattern: make a render backend, hand it to the engine's RenderSystem,
 * fit the graphics quality to it, run the frames, then set the backend to null before the local
 * window or offscreen renderer is released. The windowed loop paces itself and passes real elapsed
 * time to the engine, while the benchmark steps by a fixed time as fast as it can draw.
 */
#include "app/view/ViewRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "app/view/GraphicsQuality.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/FrameLimiter.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/QuitSignals.h"

namespace zorbel {

namespace {

// Narrows a 64-bit count without wrapping: -5 becomes 0 and 3000000000 becomes 2147483647. Callers
// still raise 0 to 1.
int FrameCount(std::int64_t frames) {
    return static_cast<int>(std::clamp<std::int64_t>(frames, 0, std::numeric_limits<int>::max()));
}

// A free name in `dir` for a screenshot taken now: never one that would overwrite an earlier picture.
std::filesystem::path FreeScreenshotPath(const std::filesystem::path& dir) {
    const std::string name = ViewRunner::ScreenshotName(std::time(nullptr));
    std::filesystem::path path = dir / name;
    const std::string stem = path.stem().string();
    std::error_code ec;
    // The name only resolves to a second, so another picture within that second gets "-2", the
    // next "-3". With the error code given, exists reports a failed check as false, which ends the
    // loop instead of throwing.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = dir / (stem + "-" + std::to_string(n) + ".png");
    return path;
}

void SaveWindowShot(GlRenderBackend& gl, const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (!gl.ReadPixels(width, height, rgba)) {
        Log::Error("Screenshot failed: the frame could not be read back");
        return;
    }
    const std::filesystem::path path = FreeScreenshotPath(dataDir);
    Screenshot::SavePng(path.string(), width, height, rgba); // logs where it went, or why not
}

} // namespace

std::string ViewRunner::ScreenshotName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("screenshot-") + stamp + ".png";
}

// Takes the samples by value, so sorting leaves the caller's order alone.
double ViewRunner::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // Nearest rank counts from 1: 0.99 of 60 samples is 59.4, rounded up to rank 60, index 59. A
    // fraction of 0 gives rank 0, raised to 1 below so the unsigned index can't wrap.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(samples.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return samples[std::min(index, samples.size() - 1)];
}

int ViewRunner::RunWindowed(Engine& engine, const ViewOptions& options) {
    SdlWindow::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.resizable = true;
    std::shared_ptr<SdlWindow> window = SdlWindow::Create(windowOptions);
    // No window means no backend either, so the one check below covers both failures.
    std::shared_ptr<GlRenderBackend> gl = window ? GlRenderBackend::Create(window) : nullptr;
    if (!gl) {
        return NO_DISPLAY;
    }
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    render.SetBackend(gl);
    GraphicsQuality::Apply(GraphicsQuality::Current(), gl->isSoftware());
    window->SetVSync(options.vsync);

    window->AttachInput(Input::state()); // the input system is made before the first frame, never inside one
    window->onFocusChanged = [&engine, &options](bool focused) {
        engine.SendApplicationFocus(focused);
        if (options.onFocusChanged) options.onFocusChanged(focused);
    };

    FrameLimiter limiter(FRAME_RATE_CAP);
    // Comes after SetVSync, so a receiver that sets vsync itself has the last word.
    if (options.onWindow) options.onWindow(window.get(), &limiter);
    limiter.Wait();
    // A frame count of 0 or less means no limit here, while the offscreen modes raise it to one
    // frame.
    for (std::int64_t frame = 0; !window->ShouldClose() && !Application::isQuitting() &&
                                 !QuitSignals::Received() && (options.frames <= 0 || frame < options.frames);
         ++frame) {
        // A two-second stall reaches the game as 0.1 s, and a zero or negative time is replaced by
        // 1/60 s, so the step stays above zero.
        float dt = std::min(static_cast<float>(limiter.Wait()), MAX_FRAME_SECONDS);
        if (dt <= 0.0f) dt = static_cast<float>(1.0 / FRAME_RATE_CAP);
        Input::BeginFrame(dt);
        window->PollEvents();
        if (Input::GetKeyDown(KeyCode::F11)) window->SetFullscreen(!window->fullscreen());
        // F12 is noted before the frame runs but acted on after it, so the picture shows the frame
        // just drawn.
        const bool capture = Input::GetKeyDown(KeyCode::F12);
        engine.Frame(dt);
        if (capture) SaveWindowShot(*gl, options.dataDir); // before Present, while the frame is still there
        window->Present();
    }
    // The limiter lives on this function's stack and the window is held by a local pointer, so
    // receivers must drop both before the return.
    if (options.onWindow) options.onWindow(nullptr, nullptr);
    render.SetBackend(nullptr);
    return 0;
}

int ViewRunner::RunScreenshot(Engine& engine, const ViewOptions& options) {
    if (options.screenshot.empty()) {
        std::fprintf(stderr, "zorbel: no file to save the screenshot to\n");
        return 1;
    }
    std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(options.width, options.height);
    if (!offscreen) {
        std::fprintf(stderr, "zorbel: can't take a screenshot: no OpenGL context to draw offscreen with\n");
        return 1;
    }
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    offscreen->Attach(render);
    GraphicsQuality::Apply(GraphicsQuality::Current(), offscreen->backend()->isSoftware());
    engine.RunFrames(std::max(FrameCount(options.frames), 1));
    // Saved while the backend is still attached; the result is kept so that the detach happens on
    // failure too.
    const bool saved = offscreen->SavePng(options.screenshot.string());
    render.SetBackend(nullptr);
    if (!saved) {
        std::fprintf(stderr, "zorbel: can't write the screenshot to %s\n",
                     options.screenshot.string().c_str());
        return 1;
    }
    return 0;
}

int ViewRunner::RunBenchRender(Engine& engine, const ViewOptions& options) {
    std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(options.width, options.height);
    if (!offscreen) {
        std::fprintf(stderr, "zorbel: can't benchmark rendering: no OpenGL context to draw offscreen with\n");
        return 1;
    }
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    offscreen->Attach(render);
    GraphicsQuality::Apply(GraphicsQuality::Current(), offscreen->backend()->isSoftware());
    const int frames = std::max(FrameCount(options.frames), 1);
    std::vector<double> milliseconds;
    // Room is made up front, so growing the list doesn't add to the total time that fps comes
    // from.
    milliseconds.reserve(static_cast<std::size_t>(frames));
    double drawCalls = 0.0;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point before = Clock::now();
        // A fixed step makes the simulated time depend on the frame count alone, not on how fast
        // the machine draws.
        engine.Frame(TimeState::FIXED_DELTA_TIME);
        offscreen->backend()->Finish(); // count the drawing, not just handing it to the driver
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        drawCalls += render.drawCalls();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    render.SetBackend(nullptr);
    // 300 frames in 2 s print fps=150.0. The frame count is at least 1, so the draw call average
    // can't divide by zero.
    std::printf("fps=%.1f p99_ms=%.2f draw_calls=%.1f\n", seconds > 0.0 ? frames / seconds : 0.0,
                Percentile(milliseconds, 0.99), drawCalls / frames);
    std::fflush(stdout);
    return 0;
}

} // namespace zorbel
