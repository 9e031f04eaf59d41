/*
 * Draws small scenes through OpenGL into a 64 by 64 target and compares the pixels read back with
 * the colours the lighting, fog, blending and sky rules should give. A test sets the render
 * settings, places a square in front of a blue background, draws with Frame and reads with At, or
 * does both through Centre. Many tests use white ambient light so that a surface shows its plain
 * material colour without a lamp. The settings are reached through static calls, so a change holds
 * for the later frames of a test too. Two tests swap the renderer's backend partway and from then
 * on no longer draw into the fixture's target.
 */
#include "RenderFixture.h"

#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace zorbel::enginetest {
namespace {

constexpr int SIZE = 64;

struct Pixel {
    int r, g, b;
};

/// A 64x64 offscreen target attached to the test's engine; the test is skipped when no GL context can be
/// made on this machine.
class RenderGl : public RenderTest {
protected:
    void SetUp() override {
        m_offscreen = OffscreenRenderer::Create(SIZE, SIZE);
        // A skip in SetUp also keeps the test body from running, so the bodies can use m_offscreen
        // and m_camera without a null check.
        if (!m_offscreen) GTEST_SKIP() << "no OpenGL context here (no display and no offscreen driver)";
        m_offscreen->Attach(render());
        m_camera = MakeCamera();
        m_camera->SetBackgroundColor(Color::blue);
    }

    /// Draws a frame and returns the pixel at x, y (from the bottom-left).
    Pixel At(int x, int y) {
        // Reads the picture as the last Frame left it and draws nothing itself, so a caller must
        // have drawn since its last change.
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(m_offscreen->ReadPixels(rgba));
        if (rgba.size() != SIZE * SIZE * 4) return {-1, -1, -1};
        // Rows run from the bottom, four bytes to a pixel: (32, 32) starts at (32 * 64 + 32) * 4 =
        // 8320. The size check above keeps this index inside the buffer.
        const std::size_t i = (static_cast<std::size_t>(y) * SIZE + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    Pixel Centre() {
        // Draws first, so whatever was changed since the last call is in the pixel returned.
        Frame();
        return At(SIZE / 2, SIZE / 2);
    }

    /// A red square 5 units ahead, big enough to cover the centre but not the corners.
    MeshRenderer* RedSquare(const std::string& shader = "Lit") {
        auto red = std::make_shared<Material>("Red", shader);
        red->SetMainColor(Color::red);
        return MakeSquare("Red", {0, 0, 5}, red);
    }
    /// A white light shining straight at the square's front.
    void HeadOnLight() {
        GameObject* sun = GameObject::Create("Sun");
        // The light keeps its default rotation and so shines along +z, the way the camera looks.
        sun->AddComponent<Light>();
    }

    std::unique_ptr<OffscreenRenderer> m_offscreen;
    Camera* m_camera = nullptr;
};

// Steps out of 255 allowed per channel, since a half-strength colour is 127.5 and may be rounded
// either way.
constexpr int TOLERANCE = 8;

::testing::AssertionResult Near(Pixel p, Pixel want) {
    if (std::abs(p.r - want.r) <= TOLERANCE && std::abs(p.g - want.g) <= TOLERANCE &&
        std::abs(p.b - want.b) <= TOLERANCE)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << p.r << ", " << p.g << ", " << p.b << ") is not near (" << want.r << ", " << want.g
           << ", " << want.b << ")";
}

TEST_F(RenderGl, ARedSquareOnBlue) {
    // Without ambient light the red has to come from the head-on light alone, at full strength.
    RenderSettings::SetAmbientLight(Color::black);
    HeadOnLight();
    RedSquare();
    Frame();
    EXPECT_TRUE(Near(At(SIZE / 2, SIZE / 2), {255, 0, 0}));
    EXPECT_TRUE(Near(At(1, 1), {0, 0, 255}));
    EXPECT_TRUE(Near(At(SIZE - 2, SIZE - 2), {0, 0, 255}));
    EXPECT_GT(render().drawCalls(), 0);
}

TEST_F(RenderGl, BackFacesAreNotDrawn) {
    RenderSettings::SetAmbientLight(Color::white);
    MeshRenderer* square = RedSquare();
    square->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); // its back to the camera
    EXPECT_TRUE(Near(Centre(), {0, 0, 255}));
    // Mirrored in x it still faces the camera, though its corners now run the other way round on screen.
    square->transform()->SetRotation(Quaternion::identity);
    // A negative scale reverses the winding of the triangles. The backend has to allow for that
    // when it culls, or the mirrored square would vanish as a back face.
    square->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(Centre(), {255, 0, 0}));
}

TEST_F(RenderGl, AmbientLightBrightensAnUnlitSurface) {
    RedSquare();
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    const Pixel dim = Centre();
    RenderSettings::SetAmbientLight(Color(0.8f, 0.8f, 0.8f));
    const Pixel bright = Centre();
    // No light is in the scene, so red is the ambient level alone: 0.2 * 255 = 51, and 0.8 * 255 =
    // 204 below.
    EXPECT_NEAR(dim.r, 51, TOLERANCE);
    EXPECT_NEAR(bright.r, 204, TOLERANCE);
}

TEST_F(RenderGl, FogPullsTowardTheFogColourWithDistance) {
    RenderSettings::SetAmbientLight(Color::white);
    RedSquare();
    RenderSettings::SetFogColor(Color::green);
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(10);
    // Fog is still off here although its colour and distances are set, which gives the clear
    // picture to compare with.
    const Pixel clear = Centre();
    RenderSettings::SetFog(true);
    const Pixel halfway = Centre(); // the square is about 5 of 10 units into the fog
    EXPECT_GT(clear.r, halfway.r);
    EXPECT_LT(clear.g, halfway.g);
    // Linear fog from 0 to 10 leaves (10 - 5) / 10 = half of the red at 5 units, about 128. With
    // the end at 4 the square lies beyond it and nothing of its red is left.
    EXPECT_NEAR(halfway.r, 128, 20);
    RenderSettings::SetFogEndDistance(4);
    EXPECT_TRUE(Near(Centre(), {0, 255, 0})) << "past the end, only fog";
}

TEST_F(RenderGl, UnlitIgnoresLightAndIllumAddsLight) {
    RenderSettings::SetAmbientLight(Color::black);
    MeshRenderer* square = RedSquare("Unlit");
    EXPECT_TRUE(Near(Centre(), {255, 0, 0}));
    Material& lit = square->material();
    // Assigning through the reference changes the renderer's own material in place, shader
    // included, so the square needs no new material set.
    lit = Material("Lit", "Lit");
    lit.SetMainColor(Color::red);
    EXPECT_TRUE(Near(Centre(), {0, 0, 0})) << "no light, no ambient";
    lit.SetTexture("_Illum",
                   std::make_shared<Texture>("Glow", 1, 1, std::vector<std::uint8_t>{128, 128, 128, 255}));
    // The grey glow comes out as pure red because it is multiplied by the main colour: 128 * (1,
    // 0, 0) gives (128, 0, 0).
    EXPECT_TRUE(Near(Centre(), {128, 0, 0}));
}

TEST_F(RenderGl, MainTextureTintsAndSpecularAddsAHighlight) {
    RenderSettings::SetAmbientLight(Color::white);
    MeshRenderer* square = RedSquare();
    Material& m = square->material();
    m.SetMainColor(Color::white);
    m.SetTexture("_MainTex",
                 std::make_shared<Texture>("Orange", 1, 1, std::vector<std::uint8_t>{255, 128, 0, 255}));
    EXPECT_TRUE(Near(Centre(), {255, 128, 0}));

    // Light, surface and eye in one line: the highlight is at full strength at the centre.
    RenderSettings::SetAmbientLight(Color::black);
    HeadOnLight();
    m.SetMainColor(Color(0.5f, 0, 0));
    m.SetTexture("_MainTex", nullptr);
    EXPECT_TRUE(Near(Centre(), {128, 0, 0}));
    m.SetColor("_SpecColor", Color(0, 0.5f, 0));
    m.SetFloat("_Shininess", 0.5f);
    // The highlight is added to the lit surface: half red, 128, from the main colour plus half
    // green, 128, from the specular colour.
    EXPECT_TRUE(Near(Centre(), {128, 128, 0}));
}

TEST_F(RenderGl, TheOverlayDrawsOnTopInScreenPixels) {
    RenderSettings::SetAmbientLight(Color::white);
    RedSquare();
    // The rectangle is handed over before Frame and appears in that frame. It covers pixels 0 to
    // 31 both ways, so (34, 34) just outside it still shows the red square.
    render().overlay().DrawRect(Rect(0, 0, SIZE / 2, SIZE / 2), Color::green); // lower-left quarter
    Frame();
    EXPECT_TRUE(Near(At(8, 8), {0, 255, 0}));
    EXPECT_TRUE(Near(At(SIZE - 8, SIZE - 8), {0, 0, 255}));
    EXPECT_TRUE(Near(At(SIZE / 2 + 2, SIZE / 2 + 2), {255, 0, 0}));
}

TEST_F(RenderGl, SeesWhatTheHeadlessBackendSees) {
    RedSquare();
    std::vector<MeshRenderer*> squares;
    for (int i = 0; i < 12; ++i)
        squares.push_back(MakeSquare("S" + std::to_string(i), {static_cast<float>(i * 3 - 18), 0, 10}));
    Frame();
    std::vector<bool> gl;
    for (MeshRenderer* s : squares)
        gl.push_back(s->isVisible());

    // Only the backend changes; scene and camera stay as they were, so a difference in the answers
    // can come from nothing else.
    render().SetBackend(std::make_shared<NullRenderBackend>());
    Frame();
    std::vector<bool> headless;
    for (MeshRenderer* s : squares)
        headless.push_back(s->isVisible());
    EXPECT_EQ(gl, headless);
    // Both answers must occur among the squares, or two backends that call everything visible, or
    // nothing, would agree as well.
    EXPECT_NE(std::count(gl.begin(), gl.end(), true), 0);
    EXPECT_NE(std::count(gl.begin(), gl.end(), false), 0);
}

TEST_F(RenderGl, MeshesAreUploadedAgainWhenTheirVersionChanges) {
    RenderSettings::SetAmbientLight(Color::white);
    MeshRenderer* square = RedSquare();
    Mesh& mesh = *square->GetComponent<MeshFilter>()->mesh;
    // Red times green leaves no channel lit, so black proves that the vertex colours reached the
    // shader.
    mesh.colors.assign(4, Color::green);
    EXPECT_TRUE(Near(Centre(), {0, 0, 0})) << "red material times green vertices";
    mesh.colors.assign(4, Color::white);
    EXPECT_TRUE(Near(Centre(), {0, 0, 0})) << "edited without a new version: still the old upload";
    // The version is what tells the backend to upload again. Code that edits a mesh in place must
    // raise it, or the old vertices go on being drawn.
    ++mesh.version;
    EXPECT_TRUE(Near(Centre(), {255, 0, 0}));
}

// Counts pixels that are neither the square's red nor the background's blue: the blend of an edge.
int MixedPixels(const std::vector<std::uint8_t>& rgba) {
    int mixed = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const Pixel p{rgba[i], rgba[i + 1], rgba[i + 2]};
        // Near's tolerance applies here too, so a pixel a few steps off pure red or blue isn't
        // counted as a blend.
        if (!Near(p, {255, 0, 0}) && !Near(p, {0, 0, 255})) ++mixed;
    }
    return mixed;
}

TEST_F(RenderGl, EveryPictureQualityDrawsTheSceneAndOnlySmoothingBlendsEdges) {
    using Edges = RenderQuality::EdgeSmoothing;
    struct Case {
        const char* name;
        Edges edges;
        float scale;
        bool smooth;
    };
    const Case cases[] = {
        {"full size", Edges::None, 1.0f, false},  {"half size", Edges::None, 0.5f, true},
        {"fxaa", Edges::Fxaa, 1.0f, true},        {"msaa", Edges::Msaa, 1.0f, true},
        {"msaa scaled", Edges::Msaa, 0.6f, true}, {"fxaa scaled", Edges::Fxaa, 0.7f, true},
        {"light", Edges::Light, 1.0f, true},      {"light scaled", Edges::Light, 0.85f, true},
    };
    RenderSettings::SetAmbientLight(Color::white);
    MeshRenderer* square = RedSquare();
    square->transform()->SetRotation(Quaternion::Euler(0, 0, 30)); // slanted edges to smooth
    for (const Case& c : cases) {
        // The quality settings carry over from one case to the next, so each case sets both of
        // them.
        render().quality().edgeSmoothing = c.edges;
        render().quality().renderScale = c.scale;
        Frame();
        EXPECT_TRUE(Near(At(SIZE / 2, SIZE / 2), {255, 0, 0})) << c.name;
        EXPECT_TRUE(Near(At(1, 1), {0, 0, 255})) << c.name;
        EXPECT_TRUE(Near(At(SIZE - 2, SIZE - 2), {0, 0, 255})) << c.name;
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(m_offscreen->ReadPixels(rgba));
        // Scaled up, the picture is filtered too: its edges blend as smoothed ones do.
        if (c.smooth)
            EXPECT_GT(MixedPixels(rgba), 20) << c.name;
        else
            EXPECT_EQ(MixedPixels(rgba), 0) << c.name;
    }
}

TEST_F(RenderGl, TheSkyRisesFromTheHorizonColourAndStaysBehindEverything) {
    // A reference to the settings in force, so later writes through s, such as the sun's size,
    // take effect in the next frame.
    RenderSettings::Values& s = RenderSettings::Current();
    s.ambientLight = Color::white;
    s.sky = true;
    s.skyHorizon = Color::green;
    s.skyTop = Color::blue;
    s.skyHeight = 0.4f;
    Frame();
    // The camera looks level, which puts the horizon at half height; this pixel is two rows below
    // the middle.
    EXPECT_TRUE(Near(At(SIZE / 2, SIZE / 2 - 2), {0, 255, 0})) << "at the horizon, the horizon's colour";
    EXPECT_TRUE(Near(At(SIZE / 2, 2), {0, 255, 0})) << "below it too";
    const Pixel top = At(SIZE / 2, SIZE - 2);
    EXPECT_GT(top.b, 150) << "up towards the top colour";
    EXPECT_LT(top.g, 110);
    RedSquare();
    EXPECT_TRUE(Near(Centre(), {255, 0, 0})) << "what is drawn hides the sky";

    // The sun sits where the light comes from: brighter than the sky around it.
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.3f, -0.5f, -1.0f).normalized()));
    s.sunSize = 6.0f;
    s.sunColor = Color::white;
    Frame();
    // The light travels along (0.3, -0.5, -1), so the sun is seen the opposite way, at (-0.3, 0.5,
    // 1). A point far out in that direction gives the pixel to read.
    const Vector3 onScreen = m_camera->WorldToScreenPoint(Vector3(-0.3f, 0.5f, 1.0f) * 100.0f);
    const Pixel glow = At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    // The sky's two colours hold no red, so sky alone gives at most 0 + 255 here; more than 400
    // needs the white of the sun.
    EXPECT_GT(glow.r + glow.g, 400) << "the sun's disc";
}

TEST_F(RenderGl, SeeThroughSurfacesBlendOverWhatIsBehindThem) {
    RenderSettings::SetAmbientLight(Color::white);
    auto glass = std::make_shared<Material>("Glass", "Transparent");
    glass->SetMainColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    MeshRenderer* front = MakeSquare("Glass", {0, 0, 5}, glass);
    // Alpha 0.5 keeps half of each: 0.5 * 255 of red and as much of the blue behind it.
    EXPECT_TRUE(Near(Centre(), {128, 0, 128})) << "half red over blue";
    auto glow = std::make_shared<Material>("Glow", "Additive");
    glow->SetMainColor(Color::green);
    front->SetSharedMaterial(glow);
    EXPECT_TRUE(Near(Centre(), {0, 255, 255})) << "green added to blue";
    // Behind a solid surface a see-through one shows nothing, whatever the order they come in.
    front->transform()->SetPosition({0, 0, 8});
    // The solid square is added after the see-through one yet must still hide it, being nearer at
    // 5 units against 8.
    RedSquare();
    EXPECT_TRUE(Near(Centre(), {255, 0, 0}));
}

TEST_F(RenderGl, AnOpenGlEsContextDrawsTheSame) {
    // The phone build runs the same shader sources under a "#version 300 es" header.
    SdlWindow::Options options;
    options.width = options.height = SIZE;
    options.hidden = true;
    options.preferEs = true;
    auto window = SdlWindow::Create(options);
    ASSERT_NE(window, nullptr);
    // preferEs is only a wish: the window may come with a desktop context instead, and then there
    // is nothing to compare.
    if (!window->isEs()) GTEST_SKIP() << "no OpenGL ES context here";
    auto es = GlRenderBackend::Create(window, SIZE, SIZE);
    ASSERT_NE(es, nullptr);
    EXPECT_TRUE(es->isEs());
    render().SetBackend(es);
    RenderSettings::SetAmbientLight(Color::white);
    RedSquare();
    Frame();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // The picture is now in the new backend's window, so it is read from there; At would still
    // read the fixture's offscreen target.
    ASSERT_TRUE(es->ReadPixels(w, h, rgba));
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(SIZE * SIZE * 4));
    const std::size_t centre = (static_cast<std::size_t>(SIZE / 2) * SIZE + SIZE / 2) * 4;
    EXPECT_TRUE(Near({rgba[centre], rgba[centre + 1], rgba[centre + 2]}, {255, 0, 0}));
    // Bytes 4 to 6 are the second pixel of the bottom row, in the corner the square doesn't reach.
    EXPECT_TRUE(Near({rgba[4], rgba[5], rgba[6]}, {0, 0, 255}));
}

} // namespace
} // namespace zorbel::enginetest
