/*
 * Checks how the rider passes its inputs on, by building a rider, calling its setters and
 * comparing a list of strings with what was heard. Listeners on the rider's object and on a child
 * append to that shared list from inside the setter's call, so a line's place in the list shows
 * the order of calls and its old value shows that the rider had not stored the new one yet. The
 * later cases cover the landing test that a jump suspends and the static state a rider sets up and
 * clears again.
 */
#include <functional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "rider/IPlayerAccelerate.h"
#include "rider/IPlayerBrake.h"

namespace zorbel::ridertest {
namespace {

/// Hears all nine inputs and writes "<label> <input> <new value> (rider had <old value>)".
class InputListener : public Component,
                      public IPlayerAccelerate,
                      public IPlayerBrake,
                      public IPlayerJump,
                      public IPlayerNitro,
                      public IPLayerNitroBoost,
                      public IPlayerShield,
                      public IPlayerSpecial,
                      public IPlayerSteer,
                      public IPlayerWheelie {
public:
    // `heard` is borrowed: both listeners write into the fixture's one vector, which is what makes
    // their relative order visible.
    InputListener(std::string label, std::vector<std::string>* heard)
        : m_label(std::move(label)), m_heard(heard) {}
    void SetAccelerate(bool v) override { Note("Accelerate", v, Rider().Accelerate()); }
    void SetBrake(bool v) override { Note("Brake", v, Rider().Brake()); }
    void SetJump(bool v) override { Note("Jump", v, Rider().Jump()); }
    void SetNitro(bool v) override { Note("Nitro", v, Rider().Nitro()); }
    void SetNitroBoost(bool v) override { Note("NitroBoost", v, Rider().NitroBoost()); }
    void SetShield(bool v) override { Note("Shield", v, Rider().Shield()); }
    void SetSpecial(bool v) override { Note("Special", v, Rider().Special()); }
    void SetSteer(float v) override { Note("Steer", v, Rider().Steer()); }
    void SetWheelie(bool v) override { Note("Wheelie", v, Rider().Wheelie()); }

private:
    // Looked up at each call and dereferenced unchecked, so a listener needs a Player on its own
    // object or above it. The child finds the rider on its parent.
    const Player& Rider() const { return *GetComponentInParent<Player>(); }
    template <typename T>
    void Note(const char* input, T now, T before) {
        // std::to_string has no bool overload, so a bool is promoted to int and prints as 1 or 0,
        // while a float prints six decimals: 0.5 becomes "0.500000".
        m_heard->push_back(m_label + " " + input + " " + std::to_string(now) + " (rider had " +
                           std::to_string(before) + ")");
    }
    std::string m_label;
    std::vector<std::string>* m_heard;
};

// `name` must be the word that InputListener passes to Note, because the expected strings are
// built from it.
struct InputCase {
    const char* name;
    std::function<void(Player&)> set;
    std::function<bool(const Player&)> stored;
};

class PlayerInputTest : public PlayerWorldTest {
protected:
    // A bare rider (no engine or moves, which listen to some inputs too) with a listener on its object and
    // one on a child, so only the listeners are heard.
    void MakeListenedRider() {
        // Holds back waking until the function ends, so Player wakes with the child's listener in
        // place although that child is created after it.
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("rider");
        go->AddComponent<InputListener>("self", &heard);
        player = go->AddComponent<Player>();
        GameObject::Create("child", go->transform())->AddComponent<InputListener>("child", &heard);
    }
    std::vector<std::string> heard;
};

TEST_F(PlayerInputTest, EachInputTellsTheObjectThenItsChildrenBeforeStoringAndEvenWhenUnchanged) {
    MakeListenedRider();
    const std::vector<InputCase> cases = {
        {"Accelerate", [](Player& p) { p.SetAccelerate(true); },
         [](const Player& p) { return p.Accelerate(); }},
        {"Brake", [](Player& p) { p.SetBrake(true); }, [](const Player& p) { return p.Brake(); }},
        {"Jump", [](Player& p) { p.SetJump(true); }, [](const Player& p) { return p.Jump(); }},
        {"Nitro", [](Player& p) { p.SetNitro(true); }, [](const Player& p) { return p.Nitro(); }},
        {"NitroBoost", [](Player& p) { p.SetNitroBoost(true); },
         [](const Player& p) { return p.NitroBoost(); }},
        {"Shield", [](Player& p) { p.SetShield(true); }, [](const Player& p) { return p.Shield(); }},
        {"Special", [](Player& p) { p.SetSpecial(true); }, [](const Player& p) { return p.Special(); }},
        {"Wheelie", [](Player& p) { p.SetWheelie(true); }, [](const Player& p) { return p.Wheelie(); }},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.set(*player);
        c.set(*player); // the same value again is still told
        const std::string n = c.name;
        // Two calls to two listeners give four lines. The second pair has the old value 1, which
        // proves that the first call was stored and that an unchanged value is not filtered out.
        EXPECT_EQ(heard, (std::vector<std::string>{
                             "self " + n + " 1 (rider had 0)", "child " + n + " 1 (rider had 0)",
                             "self " + n + " 1 (rider had 1)", "child " + n + " 1 (rider had 1)"}));
        EXPECT_TRUE(c.stored(*player));
    }
    heard.clear();
    // Kept out of the table because its value is a float, with its own text format.
    player->SetSteer(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"self Steer 0.500000 (rider had 0.000000)",
                                               "child Steer 0.500000 (rider had 0.000000)"}));
    EXPECT_EQ(player->Steer(), 0.5f);
}

TEST_F(PlayerInputTest, AListenerThatIsGoneIsNotCalled) {
    MakeListenedRider();
    // No frame runs between the destruction and the next input, so the rider has to notice the
    // loss at once.
    Object::DestroyImmediate(player->transform()->GetChild(0)->gameObject());
    player->SetNitro(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"self Nitro 1 (rider had 0)"}));
}

TEST_F(PlayerInputTest, RaisingJumpSuspendsTheLandingTestForFiveFrames) {
    MakeListenedRider();
    Frame(0.0f);
    player->SetJump(false);
    EXPECT_FALSE(player->DisablePreventCollision);
    player->SetJump(true);
    EXPECT_TRUE(player->DisablePreventCollision);
    // The suspension is counted in frames and runs outside a race too, as the status is still
    // CountDown. After four frames the flag is still up; the fifth clears it.
    Frames(4, 0.01f);
    EXPECT_TRUE(player->DisablePreventCollision);
    Frame(0.01f);
    EXPECT_FALSE(player->DisablePreventCollision);
}

TEST_F(PlayerInputTest, TheRiderIsTheInstanceWithLiveControlsAndNoGravityUntilDestroyed) {
    // Set to false first, so that finding it true below can only come from the rider's creation.
    Player::controlsEnable = false;
    MakeRoad();
    MakePlayer();
    EXPECT_EQ(Player::instance, player);
    EXPECT_TRUE(Player::controlsEnable);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(player->GetPlayerEngine(), engine);
    EXPECT_EQ(player->GetPlayerNavMesh(), navMesh);
    EXPECT_EQ(player->GetPlayerWheelie(), willy);
    Object::DestroyImmediate(player->gameObject());
    EXPECT_EQ(Player::instance, nullptr);
    // The fixture cleared Hermes before the test, so a listener left here would be one that the
    // destroyed rider failed to remove.
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::LevelDone));
}

} // namespace
} // namespace zorbel::ridertest
