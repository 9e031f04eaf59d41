/*
 * Shows and flips the chooser's automatic-acceleration choice. Press changes only the shared
 * SelectControl value, and Update redraws the switch from it, so the look also follows a change
 * made elsewhere. The choice reaches the preferences only when SelectControl stores it.
 */
#include "menus/chooser/AccelerateSwitch.h"

#include "engine/GameObject.h"
#include "menus/MenuPrefs.h"
#include "menus/chooser/SelectControl.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {
// The order matches the rows of TEXTS; change both together.
enum class Says { On, Off };
constexpr PageText TEXTS[] = {{"controls_on", "ON"}, {"controls_off", "OFF"}};
} // namespace

void AccelerateSwitch::Press() {
    MenuPrefs::Click(gameObject());
    SelectControl::accelerateIsEnable = !SelectControl::accelerateIsEnable;
}

void AccelerateSwitch::Update() {
    FButton::Update();
    const bool enabled = SelectControl::accelerateIsEnable;
    const State& state = enabled ? on : off;
    if (Image* image = GetComponent<Image>()) {
        // A state without a sprite leaves the present picture in place.
        if (state.sprite && image->sprite() != state.sprite) image->SetSprite(state.sprite);
        if (image->color() != state.color) image->SetColor(state.color);
    }
    if (Text* t = title.Get()) {
        const char* text = Say(TEXTS, enabled ? Says::On : Says::Off);
        if (t->text() != text) t->SetText(text);
        const TextAnchor align = enabled ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        if (t->alignment() != align) t->SetAlignment(align);
    }
}

} // namespace zorbel
