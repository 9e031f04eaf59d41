/*
 * Checks that JSON text and files turn into animator graphs, and that bad input gives an empty
 * graph plus named errors instead of a null pointer. Inline inputs go through LoadText; the two
 * content graphs go through LoadFile, so their tests depend on the state, child and event names in
 * those files. Errors are collected through an optional vector and also reach the log. The
 * playback tests hand the loaded graph to an animator, add the child objects its curves name, and
 * only then call Step, so that the paths have something to move.
 */
#include <filesystem>

#include "engine/animation/AnimationBehaviours.h"
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/AnimatorControllerLoader.h"

namespace zorbel::enginetest {
namespace {

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    // Even levels are lists and odd levels are objects, so depth 3 gives [{"a": [1]}] and depth 0
    // gives just 1. Loops build the text because a recursive builder would itself go as deep as
    // its result.
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // The condition reads i before the decrement, so the body sees depth - 1 down to 0 and the
    // unsigned counter never wraps inside it. Closing in reverse order pairs each bracket with the
    // one opened at the same i.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

using GraphFiles = AnimationTest;
// The build must define ZORBEL_CONTENT_DIR as a string. The last two tests read the real graphs
// under it, so renaming a state, a parameter or a child path there means changing those tests too.
const std::filesystem::path CONTENT = std::filesystem::path(ZORBEL_CONTENT_DIR) / "animation";

// The smallest valid file with `extra` spliced into its top level.
std::string File(const std::string& extra) {
    // The extra text lands after the states list and before the closing brace, so it must start
    // with a comma unless it is empty. It can refer to the trigger go, the float f, the one-second
    // clip c and the states A and B.
    return R"({"parameters": [{"name": "go", "type": "trigger"}, {"name": "f", "type": "float"}],
               "clips": [{"name": "c", "length": 1, "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0]]}]}],
               "states": [{"name": "A", "clip": "c"}, {"name": "B"}])" +
           extra + "}";
}

// Each case pairs a text with the full error expected for it: file name, path to the field with
// list indexes counted from zero, then the reason. So transitions[0].to is the target of the first
// transition, and (file) stands for the text as a whole. A new case should break one thing in an
// otherwise valid graph, to keep its error easy to trace.
TEST_F(GraphFiles, BadFieldsAreNamedAndGiveAnEmptyGraph) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The condition cases turn on the parameter's type: the float f without a mode is an error,
    // and so is the trigger go with greater. The nesting case is far beyond the 64 levels allowed
    // and must come back as an ordinary error.
    const Case cases[] = {
        {"{ nope", "bad.json: (file): not valid JSON"},
        {R"({"states": )" + Nested(87000) + "}",
         "bad.json: (file): nests objects and lists deeper than 64 levels"},
        {"[1, 2]", "bad.json: (file): must hold one object"},
        {R"({"parameters": []})", "bad.json: states: missing"},
        {File(R"(, "transitions": [{"from": "A", "to": "C", "conditions": [{"parameter": "go"}]}])"),
         "bad.json: transitions[0].to: no state named 'C'"},
        {File(R"(, "transitions": [{"from": "A", "to": "B"}])"),
         "bad.json: transitions[0]: needs a condition or an exit time (it would fire every frame)"},
        {File(R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "f"}]}])"),
         "bad.json: transitions[0].conditions[0].mode: missing (a number needs greater, less, equals or "
         "notEqual)"},
        {File(
             R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "greater"}]}])"),
         "bad.json: transitions[0].conditions[0].mode: 'greater' does not apply to parameter 'go'"},
        {File(R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "nope"}]}])"),
         "bad.json: transitions[0].conditions[0].parameter: no parameter named 'nope'"},
        {File(R"(, "transitions": [{"from": "A", "to": "B", "exitTime": -1}])"),
         "bad.json: transitions[0].exitTime: must be at least 0"},
        {File(R"(, "transitions": [{"from": "A", "to": "B", "exitTme": 0.5}])"),
         "bad.json: transitions[0].exitTme: unknown field"},
        {File(R"(, "defaultState": "Z")"), "bad.json: defaultState: no state named 'Z'"},
        {R"({"parameters": [{"name": "p", "type": "number"}], "states": [{"name": "A"}]})",
         "bad.json: parameters[0].type: must be float, int, bool or trigger, not 'number'"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "states": [{"name": "A"}]})",
         "bad.json: parameters[0].default: must be a whole number"},
        {R"({"states": [{"name": "A", "clip": "missing"}]})",
         "bad.json: states[0].clip: no clip named 'missing'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "bad.json: states[1].name: 'A' is listed twice"},
        {R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "A", "timeParameter": "p"}]})",
         "bad.json: states[0].timeParameter: no float parameter named 'p'"},
        {R"({"states": []})", "bad.json: states: needs at least one state"},
        {R"({"clips": [{"name": "c", "length": 0}], "states": [{"name": "A"}]})",
         "bad.json: clips[0].length: must be above 0"},
        {R"({"clips": [{"name": "c", "length": 1, "wrap": "pingpong"}], "states": [{"name": "A"}]})",
         "bad.json: clips[0].wrap: must be once or loop, not 'pingpong'"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "position.x", "keys": [[0, 1]]}]}],
             "states": [{"name": "A"}]})",
         "bad.json: clips[0].curves[0].property: unknown property 'position.x'"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "active", "keys": [[0, 1], [2, 0]]}]}],
             "states": [{"name": "A"}]})",
         "bad.json: clips[0].curves[0].keys[1]: time 2 is outside the clip (0 to 1)"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "active", "keys": [[0.5, 1], [0.2, 0]]}]}],
             "states": [{"name": "A"}]})",
         "bad.json: clips[0].curves[0].keys[1]: keys must be in increasing time order"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "active", "keys": [[0]]}]}],
             "states": [{"name": "A"}]})",
         "bad.json: clips[0].curves[0].keys[0]: must be [time, value] or [time, value, inTangent, "
         "outTangent]"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "function": "x"}]}], "states": [{"name": "A"}]})",
         "bad.json: clips[0].events[0].time: is past the clip's length 1"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 0.5}]}], "states": [{"name": "A"}]})",
         "bad.json: clips[0].events[0].function: missing"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.error);
        // A new capture and a new error list for each case keep the messages of one case from
        // satisfying the next.
        LogCapture log;
        std::vector<std::string> errors;
        auto c = AnimatorControllerLoader::LoadText(k.text, "bad.json", &errors);
        // Fatal, because the lines below dereference the graph. Callers rely on the same rule: a
        // failed load still gives them an object, only one without states.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->stateCount(), 0) << "a broken file plays nothing";
        EXPECT_EQ(c->name(), "bad");
        // The expected error may stand anywhere in the list, so a case still passes if the loader
        // reports more than one problem. The failure text needs its own branch for an empty list,
        // where front() would be undefined.
        EXPECT_NE(std::find(errors.begin(), errors.end(), k.error), errors.end())
            << (errors.empty() ? std::string("no errors") : errors.front());
        EXPECT_TRUE(log.Has(LogLevel::Error, k.error));
    }
}

// Backs up the cases above that splice a mistake into this same text: unless it loads cleanly by
// itself, their errors could come from the base.
TEST_F(GraphFiles, TheSmallestFileIsValid) {
    std::vector<std::string> errors;
    auto c = AnimatorControllerLoader::LoadText(File(""), "small.json", &errors);
    // The streamed part is evaluated only when the check fails, and then the list has an entry, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(c->stateCount(), 2);
    EXPECT_EQ(c->name(), "small");
}

TEST_F(GraphFiles, AnEmptyGraphAndAMissingFileAreHarmlessToAnimators) {
    LogCapture log;
    // No error list is passed, so the log is where the failure shows, and the capture has to exist
    // before the load.
    auto c = AnimatorControllerLoader::LoadFile(CONTENT / "no-such-graph.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-graph.json: (file): cannot be read"));
    // The graph has no state to start in, so the trigger, the Play call and three frames must all
    // pass without effect and leave the animator uninitialised.
    Animator* a = MakeAnimator(c);
    a->SetTrigger("Crash");
    a->Play("Idle");
    Frames(3);
    EXPECT_FALSE(a->isInitialized());
}

TEST_F(GraphFiles, InterpolationModesShapeTheKeysWithoutTangents) {
    const char* text = R"({"clips": [{"name": "c", "length": 2, "curves": [
        {"path": "L", "property": "localPosition.x", "keys": [[0, 0], [2, 10]]},
        {"path": "F", "property": "localPosition.x", "interpolation": "flat", "keys": [[0, 0], [2, 10]]},
        {"path": "S", "property": "localPosition.x", "interpolation": "step", "keys": [[0, 0], [1, 10]]},
        {"path": "T", "property": "localPosition.x", "keys": [[0, 0, 0, 0], [2, 10, 0, 0]]}]}],
        "states": [{"name": "A", "clip": "c"}]})";
    // F and T must agree: T spells out zero in and out tangents in the four-number key form, which
    // is what flat gives to keys of two numbers.
    auto c = AnimatorControllerLoader::LoadText(text, "shapes.json");
    Animator* a = MakeAnimator(c);
    std::map<std::string, GameObject*> child;
    for (const char* n : {"L", "F", "S", "T"})
        child[n] = GameObject::Create(n, a->transform());
    // Half a second is a quarter of the way between keys at 0 and 2. Linear gives 10 * 0.25 = 2.5.
    // A cubic with zero slope at both ends gives 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625, hence
    // the bound of 2. The step curve still holds its first key.
    a->Step(0.5f);
    EXPECT_NEAR(child["L"]->transform()->localPosition().x, 2.5f, 1e-4f);
    EXPECT_LT(child["F"]->transform()->localPosition().x, 2.0f) << "eases out of the first key";
    EXPECT_NEAR(child["S"]->transform()->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child["T"]->transform()->localPosition().x, child["F"]->transform()->localPosition().x,
                1e-4f);
    // The clock reaches 1.1 s, just past the step curve's second key at 1 s, so its value is the
    // full 10 with no blend.
    a->Step(0.6f);
    EXPECT_NEAR(child["S"]->transform()->localPosition().x, 10.0f, 1e-4f);
}

TEST_F(GraphFiles, BehavioursAreMadeByNameWithTheirSettings) {
    struct Pick : StateMachineBehaviour {
        int count;
        std::string parameter;
        Pick(int c, std::string p) : count(c), parameter(std::move(p)) {}
        void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
            a.SetInteger(parameter, count - 1);
        }
    };
    AnimationBehaviours::Register("TestPick", [](const StateBehaviourParams& p) {
        // The second argument is the fallback for a setting the file leaves out. Here the file
        // gives count 3, so entering the state sets pose to 3 - 1 = 2.
        return std::make_unique<Pick>(p.GetInt("count", 1), p.GetString("parameterName"));
    });
    const char* text = R"({"parameters": [{"name": "pose", "type": "int"}],
        "states": [{"name": "A", "behaviours": [{"type": "TestPick", "count": 3, "parameterName": "pose"},
                                                {"type": "NotRegistered"}]}]})";
    std::vector<std::string> errors;
    auto c = AnimatorControllerLoader::LoadText(text, "behaviours.json", &errors);
    EXPECT_TRUE(errors.empty());
    // Capturing starts after the load, so the warning about the unregistered name must come from
    // making or stepping the animator. To the loader an unknown behaviour type is no error.
    LogCapture log;
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    EXPECT_EQ(a->GetInteger("pose"), 2);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Animator 'Car': state 'A': no behaviour named 'NotRegistered'"));
    // The registry is reached through static calls and outlives the test. The checks above are all
    // non-fatal, so a failure does not return early and skip this line.
    AnimationBehaviours::Unregister("TestPick");
}

TEST_F(GraphFiles, TheTrafficVehicleGraphBrakesTurnsAndCrashes) {
    std::vector<std::string> errors;
    auto c = AnimatorControllerLoader::LoadFile(CONTENT / "traffic-vehicle.json", &errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    Animator* a = MakeAnimator(c);
    GameObject* body = GameObject::Create("Body", a->transform());
    GameObject::Create("TailLightLeft", a->transform());
    GameObject* tail = GameObject::Create("TailLightRight", a->transform());
    int settled = 0;
    // The comparison adds 1 or 0, so settled counts the events and the final check can tell one
    // firing from several.
    a->onEvent.Add([&settled](const AnimationEvent& e) { settled += e.functionName == "CrashSettled"; });
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "Idle"));
    a->SetBool("Brake", true);
    // Twenty steps of 0.05 make one second, enough for the brake pose to show on the body and the
    // tail light.
    for (int i = 0; i < 20; ++i)
        a->Step(0.05f);
    EXPECT_TRUE(InState(*a, "Brake"));
    EXPECT_GT(body->transform()->localEulerAngles().x, 1.0f) << "the nose dips";
    EXPECT_GT(tail->transform()->localScale().y, 1.2f);
    a->SetBool("Brake", false);
    // Both parameters change before the next step, so the graph sees the brake released and the
    // turn requested together.
    a->SetInteger("Turn", -1);
    for (int i = 0; i < 40; ++i)
        a->Step(0.05f);
    EXPECT_TRUE(InState(*a, "TurnLeft"));
    EXPECT_NEAR(tail->transform()->localScale().y, 1.0f, 1e-4f) << "every state resets what the others drive";
    a->SetTrigger("Crash");
    for (int i = 0; i < 30; ++i) // the crash plays out over the wreck's slide
        a->Step(0.05f);
    EXPECT_TRUE(InState(*a, "Crash"));
    EXPECT_EQ(settled, 1);
}

TEST_F(GraphFiles, ThePickupGraphSpinsBobsAndPopsWhenCollected) {
    std::vector<std::string> errors;
    auto c = AnimatorControllerLoader::LoadFile(CONTENT / "pickup.json", &errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    Animator* a = MakeAnimator(c, "Coin");
    GameObject* item = GameObject::Create("Item", a->transform());
    item->transform()->SetLocalPosition({0, 0.8f, 0});
    // The spin runs at 180 degrees per second of clip: 90 after this step and 180 after the next,
    // when the bob is at its top, 0.15 above the start.
    a->Step(0.5f);
    EXPECT_TRUE(RotNear(item->transform()->localRotation(), Quaternion::Euler(0, 90, 0)));
    a->Step(0.5f);
    EXPECT_NEAR(item->transform()->localPosition().y, 0.95f, 1e-4f);
    // The parameter scales playback speed: half a second at 2.0 advances the clip by one second,
    // to 2 s in all, which gives 360 degrees.
    a->SetFloat("spin", 2.0f);
    a->Step(0.5f); // a second of clip: back at the bottom, half a turn further
    EXPECT_NEAR(item->transform()->localPosition().y, 0.8f, 1e-4f);
    EXPECT_TRUE(RotNear(item->transform()->localRotation(), Quaternion::Euler(0, 360, 0)));

    bool collected = false;
    // The flag latches through the or, so later events with other names cannot clear it during the
    // ten steps.
    a->onEvent.Add([&collected](const AnimationEvent& e) { collected |= e.functionName == "Collected"; });
    a->SetTrigger("Collect");
    for (int i = 0; i < 10; ++i)
        a->Step(0.05f);
    EXPECT_TRUE(collected);
    EXPECT_NEAR(item->transform()->localScale().x, 0.0f, 1e-4f);
}

} // namespace
} // namespace zorbel::enginetest
