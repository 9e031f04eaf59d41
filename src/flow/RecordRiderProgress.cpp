#include "flow/RecordRiderProgress.h"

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
