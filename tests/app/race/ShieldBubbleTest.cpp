#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "app/race/ShieldBubble.h"
#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "rider/ShieldParticle.h"

namespace zorbel {
namespace {

class ShieldBubbleTest : public scenetest::GameSceneTest {
protected:
    ShieldBubbleTest() {
        Game::SetStatus(GameStatus::Playing);
        // The race rides a copy of the rider's template: the copy must start as the template was made.
        GameObject* made = GameObject::Create("rider");
        ShieldBubble::AddTo(made, ModelLook::For(World::City));
        GameObject* rider = GameObject::Instantiate(*made);
        Object::DestroyImmediate(made);
        countdown = rider->GetComponentInChildren<ShieldParticle>(true);
        bubble = rider->GetComponentInChildren<ShieldBubble>(true);
        shell = rider->GetComponentInChildren<MeshRenderer>(true);
        Frame();
    }

    ShieldParticle* countdown = nullptr;
    ShieldBubble* bubble = nullptr;
    MeshRenderer* shell = nullptr;
};

TEST_F(ShieldBubbleTest, ShowsWhileTheShieldCountsDownBlueThenRedAsItRunsOut) {
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shell->enabled()) << "no shield, no bubble";
    EXPECT_EQ(shell->sharedMaterial()->shader(), "Additive");

    countdown->SetDuration(2.0f);
    countdown->emitting = true;
    Frames(10, 0.05f); // half a second in
    EXPECT_TRUE(shell->enabled());
    Color c = shell->material().color();
    EXPECT_GT(c.b, c.r) << "steady blue";

    Frames(24, 0.05f); // 1.7 s in: the last stretch
    c = shell->material().color();
    EXPECT_GT(c.r, c.b) << "red as it runs out";

    Frames(10, 0.05f); // past the end: the countdown switches itself off
    EXPECT_FALSE(countdown->emitting);
    EXPECT_FALSE(shell->enabled());
}

} // namespace
} // namespace zorbel
