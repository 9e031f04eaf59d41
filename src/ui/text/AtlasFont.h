#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/ui/Sprite.h"
#include "ui/text/FontData.h"

namespace zorbel {

/// A bitmap font: one sprite per supported character, all cut from one atlas texture, and the lookup table
/// that texts index by character code (Latin-1 and Latin Extended-A, so every letter and mark the game's four
/// languages write has its place, Œ included). The table is built by OnEnable, once per font.
class AtlasFont {
public:
    using SpriteRef = std::shared_ptr<Sprite>;

    /// A glyph field and the character codes it serves (second is 0 for single-code fields).
    struct Field {
        SpriteRef AtlasFont::*sprite;
        char16_t code;
        char16_t otherCode;
    };
    /// The glyph fields in the order the table is built (so '/' keeps `Slash`, written after
    /// `CharacterSlash`). The space and the at sign are added after these.
    static std::span<const Field> Fields();

    static constexpr int CHARACTER_COUNT = 0x180;
    static constexpr char16_t SPACE = 32;
    static constexpr char16_t AT_SIGN = 64;

    /// Builds the glyph table from the sprite fields and the scales.
    void OnEnable();
    /// The record of a character code, or null when the font does not support it.
    const FontData* Find(std::uint32_t code) const {
        return code < CHARACTER_COUNT ? characters[code].get() : nullptr;
    }

    /// Any sprite of the atlas: its texture is the one every glyph is cut from.
    SpriteRef mainTexture;

    SpriteRef CharacterColon, CharacterPoint, CharacterSlash, Slash, CharacterExclamation,
        CharacterHyphenMinus, CharacterDollaSign, LeftParenthesis, RightParenthesis, Apostrophe;
    SpriteRef Character0, Character1, Character2, Character3, Character4, Character5, Character6, Character7,
        Character8, Character9;
    SpriteRef CharacterA, CharacterB, CharacterC, CharacterD, CharacterE, CharacterF, CharacterG, CharacterH,
        CharacterI, CharacterJ, CharacterK, CharacterL, CharacterM, CharacterN, CharacterO, CharacterP,
        CharacterQ, CharacterR, CharacterS, CharacterT, CharacterU, CharacterV, CharacterW, CharacterX,
        CharacterY, CharacterZ;
    SpriteRef CharacterÇ, CharacterÃ, CharacterÁ, CharacterÉ, CharacterÊ, CharacterÓ, CharacterÚ, CharacterÜ,
        CharacterÕ, CharacterÍ, CharacterÔ, CharacterÛ, CharacterÈ, CharacterÂ, CharacterÑ;
    // What French, Spanish and Portuguese need beyond the letters above: their other accented letters, the
    // ligatures, the opening marks of Spanish, French quotes, and the punctuation a translated line uses.
    SpriteRef CharacterÀ, CharacterÆ, CharacterË, CharacterÎ, CharacterÏ, CharacterÙ, CharacterŸ, CharacterŒ;
    SpriteRef CharacterComma, CharacterSemicolon, CharacterQuestion, CharacterInvertedExclamation,
        CharacterInvertedQuestion, CharacterQuotation, CharacterLeftGuillemet, CharacterRightGuillemet,
        CharacterPlus, CharacterPercent, CharacterAmpersand;
    SpriteRef CharacterAtSign;

    /// Advance of the space, in sprite pixels.
    float spaceWidth = 10.0f;
    /// Factors applied to every glyph's width and height.
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    /// The glyph record per character code; an empty entry is an unsupported character. The two codes of a
    /// letter share one record.
    std::array<std::shared_ptr<FontData>, CHARACTER_COUNT> characters;
};

} // namespace zorbel
