#pragma once

namespace zorbel {

/// The four powers that can be bought before a race.
enum class BoostType : int { GodHand = 0, Nitro = 1, UFO = 2, Teleport = 3 };

/// A power's name, as the command line, the logs and the analytics write it ("" for no power).
constexpr const char* ToString(BoostType type) {
    switch (type) {
    case BoostType::GodHand:
        return "GodHand";
    case BoostType::Nitro:
        return "Nitro";
    case BoostType::UFO:
        return "UFO";
    case BoostType::Teleport:
        return "Teleport";
    }
    return "";
}

} // namespace zorbel
