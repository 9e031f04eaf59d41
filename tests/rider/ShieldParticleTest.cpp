#include "rider/ShieldParticle.h"
#include "MovesFixture.h"

namespace zorbel::ridertest {
namespace {

using ShieldParticleTest = RiderTest;

TEST_F(ShieldParticleTest, TheColourFollowsTheTimeLeftAndTheEffectStopsWhenItRunsOut) {
    auto* effect = GameObject::Create("shield effect")->AddComponent<ShieldParticle>();
    const std::vector<Color> calm{Color::blue}, hurry{Color::red}, last{Color::yellow};
    effect->elements = {{calm, 0.5f, 1.0f}, {hurry, 0.0f, 0.5f}, {last, 0.0f, 0.25f}};
    effect->SetDuration(4.0f);
    effect->emitting = true;
    Game::SetStatus(GameStatus::Playing);

    struct Step {
        int frames;
        float left;
        const std::vector<Color>* colour;
    };
    // 2.0 s left sits on the edge of both stretches and 0 on the edge of the last two: no stretch holds
    // the time left, so the first one's colours show.
    const Step steps[] = {{1, 3.75f, &calm},  {6, 2.25f, &calm},  {1, 2.0f, &calm},
                          {1, 1.75f, &hurry}, {6, 0.25f, &hurry}, {1, 0.0f, &calm}};
    for (const Step& s : steps) {
        Frames(s.frames);
        EXPECT_FLOAT_EQ(effect->TimeLeft(), s.left);
        EXPECT_EQ(effect->ColorOverLifetime(), *s.colour) << s.left;
        EXPECT_TRUE(effect->emitting);
    }
    Frame();
    EXPECT_FALSE(effect->emitting);
    Frames(2);
    EXPECT_FLOAT_EQ(effect->TimeLeft(), -0.25f); // a stopped effect no longer counts
}

TEST_F(ShieldParticleTest, TheCountdownWaitsWhileTheRaceIsNotRunningOrTheEffectIsOff) {
    auto* effect = GameObject::Create("shield effect")->AddComponent<ShieldParticle>();
    effect->SetDuration(2.0f);
    effect->emitting = true;
    Frames(3); // countdown
    Game::SetStatus(GameStatus::Playing);
    effect->emitting = false;
    Frames(3);
    EXPECT_EQ(effect->TimeLeft(), 2.0f);
    EXPECT_TRUE(effect->ColorOverLifetime().empty()); // no elements: nothing to colour with
}

} // namespace
} // namespace zorbel::ridertest
