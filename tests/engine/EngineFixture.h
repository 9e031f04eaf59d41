#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zorbel::enginetest {

using Events = std::vector<std::string>;

/// Writes "<label>.<Hook>" into a shared list for every life-cycle hook, so tests can assert the order of
/// events across objects. The label defaults to the object's name at the time of the call. With `frameHooks`
/// false the per-frame hooks are not written, for objects whose updates would only clutter the list.
class Recorder : public Component {
public:
    explicit Recorder(Events* events, std::string label = {}, bool frameHooks = true)
        : m_events(events), m_label(std::move(label)), m_frameHooks(frameHooks) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { NoteFrame("Update"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    /// Adds a line of the test's own to the same list.
    void Note(std::string_view what) const {
        if (m_events) m_events->push_back(Label() + "." + std::string(what));
    }
    std::string Label() const { return m_label.empty() ? name() : m_label; }

private:
    void NoteFrame(std::string_view what) const {
        if (m_frameHooks) Note(what);
    }

    Events* m_events;
    std::string m_label;
    bool m_frameHooks;
};

/// A component with nothing but hooks that do nothing; for lookups and ownership.
class Plain : public Component {};

/// A second component type, to tell lookups apart.
class Other : public Component {
public:
    int value = 0;
};

/// One engine per test, a shared event list and a few helpers to build objects and run frames headless.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FRAME = TimeState::FIXED_DELTA_TIME;

    EngineTest() : m_consoleLevel(Log::ConsoleLevel()) {
        // Tests provoke warnings and errors on purpose; LogCapture still sees every line.
        Log::SetConsoleLevel(LogLevel::Error);
        m_engine = std::make_unique<Engine>();
    }
    ~EngineTest() override {
        m_engine.reset();
        Log::SetConsoleLevel(m_consoleLevel);
    }

    Engine& engine() { return *m_engine; }
    /// Tears the engine down before the test ends, to check what its teardown does.
    void EndEngine() { m_engine.reset(); }

    /// A new object (under `parent` when given) carrying a Recorder labelled with its name.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<Recorder>(&m_events);
        return go;
    }

    void Frame(float seconds = FRAME) { m_engine->Frame(seconds); }
    void Frames(int count, float seconds = FRAME) { m_engine->RunFrames(count, seconds); }

    /// The recorded events, then forgets them.
    Events Take() { return std::exchange(m_events, {}); }

    /// The recorded events that end in ".<hook>", without clearing.
    Events Only(std::string_view hook) const {
        Events out;
        std::string suffix(1, '.');
        suffix += hook;
        for (const auto& e : m_events)
            if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(e);
        return out;
    }

    /// The recorded events that are not per-frame hooks, without clearing.
    Events WithoutFrameHooks() const {
        Events out;
        for (const auto& e : m_events) {
            bool perFrame =
                e.ends_with(".Update") || e.ends_with(".LateUpdate") || e.ends_with(".FixedUpdate");
            if (!perFrame) out.push_back(e);
        }
        return out;
    }

    bool Saw(std::string_view event) const {
        return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
    }

    // Declared before the engine so the engine's teardown hooks still have somewhere to write.
    Events m_events;

private:
    LogLevel m_consoleLevel;
    std::unique_ptr<Engine> m_engine;
};

/// Vectors equal within a tolerance per component, with both values in the failure message.
inline ::testing::AssertionResult VecNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    Vector3 d = actual - expected;
    if (std::abs(d.x) <= tol && std::abs(d.y) <= tol && std::abs(d.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

/// The same rotation within a fraction of a degree (q and -q count as one).
inline ::testing::AssertionResult RotNear(const Quaternion& actual, const Quaternion& expected,
                                          float maxDegrees = 0.01f) {
    if (Quaternion::SameRotation(actual, expected, maxDegrees)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected;
}

} // namespace zorbel::enginetest
