#pragma once

#include <functional>

namespace zorbel {

class AdsService;
class AnalyticsLog;
class CloudSlots;
class FolderCloudSlots;
class GamesService;
class KeyValueStore;
class LinkOpener;
class MainLoopQueue;
class ServiceCatalogue;
class SponsorCardAds;
class WebClient;

/// The platform pieces the service wrappers talk to. A null piece is a service the machine does not have:
/// its wrappers then do nothing.
struct ServiceBackends {
    KeyValueStore* store = nullptr;
    MainLoopQueue* queue = nullptr;
    GamesService* games = nullptr;
    CloudSlots* cloud = nullptr;
    /// The cloud's folder backend, when the slots are a folder (its place is a setting).
    FolderCloudSlots* cloudFolder = nullptr;
    AnalyticsLog* analytics = nullptr;
    AdsService* ads = nullptr;
    /// The ads' card backend, when the ads are the game's own sponsor card (the card page reports to it).
    SponsorCardAds* sponsorCards = nullptr;
    LinkOpener* links = nullptr;
    WebClient* web = nullptr;
    const ServiceCatalogue* catalogue = nullptr;
};

/// Where the wrappers find their backends in the running engine (installed by ServicesBootstrap).
class OnlineServices {
public:
    OnlineServices() = delete;

    /// Makes `backends` the running engine's (all null: none). The caller keeps them alive while installed.
    static void Install(const ServiceBackends& backends);
    /// The running engine's backends; all null before Install and when no engine runs.
    static const ServiceBackends& Current();
    /// The installed catalogue, or an empty one.
    static const ServiceCatalogue& Catalogue();
    /// Runs `work` on the main loop when the queue is next drained (at the start of the next frame); dropped
    /// when no queue is installed.
    static void Post(std::function<void()> work);
};

} // namespace zorbel
