#pragma once

#include "engine/render/RenderFrame.h"

namespace zorbel {

/// Turns the particle renderers that culling let into each view into camera-facing quads, one batch per
/// material, and takes their box-only stand-ins out of the view's mesh items. Called by the RenderSystem
/// once the frame's views are set up, before the backend draws.
class ParticleBatcher {
public:
    /// Fills every view's particle batches of `frame` (steps the particles first if this frame has not yet).
    static void Gather(RenderFrame& frame);
};

} // namespace zorbel
