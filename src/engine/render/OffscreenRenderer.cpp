/*
 * Pairs a hidden window with a GL backend of fixed size and reads its frames back. Create hands
 * out an object only when both exist, so the other methods use the backend without a null check.
 * Attach has to come before the frames are run, as it sets the screen size and gives the render
 * system this backend; SavePng then fetches the pixels through ReadPixels.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace zorbel {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error(Log::Cat("Offscreen size ", width, "x", height, " is not a size"));
        return nullptr;
    }
    SdlWindow::Options options;
    options.title = "Zorbel (offscreen)";
    options.width = width;
    options.height = height;
    options.resizable = false;
    options.hidden = true;
    std::shared_ptr<SdlWindow> window = SdlWindow::Create(options);
    if (!window) return nullptr;
    std::shared_ptr<GlRenderBackend> backend = GlRenderBackend::Create(window, width, height);
    if (!backend) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<OffscreenRenderer> made(new OffscreenRenderer());
    made->m_window = std::move(window);
    made->m_backend = std::move(backend);
    made->m_width = width;
    made->m_height = height;
    return made;
}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Attach(RenderSystem& system) const {
    Screen::SetResolution(m_width, m_height);
    system.SetBackend(m_backend);
}

bool OffscreenRenderer::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    int w = 0, h = 0;
    // A frame of another size counts as a failure, because SavePng describes the pixels by m_width
    // and m_height.
    return m_backend->ReadPixels(w, h, rgba) && w == m_width && h == m_height;
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(rgba)) {
        Log::Error(Log::Cat("Screenshot \"", path, "\" not written: the frame could not be read back"));
        return false;
    }
    return Screenshot::SavePng(path, m_width, m_height, rgba);
}

} // namespace zorbel
