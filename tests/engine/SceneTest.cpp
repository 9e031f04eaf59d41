/*
 * Follows scenes through loading, unloading and replacement by comparing one list that holds both
 * the objects' life-cycle hooks and the scene events. Outside a frame a plain load is finished
 * when LoadScene returns; asked for during a frame it waits for that frame's scene step, and
 * background loads and unloads need frames to complete. EngineTest supplies the engine and the
 * list, and the fixture here registers builders that put one recorded root into each scene. Take
 * empties the list, so where it is called decides which events a later comparison covers.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace zorbel::enginetest {
namespace {

const char* ModeName(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "Single" : "Additive";
}

// Two scenes with one recorded root each, and the scene events written into the same list.
class SceneTest : public EngineTest {
protected:
    // The base class has already created the engine by the time these subscriptions are made.
    SceneTest()
        : m_loaded(SceneManager::sceneLoaded().Subscribe([this](Scene& s, LoadSceneMode mode) {
              m_events.push_back("loaded:" + s.name() + ":" + ModeName(mode));
          })),
          m_unloaded(SceneManager::sceneUnloaded().Subscribe(
              [this](Scene& s) { m_events.push_back("unloaded:" + s.name()); })) {
        // The builder keeps its own copy of the name, because it runs long after the loop variable
        // has gone.
        for (std::string name : {"Menu", "Garage"})
            SceneManager::Register(name, [this, name](Scene&) { Make(name + "Root"); });
    }

    // Destroyed before the base class tears the engine down, so scene events from that teardown no
    // longer reach the callbacks.
    Subscription m_loaded;
    Subscription m_unloaded;
};

TEST_F(SceneTest, ASingleLoadOutsideAFrameReplacesEverythingButPersistentObjectsAtOnce) {
    Make("Old");
    GameObject* kept = Make("Kept");
    Object::DontDestroyOnLoad(kept);
    Frame();
    // Drops everything from the set-up, so the next list holds only what the load causes.
    Take();

    Scene* menu = SceneManager::LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    // The old scene is completely gone before the new one is built, and "loaded" comes only after
    // the builder's objects have woken. Kept does not appear at all.
    EXPECT_EQ(Take(), (Events{"Old.OnDisable", "Old.OnDestroy", "unloaded:Untitled", "MenuRoot.Awake",
                              "MenuRoot.OnEnable", "loaded:Menu:Single"}));
    EXPECT_TRUE(menu->isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), menu);
    EXPECT_TRUE(SceneManager::IsLoaded("Menu"));
    EXPECT_FALSE(SceneManager::IsLoaded("Untitled"));
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the persistent scene is not counted";
    EXPECT_EQ(SceneManager::GetSceneAt(0), menu);
    EXPECT_EQ(SceneManager::GetSceneAt(1), nullptr);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    ASSERT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(kept->scene()->name(), "DontDestroyOnLoad");

    Scene* garage = SceneManager::LoadScene("Garage", LoadSceneMode::Single);
    // The pointer to a replaced scene can still be asked whether it is loaded.
    EXPECT_FALSE(menu->isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), garage);
    Frame();
    EXPECT_EQ(Only("Update"), (Events{"Kept.Update", "GarageRoot.Update"})) << "persistent objects run first";
    // The list was last emptied before the second load, so this covers that load and the frame
    // after it.
    EXPECT_FALSE(Saw("Kept.OnDestroy"));
}

TEST_F(SceneTest, AnAdditiveLoadKeepsTheActiveSceneWhereNewObjectsGo) {
    Scene* menu = SceneManager::LoadScene("Menu");
    Scene* garage = SceneManager::LoadScene("Garage", LoadSceneMode::Additive);
    EXPECT_EQ(Take().back(), "loaded:Garage:Additive");
    EXPECT_TRUE(menu->isLoaded());
    EXPECT_TRUE(garage->isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), garage);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(GameObject::Find("GarageRoot")->scene(), garage) << "what the builder makes lands in its scene";
    // Outside a builder a new object goes to the active scene, not to the one loaded last.
    EXPECT_EQ(GameObject::Create("New")->scene(), menu);

    EXPECT_TRUE(SceneManager::SetActiveScene(garage));
    EXPECT_EQ(GameObject::Create("Newer")->scene(), garage);
    LogCapture log;
    // A null scene is refused with a single warning.
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    // The same scene loaded twice is two scenes; by name the latest is found.
    Scene* again = SceneManager::LoadScene("Garage", LoadSceneMode::Additive);
    // Two scenes of the same name are told apart by their handles.
    EXPECT_NE(again->handle(), garage->handle());
    EXPECT_EQ(SceneManager::GetSceneByName("Garage"), again);
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameHappensAtItsSceneStep) {
    class Loader : public Recorder {
    public:
        using Recorder::Recorder;
        // The recorder is made without frame hooks, so the call to the base writes nothing and
        // "asked" is the only line from here.
        void Update() override {
            Recorder::Update();
            // The test's first frame passes by, and the request is made in the middle of the
            // second.
            if (Time::frameCount() != 2) return;
            Scene* s = SceneManager::LoadScene("Menu");
            Note(s && !s->isLoaded() ? "asked" : "loaded too early");
        }
        // Overridden to write in spite of the frame-hook switch, to show that the rest of the
        // frame still runs for the old scene after the request.
        void LateUpdate() override { Note("LateUpdate"); }
    };
    // With an empty label the recorder uses the object's name, hence "Loader." in the list.
    GameObject::Create("Loader")->AddComponent<Loader>(&m_events, "", false);
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(),
              (Events{"Loader.asked", "Loader.LateUpdate", "Loader.OnDisable", "Loader.OnDestroy",
                      "unloaded:Untitled", "MenuRoot.Awake", "MenuRoot.OnEnable", "loaded:Menu:Single"}));
    // The new scene was built after the previous frame's updates, so its root starts only now,
    // ahead of its first update.
    Frame();
    EXPECT_EQ(Take(),
              (Events{"MenuRoot.Start", "MenuRoot.FixedUpdate", "MenuRoot.Update", "MenuRoot.LateUpdate"}));
}

TEST_F(SceneTest, ABackgroundLoadRisesInProgressOverFramesThenBuildsOnce) {
    SceneManager::LoadScene("Menu");
    SceneManager::SetBackgroundLoadFrames(4);
    auto op = SceneManager::LoadSceneAsync("Garage", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    int completions = 0;
    bool builtWhenCompleted = false;
    // Refers to locals of the test, so the operation has to complete while they exist.
    op->completed += [&](AsyncOperation& done) {
        ++completions;
        builtWhenCompleted = &done == op.get() && SceneManager::IsLoaded("Garage");
    };
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    EXPECT_FALSE(op->isDone());

    std::vector<float> progress;
    // Checking before each frame shows that the scene is still absent after three frames: the
    // fourth does the building.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(SceneManager::IsLoaded("Garage")) << "frame " << i;
        Frame();
        progress.push_back(op->progress());
    }
    // Sorted allows equal neighbours; the checks below add that the first frame makes some
    // progress and that the third has not finished.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress[0], 0.0f);
    EXPECT_LT(progress[2], 1.0f);
    EXPECT_FLOAT_EQ(progress[3], 1.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(builtWhenCompleted);
    EXPECT_EQ(op->scene(), SceneManager::GetSceneByName("Garage"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // Further frames must neither report completion again nor build a second root.
    Frames(3);
    EXPECT_EQ(completions, 1);
    // The list has not been emptied in this test, so a second build would show up here.
    EXPECT_EQ(Only("Awake"), (Events{"MenuRoot.Awake", "GarageRoot.Awake"}));

    // At least one frame, however few are asked for.
    SceneManager::SetBackgroundLoadFrames(0);
    // Without a mode given the load is a single one.
    auto quick = SceneManager::LoadSceneAsync("Menu");
    EXPECT_FALSE(quick->isDone());
    Frame();
    EXPECT_TRUE(quick->isDone());
    EXPECT_FALSE(SceneManager::IsLoaded("Garage")) << "a single load replaces the additive one too";
}

TEST_F(SceneTest, UnloadingRemovesTheScenesObjectsAtTheNextSceneStep) {
    Scene* menu = SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Garage", LoadSceneMode::Additive);
    Take();
    auto op = SceneManager::UnloadSceneAsync("Garage");
    ASSERT_NE(op, nullptr);
    // The request only queues the unload; the operation is done after the frame below.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Garage"), nullptr) << "already on its way out";
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(Saw("GarageRoot.OnDestroy"));
    EXPECT_TRUE(Saw("unloaded:Garage"));
    EXPECT_FALSE(SceneManager::IsLoaded("Garage"));
    EXPECT_EQ(GameObject::Find("GarageRoot"), nullptr);

    // The active scene itself: new objects get a fresh scene to live in.
    SceneManager::UnloadSceneAsync(menu);
    Frame();
    // Unlike a single load, an unload puts nothing in place of the active scene, so for a while
    // there is none.
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    GameObject* orphan = GameObject::Create("Orphan");
    // Creating an object without an active scene still gives it a loaded one, not a null scene.
    ASSERT_NE(orphan->scene(), nullptr);
    EXPECT_TRUE(orphan->scene()->isLoaded());

    LogCapture log;
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
    // A scene that has already been unloaded is turned down like an unknown name.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(menu), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAsAnErrorAndGivesNull) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::IsRegistered("Nope"));
    EXPECT_TRUE(SceneManager::IsRegistered("Menu"));
    EXPECT_EQ(SceneManager::LoadScene("Nope"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope", LoadSceneMode::Additive), nullptr);
    // One error for each of the two loads. The IsRegistered question above is silent.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nope'"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled") << "nothing was replaced";
}

TEST_F(SceneTest, DontDestroyOnLoadOfAChildKeepsItsWholeHierarchy) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    LogCapture log;
    // Given a component of the child, the call works its way up to the root and keeps everything
    // below it, with one warning that the object was not a root.
    Object::DontDestroyOnLoad(child->GetComponent<Recorder>());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(GameObject::Find("Child"), child);
    EXPECT_EQ(root->scene(), child->scene());
    EXPECT_FALSE(Saw("Root.OnDestroy"));
}

TEST_F(SceneTest, AComponentThatLoadsTheNextSceneFromAwakeOutsideAFrameIsSafe) {
    // A boot scene whose only job is to hand over to the menu as soon as it wakes.
    class Boot : public Recorder {
    public:
        using Recorder::Recorder;
        // Asks for the next scene while the current one is still being built, from inside its own
        // builder.
        void Awake() override {
            Recorder::Awake();
            SceneManager::LoadScene("Menu");
        }
    };
    SceneManager::Register("Boot",
                           [this](Scene&) { GameObject::Create("Boot")->AddComponent<Boot>(&m_events); });
    SceneManager::LoadScene("Boot");
    // The hand-over waits until the boot scene has finished waking, then happens before the call returns.
    EXPECT_TRUE(SceneManager::IsLoaded("Menu"));
    EXPECT_FALSE(SceneManager::IsLoaded("Boot"));
    // The boot scene completes its wake-up, including OnEnable and its own "loaded" event, before
    // it is taken down, so listeners see whole scenes in sequence.
    EXPECT_EQ(WithoutFrameHooks(),
              (Events{"unloaded:Untitled", "Boot.Awake", "Boot.OnEnable", "loaded:Boot:Single",
                      "Boot.OnDisable", "Boot.OnDestroy", "unloaded:Boot", "MenuRoot.Awake",
                      "MenuRoot.OnEnable", "loaded:Menu:Single"}));
    Frame();
    EXPECT_EQ(GameObject::Find("Boot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    // The same from a component added on its own, outside any build: its object goes with the old scene.
    Take();
    // No build is under way here, so the load happens inside Awake itself, while AddComponent is
    // still running.
    GameObject::Create("Starter")->AddComponent<Boot>(&m_events);
    // Starter sits in the active Menu scene and goes with it before its OnEnable, so neither
    // OnEnable nor OnDisable appears for it. A new Menu is then built.
    EXPECT_EQ(WithoutFrameHooks(),
              (Events{"Starter.Awake", "MenuRoot.OnDisable", "MenuRoot.OnDestroy", "Starter.OnDestroy",
                      "unloaded:Menu", "MenuRoot.Awake", "MenuRoot.OnEnable", "loaded:Menu:Single"}));
    EXPECT_EQ(GameObject::Find("Starter"), nullptr);
    // Runs the engine once more after an object was destroyed during its own Awake, to show that a
    // frame still gets through.
    Frame();
}

} // namespace
} // namespace zorbel::enginetest
