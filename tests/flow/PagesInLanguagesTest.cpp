#include <algorithm>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "engine/ui/Text.h"
#include "ui/lang/LanguageManager.h"

// The race's pages in the player's language, from the shipped tables, and again at once when the language
// changes while a page is open.
namespace zorbel::flowtest {
namespace {

class PagesInLanguagesTest : public FlowTest {
protected:
    PagesInLanguagesTest() { LanguageManager::Create(ZORBEL_CONTENT_DIR); }

    /// Every text shown.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const Text* text : GameObject::FindObjectsOfType<Text>())
            texts.push_back(text->text());
        return texts;
    }
    static bool Shows(const std::string& text) {
        const std::vector<std::string> texts = Shown();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(PagesInLanguagesTest, ThePagesSpeakSpanishWhenTheRecordDoesAndFollowAChangeAtOnce) {
    LanguageManager::Choose(34);
    LoadUntilPlay("L1");
    for (const char* spanish : {"JUGAR", "NIVEL 2", "OBJETIVO", "TU MEJOR MARCA", "MONEDAS"})
        EXPECT_TRUE(Shows(spanish)) << spanish;
    EXPECT_FALSE(Shows("PLAY"));

    LevelManager::LoadPause();
    Frame();
    for (const char* spanish : {"PAUSA", "CONTINUAR", "REINICIAR", "MAPA DE NIVELES", "MÚSICA: SÍ"})
        EXPECT_TRUE(Shows(spanish)) << spanish;

    // The settings' next language, with both pages open: every text follows, the ones made in code too.
    LanguageManager::Next();
    EXPECT_EQ(GamePrefs::Language(), 14);
    for (const char* french : {"JOUER", "NIVEAU 2", "PAUSE", "REPRENDRE", "MUSIQUE : OUI"})
        EXPECT_TRUE(Shows(french)) << french;
    for (const char* spanish : {"JUGAR", "NIVEL 2", "PAUSA", "MÚSICA: SÍ"})
        EXPECT_FALSE(Shows(spanish)) << spanish;
}

TEST_F(PagesInLanguagesTest, AGameOverPageOpenedInPortugueseIsInPortuguese) {
    LanguageManager::Choose(28);
    LevelManager::LoadGameOver(DeathCause::Timeout);
    Frames(2);
    for (const char* portuguese : {"ACABOU O TEMPO", "O RELÓGIO CHEGOU AO ZERO", "REINICIAR", "INÍCIO"})
        EXPECT_TRUE(Shows(portuguese)) << portuguese;
}

} // namespace
} // namespace zorbel::flowtest
