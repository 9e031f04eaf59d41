/*
 * Covers three small UI behaviours: the key-frame table of the click bounce, the random choice of
 * a sprite, and the freezing of a rigidbody once it has come to rest. The table is checked as
 * plain data, while the other two run on live objects in the UI fixture's engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiFixture.h"
#include "ui/ClickKeyFrame.h"
#include "ui/RandomSprite.h"
#include "ui/RigidbodyStill.h"

namespace zorbel::enginetest {
namespace {

TEST(ClickKeyFrame, TheBounceTableIsExact) {
    // The loop below is bounded by the sequence, so a key frame added there needs a row here.
    struct Row {
        float scale, time, damp;
    } rows[] = {{1.0f, 0.0f, 3.0f}, {1.5f, 0.05f, 30.0f}, {0.6f, 0.15f, 10.0f}, {1.0f, 0.2f, 15.0f}};
    const auto& frames = ClickKeyFrame::Sequence();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].scale, Vector3(rows[i].scale, rows[i].scale, rows[i].scale)) << i;
        EXPECT_FLOAT_EQ(frames[i].time, rows[i].time) << i;
        EXPECT_FLOAT_EQ(frames[i].damp, rows[i].damp) << i;
    }
}

class BehavioursTest : public UiTest {};

TEST_F(BehavioursTest, RandomSpritePicksEveryListedSpriteAndNothingElse) {
    auto sheet = std::make_shared<Texture>("Sheet", 4, 4, std::vector<std::uint8_t>(64, 255));
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 3; ++i)
        sprites.push_back(Sprite::Create("Rock" + std::to_string(i), sheet, Rect(0, 0, 1, 1)));
    // The fixed seed makes the picks repeatable. With even odds, 60 draws from three sprites miss
    // one of them about once in ten billion runs.
    Random::InitState(11);
    std::set<Sprite*> seen;
    for (int i = 0; i < 60; ++i) {
        // Closes at the end of each pass, so the sprite list is assigned before the component
        // wakes and picks.
        Engine::BuildScope build;
        GameObject* go = Element("Rock", {0, 0}, {0, 0}, {10, 10});
        go->AddComponent<Image>();
        go->AddComponent<RandomSprite>()->sprites = sprites;
    }
    for (Image* image : GameObject::FindObjectsOfType<Image>()) {
        ASSERT_NE(image->sprite(), nullptr);
        seen.insert(image->sprite().get());
    }
    EXPECT_EQ(seen, (std::set<Sprite*>{sprites[0].get(), sprites[1].get(), sprites[2].get()}));
}

TEST_F(BehavioursTest, RigidbodyStillFreezesTheBodyOnceItRests) {
    GameObject* go = GameObject::Create("Rider Model");
    auto* body = go->AddComponent<Rigidbody>();
    // Without gravity the speed stays what the test sets.
    body->SetUseGravity(false);
    go->AddComponent<BoxCollider>();
    auto* still = go->AddComponent<RigidbodyStill>();
    int calls = 0;
    still->onStill += [&] { ++calls; };
    body->SetVelocity({0.1f, 0, 0}); // slow already, but the first second is never watched
    Frames(30);
    EXPECT_EQ(calls, 0);
    body->SetVelocity({3, 0, 0});
    Frames(40); // past one second: watching, still moving
    EXPECT_TRUE(still->watching());
    EXPECT_EQ(calls, 0);
    body->SetVelocity({0.3f, 0.3f, 0}); // 0.18 m²/s²: at rest
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(still->watching());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
    // Slow again, but watching has ended, so the event must not be raised a second time.
    body->SetVelocity({0.1f, 0, 0});
    Frames(5);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace zorbel::enginetest
