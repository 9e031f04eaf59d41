/*
 * Dresses traffic vehicles for different kinds, worlds and qualities and inspects the children and
 * materials that result. No frames are run: everything is checked as TrafficDressing::Dress leaves
 * it. The helpers fetch a child by name and then its material, passing null along so that a
 * missing part shows up as a failed check.
 */
#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "app/race/TrafficDressing.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/EnemyShadow.h"

namespace zorbel {
namespace {

class TrafficDressingTest : public scenetest::GameSceneTest {
protected:
    GameObject* Dressed(TrafficKind kind, World world) {
        GameObject* vehicle = GameObject::CreateTemplate("vehicle");
        TrafficDressing::Dress(vehicle, kind, ModelLook::For(world));
        return vehicle;
    }
    // Accepts null and returns null for a missing object, renderer or material, so it can wrap
    // Child directly.
    static const Material* MaterialOf(GameObject* go) {
        auto* renderer = go ? go->GetComponent<MeshRenderer>() : nullptr;
        return renderer ? renderer->sharedMaterial().get() : nullptr;
    }
    // Looks at direct children only and returns the first match. The parent itself must not be
    // null.
    static GameObject* Child(GameObject* parent, std::string_view name) {
        for (Transform* child : parent->transform()->children())
            if (child->gameObject()->name() == name) return child->gameObject();
        return nullptr;
    }
};

TEST_F(TrafficDressingTest,
       EveryVehicleCastsASoftShadowAndAtNightLightsTheRoadAndShowsItsTailLightsFromAfar) {
    for (TrafficKind kind : {TrafficKind::Sedan, TrafficKind::Bus, TrafficKind::Motorcycle}) {
        for (World world : {World::City, World::CityNight}) {
            GameObject* vehicle = Dressed(kind, world);
            const bool night = world == World::CityNight;
            auto* shadow = vehicle->GetComponent<EnemyShadow>();
            ASSERT_NE(shadow, nullptr);
            // Both looks blend over the road, darker by day than under the moon.
            ASSERT_NE(shadow->day, nullptr);
            ASSERT_NE(shadow->night, nullptr);
            EXPECT_EQ(shadow->day->shader(), "Transparent");
            EXPECT_EQ(shadow->night->shader(), "Transparent");
            // The alpha sets how strongly the shadow covers the road, so the larger value is the
            // darker shadow.
            EXPECT_GT(shadow->day->color().a, shadow->night->color().a);
            // Compares pointers: the renderer must share the very material held by EnemyShadow,
            // not one that merely looks alike.
            EXPECT_EQ(MaterialOf(Child(vehicle, "Shadow")), night ? shadow->night.get() : shadow->day.get());

            // The lamps exist by day too, only inactive, which is why the checks on their children
            // run for both worlds.
            GameObject* lamps = Child(vehicle, "NightLights");
            ASSERT_NE(lamps, nullptr);
            EXPECT_EQ(lamps->activeSelf(), night);
            const Material* pool = MaterialOf(Child(lamps, "HeadPool"));
            ASSERT_NE(pool, nullptr) << static_cast<int>(kind);
            EXPECT_EQ(pool->shader(), "Additive");
            // Counts whichever glows are present: a left and right pair gives 0 + 1 + 1 = 2, a
            // single central one gives 1.
            const int tails = (Child(lamps, "TailGlow") ? 1 : 0) + (Child(lamps, "TailGlowLeft") ? 1 : 0) +
                              (Child(lamps, "TailGlowRight") ? 1 : 0);
            EXPECT_EQ(tails, kind == TrafficKind::Motorcycle ? 1 : 2) << static_cast<int>(kind);
        }
    }
}

// Only the exhaust depends on the quality; the effects child is required at all three levels.
TEST_F(TrafficDressingTest, LowQualityLeavesTheExhaustOut) {
    for (Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        GameObject* vehicle = GameObject::CreateTemplate("vehicle");
        TrafficDressing::Dress(vehicle, TrafficKind::Sedan, ModelLook::For(World::City, quality));
        EXPECT_EQ(Child(vehicle, "Exhaust") != nullptr, quality != Quality::Low) << static_cast<int>(quality);
        EXPECT_NE(Child(vehicle, "Effects"), nullptr) << "the crash effects stay";
    }
}

} // namespace
} // namespace zorbel
