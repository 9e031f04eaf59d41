/*
 * Checks that key and pad button names survive a round trip, with lower case and alternative
 * spellings accepted, and that wheel movement is summed per frame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"

namespace zorbel {
namespace {

TEST(KeyNamesTest, EveryKeyAndPadButtonComesBackFromItsNameInAnyCase) {
    // Walks the codes as a run without gaps, so a key added without a name fails here.
    for (int i = 1; i < KEY_CODE_COUNT; ++i) {
        const auto key = static_cast<KeyCode>(i);
        std::string name(KeyNames::Name(key));
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(KeyNames::FromName(name), key) << name;
        // The cast to unsigned char is needed because tolower is undefined for negative values.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(KeyNames::FromName(name), key) << name;
    }
    for (int i = 0; i < Gamepad::BUTTON_COUNT; ++i) {
        GamepadButton button{};
        // For the first button the output already holds the expected value, so there the returned
        // true carries the check.
        ASSERT_TRUE(KeyNames::FromName(KeyNames::Name(static_cast<GamepadButton>(i)), button)) << i;
        EXPECT_EQ(button, static_cast<GamepadButton>(i));
    }
    struct {
        const char* name;
        KeyCode key;
    } spellings[] = {
        {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return},  {"Enter", KeyCode::Return},
        {"Up", KeyCode::UpArrow},    {"left", KeyCode::LeftArrow}, {"Left Shift", KeyCode::LeftShift},
        {"1", KeyCode::Alpha1},      {"", KeyCode::None},          {"Hyperspace", KeyCode::None}};
    for (const auto& s : spellings)
        EXPECT_EQ(KeyNames::FromName(s.name), s.key) << s.name;
}

TEST(InputWheelTest, TheWheelAddsUpWithinAFrameAndIsForgottenAtTheNext) {
    InputState input;
    input.BeginFrame(1.0f / 60.0f);
    input.Feed(MouseWheelEvent{{0, 1}});
    input.Feed(MouseWheelEvent{{0, 2}});
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 3));
    // Starting a frame clears the sum of 1 + 2 = 3; without that, one turn would scroll on
    // forever.
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(input.mouseScrollDelta(), Vector2::zero);
}

} // namespace
} // namespace zorbel
