/*
 * Plays small animator graphs on a rider and checks what the behaviours attached to their states
 * do to its shadow, effects, figure and controls. A graph is JSON text loaded onto an Animator on
 * the rider's object model; a test moves it on by setting a trigger and running a frame, or by
 * letting clip time pass. Results are read from the rider's parts and from Player::controlsEnable,
 * which is static and so outlives any one rider. MakeAnimatedRider has to come first, since it
 * fills the pointers the helpers use.
 */
#include <functional>
#include <set>
#include <string>

#include "RiderLookFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "rider/PlayerSkins.h"

namespace zorbel::ridertest {
namespace {

using A = PlayerParticlesActions;

// A graph that walks A -> B -> C -> D -> A on the trigger "go"; each state carries behaviours, and B lasts
// one second.
constexpr const char* GRAPH = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "pose", "type": "int"}],
  "clips": [{"name": "second", "length": 1}],
  "states": [
    {"name": "A", "behaviours": [{"type": "AnimatorPlayerSetShadow", "active": false},
                                 {"type": "RandomState", "count": 3, "parameterName": "pose"}]},
    {"name": "B", "clip": "second", "behaviours": [
        {"type": "AnimeitorPlayerParticle", "action": "PickCoin", "transcurredTime": 0.5},
        {"type": "AnimatorPlayerSetMesh", "state": "Exit", "active": false}]},
    {"name": "C", "behaviours": [{"type": "AnimatorPlayerSetControls", "controls": false},
                                 {"type": "AnimatorPlayerSetShadow", "active": true}]},
    {"name": "D", "behaviours": [{"type": "AnimatorPlayerSetControls", "controls": true},
                                 {"type": "AnimatorPlayerSetMesh", "state": "Enter", "active": true}]}
  ],
  "transitions": [
    {"from": "A", "to": "B", "conditions": [{"parameter": "go"}]},
    {"from": "B", "to": "C", "conditions": [{"parameter": "go"}]},
    {"from": "C", "to": "D", "conditions": [{"parameter": "go"}]},
    {"from": "D", "to": "A", "conditions": [{"parameter": "go"}]}
  ]
})";

/// The rider with an animator playing GRAPH on its model, a figure of two renderers, and a coin effect.
class RiderBehavioursTest : public RiderLookTest {
protected:
    // The lambda is the last thing MakeLookRider's dressing step calls, so objectModel already
    // exists when the two parts and the animator are hung on it. Only the graph's pointer is
    // captured, which is enough for the string literals passed here.
    void MakeAnimatedRider(const char* graph = GRAPH) {
        MakeLookRider({A::PickCoin}, [this, graph](GameObject& go) {
            auto* skins = go.AddComponent<PlayerSkins>();
            skins->character = {Part("Torso", objectModel), Part("Legs", objectModel)};
            figure = skins->character;
            animator = objectModel->gameObject()->AddComponent<Animator>();
            animator->SetRuntimeAnimatorController(AnimatorControllerLoader::LoadText(graph, "rider.json"));
        });
    }
    // The trigger is set before the frame so that this frame can take the transition. GRAPH is a
    // ring of four states, so four calls lead back to the state they began in.
    void Go() {
        animator->SetTrigger("go");
        Frame(0.1f);
    }
    // One hidden renderer is enough for false. An empty figure gives true, so the answer means
    // something only after MakeAnimatedRider.
    bool FigureShows() const {
        for (const Ref<MeshRenderer>& r : figure)
            if (!r->enabled()) return false;
        return true;
    }
    // Index 0 is the coin effect because MakeAnimatedRider asks for PickCoin alone.
    bool Coin() const { return particles->particles[0].IsActive(); }

    Animator* animator = nullptr;
    std::vector<Ref<MeshRenderer>> figure;
};

TEST_F(RiderBehavioursTest, EachBehaviourActsOnTheRiderAtItsMomentOfItsState) {
    MakeAnimatedRider();
    Frame(0.1f);
    EXPECT_FALSE(shadow->ShadowActive()) << "A hides the shadow as it is entered";

    Go(); // into B
    // B's effect is due at 0.5 s. Whether or not the 0.1 s frame of Go counts, B has now run 0.3
    // to 0.4 s, and the next 0.2 s brings it to the mark.
    Frame(0.3f);
    EXPECT_FALSE(Coin()) << "not before half of B";
    Frame(0.2f);
    EXPECT_TRUE(Coin());
    // Stops the coin by hand, so that a second firing would show. The five frames that follow add
    // a full second in B, which has no exit time and waits for the trigger.
    particles->CallAction(A::PickCoin, true);
    Frames(5, 0.2f);
    EXPECT_FALSE(Coin()) << "once a visit";
    EXPECT_TRUE(FigureShows());

    Go(); // into C: B hides the figure as it is left
    EXPECT_FALSE(FigureShows());
    EXPECT_TRUE(shadow->ShadowActive());
    // C's shadow behaviour has acted already, but its controls behaviour acts on leaving, so the
    // rider can still steer here.
    EXPECT_TRUE(Player::controlsEnable);
    Go(); // into D: C locks the controls as it is left, D shows the figure as it is entered
    EXPECT_FALSE(Player::controlsEnable);
    EXPECT_TRUE(FigureShows());
    Go();
    EXPECT_TRUE(Player::controlsEnable);
}

// A fall that takes the controls as it ends and a recovery that gives them back as it ends.
constexpr const char* FALL = R"({
  "parameters": [{"name": "fall", "type": "trigger"}],
  "clips": [{"name": "second", "length": 1}],
  "states": [
    {"name": "Ride"},
    {"name": "Fall", "clip": "second", "behaviours": [{"type": "AnimatorPlayerSetControls", "controls": false}]},
    {"name": "Recover", "clip": "second", "behaviours": [{"type": "AnimatorPlayerSetControls", "controls": true}]}
  ],
  "transitions": [
    {"from": "Ride", "to": "Fall", "conditions": [{"parameter": "fall"}]},
    {"from": "Fall", "to": "Recover", "exitTime": 1},
    {"from": "Recover", "to": "Ride", "exitTime": 1}
  ]
})";

TEST_F(RiderBehavioursTest, ARecoveryThatIsInterruptedStillGivesTheControlsBack) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> interrupt;
    };
    // Each interruption strikes in the middle of Recover, whose behaviour would otherwise act only
    // when the state is left in the normal way.
    const Case cases[] = {
        {"played through", [](Animator&) {}},
        {"the animation is switched off (the ragdoll)", [](Animator& a) { a.SetEnabled(false); }},
        {"the model is hidden", [](Animator& a) { a.gameObject()->SetActive(false); }},
        {"the graph starts over", [](Animator& a) { a.Rebind(); }},
        {"the animator goes", [](Animator& a) { Object::Destroy(&a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeAnimatedRider(FALL);
        Frame(0.1f);
        animator->SetTrigger("fall");
        // The 1.5 s go past the one second of Fall but stay short of the two seconds that Fall and
        // Recover take together.
        Frames(6, 0.25f); // through the fall, into the recovery
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Recover"));
        EXPECT_FALSE(Player::controlsEnable);
        c.interrupt(*animator);
        // Another 1.5 s lets the uninterrupted case finish Recover too. The animator pointer is
        // not read again in this round, as one case destroys what it points to.
        Frames(6, 0.25f);
        EXPECT_TRUE(Player::controlsEnable);
        // Puts the static flag back, so that a failed case can't spill over into the next one.
        Player::controlsEnable = true;
        // The next round builds a road and a rider again, so the old ones must be gone at once
        // rather than at some later frame.
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(GameObject::Find("Road"));
        Object::DestroyImmediate(GameObject::Find("RoadSurface"));
    }
}

TEST_F(RiderBehavioursTest, RandomStatePicksEveryVariationInTurnAndNoOther) {
    MakeAnimatedRider();
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        for (int step = 0; step < 4; ++step)
            Go();
        // Read after a whole lap, so each reading follows a new visit to A. Comparing whole sets
        // catches both a variation that never comes up in 40 laps and a value outside 0..2, such
        // as 3.
        seen.insert(animator->GetInteger("pose"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(RiderBehavioursTest, AnEffectNameThatIsNoEffectIsNamedInTheLog) {
    // Capturing starts before the rider is built, so the error is caught whether it is logged
    // while the graph loads or on the first frame.
    LogCapture log;
    MakeAnimatedRider(
        R"({"states": [{"name": "A", "behaviours": [{"type": "AnimeitorPlayerParticle", "action": "Sparkle"}]}]})");
    Frame(0.1f);
    EXPECT_TRUE(log.Has(LogLevel::Error, "AnimeitorPlayerParticle: no effect named 'Sparkle'"));
}

} // namespace
} // namespace zorbel::ridertest
