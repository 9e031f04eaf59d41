/*
 * Tests the manager and the components that follow it. Some tests ask the manager or a page text
 * directly; the others build labels, a bitmap text or a picture, switch the language and read what
 * they show. A switch reaches the registered elements first and the listeners after them. Where a
 * translation is lacking, the tests pin down which fallback appears: the key, the code's English,
 * or the first picture.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/lang/LanguageFixture.h"
#include "ui/lang/TraductionAtlasText.h"
#include "ui/lang/TraductionImage.h"
#include "ui/lang/TraductionUIText.h"
#include "ui/text/AtlasText.h"

namespace zorbel {
namespace {

using langtest::LanguageTest;

TEST_F(LanguageTest, KeysAreFoundWhateverTheirCaseLineBreaksAndColourTags) {
    // The Spanish table is used because its keys include a capitalised one, an accented one and
    // one with a line feed.
    manager->SetLanguage(SPANISH);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"Hello World", "Hola mundo"},
        {"hello world", "Hola mundo"},
        {"HELLO\nWORLD", "Hola mundo"}, // a line feed is looked up as a space
        {"Hello\r\nWorld", "Hola mundo"},
        {"<color=red>Hello</color> World", "Hola mundo"},
        {"withbreak", "stored without its line feed"}, // the table's own line feed is dropped
        {"with\nbreak", "with\nbreak"},                // ... so a lookup with one misses it
        {"CAMIÓN", "CAMIÓN"},
        {"Camión", "CAMIÓN"},
        {"coloured", "<color=#ffcc00>ORO</color>"},                               // the text keeps its tags
        {"<COLOR=#f00>Missing</color>\nKey", "<COLOR=#f00>Missing</color>\nKey"}, // a miss: the key as it was
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager->GetText(c.key), c.text) << c.key;
}

TEST_F(LanguageTest, APageTextIsItsTranslationOrItsEnglish) {
    // The English here has an exclamation mark that the English table lacks, so the result tells
    // whether it came from the code or from a table.
    constexpr PageText TEXTS[] = {{"pause_title", "PAUSED!"}, {"not_translated", "ONLY ENGLISH"}};
    // PastTheEnd has the value 2 while the array has two entries, so it must give an empty text
    // and not read beyond them.
    enum class Id { Title, Missing, PastTheEnd };
    manager->SetLanguage(SPANISH);
    EXPECT_STREQ(Say(TEXTS, Id::Title), "PAUSA");
    EXPECT_STREQ(Say(TEXTS, Id::Missing), "ONLY ENGLISH");
    EXPECT_STREQ(Say(TEXTS, Id::PastTheEnd), "");
    Object::DestroyImmediate(manager->gameObject());
    EXPECT_STREQ(Say(TEXTS, Id::Title), "PAUSED!"); // no manager: the code's English
}

// With no entry the previous table goes on answering, so "PAUSA" remains. An entry with a null
// table replaces it: GetText then returns the key itself, and a page text falls back to its
// English.
TEST_F(LanguageTest, ALanguageWithoutATableKeepsTheTableInUseButBecomesCurrent) {
    manager->SetLanguage(SPANISH);
    manager->SetLanguage(7); // no entry at all
    EXPECT_EQ(manager->CurrentLanguage, 7);
    EXPECT_EQ(manager->GetText("pause_title"), "PAUSA");
    // French has an entry whose file could not be read: its texts are the English fallbacks.
    constexpr PageText TITLE{"pause_title", "PAUSED!"};
    manager->SetLanguage(FRENCH);
    EXPECT_EQ(manager->CurrentLanguage, FRENCH);
    EXPECT_EQ(manager->GetText("pause_title"), "pause_title");
    EXPECT_STREQ(SayText(TITLE), "PAUSED!");
}

TEST_F(LanguageTest, ASecondManagerGoesAndTheFirstStays) {
    GameObject* second = GameObject::Create("Another");
    second->AddComponent<LanguageManager>();
    // The first manager stays the instance as soon as the second is added, but the second's object
    // is looked for only after a frame has run.
    EXPECT_EQ(LanguageManager::instace.Get(), manager);
    Frame();
    EXPECT_EQ(GameObject::Find("Another"), nullptr);
}

TEST_F(LanguageTest, TranslatedLabelsFollowEveryLanguageChangeUntilTheyAreGone) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas", {1920, 1080}, 1.0f, 0);
    // A label keyed by its own text, its outline copy, one bound to a page's entry and a bitmap text.
    Text* plain = UiFactory::CreateText("Plain", canvas->transform(), "Hello World", 40, {0.5f, 0.5f}, {0, 0},
                                        {800, 60});
    // No key is given, so the label's text at this point, "Hello World", serves as its key.
    plain->gameObject()->AddComponent<TraductionUIText>();
    Text* outline = UiFactory::CreateText("Outline", canvas->transform(), "coloured", 40, {0.5f, 0.5f},
                                          {0, 0}, {800, 60});
    // As an outline copy it must show the text without its colour tags: the table's
    // "<color=#ffcc00>GOLD</color>" becomes "GOLD".
    outline->gameObject()->AddComponent<TraductionUIText>()->isOutliner = true;
    Text* bound =
        UiFactory::CreateText("Bound", canvas->transform(), "", 40, {0.5f, 0.5f}, {0, 0}, {800, 60});
    TraductionUIText::Bind(bound, {"pause_title", "PAUSED"});
    GameObject* atlasObject = GameObject::Create("Atlas", canvas->transform());
    auto* atlas = atlasObject->AddComponent<AtlasText>();
    atlas->text = "pause_title";
    atlasObject->AddComponent<TraductionAtlasText>();
    Frame();

    // The return to English proves that a label remembers its key. If it looked up the text it
    // shows, "Hola mundo" would be found in no table and would stay.
    const struct {
        std::int32_t language;
        const char *plain, *outline, *bound, *atlas;
    } steps[] = {
        {ENGLISH, "Hello world", "GOLD", "PAUSED", "PAUSED"},
        {SPANISH, "Hola mundo", "ORO", "PAUSA", "PAUSA"},
        {ENGLISH, "Hello world", "GOLD", "PAUSED", "PAUSED"},
    };
    for (const auto& s : steps) {
        manager->SetLanguage(s.language);
        EXPECT_EQ(plain->text(), s.plain);
        EXPECT_EQ(outline->text(), s.outline);
        EXPECT_EQ(bound->text(), s.bound);
        EXPECT_EQ(atlas->text, s.atlas);
    }
    // One for each of the plain, outline, bound and bitmap labels.
    EXPECT_EQ(TraductionBehaviour::s_elements().size(), 4u);
    Object::Destroy(plain->gameObject());
    // Destroy is followed by a frame before the count, so that the removal has been carried out
    // and the label has left the list.
    Frame();
    EXPECT_EQ(TraductionBehaviour::s_elements().size(), 3u);
    manager->SetLanguage(SPANISH); // the destroyed label is no longer asked
    EXPECT_EQ(bound->text(), "PAUSA");

    // Without a manager a keyed label shows its key and a bound one its English.
    Object::DestroyImmediate(manager->gameObject());
    Text* late = UiFactory::CreateText("Late", canvas->transform(), "Hello World", 40, {0.5f, 0.5f}, {0, 0},
                                       {800, 60});
    late->gameObject()->AddComponent<TraductionUIText>();
    Text* lateBound =
        UiFactory::CreateText("Late Bound", canvas->transform(), "", 40, {0.5f, 0.5f}, {0, 0}, {800, 60});
    TraductionUIText::Bind(lateBound, {"pause_title", "PAUSED"});
    Frame();
    EXPECT_EQ(late->text(), "Hello World");
    EXPECT_EQ(lateBound->text(), "PAUSED");
}

TEST_F(LanguageTest, AListenerHearsTheChangeAfterTheLabelsFollowedIt) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas", {1920, 1080}, 1.0f, 0);
    Text* label =
        UiFactory::CreateText("Label", canvas->transform(), "", 40, {0.5f, 0.5f}, {0, 0}, {800, 60});
    TraductionUIText::Bind(label, {"pause_title", "PAUSED"});
    std::string seen;
    // Copies the label's text at the moment of the call. Were the listeners called before the
    // labels, this would hold the text from before the switch.
    Subscription listening = TraductionBehaviour::onLanguageChange().Subscribe([&] { seen = label->text(); });
    manager->SetLanguage(SPANISH);
    EXPECT_EQ(seen, "PAUSA");
}

TEST_F(LanguageTest, ALongerTranslationShrinksToItsBoxAndAShortOneKeepsItsSize) {
    // Index 1 is the Spanish entry in the fixture's list. It is replaced while English is in use,
    // so the switch below is the first to read it.
    manager->data[1].languageSet = Table("es", "short = CORTO\n"
                                               "long = UN TEXTO MUCHO MAS LARGO QUE SU CAJA\n");
    GameObject* canvas = UiFactory::CreateCanvas("Canvas", {1920, 1080}, 1.0f, 0);
    Text* shortText =
        UiFactory::CreateText("Short", canvas->transform(), "", 40, {0.5f, 0.5f}, {0, 0}, {300, 60});
    Text* longText =
        UiFactory::CreateText("Long", canvas->transform(), "", 40, {0.5f, 0.5f}, {0, 0}, {300, 60});
    TraductionUIText::Bind(shortText, {"short", "SHORT"});
    TraductionUIText::Bind(longText, {"long", "LONG"});
    // Without a font no width can be measured, and the size checks below would mean nothing.
    ASSERT_NE(longText->font(), nullptr) << "the label font is needed to measure";
    manager->SetLanguage(SPANISH);
    EXPECT_FLOAT_EQ(shortText->fontSize(), 40.0f);
    EXPECT_LT(longText->fontSize(), 40.0f);
    // The shrinking has a floor of 0.55 of the page's size: 40 * 0.55 = 22, so the long text ends
    // between 22 and 40.
    EXPECT_GE(longText->fontSize(), 40.0f * 0.55f);
    // The English table has no "long" key, so the label shows the code's "LONG". Its size must be
    // worked out from the original 40, not from the shrunken value.
    manager->SetLanguage(ENGLISH); // back to a text that fits: the page's own size again
    EXPECT_FLOAT_EQ(longText->fontSize(), 40.0f);
}

TEST_F(LanguageTest, AWordedPictureShowsItsLanguageOrItsFirstPicture) {
    auto sheet = std::make_shared<Texture>("Sheet", 4, 4, std::vector<std::uint8_t>(64, 255));
    auto english = Sprite::Create("en", sheet, Rect(0, 0, 2, 2));
    auto spanish = Sprite::Create("es", sheet, Rect(2, 0, 2, 2));
    GameObject* go = GameObject::Create("Poster");
    Image* image = go->AddComponent<Image>();
    auto* picture = go->AddComponent<TraductionImage>();
    // Order matters here: the first element is the one shown when the current language has none.
    picture->elements = {{ENGLISH, english}, {SPANISH, spanish}};
    Frame();
    EXPECT_EQ(image->sprite(), english);
    manager->SetLanguage(SPANISH);
    EXPECT_EQ(image->sprite(), spanish);
    // Coming from Spanish, this tells the first picture apart from one that was merely kept from
    // the last language.
    manager->SetLanguage(FRENCH); // no French picture: the first one
    EXPECT_EQ(image->sprite(), english);

    // Captures from before the empty picture exists, so the count covers its first frame as well
    // as the later language change.
    LogCapture log;
    GameObject* empty = GameObject::Create("Empty Poster");
    empty->AddComponent<Image>();
    empty->AddComponent<TraductionImage>();
    Frame();
    manager->SetLanguage(SPANISH);
    EXPECT_TRUE(log.Has(LogLevel::Error, "TraductionImage on Empty Poster has no pictures"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u); // said once, not on every change
}

} // namespace
} // namespace zorbel
