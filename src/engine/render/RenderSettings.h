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
