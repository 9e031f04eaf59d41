/*
 * Counts one draw call per mesh item, particle batch and overlay run, replacing the previous
 * frame's count each time.
 */
#include "engine/render/NullRenderBackend.h"

namespace zorbel {

void NullRenderBackend::Draw(const RenderFrame& frame) {
    int calls = 0;
    for (const RenderFrame::View& view : frame.views)
        calls += static_cast<int>(view.items.size() + view.particles.size());
    if (frame.overlay) calls += static_cast<int>(frame.overlay->runs().size());
    m_drawCalls = calls;
    ++m_frames;
}

} // namespace zorbel
