#pragma once

#include "engine/math/Color.h"

namespace zorbel {

/// Scene-wide lighting and fog. The values belong to the current engine (each engine starts from the
/// defaults, so tests and replays never inherit a previous run's night colour); they need a running engine.
class RenderSettings {
public:
    /// Everything the renderer reads, as plain values.
    struct Values {
        Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
        bool fog = false;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        /// A sky drawn behind everything instead of the camera's background colour: the horizon colour at
        /// and below the horizon, blending up to the top colour at `skyHeight` (the sine of the elevation).
        bool sky = false;
        Color skyTop{0.3f, 0.5f, 0.9f, 1.0f};
        Color skyHorizon{0.7f, 0.8f, 0.9f, 1.0f};
        float skyHeight = 0.45f;
        /// A sun disc in the sky where the light comes from, this many degrees across (0: none), with a
        /// soft glow around it.
        float sunSize = 0.0f;
        Color sunColor = Color::white;
    };

    static Color ambientLight() { return Current().ambientLight; }
    static void SetAmbientLight(const Color& color) { Current().ambientLight = color; }
    static bool fog() { return Current().fog; }
    static void SetFog(bool on) { Current().fog = on; }
    static Color fogColor() { return Current().fogColor; }
    static void SetFogColor(const Color& color) { Current().fogColor = color; }
    /// Linear fog: none nearer than the start distance, full fog colour from the end distance on.
    static float fogStartDistance() { return Current().fogStartDistance; }
    static void SetFogStartDistance(float distance) { Current().fogStartDistance = distance; }
    static float fogEndDistance() { return Current().fogEndDistance; }
    static void SetFogEndDistance(float distance) { Current().fogEndDistance = distance; }

    /// The values in force: the current engine's.
    static Values& Current();
};

} // namespace zorbel
