/*
 * Resets the static race flags, which otherwise persist for the whole process.
 */
#include "progress/GoogleStats.h"

namespace zorbel {

void GoogleStats::Reset() {
    breakPressed = false;
    nitroPressed = false;
    crashEdge = false;
    crash = false;
}

} // namespace zorbel
