/*
 * Passes the rider's calls straight to the stores that hold the data: reads go to GamePrefs, race
 * flags to GoogleStats and achievement steps to the game services. The class keeps no state, so
 * each read asks the record anew.
 */
#include "flow/RecordRiderProgress.h"

#include "core/GameServices.h"
#include "progress/GamePrefs.h"
#include "progress/GoogleStats.h"

namespace zorbel {

int32_t RecordRiderProgress::Engine() const {
    return GamePrefs::Engine();
}
int32_t RecordRiderProgress::Nitro() const {
    return GamePrefs::Nitro();
}
int32_t RecordRiderProgress::Jump() const {
    return GamePrefs::Jump();
}
int32_t RecordRiderProgress::Shield() const {
    return GamePrefs::Shield();
}
int32_t RecordRiderProgress::CharacterSkin() const {
    // The skin is looked up per character, so the selected character is read first.
    return GamePrefs::GetCharacterSkin(GamePrefs::Character());
}
int32_t RecordRiderProgress::MotocycleSkin() const {
    return GamePrefs::GetMotocycleSkin(GamePrefs::SelectedShip());
}
void RecordRiderProgress::AdvanceCrashAchievement(int steps) {
    GameServices::Current().AdvanceAchievement(CRASH_ACHIEVEMENT, steps);
}
void RecordRiderProgress::AdvanceDeathAchievement(int steps) {
    GameServices::Current().AdvanceAchievement(DEATH_ACHIEVEMENT, steps);
}
// This and the three setters below only raise flags; none lowers one.
void RecordRiderProgress::SetCrashEdge() {
    GoogleStats::crashEdge = true;
}
void RecordRiderProgress::SetCrash() {
    GoogleStats::crash = true;
}
void RecordRiderProgress::SetBreakPressed() {
    GoogleStats::breakPressed = true;
}
void RecordRiderProgress::SetNitroPressed() {
    GoogleStats::nitroPressed = true;
}

} // namespace zorbel
