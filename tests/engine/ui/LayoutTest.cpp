/*
 * Checks where elements land on the screen, in pixels, as the resolution, scaler, anchors, pivots,
 * local scale and safe-area insets change. Rectangles are mostly read straight after a change with
 * no frame in between, so the layout has to catch up when it is queried; the safe-area test runs a
 * UI update first. The fixture's scaler follows the height alone, so by default a canvas unit is
 * height / 1080 pixels.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class LayoutTest : public UiTest {};

// A HUD authored at 1920x1080 keeps its corners' buttons in the corners, the same size relative to the screen
// height, whatever the screen's shape: phones 16:9 to 21:9, desktops 16:10 to 32:9.
TEST_F(LayoutTest, CornerAnchoredElementsFollowTheScreenAtEveryAspect) {
    struct Case {
        int width, height;
    } cases[] = {{1280, 720}, {2400, 1080}, {2520, 1080}, {1920, 1200}, {3840, 1080}};
    GameObject* pedal = Element("Pedal", {1, 0}, {-40, 40}, {170, 170});
    GameObject* title = Element("Title", {0, 1}, {20, -20}, {400, 80});
    GameObject* centre = Element("Centre", {0.5f, 0.5f}, {0, 0}, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        // Element puts the pivot at the anchor, so the pedal's right edge sits 40 units inside the
        // screen's and its left edge 40 + 170 = 210 units inside. At 1280x720 the factor is 2/3,
        // which gives x = 1280 - 140 = 1140.
        const float sf = static_cast<float>(c.height) / 1080.0f;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), sf);
        ExpectRect(pedal->GetComponent<RectTransform>()->screenRect(), c.width - 210 * sf, 40 * sf, 170 * sf,
                   170 * sf);
        ExpectRect(title->GetComponent<RectTransform>()->screenRect(), 20 * sf, c.height - 100 * sf, 400 * sf,
                   80 * sf);
        ExpectRect(centre->GetComponent<RectTransform>()->screenRect(), c.width * 0.5f - 100 * sf,
                   c.height * 0.5f - 50 * sf, 200 * sf, 100 * sf);
    }
}

TEST_F(LayoutTest, ScalerBlendsWidthAndHeightLogarithmically) {
    scaler->referenceResolution = {1920, 1080};
    // The blend works on the logarithms of the two ratios. At 3840x1080 they are 2 and 1, so half
    // way gives 2^0.5, about 1.414, not the average 1.5; at 960x2160 the ratios 0.5 and 2 cancel
    // out to 1.
    struct Case {
        int width, height;
        float match, expected;
    } cases[] = {
        {3840, 1080, 0.0f, 2.0f}, {3840, 1080, 1.0f, 1.0f}, {3840, 1080, 0.5f, 1.41421356f},
        {960, 2160, 0.5f, 1.0f},  {1920, 1080, 0.3f, 1.0f},
    };
    for (const Case& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFactorFor(c.width, c.height), c.expected, 1e-4f)
            << c.width << "x" << c.height;
    }
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor(640, 480), 1.5f);
}

TEST_F(LayoutTest, StretchedChildrenFollowTheirParentWhenItChanges) {
    GameObject* panel = Element("Panel", {0, 0}, {100, 100}, {400, 300});
    GameObject* fill = Element("Fill", {0, 0}, {0, 0}, {0, 0}, panel);
    auto* rt = fill->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Offsets are measured from the anchored corners: left 100 + 10, bottom 100 + 20, right 500 -
    // 30 = 470 and top 400 - 40 = 360, hence 360 by 240.
    ExpectRect(rt->screenRect(), 110, 120, 360, 240);
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 10);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, -40);

    // The cached layout must notice a change two levels up.
    panel->GetComponent<RectTransform>()->SetSizeDelta({500, 300});
    ExpectRect(rt->screenRect(), 110, 120, 460, 240);
    Screen::SetResolution(960, 540); // half the reference: everything halves
    ExpectRect(rt->screenRect(), 55, 60, 230, 120);
}

TEST_F(LayoutTest, TransformScaleGrowsAnElementAboutItsPivot) {
    GameObject* button = Element("Button", {0, 0}, {500, 300}, {100, 100});
    auto* rt = button->GetComponent<RectTransform>();
    rt->SetPivot({0.5f, 0.5f});
    // With the pivot now in the centre, the position moves by half the size to keep the button at
    // 500 to 600 by 300 to 400. Scaling by 1.5 then reaches 75 units each way from (550, 350).
    rt->SetAnchoredPosition({550, 350});
    GameObject* icon = Element("Icon", {0.5f, 0.5f}, {0, 0}, {50, 50}, button);
    button->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
    ExpectRect(rt->screenRect(), 475, 275, 150, 150);
    ExpectRect(icon->GetComponent<RectTransform>()->screenRect(), 512.5f, 312.5f, 75, 75);
    const auto corners = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 425); // top-left
    EXPECT_FLOAT_EQ(corners[3].x, 625); // bottom-right
}

TEST_F(LayoutTest, ScreenPointsConvertToLocalPoints) {
    Screen::SetResolution(960, 540); // scale 0.5
    GameObject* stick = Element("Stick", {0, 0}, {200, 200}, {300, 100});
    auto* rt = stick->GetComponent<RectTransform>();
    // This centres the stick on (200, 200), so it spans 50 to 350 by 150 to 250 units, or 25 to
    // 175 by 75 to 125 pixels; screen x 200 is therefore outside.
    rt->SetPivot({0.5f, 0.5f});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {125, 110}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f); // the pivot sits at 200 units = 100 px; 25 px right = 50 units
    EXPECT_NEAR(local.y, 20, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {125, 110}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {200, 110}));
    // A zero scale on one axis can't be inverted, so the conversion reports failure and its output
    // must not be used.
    stick->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {125, 110}, local));
}

TEST_F(LayoutTest, SafeAreaKeepsItsElementClearOfTheScreenInsets) {
    Screen::SetResolution(2400, 1080);
    GameObject* safe = Element("Safe", {0, 0}, {0, 0}, {0, 0});
    safe->AddComponent<SafeArea>()->extraMargin = Vector4(0, 10, 0, 0);
    GameObject* button = Element("Button", {0, 0}, {0, 0}, {100, 100}, safe);
    SafeArea::SetScreenInsets(Vector4(120, 0, 80, 0)); // a notch on the left, rounded corner on the right
    ui().Update();                                     // the layout pass applies the safe area
    // The insets leave 2400 - 120 - 80 = 2200 across and the extra bottom margin leaves 1080 - 10
    // = 1070 high. Insets are static state, which the fixture's destructor clears for the next
    // test.
    ExpectRect(safe->GetComponent<RectTransform>()->screenRect(), 120, 10, 2200, 1070);
    ExpectRect(button->GetComponent<RectTransform>()->screenRect(), 120, 10, 100, 100);
}

} // namespace
} // namespace zorbel::enginetest
