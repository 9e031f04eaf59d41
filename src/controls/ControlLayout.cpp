/*
 * Builds the on-screen controls as one canvas: a device-input component and a page component sit
 * on the canvas itself, and the buttons sit under a safe-area child. Build picks coordinates for
 * the chosen steering and passes them to small helpers, which get their button from Round and then
 * fill in its bars, rings and counters. Positions are offsets from a screen corner, so an x
 * measured from the right corner is negative. PowerButton works apart from Build: the power row
 * receives it as its button maker.
 */
#include "controls/ControlLayout.h"

#include <string>

#include "controls/AccelerateButton.h"
#include "controls/ArrowButton.h"
#include "controls/BoostGridLayout.h"
#include "controls/BrakeButton.h"
#include "controls/ControlPage.h"
#include "controls/DeviceControls.h"
#include "controls/NitroButton.h"
#include "controls/PowerTimeButton.h"
#include "controls/ShieldButton.h"
#include "controls/SpecialButton.h"
#include "controls/WheelieButton.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "hud/HudWidgets.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using W = HudWidgets;
using Mode = AtlasText::WriteMode;

// The keys that have names rather than letters on them.
enum class KeyText { Shift, Space };
// Rows stand in the order of KeyText, because Entry is given this table with a KeyText value to
// pick one.
constexpr PageText TEXTS[] = {{"controls_key_shift", "SHIFT"}, {"controls_key_space", "SPACE"}};

const Color KEY_HINT{0.9f, 0.93f, 1.0f, 0.85f};
const Color TANK{0.3f, 0.85f, 1.0f};
const Color SHIELD_TIME{0.45f, 1.0f, 0.4f};
const Color SPECIAL_TIME{1.0f, 0.85f, 0.3f};
const Color POWER_TIME{1.0f, 0.5f, 0.9f};

/// A key known by its letter or figure, the same in every language.
PageText Letter(const char* key) {
    // The null text key sends Round to its second branch, which prints the characters as they are.
    // The pointer must stay valid until Round has made the label.
    return {nullptr, key};
}

/// A round hold button of type T, centred on `anchor` + `centre`, with its icon and desktop key.
template <typename T>
T* Round(Transform* parent, const std::string& name, const std::string& hue, const std::string& icon,
         Vector2 anchor, Vector2 centre, float size, const PageText& key) {
    // The hue becomes part of the sprite names: "blue" needs both "button_round_blue" and
    // "button_round_blue_pressed" in the atlas, so a new hue needs the pair.
    Image* image = UiFactory::CreateImage(name, parent, "button_round_" + hue, anchor, centre, {size, size});
    image->rectTransform()->SetPivot(W::CENTER);
    image->SetMinTouchSize({size + 24, size + 24}); // fingers are bigger than the art
    // The icon takes 56 % of the button and sits 4 units above its middle, leaving room for the
    // key label at the bottom: a 210 button gets an icon of 117.6.
    W::Icon(image->transform(), "Icon", icon, W::CENTER, {0, 4}, {size * 0.56f, size * 0.56f});
    // A text key is passed on whole as a PageText; without one the plain characters are used. Null
    // or empty characters give no label at all.
    if (key.key)
        W::Label(image->transform(), "Key", true, 0.2f, Mode::Center, W::BOTTOM, {0, 14}, key, KEY_HINT);
    else if (key.english && *key.english)
        W::Label(image->transform(), "Key", true, 0.2f, Mode::Center, W::BOTTOM, {0, 14}, key.english,
                 KEY_HINT);
    auto* button = image->gameObject()->AddComponent<T>();
    button->buttonImage = image;
    button->releaseSprite = UiAtlas::Get().sprite("button_round_" + hue);
    button->pressSprite = UiAtlas::Get().sprite("button_round_" + hue + "_pressed");
    button->scaleFactor = 1.12f;
    button->damp = 14.0f;
    return button;
}

/// A ring over a button that fills with a level (the nitro tank on its button).
Image* Ring(Transform* button, float size, const Color& color) {
    // The ring is 18 units wider than the button, so it shows 9 units beyond each edge: a button
    // of 150 gets a ring of 168. Being the button's child, it moves and hides with it.
    Image* ring = W::Icon(button, "Ring", "dial_ring", W::CENTER, {0, 0}, {size + 18, size + 18}, color);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(2);
    // Starts empty; a caller that wants a full ring sets the amount itself, as Special does.
    ring->SetFillAmount(0.0f);
    return ring;
}

// The centres are 220 apart. With 24 units of touch margin each arrow covers 214, from 43 to 257
// and from 263 to 477, so the touch areas stay 6 units apart. Larger buttons need wider spacing.
void Arrows(Transform* root) {
    Round<ArrowButton>(root, "Left", "blue", "icon_arrow_left", W::BOTTOM_LEFT, {150, 150}, 190, Letter("A"))
        ->direction = ArrowButton::Direction::Left;
    Round<ArrowButton>(root, "Right", "blue", "icon_arrow_right", W::BOTTOM_LEFT, {370, 150}, 190,
                       Letter("D"))
        ->direction = ArrowButton::Direction::Right;
}

// Both variants fill the same place at the same size, and a page gets one of the two.
// DeviceControls relies on that: it takes the accelerate button if there is one, otherwise the
// wheelie button.
void Throttle(Transform* root, bool automatic) {
    if (automatic) {
        Round<WheelieButton>(root, "Wheelie", "green", "icon_arrow_up", W::BOTTOM_RIGHT, {-150, 150}, 210,
                             Entry(TEXTS, KeyText::Shift));
    } else {
        auto* gas = Round<AccelerateButton>(root, "Accelerate", "green", "icon_pedal_accelerate",
                                            W::BOTTOM_RIGHT, {-150, 150}, 210, Letter("W"));
        (void)gas;
    }
}

void Brake(Transform* root, Vector2 anchor, Vector2 centre, float size) {
    auto* brake =
        Round<BrakeButton>(root, "Brake", "red", "icon_pedal_brake", anchor, centre, size, Letter("S"));
    brake->clip = "rider_brake";
    brake->mixer = "SFX";
}

// `barCentre` is measured from `anchor`, like `centre`, and not from the button, so moving the
// button means moving the bar too.
void Nitro(Transform* root, Vector2 anchor, Vector2 centre, float size, Vector2 barCentre) {
    auto* nitro = Round<NitroButton>(root, "Nitro", "orange", "icon_nitro", anchor, centre, size,
                                     Entry(TEXTS, KeyText::Space));
    nitro->clip = "rider_nitro";
    nitro->mixer = "SFX";
    nitro->emptyClip = "ui_nitro_empty";
    nitro->mixerEmpty = "SFX";
    nitro->buttonBar = Ring(nitro->transform(), size, TANK);
    Image* frame = nullptr;
    // Subtracting half the bar's size turns its centre into its lower-left corner: centre {370,
    // 240} with size 150 gives {295, 226}. The bar is as wide as the button.
    nitro->bar = W::Bar(root, "Nitro Tank", anchor, barCentre - Vector2(size * 0.5f, 14), {size, 28}, TANK,
                        Image::FillMethod::Horizontal, Image::OriginLeft, &frame);
    nitro->barEmpty = frame;
}

// The time bar follows the button's position by itself, unlike the nitro's, which takes its own
// centre.
void Shield(Transform* root, Vector2 anchor, Vector2 centre, float size) {
    auto* shield =
        Round<ShieldButton>(root, "Shield", "blue", "icon_shield", anchor, centre, size, Letter("E"));
    Image* frame = nullptr;
    // Starts at the button's left edge, 14 units above its top: a 120 button centred on {-385,
    // 330} has its top at 390 and its bar at {-445, 404}.
    shield->bar = W::Bar(root, "Shield Time", anchor, centre + Vector2(-size * 0.5f, size * 0.5f + 14),
                         {size, 26}, SHIELD_TIME, Image::FillMethod::Horizontal, Image::OriginLeft, &frame);
    shield->emptyBar = frame;
    // The stock badge is a child of the button and the count a child of the badge, so hiding
    // either parent hides what it carries.
    Image* badge =
        W::Icon(shield->transform(), "Stock", "button_round_red", W::TOP_RIGHT, {-6, -6}, {54, 54});
    shield->counterBackground = badge;
    shield->counter =
        W::Label(badge->transform(), "Count", false, 0.28f, Mode::Center, W::CENTER, {0, 2}, "0");
}

void Special(Transform* root, Vector2 anchor, Vector2 centre, float size) {
    auto* special =
        Round<SpecialButton>(root, "Special", "orange", "icon_star", anchor, centre, size, Letter("Q"));
    Image* fill = Ring(special->transform(), size, SPECIAL_TIME);
    // Ring leaves the fill at zero; the special begins with a full one.
    fill->SetFillAmount(1.0f);
    special->bar = fill;
}

// The row starts without buttons and makes them through `makeButton`. Its 300 by 130 units hold
// the two slots that PowerButton lays out.
void Powers(Transform* root, Vector2 anchor, Vector2 position) {
    GameObject* row = UiFactory::CreateElement("Powers", root, anchor, position, {300, 130});
    row->AddComponent<BoostGridLayout>()->makeButton = &ControlLayout::PowerButton;
}

} // namespace

// Returns null for a type without a case below, so a caller must check before using the result.
GameObject* ControlLayout::PowerButton(BoostType type, int slot, Transform* parent) {
    // Slots count from zero and the keys from one: slot 0 shows "1". The string is a named local
    // because `key` points into its characters.
    const std::string figure = std::to_string(slot + 1);
    const PageText key = Letter(figure.c_str());
    // Slots are 150 apart and 120 wide, which leaves gaps of 30: slot 0 covers 5 to 125 and slot 1
    // covers 155 to 275. A slot 2 would be centred on 365, beyond the row's 300.
    const Vector2 centre{65.0f + 150.0f * static_cast<float>(slot), 65.0f};
    const float size = 120.0f;
    BoostButton* button = nullptr;
    switch (type) {
    case BoostType::GodHand:
        button = Round<GodHandButton>(parent, "God Hand", "orange", "icon_godhand", W::BOTTOM_LEFT, centre,
                                      size, key);
        break;
    case BoostType::Nitro:
        button = Round<NitroBoostButton>(parent, "Nitro Power", "orange", "icon_rocket", W::BOTTOM_LEFT,
                                         centre, size, key);
        break;
    case BoostType::UFO:
        button = Round<UFOButton>(parent, "UFO", "blue", "icon_ufo", W::BOTTOM_LEFT, centre, size, key);
        break;
    case BoostType::Teleport:
        button = Round<TeleportButton>(parent, "Teleport", "blue", "icon_teleport", W::BOTTOM_LEFT, centre,
                                       size, key);
        break;
    }
    if (!button) return nullptr;
    // DeviceControls finds the button for a number key by this value.
    button->slot = slot;
    button->clip = "ui_press";
    button->mixer = "SFX";
    button->counter =
        W::Label(button->transform(), "Uses", false, 0.3f, Mode::Left, W::TOP_RIGHT, {-4, -16}, "");
    // The cast picks out the powers that run for a time; the others get no ring.
    if (auto* timed = dynamic_cast<PowerTimeButton*>(button))
        timed->bar = Ring(button->transform(), size, POWER_TIME);
    return button->gameObject();
}

GameObject* ControlLayout::Build(Steering steering, bool automatic) {
    GameObject* canvas = UiFactory::CreateCanvas("Controls Canvas", {1920, 1080}, 1.0f, SORTING_ORDER);
    // The devices come first: a key read this frame presses its button before the buttons update.
    canvas->AddComponent<DeviceControls>();
    // The page component goes on the canvas, so deactivating its game object hides the whole
    // layout. Arrow steering uses one page class with either throttle; tilt has one for each.
    if (steering == Steering::Arrows)
        canvas->AddComponent<ArrowControls>();
    else if (automatic)
        canvas->AddComponent<AutoAccelerateControls>();
    else
        canvas->AddComponent<NormalControls>();
    GameObject* safe = UiFactory::CreateStretched("Safe Area", canvas->transform());
    safe->AddComponent<SafeArea>();
    Transform* root = safe->transform();

    // The throttle keeps its place in all layouts, so both branches below arrange the rest around
    // it.
    Throttle(root, automatic);
    if (steering == Steering::Arrows) {
        Arrows(root);
        Brake(root, W::BOTTOM_RIGHT, {-385, 125}, 170);
        // The button's top is at 355 + 65 = 420 and the bar's lower edge at 440 - 14 = 426, so
        // they are 6 units apart.
        Nitro(root, W::BOTTOM_RIGHT, {-150, 355}, 130, {-150, 440});
        Shield(root, W::BOTTOM_RIGHT, {-385, 330}, 120);
        Special(root, W::BOTTOM_LEFT, {140, 350}, 110);
        Powers(root, W::BOTTOM_LEFT, {230, 290});
    } else {
        // Without arrows their places are free: the brake takes the left arrow's exact position
        // and size, and the nitro nearly the right one's.
        Brake(root, W::BOTTOM_LEFT, {150, 150}, 190);
        Nitro(root, W::BOTTOM_LEFT, {370, 140}, 150, {370, 240});
        Shield(root, W::BOTTOM_RIGHT, {-385, 130}, 130);
        Special(root, W::BOTTOM_LEFT, {140, 355}, 110);
        Powers(root, W::BOTTOM_LEFT, {230, 290});
    }
    return canvas;
}

} // namespace zorbel
