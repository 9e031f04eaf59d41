#pragma once

namespace zorbel {

/// The themed worlds that scenery is made for; CityNight is the city with its lights on.
enum class World { Desert = 0, Ocean = 1, Snow = 2, City = 3, CityNight = 4 };

/// How much the machine is asked to draw: fewer effects, less detail and a smaller picture on slow machines.
enum class Quality { Low = 0, Medium = 1, High = 2 };

/// What every model, dressing and effect builder is told about the look it builds for. One description
/// instead of a parameter per setting, so the next setting reaches every builder without touching them all.
struct ModelLook {
    World world = World::Desert;
    /// Lamps, windows and glows lit.
    bool night = false;
    Quality quality = Quality::High;

    /// A world's own look: night exactly in the night world.
    static constexpr ModelLook For(World world, Quality quality = Quality::High) {
        return {world, world == World::CityNight, quality};
    }
    /// True at `level` or better.
    constexpr bool AtLeast(Quality level) const {
        return static_cast<int>(quality) >= static_cast<int>(level);
    }

    bool operator==(const ModelLook&) const = default;
};

} // namespace zorbel
