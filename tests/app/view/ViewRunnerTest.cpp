/*
 * Runs the screenshot, benchmark and windowed modes of ViewRunner on a small real scene and judges
 * them by what comes out: return codes, the PNG's pixels, printed text and the engine's frame
 * count. The fixture builds road, ground and camera, applies the desert look, and gives the tests
 * a scratch folder that is removed afterwards. Tests that render offscreen first probe for a GL
 * context and skip without one. After a screenshot or windowed run the render system must have no
 * backend attached. The helper tests at the end need neither engine nor GL.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <unistd.h>

#include "app/view/RoadTourCamera.h"
#include "app/view/ViewRunner.h"
#include "app/view/WorldLook.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

namespace zorbel {
namespace {

// Green is far above red, so a pixel of ground can be recognised by comparing those two channels
// even when light or fog shifts the exact colour.
const Color GROUND = Color::FromBytes(40, 160, 60);

// A flat square of ground at y = 0, `half` metres each way from the origin, facing up.
std::shared_ptr<Mesh> GroundMesh(float half) {
    auto mesh = std::make_shared<Mesh>("Ground");
    // Four corners shared by two triangles along the diagonal from corner 0 to corner 2.
    mesh->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    mesh->colors.assign(4, GROUND);
    mesh->triangles = {0, 1, 2, 0, 2, 3}; // clockwise seen from above
    // Normals are worked out from the vertices and triangles, so both must be filled in first.
    mesh->RecalculateNormals();
    return mesh;
}

// A tiny level: a straight road along +z over a green ground, toured by the camera, in the desert's light.
class ViewRunnerTest : public ::testing::Test {
protected:
    ViewRunnerTest() : m_level(Log::ConsoleLevel()) {
        Log::SetConsoleLevel(LogLevel::Error);
        // The process id in the name keeps test processes running side by side out of each other's
        // folder. Tests within one process reuse the path, after the destructor has emptied it.
        m_dir = std::filesystem::temp_directory_path() / ("zorbel-view-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
        Engine::BuildScope build;
        Road* road = GameObject::Create("Road")->AddComponent<Road>();
        // 60 points at 8 m apart give 472 m of road, which stays within the ground's 600 m reach
        // from the origin.
        road->rails = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, 3.0f, 60);
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshFilter>()->mesh = GroundMesh(600.0f);
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Ground"));
        GameObject* rig = GameObject::Create("Camera");
        rig->SetTag("MainCamera");
        m_camera = rig->AddComponent<Camera>();
        rig->AddComponent<RoadTourCamera>();
        // Only a pointer is kept, so the look that For returns a reference to must outlive the
        // fixture.
        m_look = &WorldLook::For("Desert");
        m_look->Apply(m_camera);
    }
    ~ViewRunnerTest() override {
        std::error_code ec;
        // The overload with an error code is used because the throwing one could end the program
        // if it threw from a destructor.
        std::filesystem::remove_all(m_dir, ec);
        // The screen state is reached through the class and not through this fixture's engine, so
        // it has to be reset by hand between tests.
        Screen::Reset();
        Log::SetConsoleLevel(m_level);
    }

    // Skips the test where no GL context can be made at all.
    bool HasGl() { return OffscreenRenderer::Create(16, 16) != nullptr; }

    // The picture is kept small at 96 x 64 so software rendering stays quick, and dataDir points
    // into the scratch folder.
    ViewOptions Options(int frames) {
        ViewOptions o;
        o.frames = frames;
        o.width = 96;
        o.height = 64;
        o.dataDir = m_dir;
        return o;
    }

    LogLevel m_level;
    std::filesystem::path m_dir;
    Engine engine;
    Camera* m_camera = nullptr;
    const WorldLook* m_look = nullptr;
};

TEST_F(ViewRunnerTest, ScreenshotIsAPngOfTheAskedSizeShowingTheGroundBelowTheSky) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context here (no display and no offscreen driver)";
    ViewOptions o = Options(5);
    o.screenshot = m_dir / "shot.png";
    ASSERT_EQ(ViewRunner::RunScreenshot(engine, o), 0);
    EXPECT_EQ(engine.time().frameCount, 5u);

    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image deliver four bytes per pixel whatever the file holds;
    // channels receives the file's own count. The buffer is therefore w x h x 4 bytes.
    unsigned char* pixels = stbi_load(o.screenshot.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    // The pixels are copied and the buffer freed before the size checks, since a failing ASSERT
    // returns at once and would leak it.
    std::vector<unsigned char> image(pixels, pixels + w * h * 4);
    stbi_image_free(pixels);
    ASSERT_EQ(w, 96);
    ASSERT_EQ(h, 64);
    auto at = [&](int x, int y) { // y counts from the top row, as in the file
        // Rows are packed without padding: the centre (48, 32) of a 96-wide image starts at byte
        // (32 x 96 + 48) x 4 = 12480.
        const unsigned char* p = &image[static_cast<std::size_t>((y * w + x) * 4)];
        return Color::FromBytes(p[0], p[1], p[2]);
    };
    auto near = [](const Color& a, const Color& b) {
        // The tolerance of 0.06 per channel is about 15 of 255 steps, enough to absorb rounding
        // and slight shading.
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    EXPECT_FALSE(near(at(w / 2, h / 2), m_look->sky)) << "the centre shows the road ahead, not the sky";
    EXPECT_GT(at(w / 2, h - 2).g, at(w / 2, h - 2).r) << "the bottom row is green ground";
    EXPECT_TRUE(near(at(w / 2, 1), m_look->sky)) << "the top row is sky";
    // The picture is the engine's again afterwards: no backend is left attached.
    EXPECT_EQ(engine.GetSystem<RenderSystem>().backend(), nullptr);
}

TEST_F(ViewRunnerTest, ScreenshotToAPlaceThatCannotBeWrittenFails) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context here (no display and no offscreen driver)";
    ViewOptions o = Options(1);
    // Two levels of the path don't exist, so the parent folder is missing when the file is to be
    // written.
    o.screenshot = m_dir / "missing" / "folder" / "shot.png";
    testing::internal::CaptureStderr();
    EXPECT_EQ(ViewRunner::RunScreenshot(engine, o), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("can't write the screenshot to"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));

    // An empty path is the second failing case and must give the same return code.
    o.screenshot.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ViewRunner::RunScreenshot(engine, o), 1);
    // Ends the capture so that stderr works again; the text itself isn't checked.
    testing::internal::GetCapturedStderr();
}

TEST_F(ViewRunnerTest, BenchRenderPrintsItsFiguresOnOneLine) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context here (no display and no offscreen driver)";
    testing::internal::CaptureStdout();
    ASSERT_EQ(ViewRunner::RunBenchRender(engine, Options(8)), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The matches hold iterators into the string they came from, so out must stay alive and
    // unchanged while m is read.
    std::smatch m;
    // The whole output has to match, so an extra line or a missing final newline fails as well.
    ASSERT_TRUE(
        std::regex_match(out, m, std::regex(R"(fps=([0-9.]+) p99_ms=([0-9.]+) draw_calls=([0-9.]+)\n)")))
        << out;
    EXPECT_GT(std::stod(m[1]), 0.0);
    EXPECT_GT(std::stod(m[2]), 0.0);
    EXPECT_GE(std::stod(m[3]), 1.0); // at least the ground
    EXPECT_EQ(engine.time().frameCount, 8u);
}

TEST_F(ViewRunnerTest, WindowedRunsItsFramesOrSaysThereIsNoDisplay) {
    // There is no GL probe here because both outcomes are accepted. NO_DISPLAY must come back with
    // no frame run, which leaves the engine untouched for a caller that wants to try another mode.
    const int result = ViewRunner::RunWindowed(engine, Options(3));
    if (result == ViewRunner::NO_DISPLAY) {
        EXPECT_EQ(engine.time().frameCount, 0u) << "falls back before running anything";
        return;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(engine.time().frameCount, 3u);
    EXPECT_EQ(engine.GetSystem<RenderSystem>().backend(), nullptr);
}

TEST(ViewRunnerHelpersTest, PercentileIsByNearestRank) {
    std::vector<double> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.push_back(101 - i); // unsorted on purpose
    // The rank is the fraction times the count, rounded up: 0.99 x 100 picks the 99th smallest
    // value, 0.5 x 4 the 2nd, and 0.99 x 1 rounds up to the 1st. A fraction of 0 gives the
    // smallest value, and an empty list gives 0.
    EXPECT_EQ(ViewRunner::Percentile(hundred, 0.99), 99.0);
    EXPECT_EQ(ViewRunner::Percentile(hundred, 1.0), 100.0);
    EXPECT_EQ(ViewRunner::Percentile(hundred, 0.0), 1.0);
    EXPECT_EQ(ViewRunner::Percentile({1, 2, 3, 4}, 0.5), 2.0);
    EXPECT_EQ(ViewRunner::Percentile({7}, 0.99), 7.0);
    EXPECT_EQ(ViewRunner::Percentile({}, 0.99), 0.0);
}

TEST(ViewRunnerHelpersTest, ScreenshotNamesCarryTheDateAndTime) {
    const std::string name = ViewRunner::ScreenshotName(1766448000);
    // The pattern leaves the day and the time of day open, so the check doesn't depend on the time
    // zone the tests run in.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(screenshot-20251[0-9]{3}-[0-9]{6}\.png)"))) << name;
}

} // namespace
} // namespace zorbel
