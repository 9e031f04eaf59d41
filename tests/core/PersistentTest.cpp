/*
 * Checks that an object with a Persistent component outlives the load of another scene while a
 * plain one from the same scene goes, and that the device tier reads as High.
 */
#include <gtest/gtest.h>

#include "core/PerformanceUtility.h"
#include "core/Persistent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace zorbel {
namespace {

TEST(PersistentTest, KeepsItsObjectAcrossSceneLoadsAlone) {
    Engine engine;
    // Refs turn empty once their object is gone, so both can still be tested after the second
    // load.
    Ref<GameObject> kept, lost;
    SceneManager::Register("Home", [&](Scene&) {
        kept = GameObject::Create("Manager");
        kept->AddComponent<Persistent>();
        lost = GameObject::Create("Page");
    });
    SceneManager::Register("Garage", [](Scene&) {});
    SceneManager::LoadScene("Home");
    SceneManager::LoadScene("Garage");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST(PerformanceUtilityTest, EveryDeviceIsHighTier) {
    EXPECT_EQ(PerformanceUtility::GetDeviceTier(), DeviceTier::High);
}

} // namespace
} // namespace zorbel
