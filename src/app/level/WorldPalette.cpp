/*
 * Holds the fixed colours and scenery lists of the worlds and hands them out by reference. Each
 * world has a small function that fills a WorldPalette by position, so the values must follow the
 * order in which the struct declares its fields. For builds the palettes once and then only picks
 * between them.
 */
#include "app/level/WorldPalette.h"

namespace zorbel {

namespace {

// Lets the tables use plain int literals. The casts keep only the low eight bits, so values must
// stay within 0..255; 256 would come out as 0.
constexpr Color Rgb(int r, int g, int b) {
    return Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                            static_cast<std::uint8_t>(b));
}

// Weights are relative and need not add up to 1: they total 6.5 here and 7.5 in Snow.
WorldPalette Desert() {
    return {Rgb(84, 80, 78),
            Rgb(196, 160, 110),
            Rgb(170, 170, 175),
            Rgb(222, 190, 135),
            Rgb(200, 90, 40),
            Rgb(255, 200, 60),
            Rgb(255, 240, 200),
            24.0f,
            {{PropKind::Cactus, 4.0f, 2.0f, 30.0f},
             {PropKind::Rock, 2.0f, 3.0f, 45.0f},
             {PropKind::Mesa, 0.5f, 40.0f, 90.0f}}};
}

// The shore is 30 wide, and the offsets depend on it: palms (up to 14) and huts (up to 20) stay on
// land, while buoys start at 34, past the water's edge. Change the width and these together.
WorldPalette Ocean() {
    return {Rgb(70, 72, 80),
            Rgb(230, 215, 170),
            Rgb(235, 235, 240),
            Rgb(40, 120, 170),
            Rgb(30, 150, 200),
            Rgb(120, 255, 230),
            Rgb(220, 255, 255),
            32.0f,
            {{PropKind::Palm, 4.0f, 2.0f, 14.0f},
             {PropKind::BeachHut, 1.0f, 8.0f, 20.0f},
             {PropKind::Buoy, 1.0f, 34.0f, 70.0f, false, true}},
            Rgb(214, 196, 140),
            30.0f};
}

WorldPalette Snow() {
    return {Rgb(60, 62, 70),
            Rgb(235, 240, 248),
            Rgb(150, 40, 40),
            Rgb(245, 248, 255),
            Rgb(40, 90, 200),
            Rgb(150, 220, 255),
            Rgb(255, 255, 255),
            40.0f,
            {{PropKind::Pine, 5.0f, 2.0f, 35.0f},
             {PropKind::Snowbank, 1.5f, 0.5f, 6.0f},
             {PropKind::IceRock, 1.0f, 3.0f, 40.0f}}};
}

// The last `true` of an entry is facesRoad.
WorldPalette City() {
    return {Rgb(55, 55, 60),
            Rgb(150, 150, 150),
            Rgb(200, 200, 200),
            Rgb(90, 95, 90),
            Rgb(230, 200, 30),
            Rgb(255, 255, 120),
            Rgb(255, 255, 255),
            28.0f,
            {{PropKind::Building, 4.0f, 6.0f, 25.0f},
             {PropKind::LampPost, 2.0f, 0.3f, 0.6f, true},
             {PropKind::Bench, 0.5f, 1.0f, 3.0f, true}}};
}

// Night colours are lifted well above black: the moon and the lamps light them, and a rider must stand out
// against the road.
WorldPalette CityNight() {
    return {Rgb(66, 66, 80),
            Rgb(118, 118, 134),
            Rgb(130, 130, 150),
            Rgb(46, 52, 66),
            Rgb(200, 40, 200),
            Rgb(255, 120, 255),
            Rgb(255, 220, 255),
            48.0f,
            {{PropKind::Building, 4.0f, 6.0f, 25.0f},
             {PropKind::LampPost, 2.5f, 0.3f, 0.6f, true},
             {PropKind::Bench, 0.5f, 1.0f, 3.0f, true}}};
}

} // namespace

const WorldPalette& WorldPalette::For(World world) {
    // All five palettes are built on the first call, whichever world is asked for, and live until
    // the program exits, so callers may keep the reference.
    static const WorldPalette desert = Desert(), ocean = Ocean(), snow = Snow(), city = City(),
                              cityNight = CityNight();
    switch (world) {
    case World::Desert:
        return desert;
    case World::Ocean:
        return ocean;
    case World::Snow:
        return snow;
    case World::City:
        return city;
    case World::CityNight:
        return cityNight;
    }
    // Reached only by a value outside the cases above.
    return desert;
}

} // namespace zorbel
