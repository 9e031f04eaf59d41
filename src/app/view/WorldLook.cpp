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

// Bright, saturated skies over a haze of the horizon's colour, so the far end of the road fades into the sky
// instead of stopping at the clip plane. The sun stands a little to one side and not too high, so faces
// that turn away from it still read; the ambient light is generous, the shade soft. At night the moon
// lights the city in blue and the haze glows with the city's lights.
std::vector<WorldLook> MakeLooks() {
    std::vector<WorldLook> looks;
    //               world        sky overhead       haze, horizon      start  end     ambient
    //               sun colour        intensity  direction                          night  disc
    looks.push_back({"Desert", Rgb(64, 136, 226), Rgb(240, 214, 172), 140.0f, 420.0f, Rgb(158, 140, 120),
                     Rgb(255, 238, 210), 1.05f, Vector3(0.45f, -0.62f, 0.64f).normalized(), false, 4.0f});
    looks.push_back({"Ocean", Rgb(36, 124, 232), Rgb(182, 220, 242), 160.0f, 450.0f, Rgb(124, 140, 164),
                     Rgb(255, 248, 232), 1.00f, Vector3(-0.40f, -0.58f, 0.71f).normalized(), false, 4.0f});
    looks.push_back({"Snow", Rgb(104, 156, 222), Rgb(226, 234, 246), 90.0f, 330.0f, Rgb(166, 174, 192),
                     Rgb(240, 246, 255), 0.85f, Vector3(0.62f, -0.45f, 0.64f).normalized(), false, 3.0f});
    looks.push_back({"City", Rgb(84, 140, 218), Rgb(192, 202, 216), 120.0f, 400.0f, Rgb(126, 126, 140),
                     Rgb(255, 242, 222), 1.00f, Vector3(-0.52f, -0.62f, 0.59f).normalized(), false, 4.0f});
    looks.push_back({"CityNight", Rgb(8, 10, 32), Rgb(52, 42, 84), 70.0f, 300.0f, Rgb(92, 92, 128),
                     Rgb(150, 170, 235), 0.55f, Vector3(0.25f, -0.55f, -0.80f).normalized(), true, 3.0f});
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
    RenderSettings::Values& settings = RenderSettings::Current();
    settings.sky = true;
    settings.skyTop = sky;
    settings.skyHorizon = fogColor;
    settings.sunSize = sunSize;
    settings.sunColor = night ? Color(0.75f, 0.8f, 0.95f) : Color(1.0f, 0.95f, 0.82f);

    Light* sun = GameObject::FindObjectOfType<Light>();
    if (!sun) sun = GameObject::Create(SUN_NAME)->AddComponent<Light>();
    sun->SetColor(sunColor);
    sun->SetIntensity(sunIntensity);
    sun->transform()->SetRotation(Quaternion::LookRotation(sunDirection));

    if (camera) {
        camera->SetClearFlags(Camera::ClearFlags::SolidColor);
        camera->SetBackgroundColor(sky);
    }
    return sun;
}

} // namespace zorbel
