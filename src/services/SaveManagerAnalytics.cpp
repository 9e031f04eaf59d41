/*
 * Passes the save manager's start of analytics on to Analytics.
 */
#include "services/SaveManagerAnalytics.h"

#include "services/Analytics.h"

namespace zorbel {

void SaveManagerAnalytics::Initialize() {
    Analytics::Initialize();
}

} // namespace zorbel
