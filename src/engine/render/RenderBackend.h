#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace zorbel {

/// What turns a gathered frame into pixels. The RenderSystem decides what is seen; a backend only draws it,
/// so a headless run and a windowed one agree on everything but the pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws one frame.
    virtual void Draw(const RenderFrame& frame) = 0;
    /// The last frame's pixels as RGBA rows, bottom row first; false when there are none to read.
    virtual bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
        (void)width, (void)height, (void)rgba;
        return false;
    }
    /// Draw calls the last frame took (or would have taken).
    virtual int drawCalls() const = 0;
};

} // namespace zorbel
