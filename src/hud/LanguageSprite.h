#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

namespace zorbel {

/// A picture with words in it, for one language (the engine's language values: English 10, French 14,
/// Portuguese 28, Spanish 34).
struct LanguageSprite {
    std::int32_t language = 10;
    std::shared_ptr<Sprite> sprite;
};

/// One picture in every language it was made for.
using PosterText = std::vector<LanguageSprite>;

/// The sprite of the first pair for `language`, or none.
inline std::shared_ptr<Sprite> SpriteFor(const PosterText& text, std::int32_t language) {
    for (const LanguageSprite& pair : text)
        if (pair.language == language) return pair.sprite;
    return nullptr;
}

} // namespace zorbel
