/*
 * Checks the sprite sheet the interface is drawn from. The first test takes a list of names, finds
 * each sprite on the shared atlas, measures its rectangle against the raw pixels and then compares
 * all pieces pairwise. The second builds another atlas to compare with the shared one, then asks
 * for a name that isn't there.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {
namespace {

TEST(UiAtlas, HoldsEverySpriteTheGameNeedsOnOneSheet) {
    const UiAtlas& atlas = UiAtlas::Get();
    const char* required[] = {"white",
                              "panel",
                              "panel_light",
                              "bar_frame",
                              "bar_fill",
                              "checkbox",
                              "slider_knob",
                              "dial_ring",
                              "focus_ring",
                              "icon_coin",
                              "icon_skull",
                              "icon_health",
                              "icon_nitro",
                              "icon_shield",
                              "icon_godhand",
                              "icon_rocket",
                              "icon_ufo",
                              "icon_teleport",
                              "icon_arrow_left",
                              "icon_arrow_right",
                              "icon_arrow_up",
                              "icon_arrow_down",
                              "icon_pedal_accelerate",
                              "icon_pedal_brake",
                              "button_round_green",
                              "button_round_green_pressed",
                              "button_pill_red",
                              "button_pill_red_pressed"};
    const auto& pixels = atlas.texture()->pixels();
    for (const char* name : required) {
        SCOPED_TRACE(name);
        // Has to stop the test: an unknown name yields the white sprite, and the checks below
        // would then measure that one instead.
        ASSERT_TRUE(atlas.Has(name));
        const auto sprite = atlas.sprite(name);
        EXPECT_EQ(sprite->texture(), atlas.texture()); // one texture: one draw call per page
        const Rect r = sprite->rect();
        // The pixel loop below indexes the bytes without a check of its own, so a rectangle off
        // the sheet must end the test here.
        ASSERT_GE(r.x, 0.0f);
        ASSERT_GE(r.y, 0.0f);
        ASSERT_LE(r.xMax(), static_cast<float>(UiAtlas::WIDTH));
        ASSERT_LE(r.yMax(), static_cast<float>(UiAtlas::HEIGHT));
        // Something is painted, and a good part of it opaque.
        int opaque = 0;
        // Four bytes a pixel, rows of WIDTH pixels, and the byte at offset 3 is the alpha. Each
        // comparison adds 0 or 1 to the count.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                opaque += pixels[(static_cast<std::size_t>(y) * UiAtlas::WIDTH + x) * 4 + 3] > 200;
        // More than a tenth of the area: a 64 by 64 piece has 4096 pixels, so it needs at least
        // 410 opaque ones.
        EXPECT_GT(opaque, static_cast<int>(r.width * r.height * 0.1f));
    }
    // Sliced pieces carry a border; pieces never overlap.
    EXPECT_GT(atlas.sprite("button_pill_green")->border().x, 0.0f);
    const std::vector<std::string> names = atlas.names();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            // Two pieces overlap only if they do so on both axes. The comparisons are strict, so a
            // piece ending at x = 64 may touch one that starts there.
            const Rect a = atlas.sprite(names[i])->rect(), b = atlas.sprite(names[j])->rect();
            EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                << names[i] << " overlaps " << names[j];
        }
}

TEST(UiAtlas, PaintsTheSamePixelsEveryTimeAndStandsInForMissingNames) {
    const UiAtlas again;
    EXPECT_EQ(again.texture()->pixels(), UiAtlas::Get().texture()->pixels());
    // Made before the lookup, so that the error it logs is captured.
    LogCapture log;
    const auto missing = UiAtlas::Get().sprite("icon_unicorn");
    EXPECT_EQ(missing, UiAtlas::Get().sprite("white"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "icon_unicorn"));
}

} // namespace
} // namespace zorbel
