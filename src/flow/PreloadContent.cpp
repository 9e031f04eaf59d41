/*
 * Forwards to one shared Installed pair, so the content set by Install is what Current gives the
 * warm-up when it starts.
 */
#include "flow/PreloadContent.h"

#include "engine/Installed.h"

namespace zorbel {

void PreloadContent::Install(PreloadContent* content) {
    Installed<PreloadContent, FixedPreloadContent>::Install(content);
}

PreloadContent& PreloadContent::Current() {
    return Installed<PreloadContent, FixedPreloadContent>::Current();
}

FixedPreloadContent& PreloadContent::StandIn() {
    return Installed<PreloadContent, FixedPreloadContent>::standIn();
}

} // namespace zorbel
