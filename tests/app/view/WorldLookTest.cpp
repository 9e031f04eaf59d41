/*
 * Runs WorldLook against a bare Engine: a look is fetched by world name, applied to a camera, and
 * read back from the camera, RenderSettings, RenderSystem and the sun light that Apply returns.
 * The fixture owns the engine and a log capture, so a test can also check which errors a lookup
 * raised. The remaining tests compare day with night, ask for a world that does not exist, and
 * apply a look to a scene that already has a light but gives no camera.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/view/WorldLook.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace zorbel {
namespace {

class WorldLookTest : public ::testing::Test {
protected:
    // The level is saved in the initialiser before the body raises it, and the destructor puts it
    // back, so one test's quiet console does not carry over to the next.
    WorldLookTest() : m_level(Log::ConsoleLevel()) { Log::SetConsoleLevel(LogLevel::Error); }
    ~WorldLookTest() override { Log::SetConsoleLevel(m_level); }

    Camera* MakeCamera() {
        Engine::BuildScope build;
        return GameObject::Create("Camera")->AddComponent<Camera>();
    }

    LogLevel m_level;
    Engine engine;
    LogCapture log;
};

TEST_F(WorldLookTest, EveryWorldPutsItsSkyFogAmbientAndSunOnTheScene) {
    std::set<std::string> worlds;
    Camera* camera = MakeCamera();
    for (const char* name : {"Desert", "Ocean", "Snow", "City", "CityNight"}) {
        const WorldLook& look = WorldLook::For(name);
        EXPECT_EQ(look.world, name);
        worlds.insert(look.world);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(look.night, std::string(name) == "CityNight") << name;
        EXPECT_LT(look.fogStart, look.fogEnd) << name;

        Light* sun = look.Apply(camera);
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(camera->backgroundColor(), look.sky) << name;
        EXPECT_EQ(camera->clearFlags(), Camera::ClearFlags::SolidColor);
        EXPECT_EQ(RenderSettings::ambientLight(), look.ambient) << name;
        EXPECT_TRUE(RenderSettings::fog());
        EXPECT_EQ(RenderSettings::fogColor(), look.fogColor) << name;
        EXPECT_EQ(RenderSettings::fogStartDistance(), look.fogStart);
        EXPECT_EQ(RenderSettings::fogEndDistance(), look.fogEnd);
        const RenderSettings::Values& sky = RenderSettings::Current();
        EXPECT_TRUE(sky.sky) << name;
        EXPECT_EQ(sky.skyTop, look.sky) << name;
        EXPECT_EQ(sky.skyHorizon, look.fogColor) << name << ": the horizon matches the haze";
        EXPECT_GT(sky.sunSize, 0.0f) << name;
        EXPECT_EQ(sun->color(), look.sunColor);
        EXPECT_EQ(sun->intensity(), look.sunIntensity);
        // The direction has been through a rotation, so it is compared with a tolerance. forward()
        // has length 1, so the table's direction must be normalised too: one of length 2 would
        // miss by 1.
        EXPECT_LT(Vector3::Distance(sun->transform()->forward(), look.sunDirection), 1e-4f) << name;
        EXPECT_LT(look.sunDirection.y, 0.0f) << name; // the sun shines down
        EXPECT_EQ(engine.GetSystem<RenderSystem>().settings().ambientLight, look.ambient);
    }
    EXPECT_EQ(worlds.size(), 5u);
    // The scene starts with no light, so the first Apply has to make one and the next four have to
    // find it again.
    EXPECT_EQ(GameObject::FindObjectsOfType<Light>().size(), 1u); // one sun, relit for each world
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(WorldLookTest, NightIsDarkerThanDay) {
    const WorldLook& day = WorldLook::For("City");
    const WorldLook& night = WorldLook::For("CityNight");
    // The channels are summed, so a single channel may be brighter at night as long as the total
    // is lower.
    EXPECT_LT(night.sky.r + night.sky.g + night.sky.b, day.sky.r + day.sky.g + day.sky.b);
    EXPECT_LT(night.sunIntensity, day.sunIntensity);
}

TEST_F(WorldLookTest, AnUnknownWorldFallsBackWithAnError) {
    const WorldLook& look = WorldLook::For("Mars");
    EXPECT_EQ(look.world, WorldLook::FALLBACK_WORLD);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Mars'"));
}

TEST_F(WorldLookTest, ReusesTheScenesLightAndWorksWithoutACamera) {
    Light* existing = nullptr;
    {
        // The block closes the build scope before Apply looks for a light in the scene.
        Engine::BuildScope build;
        existing = GameObject::Create("Lamp")->AddComponent<Light>();
    }
    EXPECT_EQ(WorldLook::For("Snow").Apply(nullptr), existing);
    // The lamp goes by another name than SUN_NAME, so finding nothing here shows that no second
    // light was made.
    EXPECT_EQ(GameObject::Find(WorldLook::SUN_NAME), nullptr);
    EXPECT_EQ(existing->color(), WorldLook::For("Snow").sunColor);
}

} // namespace
} // namespace zorbel
