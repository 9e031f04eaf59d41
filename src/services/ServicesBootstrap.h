#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "platform/services/MainLoopQueue.h"
#include "platform/services/WebClient.h"
#include "progress/ProgressBootstrap.h"
#include "services/GamesScoringServices.h"
#include "services/SaveManagerAnalytics.h"
#include "services/SaveManagerSignIn.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

class CurlWebClient;
class FolderCloudSlots;
class GameObject;
class KeyValueStore;
class LocalAnalyticsFile;
class LocalGamesService;
class SponsorCardAds;
class XdgLinkOpener;

/// The app's one call to bring up the online services on this machine's local backends: the games profile,
/// the cloud-slot folder, the analytics file, the sponsor card, the link opener and the web client. It
/// installs them for the wrappers, puts the real games service behind the run statistics, registers the
/// services' pages, and makes the object that runs them each frame (kept across scene loads). Then hand
/// ProgressOptions() to ProgressBootstrap::Start, so the save manager's cloud path runs over the wrappers.
///
/// Start it before ProgressBootstrap; it must outlive the engine's last frame (declare it before the
/// engine's objects go, as the store).
class ServicesBootstrap {
public:
    struct Options {
        /// Where content/services.json is.
        std::filesystem::path contentDir;
        /// The program that opens links.
        std::string linkProgram = "xdg-open";
        WebLimits web;
    };

    ServicesBootstrap();
    ~ServicesBootstrap();
    ServicesBootstrap(const ServicesBootstrap&) = delete;
    ServicesBootstrap& operator=(const ServicesBootstrap&) = delete;

    /// Needs a current engine. `store` may be null (nothing is then kept, and nothing is recorded: there is
    /// no consent to read). False (logged) when started already.
    bool Start(KeyValueStore* store, const std::filesystem::path& dataDir, Options options);
    /// What ProgressBootstrap::Start needs from the services, around the app's own hooks.
    ProgressBootstrap::Options ProgressOptions(PrefsHooks hooks = {});
    /// Writes what the games profile has not yet written (the window lost the focus, or the program ends).
    void OnFocusLost();
    void OnQuit();

    // The backends, for tools and tests; null before Start.
    MainLoopQueue& queue() { return m_queue; }
    LocalGamesService* games() const { return m_games.get(); }
    FolderCloudSlots* cloud() const { return m_cloud.get(); }
    LocalAnalyticsFile* analytics() const { return m_analytics.get(); }
    SponsorCardAds* ads() const { return m_ads.get(); }
    XdgLinkOpener* links() const { return m_links.get(); }
    CurlWebClient* web() const { return m_web.get(); }
    const ServiceCatalogue& catalogue() const { return m_catalogue; }

private:
    MainLoopQueue m_queue; // first: the backends post into it until they go
    ServiceCatalogue m_catalogue;
    std::unique_ptr<LocalGamesService> m_games;
    std::unique_ptr<FolderCloudSlots> m_cloud;
    std::unique_ptr<LocalAnalyticsFile> m_analytics;
    std::unique_ptr<SponsorCardAds> m_ads;
    std::unique_ptr<XdgLinkOpener> m_links;
    std::unique_ptr<CurlWebClient> m_web;
    std::unique_ptr<SaveManagerSignIn> m_signIn;
    SaveManagerAnalytics m_saveAnalytics;
    GamesScoringServices m_scoring;
    Ref<GameObject> m_object;
    bool m_started = false;
};

} // namespace zorbel
