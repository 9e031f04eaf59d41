#include "FlowFixture.h"
#include "engine/render/Material.h"
#include "flow/GDPRUI.h"
#include "flow/PreloadContent.h"
#include "flow/Preloading.h"
#include "flow/StartupScene.h"

namespace zorbel::flowtest {
namespace {

class StartupTest : public FlowTest {
protected:
    // The callbacks hold the fixture by pointer and read consented when they are called, so a test
    // may change it after registration. Accepting sets the flag, which makes the next Start a
    // later one.
    StartupTest() {
        StartupScene::Register({[this] { return consented; },
                                [this] {
                                    consented = true;
                                    ++accepts;
                                },
                                {}});
    }
    // Can be called again in the same test to act as another program start; the consent flag
    // carries over.
    void Start() {
        SceneManager::LoadScene(StartupScene::SCENE_NAME);
        Frame();
    }
    bool consented = false;
    int accepts = 0;
};

// Asked once: the first start waits for the answer, every later start goes straight on.
TEST_F(StartupTest, ThePrivacyPromptWaitsOnTheFirstStartOnlyAndNeverAsksTwice) {
    Start();
    GDPRUI* prompt = GameObject::FindObjectOfType<GDPRUI>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->prompt->activeInHierarchy());
    EXPECT_FALSE(prompt->m_loading->activeInHierarchy());
    // Far longer than a normal start needs, to show that only an answer moves the page on.
    Frames(300);
    EXPECT_FALSE(prompt->loadingStarted()) << "nothing moves on without an answer";
    EXPECT_TRUE(Loaded(StartupScene::SCENE_NAME));

    prompt->Confirm();
    // The second press must not record the consent again.
    prompt->Confirm();
    EXPECT_EQ(accepts, 1);
    EXPECT_TRUE(prompt->m_loading->activeInHierarchy());
    EXPECT_FALSE(prompt->prompt->activeInHierarchy());
    ASSERT_TRUE(FramesUntil([] { return Loaded(FlowScenes::HOME); }));

    Start(); // the next program start
    ASSERT_TRUE(FramesUntil([] { return Loaded(FlowScenes::PRELOADING); }, 10));
    ASSERT_TRUE(FramesUntil([] { return Loaded(FlowScenes::HOME); }));
    EXPECT_EQ(accepts, 1);
}

// The bar goes 0, 0.1, 0.3, 0.6, 0.8, then from 1 to 2 while the home page loads, and never back; each
// material is drawn once per occurrence, shared or not, and the clips already loaded cost nothing.
TEST_F(StartupTest, TheWarmUpRunsItsStagesInOrderWithABarThatNeverGoesBack) {
    FixedPreloadContent& content = PreloadContent::StandIn();
    std::vector<std::string> order;
    // Makes a clip loader that notes its name and returns true when the clip really had to be
    // loaded. The list is held by reference and must outlive the content's use of it.
    auto clip = [&order](std::string name, bool loaded) {
        return [&order, name, loaded] {
            order.push_back(name);
            return !loaded;
        };
    };
    content.music = {clip("menu", false), clip("win", true), clip("lost", false)};
    content.sounds = {clip("click", false), clip("horn", false)};
    auto shared = std::make_shared<Material>("Chrome");
    // Ten of the thirty entries are the shared material and twenty are distinct. With the two
    // traffic entries that makes 32 draws, although only 22 different materials exist.
    for (int i = 0; i < 30; ++i)
        content.riders.push_back(i % 3 == 0 ? shared
                                            : std::make_shared<Material>("Rider " + std::to_string(i)));
    content.traffic = {shared, std::make_shared<Material>("Van")};
    // Set before Start so that the prompt is passed over and the warm-up begins by itself.
    consented = true;
    Start();
    ASSERT_TRUE(FramesUntil([] { return GameObject::FindObjectOfType<Preloading>() != nullptr; }, 20));
    Preloading* page = GameObject::FindObjectOfType<Preloading>();
    Slider* bar = page->progressBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maxValue(), 2.0f);

    std::vector<float> seen;
    // Below the bar's lowest value, so the first reading of 0 passes the check that it never
    // falls.
    float last = -1.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Looked up afresh each frame, because the page goes away once the home scene takes
            // over.
            if (Preloading* p = GameObject::FindObjectOfType<Preloading>()) {
                const float now = p->progress();
                EXPECT_GE(now, last);
                EXPECT_FLOAT_EQ(p->progressBar->value(), now);
                // Keeps changes only: a stage that lasts several frames gives one entry.
                if (seen.empty() || seen.back() != now) seen.push_back(now);
                last = now;
                // Drawing begins with the riders' stage: nothing is drawn before it, and something
                // has been by the time the bar shows it.
                EXPECT_EQ(p->materialsDrawn() > 0, now >= Preloading::RIDERS) << now;
                if (now >= Preloading::HOME) {
                    EXPECT_EQ(p->materialsDrawn(), 32);
                    // Five clips are asked for, but "win" was loaded already and is not counted.
                    EXPECT_EQ(p->clipsLoaded(), 4);
                }
            }
            return Loaded(FlowScenes::HOME);
        },
        600));
    // 0.8 gives way to the home page's load within the same frame.
    ASSERT_GE(seen.size(), 5u) << ::testing::PrintToString(seen);
    const std::vector<float> stages{Preloading::MUSIC, Preloading::SOUNDS, Preloading::RIDERS,
                                    Preloading::TRAFFIC};
    // The four warm-up stages must be the first four readings, with none skipped; whatever follows
    // belongs to the home page's load.
    EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 4), stages);
    for (std::size_t i = 4; i < seen.size(); ++i)
        EXPECT_GE(seen[i], 1.0f) << "the home page's load shows from 1 to 2";
    // "win" appears too, since a loaded clip is still asked in its turn.
    EXPECT_EQ(order, (std::vector<std::string>{"menu", "win", "lost", "click", "horn"}));
}

} // namespace
} // namespace zorbel::flowtest
