/*
 * Opens two configured web addresses through the platform's link opener. Both take their address
 * from the service catalogue and go through Open, which turns a missing opener or an empty address
 * into a warning and false.
 */
#include "menus/MenuLinks.h"

#include <string>

#include "engine/Log.h"
#include "platform/services/LinkOpener.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

namespace {
bool Open(const std::string& address, const char* what) {
    LinkOpener* links = OnlineServices::Current().links;
    if (!links || address.empty()) {
        Log::Warning(Log::Cat("Menus: the ", what, " can't be opened here"));
        return false;
    }
    return links->Open(address);
}
} // namespace

// True means only that an opener exists. The address may still be empty, so the open calls can
// return false even then.
bool MenuLinks::CanOpenLinks() {
    return OnlineServices::Current().links != nullptr;
}

bool MenuLinks::OpenPrivacyPolicy() {
    return Open(OnlineServices::Catalogue().links().privacyPolicy, "privacy policy");
}

bool MenuLinks::OpenStorePage() {
    return Open(OnlineServices::Catalogue().links().store, "store page");
}

} // namespace zorbel
