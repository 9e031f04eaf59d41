/*
 * Gathers the service keys as string constants, so a misspelt name at a call fails to compile
 * instead of missing in the catalogue at run time. Each constant's text repeats its own name.
 * GoogleAchievements looks such keys up in the catalogue, and GamesScoringServices picks the ones
 * for overtakes and money.
 */
#pragma once

namespace zorbel {

/// The names the game gives its achievements, leaderboards and events. Each is a key of the service
/// catalogue (content/services.json), which maps it to the service's own identifier.
struct GPGSIds {
    // Keys for GoogleAchievements, whose lookup accepts only catalogue entries of the Achievement
    // kind; a leaderboard or event key passed there does nothing. A text changed here must change
    // in the catalogue too, or the lookup finds no entry and the unlock is silently skipped.
    static constexpr const char* achievement_safe_driver = "achievement_safe_driver";
    static constexpr const char* achievement_acceleration = "achievement_acceleration";
    static constexpr const char* achievement_no_nos = "achievement_no_nos";
    static constexpr const char* achievement_straight_shot = "achievement_straight_shot";
    static constexpr const char* achievement_smooth_operator = "achievement_smooth_operator";
    static constexpr const char* achievement_by_a_hair = "achievement_by_a_hair";
    // The four x_ keys are separate strings, each looked up on its own, so unlocking one sends
    // nothing for the others.
    static constexpr const char* achievement_x_10 = "achievement_x_10";
    static constexpr const char* achievement_x_25 = "achievement_x_25";
    static constexpr const char* achievement_x_50 = "achievement_x_50";
    static constexpr const char* achievement_x_100 = "achievement_x_100";
    static constexpr const char* achievement_red_desert = "achievement_red_desert";
    static constexpr const char* achievement_black_coyote = "achievement_black_coyote";
    static constexpr const char* achievement_sea_breeze = "achievement_sea_breeze";
    // The double underscore is in the text as well, so a catalogue key with a single one would not
    // match.
    static constexpr const char* achievement_water__sun = "achievement_water__sun";
    static constexpr const char* achievement_snow_white = "achievement_snow_white";
    static constexpr const char* achievement_cosmo = "achievement_cosmo";
    static constexpr const char* achievement_silent_night = "achievement_silent_night";
    static constexpr const char* achievement_jazz_session = "achievement_jazz_session";
    static constexpr const char* achievement_rebel_way = "achievement_rebel_way";
    static constexpr const char* achievement_penniless = "achievement_penniless";
    static constexpr const char* achievement_super_collector = "achievement_super_collector";
    // Unlocked through GamesScoringServices::UnlockMoneyAchievement.
    static constexpr const char* achievement_millionaire = "achievement_millionaire";
    static constexpr const char* achievement_crash_dummy = "achievement_crash_dummy";
    static constexpr const char* achievement_hardheaded = "achievement_hardheaded";
    static constexpr const char* achievement_tough_guy = "achievement_tough_guy";
    static constexpr const char* achievement_collector = "achievement_collector";

    // The leaderboard keys come in pairs, day and night, for each of four places. Both keys of a
    // pair are plain strings, so the compiler cannot notice when one is used for the other.
    static constexpr const char* leaderboard_red_desert_day_time = "leaderboard_red_desert_day_time";
    static constexpr const char* leaderboard_red_desert_night_time = "leaderboard_red_desert_night_time";
    static constexpr const char* leaderboard_ocean_pacific_day_time = "leaderboard_ocean_pacific_day_time";
    static constexpr const char* leaderboard_ocean_pacific_night_time =
        "leaderboard_ocean_pacific_night_time";
    static constexpr const char* leaderboard_snow_woods_day_time = "leaderboard_snow_woods_day_time";
    static constexpr const char* leaderboard_snow_woods_night_time = "leaderboard_snow_woods_night_time";
    static constexpr const char* leaderboard_big_city_day_time = "leaderboard_big_city_day_time";
    static constexpr const char* leaderboard_big_city_night_time = "leaderboard_big_city_night_time";

    // Sent by GamesScoringServices::IncrementOvertakeEvent, once for each step.
    static constexpr const char* event_pass_a_vehicle = "event_pass_a_vehicle";
    static constexpr const char* event_drive_one_kilometer = "event_drive_one_kilometer";
    // Has the quest_ prefix, unlike the two event keys it stands beside.
    static constexpr const char* quest_master_motorist = "quest_master_motorist";
};

} // namespace zorbel
