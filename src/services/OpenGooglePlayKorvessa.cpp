/*
 * Opens the catalogue's store link when pressed, provided a link opener is installed and the link
 * isn't empty.
 */
#include "services/OpenGooglePlayKorvessa.h"

#include "platform/services/LinkOpener.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

void OpenGooglePlayKorvessa::Press() {
    const std::string& store = OnlineServices::Catalogue().links().store;
    if (LinkOpener* links = OnlineServices::Current().links; links && !store.empty()) links->Open(store);
}

} // namespace zorbel
