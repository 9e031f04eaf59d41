#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class Camera;
class Light;

/// How a world looks from the road: its sky, haze, ambient light and sun, and whether it is night. The sky
/// runs from the haze's colour at the horizon (so the far road melts into it) up to `sky` overhead.
struct WorldLook {
    std::string world;
    /// The sky overhead.
    Color sky;
    /// The haze, and the sky at the horizon.
    Color fogColor;
    float fogStart = 0.0f; // metres: clear air up to here
    float fogEnd = 0.0f;   // metres: only fog from here on
    Color ambient;
    Color sunColor;
    float sunIntensity = 1.0f;
    /// The way the sunlight travels (pointing down into the scene).
    Vector3 sunDirection;
    bool night = false;
    /// The sun's (or at night the moon's) disc in the sky, degrees across.
    float sunSize = 0.0f;

    /// The world the game falls back to for a name it does not know.
    static constexpr const char* FALLBACK_WORLD = "Desert";
    /// The name of the light object Apply makes when the scene has none.
    static constexpr const char* SUN_NAME = "Sun";

    /// The look of a world by name ("Desert", "Ocean", "Snow", "City", "CityNight"); an unknown name is
    /// logged and gets the fallback world's look.
    static const WorldLook& For(std::string_view world);
    /// Every world's look, in the order above.
    static const std::vector<WorldLook>& All();

    /// Puts this look on the current scene: lighting, fog and sky, the scene's first light (a new "Sun"
    /// object when there is none) and the camera's background, when a camera is given. Returns the light
    /// used.
    Light* Apply(Camera* camera) const;
};

} // namespace zorbel
