/*
 * Gives the language tests a scene with one manager and small tables parsed from text in the test.
 * The constructor fills the manager's data and then selects English, so each test starts from
 * there.
 */
#pragma once

#include <memory>
#include <string>

#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "ui/lang/LanguageManager.h"
#include "ui/lang/LanguageSet.h"

namespace zorbel::langtest {

/// A language manager over small tables made in the test: English (10) and Spanish (34) have one, French
/// (14) has none.
class LanguageTest : public scenetest::GameSceneTest {
protected:
    static constexpr std::int32_t ENGLISH = 10, FRENCH = 14, PORTUGUESE = 28, SPANISH = 34;

    LanguageTest() {
        manager = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        // French has an entry with a null table, while Portuguese has no entry at all; the manager
        // treats these two cases differently. The doubled backslash puts a written \n into the
        // key, not a real line end.
        manager->data = {{ENGLISH, Table("en", "hello world = Hello world\n"
                                               "pause_title = PAUSED\n"
                                               "coloured = <color=#ffcc00>GOLD</color>\n")},
                         {SPANISH, Table("es", "Hello World = Hola mundo\n"
                                               "pause_title = PAUSA\n"
                                               "with\\nbreak = stored without its line feed\n"
                                               "camión = CAMIÓN\n"
                                               "coloured = <color=#ffcc00>ORO</color>\n")},
                         {FRENCH, nullptr}};
        manager->SetLanguage(ENGLISH);
    }

    static std::shared_ptr<LanguageSet> Table(const std::string& name, const std::string& text) {
        return std::make_shared<LanguageSet>(LanguageSet::Read(name, text));
    }

    // Not owned by the fixture. A test that destroys the manager's object must not use this
    // pointer afterwards.
    LanguageManager* manager = nullptr;
};

} // namespace zorbel::langtest
