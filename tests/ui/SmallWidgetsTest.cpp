/*
 * Tests small wrappers and effects around UI images: a fill bar, a cached image wrapper, a group
 * fader, a sprite that changes with the pointer, and a rotating texture matrix. The image tests
 * change a widget and then read the Image itself, so they check what would be drawn and not what
 * the widget remembers. Pointer and time effects are driven by the fixture's frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "ui/ChangeSprite.h"
#include "ui/RotateUV.h"
#include "ui/UI/BarControl.h"
#include "ui/UI/FImage.h"
#include "ui/UI/MaskableGraphicControler.h"
#include "ui/UI/MaskableGraphicIgnore.h"

namespace zorbel::enginetest {
namespace {

class SmallWidgetsTest : public UiTest {
protected:
    SmallWidgetsTest() {
        sheet = std::make_shared<Texture>("Sheet", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
        // The sprites differ in both width and height, 20 × 10 against 40 × 30, so taking on a
        // sprite's size is visible on each axis.
        small = Sprite::Create("Small", sheet, Rect(0, 0, 20, 10));
        large = Sprite::Create("Large", sheet, Rect(0, 20, 40, 30));
    }
    Image* MakeImage(const std::string& name, GameObject* parent = nullptr) {
        return Element(name, {0, 0}, {100, 100}, {100, 100}, parent)->AddComponent<Image>();
    }
    std::shared_ptr<Texture> sheet;
    std::shared_ptr<Sprite> small, large;
};

// The probe: something else writes the image behind the wrapper's back; a wrapper that skips unchanged
// values leaves that write standing.
TEST_F(SmallWidgetsTest, BarControlWritesTheFillOnlyWhenTheValueChanges) {
    Image* image = MakeImage("Health");
    image->SetType(Image::Type::Filled);
    auto* bar = image->gameObject()->AddComponent<UI::BarControl>();
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    // 0.2 is the probe: if the repeated 0.5 were written, it would replace it.
    image->SetFillAmount(0.2f);
    bar->SetValue(0.5f); // same value: not written
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    bar->SetValue(0.75f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);

    image->SetColor(Color(1, 0, 0, 1));
    // The red was set directly on the image, so a result of red at 0.25 shows that the bar takes
    // the image's present colour and changes only alpha.
    bar->SetAlpha(0.25f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.25f));
    // Green carries its own alpha of 1, so the 0.25 is replaced as well.
    bar->SetColor(Color::green);
    EXPECT_EQ(image->color(), Color::green);
}

TEST_F(SmallWidgetsTest, FImageWritesThroughOnlyOnChange) {
    Image* image = MakeImage("Icon");
    image->SetSprite(small);
    image->SetColor(Color::red);
    // Takes its starting colour, sprite and type from the image, and later calls are compared with
    // these remembered values.
    UI::FImage wrapper(image);
    EXPECT_EQ(wrapper.color(), Color::red);
    EXPECT_EQ(wrapper.sprite(), small);
    EXPECT_EQ(wrapper.type(), Image::Type::Simple);

    image->SetColor(Color::blue); // behind its back
    // Red equals the remembered colour, so the call is skipped and the image stays blue. Code that
    // uses the wrapper must not also write the image directly and expect a repeated value to
    // restore it.
    wrapper.SetColor(Color::red);
    EXPECT_EQ(image->color(), Color::blue);
    wrapper.SetColor(Color::green);
    EXPECT_EQ(image->color(), Color::green);
    wrapper.SetSprite(large);
    wrapper.SetType(Image::Type::Filled);
    EXPECT_EQ(image->sprite(), large);
    EXPECT_EQ(image->type(), Image::Type::Filled);
    UI::FImage none(nullptr);
    none.SetColor(Color::white); // no image: nothing to write, no crash
}

TEST_F(SmallWidgetsTest, MaskableGraphicControlerFadesEverythingButTheIgnored) {
    GameObject* page = Element("Page", {0, 0}, {0, 0}, {500, 500});
    Image* back = page->AddComponent<Image>();
    Image* icon = MakeImage("Icon", page);
    icon->SetColor(Color(1, 0.5f, 0, 1));
    // The row has no graphic of its own, so reaching the label and the badge proves that the
    // search goes below direct children.
    GameObject* row = Element("Row", {0, 0}, {0, 0}, {10, 10}, page);
    Text* label = Element("Label", {0, 0}, {0, 0}, {10, 10}, row)->AddComponent<Text>();
    Image* badge = MakeImage("Badge", row);
    badge->gameObject()->AddComponent<UI::MaskableGraphicIgnore>();
    // Added last, because the list is already filled when it is read on the next line; the tree
    // has to be complete by then.
    auto* fader = page->AddComponent<UI::MaskableGraphicControler>();
    // Back, icon and label make three; the badge is left out by its ignore component.
    EXPECT_EQ(fader->graphics().size(), 3u);
    fader->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(back->color().a, 0.3f);
    // Only alpha changes; the icon keeps its own red, green and blue.
    EXPECT_EQ(icon->color(), Color(1, 0.5f, 0, 0.3f));
    EXPECT_FLOAT_EQ(label->color().a, 0.3f);
    EXPECT_FLOAT_EQ(badge->color().a, 1.0f);
}

TEST_F(SmallWidgetsTest, ChangeSpriteSwapsWithThePointerAndTakesTheSpritesSize) {
    Image* image = MakeImage("Lamp");
    auto* change = image->gameObject()->AddComponent<ChangeSprite>();
    change->off = small;
    change->on = large;
    Pointers({P(-1, 150, 150, false)}); // hover
    EXPECT_EQ(image->sprite(), large);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(40, 30));
    Pointers({P(-1, 500, 500, false)});
    EXPECT_EQ(image->sprite(), small);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(20, 10));
    // Called directly with no pointer involved: a press shows the same sprites as hovering does.
    change->OnPress(true);
    EXPECT_EQ(image->sprite(), large);
    change->OnPress(false);
    EXPECT_EQ(image->sprite(), small);
}

TEST_F(SmallWidgetsTest, RotateUVTurnsTextureCoordinatesAboutThePivot) {
    // Turning about a pivot moves it to the origin, rotates and moves it back: (1, 0.5) becomes
    // (0.5, 0), then (0, 0.5), then (0.5, 1). The pivot itself must stay put.
    const Matrix4x4 m = RotateUV::RotationMatrix(90.0f, {0.5f, 0.5f});
    const Vector3 pivot = m.MultiplyPoint(Vector3(0.5f, 0.5f, 0));
    const Vector3 corner = m.MultiplyPoint(Vector3(1.0f, 0.5f, 0));
    EXPECT_NEAR(pivot.x, 0.5f, 1e-5f);
    EXPECT_NEAR(pivot.y, 0.5f, 1e-5f);
    EXPECT_NEAR(corner.x, 0.5f, 1e-5f); // a quarter turn about z takes +x to +y
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);

    auto* spinner = GameObject::Create("Sign")->AddComponent<RotateUV>();
    spinner->updateRotation = true;
    Frames(30);
    const Vector3 moved = spinner->textureRotation().MultiplyPoint(Vector3(1.0f, 0.5f, 0));
    // Subtracts the pivot to recover the angle. atan2 wraps at 180 degrees, so at 30 degrees per
    // second the comparison works only while the clock is under 6 s; keep the frame count low.
    const float angle = std::atan2(moved.y - 0.5f, moved.x - 0.5f) * Mathf::Rad2Deg;
    EXPECT_NEAR(angle, Time::time() * 30.0f, 0.01f);
}

} // namespace
} // namespace zorbel::enginetest
