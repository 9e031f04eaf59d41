/*
 * Holds fixed colours as compile-time constants and works out how a lamp or window colour changes
 * at night. The constants stay within the byte range, so going brighter than white happens only
 * through the night scaling. Mesh builders bake the resulting colour into vertices, which means a
 * change of look needs the mesh built again.
 */
#pragma once

#include "app/models/ModelLook.h"
#include "engine/math/Color.h"

namespace zorbel {

/// The shared colours of the generated models: saturated and cheerful, a few per world, so everything built
/// by code looks like one game.
struct ModelPalette {
    // Shared by vehicles and riders.
    static constexpr Color TYRE = Color::FromBytes(38, 38, 44);
    static constexpr Color RIM = Color::FromBytes(200, 204, 212);
    static constexpr Color CHROME = Color::FromBytes(226, 230, 238);
    // Also the hub cap colour of ModelParts::Wheel, whatever hub colour the caller passes.
    static constexpr Color DARK_METAL = Color::FromBytes(64, 66, 76);
    static constexpr Color GLASS = Color::FromBytes(60, 96, 140);
    static constexpr Color SEAT = Color::FromBytes(44, 36, 34);
    // Stored at its daytime level, like the other lamp colours; pass it through Light to get the
    // night one.
    static constexpr Color HEADLIGHT = Color::FromBytes(255, 246, 200);
    static constexpr Color TAIL_LIGHT = Color::FromBytes(220, 30, 40);
    static constexpr Color INDICATOR = Color::FromBytes(255, 160, 30);
    static constexpr Color SKIN = Color::FromBytes(240, 190, 150);
    static constexpr Color HAIR_DARK = Color::FromBytes(70, 44, 30);
    static constexpr Color HAIR_BLOND = Color::FromBytes(240, 196, 80);
    static constexpr Color BOOTS = Color::FromBytes(40, 34, 40);
    static constexpr Color VISOR = Color::FromBytes(30, 40, 60);

    // Pickups.
    static constexpr Color GOLD = Color::FromBytes(255, 196, 30);
    static constexpr Color GOLD_LIGHT = Color::FromBytes(255, 230, 110);
    static constexpr Color HEALTH_RED = Color::FromBytes(235, 40, 50);
    static constexpr Color SHIELD_BLUE = Color::FromBytes(40, 130, 255);
    static constexpr Color NITRO_BLUE = Color::FromBytes(20, 90, 230);
    static constexpr Color JUMP_GREEN = Color::FromBytes(60, 210, 80);
    static constexpr Color MINE_BODY = Color::FromBytes(52, 54, 62);
    static constexpr Color WARNING = Color::FromBytes(255, 60, 40);

    // Desert.
    static constexpr Color SAND = Color::FromBytes(240, 200, 120);
    static constexpr Color SANDSTONE = Color::FromBytes(214, 110, 60);
    // Set by hand, not derived from SANDSTONE, so a change to one of the pair has to be matched in
    // the other.
    static constexpr Color SANDSTONE_DARK = Color::FromBytes(170, 74, 44);
    static constexpr Color CACTUS = Color::FromBytes(70, 170, 70);
    static constexpr Color CACTUS_DARK = Color::FromBytes(40, 120, 56);
    static constexpr Color ROCK_DESERT = Color::FromBytes(190, 130, 90);

    // Ocean.
    static constexpr Color PALM_TRUNK = Color::FromBytes(170, 116, 66);
    static constexpr Color PALM_TRUNK_DARK = Color::FromBytes(130, 84, 48);
    static constexpr Color PALM_LEAF = Color::FromBytes(40, 190, 90);
    static constexpr Color COCONUT = Color::FromBytes(110, 70, 40);
    static constexpr Color HUT_WALL = Color::FromBytes(90, 200, 220);
    static constexpr Color STRAW = Color::FromBytes(230, 196, 100);
    static constexpr Color BUOY_RED = Color::FromBytes(240, 50, 50);
    // Slightly below full white, so it is not interchangeable with Color::white, which the
    // materials use as their neutral tint.
    static constexpr Color WHITE = Color::FromBytes(246, 246, 246);

    // Snow.
    static constexpr Color PINE = Color::FromBytes(30, 120, 80);
    static constexpr Color BARK = Color::FromBytes(110, 70, 50);
    static constexpr Color SNOW = Color::FromBytes(240, 248, 255);
    // Bluer than SNOW as well as darker: red drops by 40 but blue only by 10.
    static constexpr Color SNOW_SHADE = Color::FromBytes(200, 220, 245);
    static constexpr Color ICE = Color::FromBytes(150, 220, 250);

    // City.
    static constexpr Color CONCRETE = Color::FromBytes(180, 180, 190);
    static constexpr Color ROOF = Color::FromBytes(90, 94, 110);
    static constexpr Color WINDOW_DAY = Color::FromBytes(90, 150, 210);
    static constexpr Color WINDOW_DARK = Color::FromBytes(30, 40, 70);
    static constexpr Color WINDOW_LIT = Color::FromBytes(255, 214, 110);
    static constexpr Color LAMP_POLE = Color::FromBytes(60, 70, 90);
    static constexpr Color LAMP_LIGHT = Color::FromBytes(255, 236, 170);
    static constexpr Color WOOD = Color::FromBytes(180, 110, 60);

    /// How much brighter than white a glowing part is painted at night (colours are not clamped).
    static constexpr float NIGHT_GLOW = 2.5f;

    /// A colour painted over-bright, as a lit lamp or window.
    static constexpr Color Glow(const Color& color) {
        // One factor for all three channels keeps their proportions: 0.8, 0.4, 0.2 becomes 2.0,
        // 1.0, 0.5. Alpha is passed through unscaled because see-through parts use it as their
        // strength, and a brighter colour should not also become more opaque.
        return Color(color.r * NIGHT_GLOW, color.g * NIGHT_GLOW, color.b * NIGHT_GLOW, color.a);
    }
    /// The colour a light has: its own by day, over-bright at night.
    static constexpr Color Light(const Color& color, const ModelLook& look) {
        // The night flag decides, not the world, so a look with night set by hand lights up in any
        // world. This only picks the vertex colour; whether the part is drawn unlit depends on the
        // emissive flag given to Model::AddPart.
        return look.night ? Glow(color) : color;
    }
};

} // namespace zorbel
