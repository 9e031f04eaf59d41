/*
 * Checks race pickups at three stages: as a template built from a pack definition, as a coin drawn
 * by the race camera, and as packs laid out along a shipped level. The first two tests build their
 * packs by hand, so the expected offsets, item kinds and distances are known exactly. The last one
 * starts the spawner on a loaded scene, then measures where the packs ended up against the road's
 * colliders. Frames from the shared fixture moves time on, and whatever depends on a frame is read
 * after it.
 */
#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "app/LevelCatalog.h"
#include "app/race/RaceItems.h"
#include "camera/CameraPlayerFollow.h"
#include "camera/RaceCameraTemplate.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "items/AnimatedObject.h"
#include "items/CoinItem.h"
#include "items/GameItem.h"
#include "items/ItemSpawner.h"
#include "items/MineItem.h"
#include "rider/ItemBoost.h"

namespace zorbel {
namespace {

using RaceItemsTest = scenetest::GameSceneTest;

TEST_F(RaceItemsTest, PackTemplatesCarryAModelATriggerAndTheirPickup) {
    // Three different kinds at three different offsets: the checks below match child i to pack
    // item i, so a swapped or dropped item shows up.
    const ItemPackDefinition pack{
        "mix", {{ItemKind::Coin, {0, 0, 0}}, {ItemKind::Mine, {3, 0, 0}}, {ItemKind::Boost, {0, 0, 6}}}};
    GameObject* t = RaceItems::MakePackTemplate(pack);
    // Has to stop the test on failure, since the loop and the lookups after it index children 0 to
    // 2.
    ASSERT_EQ(t->transform()->childCount(), 3);
    const int itemLayer = LayerMask::NameToLayer("Item");
    for (int i = 0; i < 3; ++i) {
        GameObject* item = t->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(item->transform()->localPosition(), pack.items[static_cast<std::size_t>(i)].offset);
        ASSERT_NE(item->GetComponent<BoxCollider>(), nullptr);
        EXPECT_TRUE(item->GetComponent<BoxCollider>()->isTrigger);
        EXPECT_EQ(item->layer(), itemLayer);
        EXPECT_NE(item->GetComponentInChildren<MeshRenderer>(), nullptr);
    }
    GameObject* coin = t->transform()->GetChild(0)->gameObject();
    EXPECT_NE(coin->GetComponent<CoinItem>(), nullptr);
    EXPECT_NE(coin->GetComponentInChildren<AnimatedObject>(), nullptr) << "coins spin and bob";
    EXPECT_NE(t->transform()->GetChild(1)->gameObject()->GetComponent<MineItem>(), nullptr);
    EXPECT_NE(t->transform()->GetChild(2)->gameObject()->GetComponent<ItemBoost>(), nullptr);
}

TEST_F(RaceItemsTest, TheRaceCameraDrawsACoinsShadowOnlyNearWhileTheCoinShowsFarther) {
    GameObject* camera = GameObject::Instantiate(*RaceCameraTemplate::Create());
    // With the follow component gone the camera stays where the next line puts it, so a coin's z
    // is nearly its distance: at z = 20 and 1.5 below the camera, about 20.06.
    Object::DestroyImmediate(camera->GetComponent<CameraPlayerFollow>()); // held still, looking down +z
    camera->transform()->SetPositionAndRotation({0.0f, 1.5f, 0.0f}, Quaternion::identity);
    GameObject* pack = RaceItems::MakePackTemplate({"coins", {{ItemKind::Coin, {0, 0, 0}}}});
    struct Case {
        float ahead;
        bool shadowShows;
    };
    // One distance well inside DETAIL_DISTANCE and one 25 beyond it, clear of the boundary itself.
    for (const Case c : {Case{20.0f, true}, Case{RaceCameraTemplate::DETAIL_DISTANCE + 25.0f, false}}) {
        SCOPED_TRACE(c.ahead);
        GameObject* coin = GameObject::Instantiate(*pack->transform()->GetChild(0)->gameObject());
        coin->transform()->SetPosition({0.0f, 0.0f, c.ahead});
        Frames(2);
        const Transform* shadow = coin->transform()->Find("Shadow");
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->gameObject()->GetComponent<MeshRenderer>()->isVisible(), c.shadowShows);
        const Transform* body = coin->transform()->Find("Item");
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->gameObject()->GetComponentInChildren<MeshRenderer>()->isVisible())
            << "the coin shows";
        // Gone at once, so the near coin is not still in view when the far one is tested.
        Object::DestroyImmediate(coin);
    }
}

TEST_F(RaceItemsTest, AShippedLevelGetsItsPacksOnTheRoadSixFramesIn) {
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    LevelFlow::StandIn().level = *catalog.Find("Snow01");
    {
        catalog.RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadScene("Snow01"));
        GameObject* race = GameObject::Create("Race");
        ItemSpawner* spawner = RaceItems::Start(race, ZORBEL_CONTENT_DIR);
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->spawnZones.size(), 4u) << "Snow's zone table";
        // One frame more than the spawner's wait, so the packs exist when they are counted.
        Frames(ItemSpawner::WAIT_FRAMES + 1, 1.0f / 60.0f);
        ASSERT_GT(spawner->Packs().size(), 30u);
        // The raycast takes a bit mask, not a layer index: layer 3 would become 8. Other layers,
        // the pack's own item triggers among them, are then ignored.
        const int road = 1 << LayerMask::NameToLayer("Road");
        for (const Ref<GameObject>& pack : spawner->Packs()) {
            ASSERT_TRUE(pack.Get());
            const Vector3 p = pack->transform()->position();
            RaycastHit hit;
            // Starts 1 above the pack and reaches 5 down, so it finds road up to 4 below the pack,
            // or slightly above it.
            ASSERT_TRUE(Physics::Raycast(p + Vector3::up, Vector3::down, hit, 5.0f, road)) << p;
            EXPECT_NEAR(p.y - hit.point.y, ItemSpawner::SPAWN_HEIGHT, 0.05f) << p;
        }
        EXPECT_GT(GameObject::FindObjectsOfType<CoinItem>(true).size(), 100u);
    }
}

} // namespace
} // namespace zorbel
