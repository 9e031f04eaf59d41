#pragma once

#include "engine/render/RenderBackend.h"

namespace zorbel {

/// The headless backend: no GL at all; it only counts the draw calls a real backend would make, so tests
/// and benchmarks can check batching without a context.
class NullRenderBackend : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;
    int drawCalls() const override { return m_drawCalls; }
    /// Frames drawn so far.
    int frames() const { return m_frames; }

private:
    int m_drawCalls = 0;
    int m_frames = 0;
};

} // namespace zorbel
