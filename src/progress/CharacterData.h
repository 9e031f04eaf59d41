#pragma once

#include <cstdint>
#include <vector>

namespace zorbel {

/// What the player has of one rider character: availability, outfit, helmet, owned outfits.
struct CharacterData {
    bool enable = true;
    std::int32_t currentSkin = 0;
    std::int32_t skinHelmet = 0;
    std::vector<bool> skins;

    friend bool operator==(const CharacterData&, const CharacterData&) = default;
};

} // namespace zorbel
