/*
 * Checks PowerEffect by its child part: the part is hidden until Play, moves from its start offset
 * to its resting place while it grows, and is hidden again by Stop.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "items/powers/PowerEffect.h"

namespace zorbel {
namespace {

TEST(PowerEffect, PlayingShowsItsPartsAndMovesThemThenStoppingHidesThem) {
    Engine engine;
    GameObject* root = GameObject::Create("effect");
    GameObject* part = GameObject::Create("part", root->transform());
    auto* renderer = part->AddComponent<MeshRenderer>();
    auto* effect = root->AddComponent<PowerEffect>();
    effect->duration = 1.0f;
    effect->startOffset = {0.0f, 10.0f, 0.0f};
    effect->moveShare = 0.5f;
    effect->startScale = 1.0f;
    effect->endScale = 3.0f;
    EXPECT_FALSE(renderer->enabled());

    effect->Play();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(part->transform()->localPosition().y, 10.0f);
    // 0.25 of 1 second has passed. The move takes half the play, so it is half done and y goes
    // from 10 to 5; the scale grows over the whole play, giving 1 + 2 * 0.25 = 1.5.
    engine.RunFrames(4, 0.0625f); // a quarter of the play: half way down
    EXPECT_FLOAT_EQ(part->transform()->localPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(part->transform()->localScale().x, 1.5f);
    // Now at 0.75 seconds, past the end of the move at 0.5.
    engine.RunFrames(8, 0.0625f); // resting on the spot
    EXPECT_FLOAT_EQ(part->transform()->localPosition().y, 0.0f);

    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(renderer->enabled());
}

} // namespace
} // namespace zorbel
