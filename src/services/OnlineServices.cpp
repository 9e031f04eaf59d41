/*
 * Holds the running engine's set of service pointers and hands them to the wrappers. Lookups fall
 * back to empty constants, so callers test single pointers and never the set itself.
 */
#include "services/OnlineServices.h"

#include "engine/EngineContext.h"
#include "platform/services/MainLoopQueue.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

namespace {

struct InstalledBackends {
    ServiceBackends backends;
};

// Constants with static lifetime, because Current and Catalogue return references that must
// outlive the call.
const ServiceBackends NONE{};
const ServiceCatalogue EMPTY_CATALOGUE{};

} // namespace

void OnlineServices::Install(const ServiceBackends& backends) {
    // Copies the pointers, not the services; without an engine the call has no effect.
    if (EngineContext* context = EngineContext::TryCurrent())
        context->Get<InstalledBackends>().backends = backends;
}

const ServiceBackends& OnlineServices::Current() {
    EngineContext* context = EngineContext::TryCurrent();
    const InstalledBackends* installed = context ? context->Find<InstalledBackends>() : nullptr;
    return installed ? installed->backends : NONE;
}

const ServiceCatalogue& OnlineServices::Catalogue() {
    const ServiceCatalogue* catalogue = Current().catalogue;
    return catalogue ? *catalogue : EMPTY_CATALOGUE;
}

void OnlineServices::Post(std::function<void()> work) {
    if (MainLoopQueue* queue = Current().queue) queue->Post(std::move(work));
}

} // namespace zorbel
