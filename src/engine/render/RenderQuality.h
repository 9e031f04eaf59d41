#pragma once

namespace zorbel {

/// How much the drawing backend spends on a frame, for the machine it runs on: the size of the picture the
/// scene is drawn at, how edges are smoothed, how sharp textures stay at a slant. The 2D overlay is always
/// drawn at the screen's full size. Belongs to the current engine's RenderSystem.
struct RenderQuality {
    /// Light: a three-read blend across high-contrast pixels, the cheapest smoothing that shows (on a
    /// software rasteriser it costs about as much as a copy of the picture); FXAA: smoother, about twice
    /// that; Msaa: multisampling, the sharpest and dearest.
    enum class EdgeSmoothing { None, Light, Fxaa, Msaa };

    /// The scene's picture is this fraction of the screen on each side (0.25 .. 1), scaled up to fill it.
    float renderScale = 1.0f;
    EdgeSmoothing edgeSmoothing = EdgeSmoothing::None;
    /// Samples a pixel with EdgeSmoothing::Msaa (the GL's limit caps it).
    int msaaSamples = 4;
    /// Most anisotropic filtering a texture gets where the GL offers it; 1 is none.
    float anisotropy = 1.0f;

    bool operator==(const RenderQuality&) const = default;
};

} // namespace zorbel
