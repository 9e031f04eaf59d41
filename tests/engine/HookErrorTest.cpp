/*
 * Checks that the engine keeps running when a component's hook throws, and that events and focus
 * changes reach only those handlers that should get them. An exception from a hook ends up in the
 * log as an error naming the hook, the object and the message, and the remaining components are
 * still updated.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

class Faulty : public Component {
public:
    void Awake() override { throw std::runtime_error("no wheels"); }
    void Update() override {
        // Counted before the throw, so the total shows how often the hook was entered.
        ++updates;
        throw std::runtime_error("engine stalled");
    }
    int updates = 0;
};

class Counter : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST(HookErrorTest, ThrowingHookIsLoggedAndTheRestOfTheFrameRuns) {
    LogCapture log;
    Engine engine;
    GameObject* go = GameObject::Create("Bike");
    auto* faulty = go->AddComponent<Faulty>();
    auto* counter = go->AddComponent<Counter>();
    engine.RunFrames(3);
    // Three updates show that neither the failed Awake nor an earlier failed Update takes the
    // component out of the loop.
    EXPECT_EQ(faulty->updates, 3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Awake of a component on Bike failed: no wheels"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of a component on Bike failed: engine stalled"));
}

TEST(HookErrorTest, EmptyHandlerIsIgnored) {
    Event<int> event;
    // An empty delegate is not stored at all, so Empty still holds afterwards.
    event.Add(Delegate<int>());
    EXPECT_TRUE(event.Empty());
    event.Invoke(1); // nothing to call, nothing to crash
}

class FocusWatcher : public Component {
public:
    void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
    std::vector<bool> seen;
};

TEST(HookErrorTest, FocusChangesReachActiveEnabledComponentsOnly) {
    Engine engine;
    auto* on = GameObject::Create("On")->AddComponent<FocusWatcher>();
    auto* disabled = GameObject::Create("Disabled")->AddComponent<FocusWatcher>();
    disabled->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    auto* inactive = hidden->AddComponent<FocusWatcher>();
    // This component stays enabled itself; being on an inactive object is enough to keep focus
    // changes from it.
    hidden->SetActive(false);
    engine.SendApplicationFocus(false);
    engine.SendApplicationFocus(true);
    EXPECT_EQ(on->seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(disabled->seen.empty());
    EXPECT_TRUE(inactive->seen.empty());
}

} // namespace
} // namespace zorbel
