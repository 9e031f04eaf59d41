#pragma once

namespace zorbel {

/// Owns an OpenGL context (the SDL window does): the GL backend makes it current before it touches GL and
/// keeps it alive for as long as it holds GL objects.
class GlContext {
public:
    virtual ~GlContext() = default;
    /// Makes the context current on this thread; false when that fails.
    virtual bool MakeCurrent() = 0;
    /// The size of the default framebuffer in pixels.
    virtual void DrawableSize(int& width, int& height) const = 0;
};

} // namespace zorbel
