/*
 * Fills an atlas font's lookup table from its sprite fields. A constant list pairs a glyph field
 * with one or two character codes, and OnEnable walks it in order, storing one record under the
 * codes of its row. The space and the at sign follow separately. Sprites and scales are read
 * during that call, so they have to be set before it, and texts find no glyphs until it has run.
 */
#include "ui/text/AtlasFont.h"

namespace zorbel {

namespace {

using F = AtlasFont;

// Upper and lower case share a field; the accented capitals of Latin-1 sit 32 below their small letters, Ÿ
// and Œ are Latin Extended-A's.
constexpr F::Field FIELDS[] = {
    {&F::CharacterColon, u':', 0},
    {&F::CharacterPoint, u'.', 0},
    {&F::CharacterSlash, u'/', 0},
    {&F::Slash, u'/', 0},
    {&F::CharacterExclamation, u'!', 0},
    {&F::CharacterHyphenMinus, u'-', 0},
    {&F::CharacterDollaSign, u'$', 0},
    {&F::LeftParenthesis, u'(', 0},
    {&F::RightParenthesis, u')', 0},
    {&F::Apostrophe, u'\'', 0},
    {&F::Character0, u'0', 0},
    {&F::Character1, u'1', 0},
    {&F::Character2, u'2', 0},
    {&F::Character3, u'3', 0},
    {&F::Character4, u'4', 0},
    {&F::Character5, u'5', 0},
    {&F::Character6, u'6', 0},
    {&F::Character7, u'7', 0},
    {&F::Character8, u'8', 0},
    {&F::Character9, u'9', 0},
    {&F::CharacterA, u'A', u'a'},
    {&F::CharacterB, u'B', u'b'},
    {&F::CharacterC, u'C', u'c'},
    {&F::CharacterD, u'D', u'd'},
    {&F::CharacterE, u'E', u'e'},
    {&F::CharacterF, u'F', u'f'},
    {&F::CharacterG, u'G', u'g'},
    {&F::CharacterH, u'H', u'h'},
    {&F::CharacterI, u'I', u'i'},
    {&F::CharacterJ, u'J', u'j'},
    {&F::CharacterK, u'K', u'k'},
    {&F::CharacterL, u'L', u'l'},
    {&F::CharacterM, u'M', u'm'},
    {&F::CharacterN, u'N', u'n'},
    {&F::CharacterO, u'O', u'o'},
    {&F::CharacterP, u'P', u'p'},
    {&F::CharacterQ, u'Q', u'q'},
    {&F::CharacterR, u'R', u'r'},
    {&F::CharacterS, u'S', u's'},
    {&F::CharacterT, u'T', u't'},
    {&F::CharacterU, u'U', u'u'},
    {&F::CharacterV, u'V', u'v'},
    {&F::CharacterW, u'W', u'w'},
    {&F::CharacterX, u'X', u'x'},
    {&F::CharacterY, u'Y', u'y'},
    {&F::CharacterZ, u'Z', u'z'},
    {&F::CharacterÇ, 199, 231},
    {&F::CharacterÃ, 195, 227},
    {&F::CharacterÁ, 193, 225},
    {&F::CharacterÉ, 201, 233},
    {&F::CharacterÊ, 202, 234},
    {&F::CharacterÓ, 211, 243},
    {&F::CharacterÚ, 218, 250},
    {&F::CharacterÜ, 220, 252},
    {&F::CharacterÕ, 213, 245},
    {&F::CharacterÍ, 205, 237},
    {&F::CharacterÔ, 212, 244},
    {&F::CharacterÛ, 219, 251},
    {&F::CharacterÈ, 200, 232},
    {&F::CharacterÂ, 194, 226},
    {&F::CharacterÑ, 209, 241},
    {&F::CharacterÀ, 192, 224},
    {&F::CharacterÆ, 198, 230},
    {&F::CharacterË, 203, 235},
    {&F::CharacterÎ, 206, 238},
    {&F::CharacterÏ, 207, 239},
    {&F::CharacterÙ, 217, 249},
    {&F::CharacterŸ, 0x178, 255},
    {&F::CharacterŒ, 0x152, 0x153},
    {&F::CharacterComma, u',', 0},
    {&F::CharacterSemicolon, u';', 0},
    {&F::CharacterQuestion, u'?', 0},
    {&F::CharacterInvertedExclamation, 161, 0},
    {&F::CharacterInvertedQuestion, 191, 0},
    {&F::CharacterQuotation, u'"', 0},
    {&F::CharacterLeftGuillemet, 171, 0},
    {&F::CharacterRightGuillemet, 187, 0},
    {&F::CharacterPlus, u'+', 0},
    {&F::CharacterPercent, u'%', 0},
    {&F::CharacterAmpersand, u'&', 0},
};

} // namespace

// The span views a constant that lives as long as the program, so a caller may keep it.
std::span<const AtlasFont::Field> AtlasFont::Fields() {
    return FIELDS;
}

void AtlasFont::OnEnable() {
    // Running this again drops the old records, so a pointer got earlier from Find may no longer
    // be valid.
    characters = {};
    for (const Field& field : FIELDS) {
        auto record = std::make_shared<FontData>(this->*field.sprite, scaleX, scaleY);
        // The array index is not checked: a new row's codes must stay below CHARACTER_COUNT. The
        // highest now is 0x178, under 0x180.
        characters[field.code] = record;
        // Without this test the single-code rows would all write slot 0 and make code 0 look
        // supported. A letter such as A fills slots 65 and 97 with the same record.
        if (field.otherCode != 0) characters[field.otherCode] = record;
    }
    // The space is built from numbers instead of a sprite, so its advance is set by spaceWidth.
    characters[SPACE] = std::make_shared<FontData>(spaceWidth, scaleX, 10.0f, scaleY);
    characters[AT_SIGN] = std::make_shared<FontData>(CharacterAtSign, scaleX, scaleY);
}

} // namespace zorbel
