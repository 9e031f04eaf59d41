#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

class GlRenderBackend;
class RenderSystem;
class SdlWindow;

/// Draws the game into an offscreen image of a fixed size, with no display: what `--screenshot FILE --size
/// WxH` and `--bench-render` run on. The app makes one, attaches it to the engine's RenderSystem, runs its
/// frames as usual and then reads or saves the last frame:
///
///     auto offscreen = OffscreenRenderer::Create(1280, 720);          // null (logged): stay headless
///     if (offscreen) offscreen->Attach(engine.GetSystem<RenderSystem>());
///     engine.RunFrames(n);
///     if (offscreen) offscreen->SavePng(file);
class OffscreenRenderer {
public:
    /// A hidden window with its own GL context and a width x height target; null (logged) when no context
    /// can be made.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The backend; the render system that draws with it keeps it (and its context) alive.
    const std::shared_ptr<GlRenderBackend>& backend() const { return m_backend; }

    /// Makes this the render system's drawing backend and the screen this target's size.
    void Attach(RenderSystem& system) const;
    /// The last frame, RGBA rows bottom first.
    bool ReadPixels(std::vector<std::uint8_t>& rgba) const;
    /// Saves the last frame as a PNG; false (logged) on failure.
    bool SavePng(const std::string& path) const;

private:
    OffscreenRenderer() = default;

    std::shared_ptr<SdlWindow> m_window;
    std::shared_ptr<GlRenderBackend> m_backend;
    int m_width = 0;
    int m_height = 0;
};

} // namespace zorbel
