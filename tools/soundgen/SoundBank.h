#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace zorbel::soundgen {

/// Every effect the game plays, by clip name, with the seed it is made from. The clips are mono 44.1 kHz;
/// the loops (engines, wind, nitro, verge, brake, traffic engines, the saucer's hum) are seamless.
class SoundBank {
public:
    struct Recipe {
        std::string name;
        std::uint64_t seed;
        std::function<Samples(std::uint64_t seed)> make;
    };
    static std::vector<Recipe> Recipes();
};

} // namespace zorbel::soundgen
