/*
 * Builds one page of widgets in code and hands the moving parts to a GalleryDriver on the canvas.
 * Build creates the canvas, its backdrop and a safe area, then fills the top bar, three panels and
 * the bottom row from left to right. The helpers at the top make one widget each and return it, or
 * write it into a driver field, so the driver has to exist before the widgets it is given. Button
 * callbacks report into shared Text objects that live in the same scene.
 */
#include "app/gallery/UiGallery.h"

#include <string>
#include <vector>

#include "app/gallery/GalleryBackdrop.h"
#include "app/gallery/GalleryButton.h"
#include "app/gallery/GalleryDriver.h"
#include "app/gallery/GalleryHoldButton.h"
#include "app/gallery/TextGallery.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/FirstSelected.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseButton.h"
#include "ui/GameButton.h"
#include "ui/UI/BarControl.h"
#include "ui/UI/MaskableGraphicControler.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using F = UiFactory;
const Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1}, LEFT{0, 0.5f}, CENTER{0.5f, 0.5f},
    RIGHT{1, 0.5f};
const Vector2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
const Color GOLD_TEXT{1.0f, 0.86f, 0.3f, 1.0f};
const Color SOFT_TEXT{0.78f, 0.84f, 1.0f, 1.0f};

// The gold ring that shows which control has the keyboard-and-pad focus, `margin` units outside it.
void FocusRing(Selectable* control, Vector2 size, float margin = 14.0f) {
    // The ring grows by the margin on both sides: a 440 by 92 button with margin 14 gets a ring of
    // 468 by 120. It is a child of the control, so it moves and scales with it.
    Image* ring = F::CreateImage("Focus Ring", control->transform(), "focus_ring", CENTER, {0, 0},
                                 size + Vector2(2 * margin, 2 * margin), GOLD_TEXT);
    // Without this the ring, which is larger than its control, would catch touches meant for the
    // space around it.
    ring->SetRaycastTarget(false);
    control->SetFocusGraphic(ring);
}

// Returns the panel's transform, so callers place their widgets in the panel's own coordinates.
// The title keeps 20 units free at either side: a 540 wide panel has a 500 wide title.
Transform* Panel(Transform* parent, const std::string& title, Vector2 anchor, Vector2 position,
                 Vector2 size) {
    Image* panel = F::CreateImage(title + " Panel", parent, "panel", anchor, position, size);
    panel->SetRaycastTarget(false);
    F::CreateText(title + " Title", panel->transform(), title, 40, TOP, {0, -18}, {size.x - 40, 56},
                  TextAnchor::MiddleCenter, GOLD_TEXT, 3.0f);
    return panel->transform();
}

// `position` is the middle of the top edge, measured from the parent's top. `hue` completes a
// sprite name, so it has to be one the atlas has as button_pill_.
GalleryButton* PillButton(Transform* parent, const std::string& label, const std::string& hue,
                          Vector2 position, Vector2 size) {
    Image* image = F::CreateImage(label + " Button", parent, "button_pill_" + hue, TOP, position, size);
    image->rectTransform()->SetPivot(CENTER);
    // The pivot moves to the centre so that scaling swells the button evenly, and the position
    // drops by half the height to make up for it. At y -84 and height 92 the centre lies at -130,
    // which leaves the top edge at -84.
    image->rectTransform()->SetAnchoredPosition(position + Vector2(0, -size.y * 0.5f));
    auto* button = image->gameObject()->AddComponent<GalleryButton>();
    button->label = label;
    FocusRing(button, size);
    F::CreateText("Label", image->transform(), label, 44, CENTER, {0, 4}, size, TextAnchor::MiddleCenter,
                  Color::white, 3.5f);
    return button;
}

// `y` is the icon's top edge. The icon spans y to y - 76 and the frame y - 10 to y - 66, so both
// are centred on y - 38. The new BarControl is handed back through `out`, a field of the driver.
void Bar(Transform* parent, const std::string& name, const std::string& icon, const Color& color, float y,
         int origin, Ref<UI::BarControl>& out) {
    F::CreateImage(name + " Icon", parent, icon, TOP_LEFT, {30, y}, {76, 76})->SetRaycastTarget(false);
    Image* frame = F::CreateImage(name + " Frame", parent, "bar_frame", TOP_LEFT, {120, y - 10}, {400, 56});
    frame->SetRaycastTarget(false);
    Image* fill =
        F::CreateImage(name + " Fill", frame->transform(), "bar_fill", LEFT, {10, 0}, {380, 34}, color);
    // The fill method and origin matter for a Filled image; `origin` decides which end stays put
    // while the bar shrinks. The 380 wide fill starts 10 units into the 400 wide frame, leaving 10
    // at the other end too.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(origin);
    fill->SetRaycastTarget(false);
    out = fill->gameObject()->AddComponent<UI::BarControl>();
}

Toggle* Checkbox(Transform* parent, const std::string& label, Vector2 position, bool on) {
    Image* box = F::CreateImage(label + " Toggle", parent, "checkbox", TOP_LEFT, position, {64, 64});
    Image* check = F::CreateImage("Check", box->transform(), "icon_check", CENTER, {2, 4}, {62, 62});
    check->SetRaycastTarget(false);
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    // The check mark is connected before the state is set below, so the toggle has a graphic to
    // show or hide when it takes its first value.
    toggle->SetGraphic(check);
    FocusRing(toggle, {64, 64}, 10.0f);
    // Sets the starting state without telling listeners, as nobody has clicked yet.
    toggle->SetIsOnWithoutNotify(on);
    F::CreateText("Label", box->transform(), label, 26, LEFT, {72, 0}, {120, 50}, TextAnchor::MiddleLeft,
                  Color::white, 2.0f)
        ->rectTransform()
        ->SetPivot(LEFT);
    return toggle;
}

// `position` is the distance of the button's near corner or edge from `anchor`, whichever side
// that is; the code below turns it into a centre.
GalleryHoldButton* HoldButton(Transform* parent, const std::string& name, const std::string& hue,
                              const std::string& icon, Vector2 anchor, Vector2 position, float size) {
    Image* image = F::CreateImage(name, parent, "button_round_" + hue, anchor, position, {size, size});
    image->rectTransform()->SetPivot(CENTER);
    // Half the size is added away from the anchored side. With size 170, {40, 36} at the bottom
    // left becomes {125, 121}, and {-40, 36} at the bottom right becomes {-125, 121}, so the gaps
    // to the edges stay 40 and 36.
    image->rectTransform()->SetAnchoredPosition(position +
                                                Vector2((0.5f - anchor.x) * size, (0.5f - anchor.y) * size));
    image->SetMinTouchSize({size + 20, size + 20}); // fingers are bigger than the art
    F::CreateImage("Icon", image->transform(), icon, CENTER, {0, 4}, {size * 0.55f, size * 0.55f})
        ->SetRaycastTarget(false);
    auto* button = image->gameObject()->AddComponent<GalleryHoldButton>();
    button->buttonImage = image;
    // Both sprites are looked up from the same hue, so a new hue needs a plain and a _pressed
    // picture in the atlas.
    button->releaseSprite = UiAtlas::Get().sprite("button_round_" + hue);
    button->pressSprite = UiAtlas::Get().sprite("button_round_" + hue + "_pressed");
    button->scaleFactor = 1.15f;
    button->damp = 14.0f;
    // Starts empty and stands just above the art, where a finger on the button does not cover it.
    Text* state = F::CreateText("State", image->transform(), "", 28, TOP, {0, 40}, {200, 40},
                                TextAnchor::MiddleCenter, GOLD_TEXT, 2.5f);
    button->stateLabel = state;
    return button;
}

// No position or size is given because the card is a child of the scroll grid, whose cells are 150
// by 160. The icon hangs from the top and the label stands on the bottom, both 14 units in.
void Card(Transform* content, const std::string& icon, const std::string& label) {
    GameObject* card = GameObject::Create(label + " Card", content);
    F::Rect(card)->SetPivot(CENTER);
    Image* bg = card->AddComponent<Image>();
    bg->SetSprite(UiAtlas::Get().sprite("panel_light"));
    // Slicing keeps the panel's corners in shape when the sprite is stretched to the cell.
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(Color(0.93f, 0.95f, 1.0f));
    F::CreateImage("Icon", card->transform(), icon, TOP, {0, -14}, {96, 96})->SetRaycastTarget(false);
    F::CreateText("Label", card->transform(), label, 22, BOTTOM, {0, 14}, {140, 34}, TextAnchor::MiddleCenter,
                  Color(0.12f, 0.12f, 0.3f));
}

} // namespace

// Only the function's address is handed over here; the page is built when the scene is loaded.
void UiGallery::Register() {
    SceneManager::Register(SCENE_NAME, &UiGallery::Build);
}

void UiGallery::Build(Scene&) {
    GameObject* canvas = F::CreateCanvas("Gallery Canvas");
    // The backdrop and the glows hang on the canvas itself, not on the safe area, so they also
    // cover the margins that the safe area keeps free.
    auto* backdrop = GameObject::Create("Backdrop", canvas->transform())->AddComponent<GalleryBackdrop>();
    backdrop->rectTransform()->Stretch();
    backdrop->SetRaycastTarget(false);
    for (const auto& [anchor, tint] : {std::pair{Vector2(0.15f, 0.8f), Color(0.9f, 0.3f, 1.0f, 0.35f)},
                                       std::pair{Vector2(0.85f, 0.25f), Color(0.2f, 0.9f, 1.0f, 0.3f)}}) {
        // The place comes from the anchor alone, as a fraction of the canvas, so a glow keeps its
        // relative spot on any screen shape. On a canvas of 1920 by 1080 the first one is centred
        // at 288, 864.
        Image* glow = F::CreateImage("Glow", canvas->transform(), "glow", anchor, {0, 0}, {900, 900}, tint);
        glow->rectTransform()->SetPivot(CENTER);
        glow->SetRaycastTarget(false);
    }
    GameObject* safe = F::CreateStretched("Safe Area", canvas->transform());
    safe->AddComponent<SafeArea>()->extraMargin = Vector4(0, 0, 0, 0);
    Transform* root = safe->transform();
    // Created before the widgets because the code below stores them straight into its fields.
    auto* driver = canvas->AddComponent<GalleryDriver>();

    // Top bar: title and the live counters.
    Image* bar = F::CreateImage("Top Bar", root, "panel", TOP, {0, -16}, {0, 104});
    // The anchors span the full width, so the size's x becomes a difference from the parent: -32
    // leaves 16 units at either side on any screen.
    bar->rectTransform()->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    bar->rectTransform()->SetSizeDelta(Vector2(-32, 104));
    bar->SetRaycastTarget(false);
    F::CreateText("Title", bar->transform(), "ZORBEL  UI  GALLERY", 54, LEFT, {36, 2}, {700, 80},
                  TextAnchor::MiddleLeft, Color::white, 4.0f)
        ->rectTransform()
        ->SetPivot(LEFT);
    F::CreateImage("Coin", bar->transform(), "icon_coin", RIGHT, {-700, 0}, {76, 76})
        ->SetRaycastTarget(false);
    // The counters are placed by negative offsets from the right end, so they stay together there
    // when the bar gets wider or narrower.
    driver->coins = F::CreateText("Coins", bar->transform(), "0", 46, RIGHT, {-480, 2}, {200, 70},
                                  TextAnchor::MiddleRight, GOLD_TEXT, 3.0f);
    F::CreateImage("Skull", bar->transform(), "icon_skull", RIGHT, {-390, 0}, {72, 72})
        ->SetRaycastTarget(false);
    F::CreateText("Skulls", bar->transform(), "3/3", 46, RIGHT, {-290, 2}, {90, 70}, TextAnchor::MiddleRight,
                  Color::white, 3.0f);
    F::CreateImage("Clock", bar->transform(), "icon_clock", RIGHT, {-200, 0}, {72, 72})
        ->SetRaycastTarget(false);
    driver->clock = F::CreateText("Time", bar->transform(), "0:00.0", 46, RIGHT, {-24, 2}, {170, 70},
                                  TextAnchor::MiddleLeft, Color::white, 3.0f);

    // Left: menu buttons (bounce, then act) and round buttons.
    Transform* left = Panel(root, "BUTTONS", TOP_LEFT, {24, -136}, {540, 700});
    Text* lastClick = F::CreateText("Last Click", left, "TAP A BUTTON OR PRESS ENTER", 30, BOTTOM, {0, 22},
                                    {480, 40}, TextAnchor::MiddleCenter, SOFT_TEXT);
    // The pills and the round buttons below all write to this one line, so it shows the latest
    // press.
    driver->lastClick = lastClick;
    const std::pair<const char*, const char*> pills[] = {
        {"PLAY", "green"}, {"GARAGE", "orange"}, {"SETTINGS", "blue"}, {"QUIT", "red"}};
    float y = -84;
    for (const auto& [label, hue] : pills) {
        GalleryButton* b = PillButton(left, label, hue, {0, y}, {440, 92});
        // The exact float comparison holds because y still has its starting literal in the first
        // pass. Change both -84 values together, or no button gets the first focus.
        if (y == -84) b->gameObject()->AddComponent<FirstSelected>(); // the page opens on PLAY
        // The Text pointer is captured by value, since the callback runs long after Build's locals
        // are gone.
        b->onPress = [lastClick](const std::string& name) { lastClick->SetText("PRESSED: " + name); };
        // A step of 104 is the height of 92 plus a gap of 12, which puts the four tops at -84,
        // -188, -292 and -396.
        y -= 104;
    }
    const std::pair<const char*, const char*> rounds[] = {
        {"orange", "icon_pause"}, {"blue", "icon_star"}, {"green", "icon_check"}};
    float x = -150;
    for (const auto& [hue, icon] : rounds) {
        Image* round = F::CreateImage(std::string(icon) + " Round", left, std::string("button_round_") + hue,
                                      BOTTOM, {x, 136}, {124, 124});
        round->rectTransform()->SetPivot(CENTER);
        // The same position is set again after the pivot has moved, and unlike in PillButton it is
        // not shifted: 136 is the height of the centre, not of the lower edge.
        round->rectTransform()->SetAnchoredPosition({x, 136});
        F::CreateImage("Icon", round->transform(), icon, CENTER, {0, 3}, {64, 64})->SetRaycastTarget(false);
        auto* b = round->gameObject()->AddComponent<BaseButton>();
        FocusRing(b, {124, 124}, 12.0f);
        // The icon name is copied into the callback as a string of its own. substr(5) cuts off
        // "icon_", so "icon_pause" reads "pause"; it throws on a name shorter than five
        // characters, so new entries need that prefix.
        b->m_onClick +=
            [lastClick, icon = std::string(icon)] { lastClick->SetText("PRESSED: " + icon.substr(5)); };
        x += 150;
    }

    // Centre: bars, a dial, a slider and toggles.
    Transform* centre = Panel(root, "BARS & CONTROLS", TOP, {0, -136}, {580, 700});
    Bar(centre, "Health", "icon_health", Color(1.0f, 0.3f, 0.35f), -84, Image::OriginLeft, driver->health);
    Bar(centre, "Nitro", "icon_nitro", Color(0.3f, 0.85f, 1.0f), -172, Image::OriginLeft, driver->nitro);
    // This bar is anchored at its right end, so it shows the other fill direction. The three bars
    // stand 88 units apart.
    Bar(centre, "Shield", "icon_shield", Color(0.45f, 1.0f, 0.4f), -260, Image::OriginRight, driver->shield);
    Image* ringBack = F::CreateImage("Dial Back", centre, "dial_ring", TOP_LEFT, {40, -352}, {170, 170},
                                     Color(0.05f, 0.05f, 0.15f, 0.8f));
    // The back and the dial use the same sprite at the same size, so the dark ring shows wherever
    // the dial is not filled.
    ringBack->SetRaycastTarget(false);
    Image* dial = F::CreateImage("Dial", ringBack->transform(), "dial_ring", CENTER, {0, 0}, {170, 170},
                                 Color(1.0f, 0.8f, 0.2f));
    dial->rectTransform()->SetPivot(CENTER);
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(2);
    dial->SetRaycastTarget(false);
    driver->dial = dial;
    // A child of the back, created after the dial and centred with it, so it sits in the middle of
    // the ring.
    driver->dialLabel = F::CreateText("Dial Label", ringBack->transform(), "0%", 38, CENTER, {0, 0},
                                      {140, 60}, TextAnchor::MiddleCenter, Color::white, 2.5f);
    Image* wheelieFrame = F::CreateImage("Wheelie Frame", centre, "panel", TOP_LEFT, {240, -352}, {70, 170},
                                         Color(0.6f, 0.6f, 0.8f));
    wheelieFrame->SetRaycastTarget(false);
    Image* wheelie = F::CreateImage("Wheelie Fill", wheelieFrame->transform(), "white", BOTTOM, {0, 12},
                                    {38, 146}, Color(1.0f, 0.65f, 0.1f));
    // The fill is 146 high and starts 12 above the bottom of the 170 high frame, which leaves 12
    // at the top when full.
    wheelie->SetType(Image::Type::Filled);
    wheelie->SetFillMethod(Image::FillMethod::Vertical);
    wheelie->SetRaycastTarget(false);
    driver->wheelie = wheelie->gameObject()->AddComponent<UI::BarControl>();
    F::CreateText("Text Styles", centre, "Small", 24, TOP_LEFT, {340, -360}, {200, 30},
                  TextAnchor::MiddleLeft, SOFT_TEXT);
    F::CreateText("Text Medium", centre, "Medium", 36, TOP_LEFT, {340, -396}, {220, 44},
                  TextAnchor::MiddleLeft, Color::white, 2.0f);
    F::CreateText("Text Large", centre, "LARGE", 58, TOP_LEFT, {340, -444}, {220, 70}, TextAnchor::MiddleLeft,
                  GOLD_TEXT, 4.0f);

    // Slider: a track, its fill and a knob that follows the value.
    Image* track = F::CreateImage("Volume Slider", centre, "bar_frame", TOP_LEFT, {60, -560}, {460, 48});
    Image* sliderFill = F::CreateImage("Fill", track->transform(), "bar_fill", LEFT, {8, 0}, {0, 28},
                                       Color(1.0f, 0.55f, 0.15f));
    // The right anchor of 0.7 matches the value set below. With a 460 wide track the fill is 322 -
    // 4 = 318 wide and, starting at 8, ends at 326.
    sliderFill->rectTransform()->SetAnchors(Vector2(0, 0), Vector2(0.7f, 1));
    sliderFill->rectTransform()->SetPivot(Vector2(0, 0.5f));
    sliderFill->rectTransform()->SetSizeDelta(Vector2(-4, -20));
    sliderFill->rectTransform()->SetAnchoredPosition(Vector2(8, 0));
    sliderFill->SetRaycastTarget(false);
    GameObject* handleArea = F::CreateStretched("Handle Area", track->transform(), 0.0f);
    // The knob's range is 40 units shorter than the track, 20 at either end, so its centre runs
    // from 20 to 440. The 72 wide knob then overhangs the track by no more than 16.
    F::Rect(handleArea)->SetSizeDelta(Vector2(-40, 0));
    Image* knob = F::CreateImage("Knob", handleArea->transform(), "slider_knob", CENTER, {0, 0}, {72, 0});
    knob->rectTransform()->SetSizeDelta(Vector2(72, 24));
    knob->SetRaycastTarget(false);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(sliderFill->rectTransform());
    slider->SetHandleRect(knob->rectTransform());
    // Set after the fill and the knob are connected, so that the value has something to move.
    slider->SetValue(0.7f);
    // No tint or sprite change marks the slider's state; the focus ring below does that.
    slider->transition = Selectable::Transition::None;
    FocusRing(slider, {460, 48}, 12.0f);
    driver->slider = slider;
    driver->sliderLabel = F::CreateText("Slider Label", centre, "VOLUME", 30, TOP_LEFT, {60, -516}, {460, 40},
                                        TextAnchor::MiddleLeft, Color::white, 2.0f);

    // Toggles.
    Checkbox(centre, "MUSIC", {36, -624}, true);
    // The toggles stand 174 units apart. The returned pointers are dropped because nothing on the
    // page listens to them.
    Checkbox(centre, "SOUND", {210, -624}, false);
    Checkbox(centre, "VIBRATE", {384, -624}, true);

    // Right: the powers and icons in a scrolling grid.
    Transform* right = Panel(root, "POWERS & ICONS", TOP_RIGHT, {-24, -136}, {540, 700});
    // Three cells of 150 with two gaps of 12 and 8 of padding at either side need 490 units, and
    // the panel leaves 540 - 48 = 492. The 18 cards make six rows, 1036 high, in a view of 592, so
    // the list has something to scroll.
    GameObject* content = F::CreateScrollGrid(right, Vector2(24, 24), Vector2(-24, -84), Vector2(150, 160),
                                              Vector2(12, 12), Vector4(8, 8, 8, 8), 3);
    const std::pair<const char*, const char*> cards[] = {
        {"icon_godhand", "GOD HAND"},  {"icon_rocket", "NITRO"},    {"icon_ufo", "UFO"},
        {"icon_teleport", "TELEPORT"}, {"icon_coin", "COINS"},      {"icon_skull", "SKULLS"},
        {"icon_health", "HEALTH"},     {"icon_nitro", "BOOST"},     {"icon_shield", "SHIELD"},
        {"icon_arrow_left", "LEFT"},   {"icon_arrow_up", "UP"},     {"icon_arrow_right", "RIGHT"},
        {"icon_pedal_brake", "BRAKE"}, {"icon_arrow_down", "DOWN"}, {"icon_pedal_accelerate", "GAS"},
        {"icon_star", "STAR"},         {"icon_check", "DONE"},      {"icon_clock", "TIME"}};
    for (const auto& [icon, label] : cards)
        Card(content->transform(), icon, label);

    // Bottom: the race's hold buttons, each finger its own; the race drives them from the keys, so they
    // never take the focus.
    HoldButton(root, "Steer Left", "blue", "icon_arrow_left", BOTTOM_LEFT, {40, 36}, 170);
    HoldButton(root, "Steer Right", "blue", "icon_arrow_right", BOTTOM_LEFT, {240, 36}, 170);
    {
        // The older panel button: one callback for press and release.
        Image* nitro =
            F::CreateImage("Nitro", root, "button_round_orange", BOTTOM_RIGHT, {-495, 121}, {150, 150});
        // Here the position is already the centre: 121 is 36 + 85, the height at which HoldButton
        // puts its 170 wide buttons, so the row lines up although this one is smaller.
        nitro->rectTransform()->SetPivot(CENTER);
        // Adds 20 to the art's 150, as HoldButton does for its own size.
        nitro->SetMinTouchSize({170, 170});
        F::CreateImage("Icon", nitro->transform(), "icon_nitro", CENTER, {0, 4}, {84, 84})
            ->SetRaycastTarget(false);
        Text* state = F::CreateText("State", nitro->transform(), "", 28, TOP, {0, 40}, {200, 40},
                                    TextAnchor::MiddleCenter, GOLD_TEXT, 2.5f);
        auto* button = nitro->gameObject()->AddComponent<GameButton>();
        button->on = UiAtlas::Get().sprite("button_round_orange_pressed");
        button->off = UiAtlas::Get().sprite("button_round_orange");
        button->scaleFactor = 1.15f;
        button->damp = 14.0f;
        // The single callback gets true on press and false on release, so it has to clear the text
        // as well as set it.
        button->onPress += [state](bool pressed) { state->SetText(pressed ? "BOOST" : ""); };
    }
    HoldButton(root, "Brake", "red", "icon_pedal_brake", BOTTOM_RIGHT, {-230, 36}, 170);
    HoldButton(root, "Accelerate", "green", "icon_pedal_accelerate", BOTTOM_RIGHT, {-40, 36}, 170);
    // The hint sits in the top bar, between the title and the counters.
    Text* hint = F::CreateText("Hint", root, "HOLD TWO AT ONCE - DRAG THE LIST - SLIDE OFF", 20, TOP,
                               {-90, -44}, {500, 30}, TextAnchor::MiddleCenter, SOFT_TEXT, 2.0f);
    // The hint is a child of the safe area, not of the bar, so its offset counts from the top of
    // the safe area: it spans -44 to -74, inside the bar's -16 to -120.
    driver->hint = hint->gameObject()->AddComponent<UI::MaskableGraphicControler>();
    TextGallery::Build(root);
}

} // namespace zorbel
