/*
 * Covers the graphics quality from the stored setting to the values the renderer works with. One
 * test saves and loads names through a key-value store in a temporary directory, one applies a
 * quality to a running Engine, and one compares the render settings of the three levels with and
 * without a software rasteriser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/view/GraphicsQuality.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/KeyValueStore.h"

namespace zorbel {
namespace {

class GraphicsQualityTest : public ::testing::Test {
protected:
    GraphicsQualityTest() {
        // The process id keeps test processes running side by side out of each other's store. Ids
        // are reused, so a leftover directory is removed first; otherwise an old setting could
        // break the "nothing stored yet" check.
        m_dir = std::filesystem::temp_directory_path() / ("zorbel-quality-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        store = KeyValueStore::Open(m_dir / KeyValueStore::DEFAULT_FILE_NAME);
    }
    ~GraphicsQualityTest() override {
        // The store is released before its directory is deleted. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    LogCapture log;
    std::filesystem::path m_dir;
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(GraphicsQualityTest, TheStoredSettingComesBackAndAnUnreadableOneFallsBackWithoutBeingOverwritten) {
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(GraphicsQuality::Load(store.get()), GraphicsQuality::DEFAULT) << "nothing stored yet";
    EXPECT_EQ(GraphicsQuality::Load(nullptr), GraphicsQuality::DEFAULT) << "no store at all";
    for (Quality q : {Quality::Low, Quality::Medium, Quality::High}) {
        ASSERT_TRUE(GraphicsQuality::Save(*store, q));
        EXPECT_EQ(GraphicsQuality::Load(store.get()), q);
    }
    // Names are matched exactly, so "LOW" does not count as low. Loading must leave the bad text
    // in the store, which the second check reads back.
    for (const char* bad : {"ultra", "", "LOW"}) {
        store->SetString(GraphicsQuality::KEY, bad);
        EXPECT_EQ(GraphicsQuality::Load(store.get()), GraphicsQuality::DEFAULT) << bad;
        EXPECT_EQ(store->GetString(GraphicsQuality::KEY), bad) << "kept as it was";
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'graphics-quality' holds 'ultra'"));
    // Replaces the text under the same key with an integer, which must lead to the default rather
    // than be taken as a level's number.
    store->SetInt(GraphicsQuality::KEY, 1);
    EXPECT_EQ(GraphicsQuality::Load(store.get()), GraphicsQuality::DEFAULT) << "a number is no name";
}

TEST_F(GraphicsQualityTest, ApplyingAQualityReachesTheRendererAndLastsAsLongAsItsEngine) {
    {
        // The inner scope destroys this engine before the next one is built, so the last check
        // sees what remains of the applied quality once its engine is gone.
        Engine engine;
        EXPECT_EQ(GraphicsQuality::Current(), GraphicsQuality::DEFAULT);
        GraphicsQuality::Apply(Quality::Low);
        EXPECT_EQ(GraphicsQuality::Current(), Quality::Low);
        EXPECT_EQ(engine.GetSystem<RenderSystem>().quality(), GraphicsQuality::RenderFor(Quality::Low));
        GraphicsQuality::Apply(Quality::High, true);
        EXPECT_EQ(engine.GetSystem<RenderSystem>().quality(),
                  GraphicsQuality::RenderFor(Quality::High, true));
    }
    Engine next;
    EXPECT_EQ(GraphicsQuality::Current(), GraphicsQuality::DEFAULT) << "a new engine starts from the default";
}

TEST_F(GraphicsQualityTest, ALowerQualityNeverDrawsMoreAndASoftwareRasteriserSkipsThePassesThatDoNotPay) {
    // Neighbouring levels may be equal, hence "at most" and not "less than": with a software
    // rasteriser, medium and high both have a scale of 1.
    for (bool software : {false, true}) {
        const RenderQuality low = GraphicsQuality::RenderFor(Quality::Low, software);
        const RenderQuality medium = GraphicsQuality::RenderFor(Quality::Medium, software);
        const RenderQuality high = GraphicsQuality::RenderFor(Quality::High, software);
        EXPECT_LE(low.renderScale, medium.renderScale);
        EXPECT_LE(medium.renderScale, high.renderScale);
        EXPECT_EQ(high.renderScale, 1.0f) << "high draws the whole picture";
        EXPECT_LE(low.anisotropy, medium.anisotropy);
        EXPECT_LE(medium.anisotropy, high.anisotropy);
        EXPECT_EQ(low.edgeSmoothing, RenderQuality::EdgeSmoothing::None);
        using Edges = RenderQuality::EdgeSmoothing;
        if (software) {
            // A pass over the picture costs a software rasteriser about half the scene: high and medium draw
            // straight to the screen, and only low draws a smaller picture.
            for (const RenderQuality& q : {medium, high}) {
                EXPECT_EQ(q.edgeSmoothing, Edges::None);
                EXPECT_EQ(q.renderScale, 1.0f);
            }
            EXPECT_LT(low.renderScale, 0.75f);
        } else {
            EXPECT_NE(high.edgeSmoothing, Edges::None) << "hardware GL smooths edges at high";
        }
    }
}

} // namespace
} // namespace zorbel
