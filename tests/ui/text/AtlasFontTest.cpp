/*
 * Checks how AtlasFont maps character codes to glyph records and how FontData computes its sizes.
 * The fixture fills the font's sprite fields, sets the scales and the space width, then calls
 * OnEnable to build the records; the tests read them through Find or the characters table. Fields
 * changed after OnEnable need another call before the records follow.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/text/AtlasFont.h"

namespace zorbel {
namespace {

/// A font whose every glyph field holds its own sprite, 10 + i pixels wide, so records tell their field.
class AtlasFontTest : public ::testing::Test {
protected:
    AtlasFontTest() {
        texture = std::make_shared<Texture>("Glyphs", 256, 256);
        int i = 0;
        for (const AtlasFont::Field& field : AtlasFont::Fields()) {
            std::string name(1, 'g');
            name += std::to_string(i);
            // Widths run 10, 11, 12 and so on, so a record built from the wrong field has the
            // wrong width. The rectangles all start at the same corner, which does no harm because
            // only their sizes are tested.
            font.*field.sprite = Sprite::Create(name, texture, Rect(0, 0, 10.0f + i, 30));
            ++i;
        }
        // The at sign is not in Fields(), so it is set by hand, with a height of 31 that no other
        // sprite here has.
        font.CharacterAtSign = Sprite::Create("at", texture, Rect(0, 0, 99, 31));
        // The two scales differ and neither is 1, so a swapped or forgotten scale shows: the first
        // sprite, 10 by 30, must come out as 20 by 15.
        font.scaleX = 2.0f;
        font.scaleY = 0.5f;
        font.spaceWidth = 12.0f;
        // Must come last, since the records take up the sprites, scales and space width set above.
        font.OnEnable();
    }
    std::shared_ptr<Texture> texture;
    AtlasFont font;
};

TEST_F(AtlasFontTest, EachCodeGetsTheRecordOfItsField) {
    const struct {
        char16_t code;
        // A pointer to member names a field without needing a font; font.*c.field then reads it
        // from the fixture's font.
        AtlasFont::SpriteRef AtlasFont::*field;
    } cases[] = {
        {u':', &AtlasFont::CharacterColon},
        {u'.', &AtlasFont::CharacterPoint},
        {u'/', &AtlasFont::Slash},
        {u'!', &AtlasFont::CharacterExclamation},
        {u'-', &AtlasFont::CharacterHyphenMinus},
        {u'$', &AtlasFont::CharacterDollaSign},
        {u'(', &AtlasFont::LeftParenthesis},
        {u')', &AtlasFont::RightParenthesis},
        {u'\'', &AtlasFont::Apostrophe},
        {u'0', &AtlasFont::Character0},
        {u'9', &AtlasFont::Character9},
        {u'A', &AtlasFont::CharacterA},
        {u'z', &AtlasFont::CharacterZ},
        {u'm', &AtlasFont::CharacterM},
        {199, &AtlasFont::CharacterÇ},
        {231, &AtlasFont::CharacterÇ},
        {195, &AtlasFont::CharacterÃ},
        {227, &AtlasFont::CharacterÃ},
        {193, &AtlasFont::CharacterÁ},
        {233, &AtlasFont::CharacterÉ},
        {202, &AtlasFont::CharacterÊ},
        {243, &AtlasFont::CharacterÓ},
        {218, &AtlasFont::CharacterÚ},
        {252, &AtlasFont::CharacterÜ},
        {213, &AtlasFont::CharacterÕ},
        {237, &AtlasFont::CharacterÍ},
        {212, &AtlasFont::CharacterÔ},
        {251, &AtlasFont::CharacterÛ},
        {200, &AtlasFont::CharacterÈ},
        {226, &AtlasFont::CharacterÂ},
        {209, &AtlasFont::CharacterÑ},
        {241, &AtlasFont::CharacterÑ},
        {224, &AtlasFont::CharacterÀ},
        {238, &AtlasFont::CharacterÎ},
        {207, &AtlasFont::CharacterÏ},
        {249, &AtlasFont::CharacterÙ},
        {0x152, &AtlasFont::CharacterŒ},
        {0x153, &AtlasFont::CharacterŒ},
        {255, &AtlasFont::CharacterŸ},
        {161, &AtlasFont::CharacterInvertedExclamation},
        {191, &AtlasFont::CharacterInvertedQuestion},
        {u'?', &AtlasFont::CharacterQuestion},
        {u',', &AtlasFont::CharacterComma},
        {187, &AtlasFont::CharacterRightGuillemet},
        {u'@', &AtlasFont::CharacterAtSign},
    };
    for (const auto& c : cases) {
        // Adds the code as a number to each failure message below, since the loop runs the same
        // checks for many characters.
        SCOPED_TRACE(static_cast<int>(c.code));
        const FontData* record = font.Find(c.code);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->sprite, font.*c.field);
        EXPECT_FLOAT_EQ(record->Width(), (font.*c.field)->rect().width * 2.0f);
        EXPECT_FLOAT_EQ(record->Height(), (font.*c.field)->rect().height * 0.5f);
    }
}

TEST_F(AtlasFontTest, LettersShareOneRecordAcrossCases) {
    for (char16_t upper = u'A'; upper <= u'Z'; ++upper)
        EXPECT_EQ(font.characters[upper], font.characters[upper + 32]) << static_cast<char>(upper);
    // Accented capitals in this range also stand 32 below their small letters: 199 is Ç and 231 is
    // ç. Œ and Ÿ break that pattern, so they are compared by their own codes below.
    for (char16_t upper : {199, 195, 193, 201, 202, 211, 218, 220, 213, 205, 212,
                           219, 200, 194, 209, 192, 198, 203, 206, 207, 217})
        EXPECT_EQ(font.characters[upper], font.characters[upper + 32]) << static_cast<int>(upper);
    EXPECT_EQ(font.characters[0x152], font.characters[0x153]); // Œ œ
    EXPECT_EQ(font.characters[0x178], font.characters[255]);   // Ÿ ÿ
    // Keeps the equalities above honest: they would also hold if the whole table shared one record
    // or were empty.
    EXPECT_NE(font.characters['0'], font.characters['1']);
}

TEST_F(AtlasFontTest, SpaceHasNoSpriteAndTheSpaceWidth) {
    const FontData* space = font.Find(u' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->sprite, nullptr);
    // The space width of 12 is scaled like a sprite's, 12 * 2 = 24. The height of 5 comes from an
    // unscaled 10 times 0.5, and that 10 is not set by the fixture.
    EXPECT_FLOAT_EQ(space->Width(), 24.0f);
    EXPECT_FLOAT_EQ(space->Height(), 5.0f);
}

TEST_F(AtlasFontTest, EveryOtherCodeIsUnsupported) {
    // Starts with the space (32) and the at sign (64), which Fields() doesn't list. A set counts a
    // code once even when two fields share it, hence the minus one in the sum below, which comes
    // to 130.
    std::set<int> supported = {32, 64};
    for (const AtlasFont::Field& field : AtlasFont::Fields()) {
        supported.insert(field.code);
        // Zero stands for a field with no second code, and must not be counted as a supported
        // character.
        if (field.otherCode) supported.insert(field.otherCode);
    }
    // Punctuation, digits, A to Z in both cases, 23 accented letters and ligatures in both cases, 11 more
    // marks, the space and the at sign; '/' has two fields.
    EXPECT_EQ(supported.size(), 10u + 10u + 52u + 46u + 11u + 2u - 1u);
    // Walks the whole table so that both mistakes show: a supported code without a record, and a
    // record for a code no field names.
    for (int code = 0; code < AtlasFont::CHARACTER_COUNT; ++code)
        EXPECT_EQ(font.Find(static_cast<std::uint32_t>(code)) != nullptr, supported.count(code) == 1) << code;
    EXPECT_EQ(font.Find(0x20AC), nullptr); // beyond the table: no lookup out of bounds
}

TEST(FontDataTest, ConstructorsFollowTheirSource) {
    const FontData empty;
    EXPECT_EQ(empty.sprite, nullptr);
    EXPECT_FLOAT_EQ(empty.Width(), 0.0f);
    const FontData noSprite(nullptr, 3.0f, 4.0f); // no picture: no size and no scale either
    EXPECT_FLOAT_EQ(noSprite.m_scaleX, 0.0f);
    EXPECT_FLOAT_EQ(noSprite.Height(), 0.0f);
    // The arguments alternate size and scale, first for the width and then for the height: 7 * 2 =
    // 14 and 9 * 3 = 27. The constructor above instead takes both scales together after the
    // sprite.
    const FontData sized(7.0f, 2.0f, 9.0f, 3.0f);
    EXPECT_FLOAT_EQ(sized.Width(), 14.0f);
    EXPECT_FLOAT_EQ(sized.Height(), 27.0f);
}

} // namespace
} // namespace zorbel
