/*
 * Plays presses, drags and hovers on sliders, toggles, buttons and scroll lists, then checks their
 * values, callbacks, tints and layout. Pointers go through the fixture one frame per call: an
 * image is hit, and the event goes to the widget that handles it, on that object or above it.
 * Values set directly by code are checked beside those set by pointers, since both have to obey
 * the widget's limits and notify its listeners.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {
namespace {

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, SliderFollowsThePointerAlongItsTrack) {
    GameObject* go = Element("Slider", {0, 0}, {100, 100}, {400, 40});
    go->AddComponent<Image>();
    GameObject* fill = Element("Fill", {0, 0}, {0, 0}, {0, 0}, go);
    auto* slider = go->AddComponent<Slider>();
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetRange(0, 10);
    std::vector<float> changes;
    slider->onValueChanged += [&](float v) { changes.push_back(v); };

    // The track runs from x 100 to 500, so the press at 200 is (200 - 100) / 400 = 0.25 of the
    // range 0 to 10. The press alone sets the value, before any drag.
    Pointers({P(0, 200, 120)}); // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax().x, 0.25f);
    Pointers({P(0, 1000, 120)}); // dragged past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    Pointers({P(0, 1100, 120)}); // further still: no change, no event
    Pointers({});
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10.0f}));

    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // Setting 3.4 added the third recorded change; this call must leave the count at 3.
    slider->SetValueWithoutNotify(7.0f);
    EXPECT_EQ(changes.size(), 3u);
    slider->SetInteractable(false);
    // The track starts at x 100, so an interactable slider would drop to 0 here.
    Pointers({P(0, 100, 120)});
    Pointers({});
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
}

TEST_F(WidgetsTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto make = [&](const std::string& name, float x) {
        GameObject* go = Target(name, {x, 100}, {80, 80});
        GameObject* check = Element("Check", {0.5f, 0.5f}, {0, 0}, {60, 60}, go);
        auto* toggle = go->AddComponent<Toggle>();
        // The toggle shows its state by enabling or disabling this image. While on, the check
        // covers (120, 120), so the second click lands on the child and has to reach the toggle
        // above it.
        toggle->SetGraphic(check->AddComponent<Image>());
        return toggle;
    };
    Toggle* music = make("Music", 100);
    std::vector<bool> seen;
    music->onValueChanged += [&](bool on) { seen.push_back(on); };
    EXPECT_FALSE(music->graphic()->enabled());
    Pointers({P(0, 120, 120)});
    Pointers({});
    EXPECT_TRUE(music->isOn());
    EXPECT_TRUE(music->graphic()->enabled());
    Pointers({P(0, 120, 120)});
    Pointers({});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* easy = make("Easy", 300);
    Toggle* hard = make("Hard", 500);
    easy->SetGroup(group);
    hard->SetGroup(group);
    easy->SetIsOn(true);
    // Turning one on switches the group's other toggle off. While allowSwitchOff is false, turning
    // off the last one is refused.
    hard->SetIsOn(true);
    EXPECT_FALSE(easy->isOn());
    hard->SetIsOn(false); // the last one on stays on
    EXPECT_TRUE(hard->isOn());
    group->allowSwitchOff = true;
    hard->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SelectablesTintTheirGraphicByState) {
    GameObject* go = Element("Button", {0, 0}, {100, 100}, {200, 100});
    Image* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->colors.fadeDuration = 0.0f;
    Frame();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Pointers({P(-1, 150, 150, false)});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);
    Pointers({P(-1, 150, 150)});
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    // The pointer is still down here, so disabling has to drop the press as well as change the
    // tint.
    button->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    EXPECT_FALSE(button->IsPressed());

    // With a fade the tint eases over the fade time instead of jumping.
    button->SetInteractable(true);
    button->colors.fadeDuration = 0.5f;
    // The pointer is away from the button, so the tint heads for the normal colour. Alpha is
    // watched because the disabled colour's is lower; after one frame it must lie strictly between
    // the two.
    Pointers({P(-1, 900, 900)});
    const Color halfway = image->tint();
    EXPECT_LT(halfway.a, 1.0f);
    EXPECT_GT(halfway.a, button->colors.disabledColor.a);
    Frames(60);
    EXPECT_NEAR(image->tint().a, 1.0f, 1e-4f);
}

class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        viewport = Element("Viewport", {0, 0}, {100, 100}, {300, 400});
        viewport->AddComponent<Image>();
        viewport->AddComponent<RectMask>();
        content = Element("Content", {0, 1}, {0, 0}, {300, 0}, viewport);
        auto* rt = content->GetComponent<RectTransform>();
        // Anchored along the viewport's top edge, with the pivot at the top, the content grows
        // downward when the grid sets its height. The zero size delta gives it exactly the
        // viewport's width.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, 0});
        grid = content->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->fitHeight = true;
        for (int i = 0; i < 30; ++i)
            Element("Cell" + std::to_string(i), {0, 0}, {0, 0}, {10, 10}, content)->AddComponent<Image>();
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->SetContent(rt);
        ui().Update(); // lay the grid out
    }
    float ContentTop() { return content->GetComponent<RectTransform>()->screenRect().yMax(); }
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, GridPlacesCellsRowByRowAndSizesTheContent) {
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->rect().height, 1000.0f); // 10 rows
    const Rect first =
        content->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->screenRect();
    const Rect fourth =
        content->transform()->GetChild(4)->gameObject()->GetComponent<RectTransform>()->screenRect();
    // The viewport's top is at y 500. Index 4 in three columns is row 1, column 1, counting from
    // 0, so its corner is at x 100 + 100 and y 500 - 200.
    EXPECT_EQ(first, Rect(100, 400, 100, 100));
    EXPECT_EQ(fourth, Rect(200, 300, 100, 100)); // second row, second column
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->spacing = {50, 0};
    EXPECT_EQ(grid->ColumnCount(30), 2); // 100 + 50 + 100 fits in 300, a third doesn't
}

TEST_F(ScrollTest, DraggingScrollsClampedAndAFlickGlides) {
    EXPECT_FLOAT_EQ(ContentTop(), 500.0f);
    Pointers({P(0, 200, 200)});
    Pointers({P(0, 200, 250)}); // begins the drag, and moves with it
    // The content follows the finger one to one: 50 + 100 raises its top from 500 to 650. The next
    // move of -250 would take it to 400, below where it started.
    Pointers({P(0, 200, 350)});
    EXPECT_FLOAT_EQ(ContentTop(), 650.0f);
    Pointers({P(0, 200, 100)}); // pulls down past the start: clamped
    EXPECT_FLOAT_EQ(ContentTop(), 500.0f);

    // A flick up keeps going after the finger lifts, slows, and stops at the end of the list.
    Pointers({P(0, 200, 160)});
    Pointers({P(0, 200, 220)});
    Pointers({});
    const float released = ContentTop();
    EXPECT_GT(scroll->velocity().y, 0.0f);
    Frames(5);
    EXPECT_GT(ContentTop(), released);
    // The list is 1000 high in a viewport of 400, so its top can rise by 600 units. This speed
    // overshoots that within the three frames, and reaching the end has to zero the velocity too.
    scroll->SetVelocity({0, 100000});
    Frames(3);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->screenRect().y, 100.0f,
                1e-3f); // bottom row at the bottom
    EXPECT_EQ(scroll->velocity(), Vector2());
}

} // namespace
} // namespace zorbel::enginetest
