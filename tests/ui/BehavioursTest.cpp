/*
 * Runs small scene behaviours in the UI test world and checks what they do to the components
 * beside them: sprites picked, particles paused, sorting layers set, an animator switched off, a
 * body frozen. Objects whose fields must be filled before they wake are built inside a BuildScope;
 * closing it wakes them, and what belongs to the start waits for the next frame. Time passes
 * through Frame and Frames, so the frame counts in the tests are chosen around the behaviours' own
 * delays.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFixture.h"
#include "ui/ClickKeyFrame.h"
#include "ui/ParticleDisableInCulling.h"
#include "ui/RandomSprite.h"
#include "ui/RigidbodyStill.h"
#include "ui/SortingLayerSelector.h"
#include "ui/StopAnimatorFoExitState.h"

namespace zorbel::enginetest {
namespace {

TEST(ClickKeyFrame, TheBounceTableIsExact) {
    struct Row {
        float scale, time, damp;
    } rows[] = {{1.0f, 0.0f, 3.0f}, {1.5f, 0.05f, 30.0f}, {0.6f, 0.15f, 10.0f}, {1.0f, 0.2f, 15.0f}};
    // The loop is bounded by the sequence, so rows needs an entry for each of its key frames.
    const auto& frames = ClickKeyFrame::Sequence();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].scale, Vector3(rows[i].scale, rows[i].scale, rows[i].scale)) << i;
        EXPECT_FLOAT_EQ(frames[i].time, rows[i].time) << i;
        EXPECT_FLOAT_EQ(frames[i].damp, rows[i].damp) << i;
    }
}

class BehavioursTest : public UiTest {};

TEST_F(BehavioursTest, RandomSpritePicksEveryListedSpriteAndNothingElse) {
    // 4 x 4 pixels at 4 bytes each make the 64 bytes.
    auto sheet = std::make_shared<Texture>("Sheet", 4, 4, std::vector<std::uint8_t>(64, 255));
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 3; ++i)
        sprites.push_back(Sprite::Create("Rock" + std::to_string(i), sheet, Rect(0, 0, 1, 1)));
    // A fixed seed makes the draws repeat from run to run. With 60 draws over three sprites, a
    // given one would be missed with a chance of (2/3)^60, far below one in a billion.
    Random::InitState(11);
    std::set<Sprite*> seen;
    for (int i = 0; i < 60; ++i) {
        // Opened anew in each pass, so RandomSprite wakes at the end of the pass, after its list
        // has been assigned.
        Engine::BuildScope build;
        GameObject* go = Element("Rock", {0, 0}, {0, 0}, {10, 10});
        go->AddComponent<Image>();
        go->AddComponent<RandomSprite>()->sprites = sprites;
    }
    for (Image* image : GameObject::FindObjectsOfType<Image>()) {
        ASSERT_NE(image->sprite(), nullptr);
        seen.insert(image->sprite().get());
    }
    // Comparing whole sets catches a sprite that was never picked as well as one that was not
    // listed.
    EXPECT_EQ(seen, (std::set<Sprite*>{sprites[0].get(), sprites[1].get(), sprites[2].get()}));
}

TEST_F(BehavioursTest, RandomSpriteDressesASpriteRendererTooAndDrawsForEachSeparately) {
    auto sheet = std::make_shared<Texture>("Sheet", 4, 4, std::vector<std::uint8_t>(64, 255));
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i)
        sprites.push_back(Sprite::Create("Bush" + std::to_string(i), sheet, Rect(0, 0, 1, 1)));
    Random::InitState(5);
    // Counts the objects whose image and renderer ended up with different sprites. Independent
    // draws from four sprites agree about one time in four, so around 30 of the 40 should differ;
    // a single shared draw would leave this at 0.
    int differ = 0;
    std::set<Sprite*> worldSeen;
    for (int i = 0; i < 40; ++i) {
        Image* image = nullptr;
        SpriteRenderer* world = nullptr;
        {
            Engine::BuildScope build; // the sprites are given first, then it wakes, as a scene load does
            GameObject* go = Element("Bush", {0, 0}, {0, 0}, {10, 10});
            image = go->AddComponent<Image>();
            world = go->AddComponent<SpriteRenderer>();
            go->AddComponent<RandomSprite>()->sprites = sprites;
        }
        ASSERT_NE(world->sprite(), nullptr);
        worldSeen.insert(world->sprite().get());
        differ += image->sprite() != world->sprite() ? 1 : 0;
    }
    EXPECT_EQ(worldSeen.size(), sprites.size());
    EXPECT_GT(differ, 0) << "the image and the renderer each get their own draw";
}

TEST_F(BehavioursTest, ParticlesInTheDistancePauseWhileNoCameraSeesThem) {
    Camera* camera = MakeCamera("Eye");
    ParticleSystem* smoke = nullptr;
    {
        Engine::BuildScope build;
        MeshRenderer* body = MakeSquare("Chimney", {0, 0, 10});
        smoke = body->gameObject()->AddComponent<ParticleSystem>();
        // With playOnAwake off on both systems, their playing state further down comes from
        // ParticleDisableInCulling and not from their own start.
        smoke->main().playOnAwake = false;
        GameObject* child = GameObject::Create("Sparks", body->transform());
        child->AddComponent<ParticleSystem>()->main().playOnAwake = false;
        body->gameObject()->AddComponent<ParticleDisableInCulling>();
    }
    // Index 0 is the smoke itself, as the search includes the object it is called on; the child
    // comes after it.
    ParticleSystem* sparks = smoke->GetComponentsInChildren<ParticleSystem>()[1];
    EXPECT_TRUE(smoke->isPlaying()) << "it plays from its creation";
    Frames(2);
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); // looking away
    Frames(2);
    EXPECT_TRUE(smoke->isPaused());
    EXPECT_TRUE(sparks->isPaused()) << "with its children";
    // Turning back must resume the parent and the child alike, so the pause is not final.
    camera->transform()->SetRotation(Quaternion::identity);
    Frames(2);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(BehavioursTest, SortingLayerSelectorPutsTheMeshAndTheTrailOnItsLayerAtStart) {
    // The layer has to be known before the selector starts and looks for it by name.
    SortingLayer::Define({"Trails"});
    GameObject* go = nullptr;
    {
        Engine::BuildScope build;
        go = MakeSquare("Skid", {0, 0, 10})->gameObject();
        go->AddComponent<ParticleSystemRenderer>();
        auto* selector = go->AddComponent<SortingLayerSelector>();
        selector->sortingLayer = "Trails";
        selector->sortingLayerOrder = 3;
    }
    EXPECT_EQ(go->GetComponent<MeshRenderer>()->sortingLayerName(), "Default") << "not before it starts";
    Frame();
    // The casts give the mesh and particle renderers one common type, which the braced list needs.
    for (Renderer* r : {static_cast<Renderer*>(go->GetComponent<MeshRenderer>()),
                        static_cast<Renderer*>(go->GetComponent<ParticleSystemRenderer>())}) {
        EXPECT_EQ(r->sortingLayerName(), "Trails");
        EXPECT_EQ(r->sortingOrder(), 3);
    }
}

TEST_F(BehavioursTest, AnAnimationThatPlaysOnceSwitchesItsAnimatorOffAndSaysSoWhenItsStateEnds) {
    // Comes before the load because the graph below names the behaviour by its type string, which
    // the loader must be able to resolve.
    StopAnimatorFoExitState::Register();
    auto graph = AnimatorControllerLoader::LoadText(R"({
        "parameters": [{"name": "finish", "type": "bool"}],
        "clips": [{"name": "wave", "length": 0.5, "curves": [{"property": "localScale.x", "keys": [[0, 1], [0.5, 2]]}]}],
        "states": [{"name": "Wave", "clip": "wave", "behaviours": [{"type": "StopAnimatorFoExitState"}]},
                   {"name": "Done"}],
        "transitions": [{"from": "Wave", "to": "Done", "exitTime": 1}]})",
                                                    "wave.json");
    Animator* animator = GameObject::Create("Flag")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(graph);
    // Ten frames stop short of the 0.5 s clip; the thirty after them carry it past its end, where
    // exitTime 1 moves Wave to Done after one full play. Leaving Wave sets the flag and disables
    // the animator.
    Frames(10);
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(animator->GetBool(StopAnimatorFoExitState::FINISH));
    Frames(30);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(animator->GetBool(StopAnimatorFoExitState::FINISH));
}

TEST_F(BehavioursTest, RigidbodyStillFreezesTheBodyOnceItRests) {
    GameObject* go = GameObject::Create("Rider Model");
    auto* body = go->AddComponent<Rigidbody>();
    // Without gravity the body keeps roughly the velocity the test gives it, so rest is decided by
    // the test alone.
    body->SetUseGravity(false);
    go->AddComponent<BoxCollider>();
    auto* still = go->AddComponent<RigidbodyStill>();
    int calls = 0;
    still->onStill += [&] { ++calls; };
    body->SetVelocity({0.1f, 0, 0}); // slow already, but the first second is never watched
    Frames(30);
    EXPECT_EQ(calls, 0);
    // Raised before the first second is over: at 0.1 m/s the body would count as resting as soon
    // as the watch began.
    body->SetVelocity({3, 0, 0});
    Frames(40); // past one second: watching, still moving
    EXPECT_TRUE(still->watching());
    EXPECT_EQ(calls, 0);
    body->SetVelocity({0.3f, 0.3f, 0}); // 0.18 m²/s²: at rest
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(still->watching());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
    // Slow once more after the freeze: the count stays at 1 because the watch ended with the first
    // report.
    body->SetVelocity({0.1f, 0, 0});
    Frames(5);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace zorbel::enginetest
