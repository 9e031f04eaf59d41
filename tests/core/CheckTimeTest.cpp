/*
 * Drives a race of three checkpoints by handing the rider's collider straight to OnTriggerEnter,
 * so no test depends on a physics step. A checkpoint that accepts the hit broadcasts AddTimeBonus,
 * and the fixture's subscription collects the values in order of arrival. The tests compare that
 * list with the static counter indexInstance and with each checkpoint's IsUsed. Loading "Race"
 * again rebuilds the checkpoints and the fixture's pointers to them, while an additive page leaves
 * both alone.
 */
#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "core/CheckTime.h"
#include "core/Hermes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace zorbel {
namespace {

constexpr int PLAYER_LAYER = GameLayers::PLAYER;

class CheckTimeTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        // Runs on each load of "Race", so the list is cleared first; otherwise checkpoints[0]
        // would still point into the scene before.
        SceneManager::Register("Race", [this](Scene&) {
            checkpoints.clear();
            // The bonuses 10, 11 and 12 differ, so the collected list shows which checkpoint fired
            // as well as how many did.
            for (int i = 0; i < 3; ++i)
                checkpoints.push_back(MakeCheckpoint(i, 10 + i));
            GameObject* rider = GameObject::Create("Rider");
            rider->SetLayer(PLAYER_LAYER);
            riderCollider = rider->AddComponent<Collider>();
        });
        SceneManager::Register("Pause", [](Scene&) { GameObject::Create("PausePage"); });
        SceneManager::LoadScene("Race");
    }

    CheckTime* MakeCheckpoint(int index, int bonus) {
        GameObject* go = GameObject::Create("Check" + std::to_string(index));
        auto* check = go->AddComponent<CheckTime>();
        check->index = index;
        check->timeBonus = bonus;
        check->layerPlayer = LayerMask(1 << PLAYER_LAYER);
        return check;
    }

    std::vector<CheckTime*> checkpoints;
    Collider* riderCollider = nullptr;
    std::vector<float> bonuses;
    // Declared after bonuses and so destroyed before it: the handler writes into that vector.
    Subscription bonusesHeard =
        Hermes::Subscribe<float>(HermesEvent::AddTimeBonus, [this](float s) { bonuses.push_back(s); });
};

TEST_F(CheckTimeTest, CheckpointsFireOnlyInOrderAndOnce) {
    checkpoints[1]->OnTriggerEnter(*riderCollider); // too early: nothing, and it stays available
    EXPECT_TRUE(bonuses.empty());
    EXPECT_FALSE(checkpoints[1]->IsUsed);

    checkpoints[0]->OnTriggerEnter(*riderCollider);
    checkpoints[0]->OnTriggerEnter(*riderCollider); // used: ignored
    checkpoints[1]->OnTriggerEnter(*riderCollider);
    EXPECT_EQ(bonuses, (std::vector<float>{10.0f, 11.0f}));
    EXPECT_TRUE(checkpoints[0]->IsUsed);
    EXPECT_TRUE(checkpoints[1]->IsUsed);
    // Of the four hits two counted, taking the counter from 0 to 2; the early one and the repeated
    // one left it alone.
    EXPECT_EQ(CheckTime::indexInstance(), 2);
}

TEST_F(CheckTimeTest, LayerMaskMustEqualTheRidersLayerExactly) {
    GameObject* other = GameObject::Create("Car");
    other->SetLayer(PLAYER_LAYER + 1);
    checkpoints[0]->OnTriggerEnter(*other->AddComponent<Collider>());
    EXPECT_TRUE(bonuses.empty());

    // A mask that includes the rider's layer among others is not a match.
    checkpoints[0]->layerPlayer = LayerMask((1 << PLAYER_LAYER) | 1);
    checkpoints[0]->OnTriggerEnter(*riderCollider);
    EXPECT_TRUE(bonuses.empty());
    EXPECT_FALSE(checkpoints[0]->IsUsed);
}

TEST_F(CheckTimeTest, PassingPaintsTheMeshesAndSwapsIlluminationByName) {
    auto asphalt = std::make_shared<Texture>("asphalt", 1, 1);
    auto rails = std::make_shared<Texture>("rails", 1, 1);
    auto columns = std::make_shared<Texture>("columns", 1, 1);
    auto original = std::make_shared<Texture>("original", 1, 1);
    auto shared = std::make_shared<Material>("Road");
    shared->SetTexture("_Illum", original);

    std::map<std::string, MeshRenderer*> renderers;
    {
        Engine::BuildScope build;
        GameObject* root = GameObject::Create("Check", nullptr);
        // The last name differs from the first only in case: that part must take the colours but
        // keep its own illumination map.
        for (const char* name : {"Asfalto", "Barandas", "Columnas", "asfalto"}) {
            GameObject* part = GameObject::Create(name, root->transform());
            renderers[name] = part->AddComponent<MeshRenderer>();
            renderers[name]->SetSharedMaterial(shared);
        }
        // The renderers sit on children of the checkpoint's object, so the paint has to reach down
        // the hierarchy.
        auto* check = root->AddComponent<CheckTime>();
        check->index = 0;
        check->layerPlayer = LayerMask(1 << PLAYER_LAYER);
        check->colorTing = Color::red;
        check->specColor = Color::blue;
        check->shininessVar = 0.7f;
        check->lightmapAsfalto = asphalt;
        check->lightmapBaranda = rails;
        check->lightmapColumna = columns;
        // Stands in for the scene's first checkpoint; with index 0 it is the one the untouched
        // counter expects.
        checkpoints[0] = check;
    }
    checkpoints[0]->OnTriggerEnter(*riderCollider);

    for (auto& [name, renderer] : renderers) {
        const Material& m = renderer->material();
        EXPECT_EQ(m.GetColor("_Color"), Color::red) << name;
        EXPECT_EQ(m.GetColor("_SpecColor"), Color::blue) << name;
        EXPECT_FLOAT_EQ(m.GetFloat("_Shininess"), 0.7f) << name;
    }
    EXPECT_EQ(renderers["Asfalto"]->material().GetTexture("_Illum"), asphalt);
    EXPECT_EQ(renderers["Barandas"]->material().GetTexture("_Illum"), rails);
    EXPECT_EQ(renderers["Columnas"]->material().GetTexture("_Illum"), columns);
    EXPECT_EQ(renderers["asfalto"]->material().GetTexture("_Illum"), original); // names compare exactly
    EXPECT_EQ(shared->GetColor("_Color", Color::white), Color::white); // the shared material is untouched
}

TEST_F(CheckTimeTest, ReloadingTheRaceStartsTheOrderAgain) {
    checkpoints[0]->OnTriggerEnter(*riderCollider);
    ASSERT_EQ(CheckTime::indexInstance(), 1);
    // The load also refills checkpoints, so the hit below lands on a new, unused object. The
    // bonuses list is not cleared and holds both races: 10, then 10.
    SceneManager::LoadScene("Race");
    EXPECT_EQ(CheckTime::indexInstance(), 0);
    checkpoints[0]->OnTriggerEnter(*riderCollider);
    EXPECT_EQ(bonuses, (std::vector<float>{10.0f, 10.0f}));
}

TEST_F(CheckTimeTest, PagesLaidOverTheRaceDoNotResetTheOrder) {
    checkpoints[0]->OnTriggerEnter(*riderCollider);
    // Additive keeps the race scene loaded, so the counter must still be 1 afterwards for
    // checkpoints 1 and 2 to be accepted in turn.
    SceneManager::LoadScene("Pause", LoadSceneMode::Additive);
    auto unload = SceneManager::UnloadSceneAsync("Pause");
    Frames(2);
    ASSERT_TRUE(unload->isDone());
    checkpoints[1]->OnTriggerEnter(*riderCollider);
    checkpoints[2]->OnTriggerEnter(*riderCollider);
    EXPECT_EQ(bonuses, (std::vector<float>{10.0f, 11.0f, 12.0f}));
}

TEST_F(CheckTimeTest, DestroyedCheckpointStopsListeningForSceneLoads) {
    for (CheckTime* c : checkpoints)
        Object::Destroy(c->gameObject());
    // The frame lets the destruction take effect before the count. A handler left behind would be
    // called for a dead checkpoint at the next scene load.
    Frames(1);
    EXPECT_EQ(SceneManager::sceneLoaded().Count(), 0u);
}

} // namespace
} // namespace zorbel
