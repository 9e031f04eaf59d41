/*
 * Checks which analytics events the game records by reading the recorded lines back and comparing
 * names and parameters. Two tests are tables: one calls each operation and looks just at the lines
 * added since the call before it, the other maps scene names to the keys used inside event names.
 * The other two follow consent: nothing is recorded until it is given and the service has become
 * active, and revoking it removes the file. The tests that record events call StartServices first,
 * whose argument says whether consent stands from the beginning.
 */
#include <functional>

#include "services/Analytics.h"
#include "services/GoogleFirebase.h"
#include "services/ServicesFixture.h"

namespace zorbel::servicestest {
namespace {

using Json = nlohmann::json;

class AnalyticsTest : public ServicesTest {};

TEST_F(AnalyticsTest, EachOperationSendsItsEventWithItsParameters) {
    StartServices(true);
    // Stops here when the service is inactive, because events are then dropped and each case below
    // that expects one would fail on its count.
    ASSERT_TRUE(GoogleFirebase::IsActive());
    const struct {
        const char* what;
        std::function<void()> call;
        // An empty list means that the call must record nothing, as for ControlModeType(5), which
        // is neither Accelerometer nor Arrows. A death records two events, and its cause picks the
        // second: Timeout sends the integer 4 under a time key, while the other two causes send
        // the float, such as 33.5, under a health key. The floats used here are exact in binary,
        // so they compare equal after the trip through JSON.
        std::vector<std::pair<std::string, Json>> events; // name and parameters, in order
    } cases[] = {
        {"open level", [] { Analytics::OpenLevel("Desert 3"); }, {{"level_open_desert_3", Json::object()}}},
        {"timeout death",
         [] { Analytics::Death("City Night 12", DeathCause::Timeout, "Moto_Falcon", true, 4, 97.5f); },
         {{"death_level",
           {{"scene_name", "City Night 12"},
            {"death_cause", "Timeout"},
            {"motocycle_name", "Moto_Falcon"},
            {"has_helmet", 1}}},
          {"level_death_time_city_night_12", {{"value", 4.0}}}}},
        {"health death",
         [] { Analytics::Death("Snow01", DeathCause::ZeroHealth, "Moto", false, 2, 33.5f); },
         {{"death_level",
           {{"scene_name", "Snow01"},
            {"death_cause", "ZeroHealth"},
            {"motocycle_name", "Moto"},
            {"has_helmet", 0}}},
          {"level_death_health_snow_01", {{"value", 33.5}}}}},
        {"kill zone death",
         [] { Analytics::Death("Ocean01", DeathCause::KillZoneEntered, "M", false, 0, 12.0f); },
         {{"death_level",
           {{"scene_name", "Ocean01"},
            {"death_cause", "KillZoneEntered"},
            {"motocycle_name", "M"},
            {"has_helmet", 0}}},
          {"level_death_health_ocean_01", {{"value", 12.0}}}}},
        {"win",
         [] { Analytics::Win("Ocean01", 81.5f, 1200, 3, 42, "Moto_Shark", 0.75f, true); },
         {{"finish_level",
           {{"scene_name", "Ocean01"},
            {"time", 81.5},
            {"coins", 1200},
            {"skulls", 3},
            {"combo", 42},
            {"motocycle_name", "Moto_Shark"},
            {"life", 0.75},
            {"has_helmet", 1}}},
          {"level_win_ocean_01", {{"value", 1200}}}}},
        {"boost", [] { Analytics::BuyBoost(BoostType::Teleport); }, {{"buy_boost", {{"value", "Teleport"}}}}},
        {"helmet", [] { Analytics::BuyHelmet(3); }, {{"buy_helmet", {{"value", 3}}}}},
        {"motorcycle", [] { Analytics::BuyMotocyle(7); }, {{"buy_motocycle", {{"value", 7}}}}},
        {"special", [] { Analytics::UseSpecial(); }, {{"use_ingame_special", Json::object()}}},
        {"wheelie", [] { Analytics::UseWheelie(); }, {{"use_ingame_wheelie", Json::object()}}},
        {"shield", [] { Analytics::UseShield(); }, {{"use_ingame_shield", Json::object()}}},
        {"video", [] { Analytics::OpenVideoReward(true); }, {{"use_ingame_wheelie", {{"completed", 1}}}}},
        {"tilt",
         [] { Analytics::SelectControl(ControlModeType::Accelerometer, false); },
         {{"select_control_accelerometer", Json::object()}}},
        {"tilt auto",
         [] { Analytics::SelectControl(ControlModeType::Accelerometer, true); },
         {{"select_control_accelerometer_auto", Json::object()}}},
        {"arrows",
         [] { Analytics::SelectControl(ControlModeType::Arrows, false); },
         {{"select_control_arrow", Json::object()}}},
        {"arrows auto",
         [] { Analytics::SelectControl(ControlModeType::Arrows, true); },
         {{"select_control_arrow_auto", Json::object()}}},
        {"other control", [] { Analytics::SelectControl(ControlModeType(5), true); }, {}},
        {"cross promotion",
         [] { Analytics::OpenCrossPromotion(); },
         {{"open_cross_promotion", Json::object()}}},
        {"cross promotion game",
         [] { Analytics::OpenGameCrossPromotion("https://zorbel.example/x"); },
         {{"open_cross_promotion_game", {{"value", "https://zorbel.example/x"}}}}},
    };
    // Lines pile up over the whole test, so this marks where the next case's lines begin. With
    // game_start already there it is 1: "open level" is read at index 1, and "timeout death" at 2
    // and 3.
    std::size_t seen = AnalyticsLines().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        // No frame runs between the call and this read, so an operation must have written its
        // lines by the time it returns.
        const auto lines = AnalyticsLines();
        // An exact count catches an extra event as well as a missing one. It has to stop the test,
        // since the loop below would otherwise index past the end of the lines.
        ASSERT_EQ(lines.size(), seen + c.events.size());
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(lines[seen + i]["event"], c.events[i].first);
            EXPECT_EQ(lines[seen + i]["parameters"], c.events[i].second);
        }
        seen = lines.size();
    }
}

// World names are matched with their case, so "snow1" falls back to city just as "Home" does.
// "SnowOcean7" contains two worlds and gives ocean_7, so Ocean goes before Snow. Digits are copied
// as written, which keeps the zero of "Desert01", and when there are none the key still ends in an
// underscore, as in "city_night_".
TEST_F(AnalyticsTest, SceneKeysFollowTheWorldThenNightThenDigits) {
    const struct {
        const char* scene;
        const char* key;
    } cases[] = {
        {"Desert 3", "desert_3"},  {"City Night 12", "city_night_12"},
        {"SnowOcean7", "ocean_7"}, {"Night", "city_night_"},
        {"snow1", "city_1"},       {"Desert01", "desert_01"},
        {"Home", "city_"},         {"CityNight01", "city_night_01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Analytics::GetSceneNameAndIndex(c.scene), c.key) << c.scene;
}

TEST_F(AnalyticsTest, NothingIsRecordedBeforeConsentAndRevokingStopsAndDeletes) {
    StartServices(false);
    Analytics::UseWheelie();
    Analytics::Win("Desert01", 1, 2, 3, 4, "m", 1, false);
    Frames(5);
    EXPECT_FALSE(GoogleFirebase::IsActive());
    EXPECT_FALSE(std::filesystem::exists(services.analytics()->file())); // declining leaves no file at all

    PrivacyConsent::Accept();
    Analytics::UseShield(); // before the service has checked itself: dropped, not kept for later
    // Accepting does not activate the service within the call; it needs these frames to notice the
    // consent.
    Frames(2);
    ASSERT_TRUE(GoogleFirebase::IsActive());
    Analytics::UseSpecial();
    auto lines = AnalyticsLines();
    // The wheelie and the win from before the consent and the shield from before activation are
    // all absent, so the only lines are the service's own game_start and the special.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "game_start");
    EXPECT_EQ(lines[1]["event"], "use_ingame_special");

    PrivacyConsent::Revoke();
    // Checked without running a frame: revoking has to take effect inside the call.
    EXPECT_FALSE(GoogleFirebase::IsActive());
    EXPECT_FALSE(std::filesystem::exists(services.analytics()->file()));
    // An event sent after revoking must not bring the file back into being.
    Analytics::UseSpecial();
    Frames(3);
    EXPECT_FALSE(std::filesystem::exists(services.analytics()->file()));
    EXPECT_EQ(Store().GetInt(PrivacyConsent::KEY_GDPR), 0);
}

// Consent is in place before the services start, so no Accept call and no extra frames are needed,
// and game_start is written exactly once.
TEST_F(AnalyticsTest, AConsentGivenInAnEarlierRunStartsAnalyticsWithTheGame) {
    StartServices(true);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "game_start");
}

} // namespace
} // namespace zorbel::servicestest
