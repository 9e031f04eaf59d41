/*
 * Holds a fixed table of sky, fog and light settings per world and applies one of them to the
 * scene. For picks a row by name, and Apply writes it to the global render settings, the scene's
 * light and, if given, a camera. The table is built once and shared, so references to its rows
 * stay valid.
 */
#include "app/view/WorldLook.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace zorbel {

namespace {

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color::FromBytes(r, g, b);
}

// Bright, saturated skies with a haze of about the sky's colour near the horizon, so the far end of the road
// fades into the sky instead of stopping at the clip plane.
std::vector<WorldLook> MakeLooks() {
    // Rows are filled by position, so their values must follow the order of WorldLook's fields.
    // Directions are the way the light travels: a negative y shines down.
    std::vector<WorldLook> looks;
    //               world        sky                fog colour         start  end     ambient
    //               sun colour        intensity  direction              night
    looks.push_back({"Desert", Rgb(120, 190, 240), Rgb(238, 212, 170), 140.0f, 420.0f, Rgb(150, 132, 112),
                     Rgb(255, 240, 214), 1.10f, Vector3(0.35f, -0.80f, 0.48f).normalized(), false});
    looks.push_back({"Ocean", Rgb(96, 176, 246), Rgb(176, 216, 240), 160.0f, 450.0f, Rgb(118, 134, 156),
                     Rgb(255, 248, 232), 1.00f, Vector3(-0.30f, -0.75f, 0.59f).normalized(), false});
    looks.push_back({"Snow", Rgb(176, 206, 236), Rgb(222, 232, 244), 90.0f, 330.0f, Rgb(158, 166, 182),
                     Rgb(240, 246, 255), 0.90f, Vector3(0.60f, -0.55f, 0.58f).normalized(), false});
    looks.push_back({"City", Rgb(138, 178, 226), Rgb(186, 196, 210), 120.0f, 400.0f, Rgb(120, 120, 132),
                     Rgb(255, 244, 226), 1.00f, Vector3(-0.45f, -0.78f, 0.43f).normalized(), false});
    // The only night row: a dim, bluish sun and the nearest fog, fully closed at 300.
    looks.push_back({"CityNight", Rgb(12, 14, 38), Rgb(22, 22, 48), 60.0f, 300.0f, Rgb(48, 48, 80),
                     Rgb(140, 152, 216), 0.35f, Vector3(0.20f, -0.90f, -0.39f).normalized(), true});
    return looks;
}

} // namespace

const std::vector<WorldLook>& WorldLook::All() {
    static const std::vector<WorldLook> looks = MakeLooks();
    return looks;
}

// Names must match exactly. The fallback row is noted in passing, so an unknown world costs no
// second search; the table must therefore keep a row named FALLBACK_WORLD.
const WorldLook& WorldLook::For(std::string_view world) {
    const WorldLook* fallback = nullptr;
    for (const WorldLook& look : All()) {
        if (look.world == world) return look;
        if (look.world == FALLBACK_WORLD) fallback = &look;
    }
    Log::Error(Log::Cat("No look for the world '", world, "': using ", FALLBACK_WORLD, "'s"));
    return *fallback;
}

Light* WorldLook::Apply(Camera* camera) const {
    RenderSettings::SetAmbientLight(ambient);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogStartDistance(fogStart);
    RenderSettings::SetFogEndDistance(fogEnd);

    // An existing light is reused, so applying another look recolours the sun instead of adding a
    // second one.
    Light* sun = GameObject::FindObjectOfType<Light>();
    if (!sun) sun = GameObject::Create(SUN_NAME)->AddComponent<Light>();
    sun->SetColor(sunColor);
    sun->SetIntensity(sunIntensity);
    sun->transform()->SetRotation(Quaternion::LookRotation(sunDirection));

    // The camera may be null. Clearing to a plain colour is what paints the sky.
    if (camera) {
        camera->SetClearFlags(Camera::ClearFlags::SolidColor);
        camera->SetBackgroundColor(sky);
    }
    return sun;
}

} // namespace zorbel
