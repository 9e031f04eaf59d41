/*
 * Checks which picture the HUD's poster takes for each kind and stored language, what sets it off,
 * and how long it stays on screen. The fixture loads the HUD and picks the poster up from its
 * static instance, so the tests and the static Show act on the same object. The language goes in
 * through GamePrefs and has to be stored before SetPoster is called. The splats() counter tells a
 * poster that was shown again from one that merely kept its picture.
 */
#include "HudFixture.h"
#include "engine/physics/BoxCollider.h"
#include "hud/InGamePoster.h"
#include "hud/PosterArt.h"
#include "hud/TriggerSetPoster.h"
#include "hud/UI/GamePoster.h"
#include "progress/GamePrefs.h"

namespace zorbel::hudtest {
namespace {

class PosterTest : public HudTest {
protected:
    // The instance is read only after LoadHud has run. A fatal failure here keeps the test body
    // from running, so the tests use the pointer without checking it again.
    void SetUp() override {
        HudTest::SetUp();
        LoadHud();
        poster = UI::GamePoster::instance;
        ASSERT_NE(poster, nullptr);
    }
    UI::GamePoster* poster = nullptr;
};

struct PosterCase {
    UI::PosterType kind;
    int language;
    // A plain function pointer, so the lambdas in the table capture nothing and name their
    // language themselves.
    std::shared_ptr<Sprite> (*picture)(); // null: the picture is left as it was
    bool icon;                            // the fast zone's icon splats too
};

std::shared_ptr<Sprite> Language(const PosterText& text, int language) {
    return SpriteFor(text, language);
}

// Each kind shows its picture (in the stored language where it has words); Excelent and None only splat.
TEST_F(PosterTest, EachKindShowsItsPictureInTheStoredLanguage) {
    // The kinds without a picture come last, when the poster still holds the combo 100 sprite; a
    // kind that cleared it would be noticed. The combo 25 case uses language 99, which has no
    // worded pictures, to show that combos do not depend on the language.
    const PosterCase cases[] = {
        {UI::PosterType::Wheelie, PosterArt::ENGLISH,
         [] { return Language(PosterArt::Get().wheelie(), PosterArt::ENGLISH); }, false},
        {UI::PosterType::Wheelie, PosterArt::SPANISH,
         [] { return Language(PosterArt::Get().wheelie(), PosterArt::SPANISH); }, false},
        {UI::PosterType::FatZoneBegin, PosterArt::FRENCH,
         [] { return Language(PosterArt::Get().fastZoneBegin(), PosterArt::FRENCH); }, true},
        {UI::PosterType::FatZoneEnd, PosterArt::PORTUGUESE,
         [] { return Language(PosterArt::Get().fastZoneEnd(), PosterArt::PORTUGUESE); }, true},
        {UI::PosterType::Combox25, 99, [] { return PosterArt::Get().combo(25); }, false},
        {UI::PosterType::Combox100, PosterArt::ENGLISH, [] { return PosterArt::Get().combo(100); }, false},
        {UI::PosterType::Excelent, PosterArt::ENGLISH, nullptr, false},
        {UI::PosterType::None, PosterArt::ENGLISH, nullptr, false},
    };
    for (const PosterCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GamePrefs::SetLanguage(c.language);
        const std::shared_ptr<Sprite> before = poster->posterImage->sprite();
        const int splats = poster->splats();
        poster->SetPoster(c.kind);
        EXPECT_EQ(poster->splats(), splats + 1);
        // Shared pointers compare by address, so the art has to hand out the same sprite object at
        // each call.
        EXPECT_EQ(poster->posterImage->sprite(), c.picture ? c.picture() : before);
        if (c.picture) {
            // Without this check a missing picture would pass, since null equals null.
            EXPECT_NE(poster->posterImage->sprite(), nullptr);
        }
        if (c.icon) {
            EXPECT_EQ(poster->iconImage->sprite(), c.kind == UI::PosterType::FatZoneBegin
                                                       ? poster->fastZoneBeginIcon
                                                       : poster->fastZoneEndIcon);
        }
    }
    GamePrefs::SetLanguage(99); // a language with no pictures: the words' poster shows none
    poster->SetPoster(UI::PosterType::Wheelie);
    EXPECT_EQ(poster->posterImage->sprite(), nullptr);
}

// A level's fast-zone trigger flashes its poster when the rider rides in, and not for anything else.
TEST_F(PosterTest, ALevelsTriggerFlashesItsPosterForTheRiderOnly) {
    GameObject* zone = GameObject::Create("fast zone");
    auto* trigger = zone->AddComponent<TriggerSetPoster>();
    trigger->poster = UI::PosterType::FatZoneBegin;
    auto* stranger = GameObject::Create("truck")->AddComponent<BoxCollider>();
    // The truck goes first, while the count is still 0, so a splat it caused could not be mistaken
    // for the rider's.
    trigger->OnTriggerEnter(*stranger);
    EXPECT_EQ(poster->splats(), 0);
    Collider* rider = player->GetComponentInChildren<Collider>();
    ASSERT_NE(rider, nullptr);
    trigger->OnTriggerEnter(*rider);
    EXPECT_EQ(poster->splats(), 1);
    EXPECT_EQ(poster->iconImage->sprite(), poster->fastZoneBeginIcon);
    trigger->poster = UI::PosterType::None; // an unset trigger shows nothing
    trigger->OnTriggerEnter(*rider);
    EXPECT_EQ(poster->splats(), 1);
}

// The splat shows the picture for a while and takes it away again.
TEST_F(PosterTest, TheSplatShowsThePictureForAWhile) {
    GameObject* picture = poster->posterImage->gameObject();
    EXPECT_FALSE(picture->activeSelf());
    UI::GamePoster::Show(UI::PosterType::Wheelie);
    Frames(3, STEP);
    EXPECT_TRUE(picture->activeSelf());
    Frames(64, STEP);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(poster->iconImage->gameObject()->activeSelf());
}

TEST_F(PosterTest, TheCompositePosterIsTheSameUnderItsOwnName) {
    GameObject* go = GameObject::Create("composite");
    auto* composite = go->AddComponent<InGamePoster>();
    composite->posterImage = go->AddComponent<Image>();
    composite->combox50 = PosterArt::Get().combo(50);
    InGamePoster::Show(GamePoster::Combox50);
    EXPECT_EQ(composite->posterImage->sprite(), composite->combox50);
    // Creating the composite must not take over the instance that the HUD's own poster is reached
    // by.
    EXPECT_EQ(UI::GamePoster::instance, poster);
}

} // namespace
} // namespace zorbel::hudtest
