/*
 * Builds the local backends, installs them for the wrappers and creates the persistent object that
 * drives them. Start reads the catalogue first, because the games profile is defined from it, then
 * fills a table of plain pointers to the backends this class owns. All the backends that answer
 * later share one queue, which ServicesPump drains each frame. Shutdown takes the reverse path:
 * write the profile, withdraw the pointers, then let the members go.
 */
#include "services/ServicesBootstrap.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "platform/services/CurlWebClient.h"
#include "platform/services/FolderCloudSlots.h"
#include "platform/services/LocalAnalyticsFile.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/SponsorCardAds.h"
#include "platform/services/XdgLinkOpener.h"
#include "services/AchievementToast.h"
#include "services/AdsController.h"
#include "services/GoogleCloud.h"
#include "services/OnlineServices.h"
#include "services/ServicesClock.h"
#include "services/ServicesPump.h"
#include "services/pages/ServicesScenes.h"
#include "services/pages/SponsorCard.h"

namespace zorbel {

ServicesBootstrap::ServicesBootstrap() = default;

// Does nothing if Start never ran or no engine is current. The flush comes while the store is
// still in use, and the pointers are withdrawn before the members behind them are destroyed.
ServicesBootstrap::~ServicesBootstrap() {
    if (!m_started || !EngineContext::TryCurrent()) return;
    OnQuit();
    // Clears the scoring service only if it is still this object's own, so one installed later by
    // someone else stays.
    if (&ScoringServices::Current() == &m_scoring) ScoringServices::Install(nullptr);
    OnlineServices::Install({});
}

bool ServicesBootstrap::Start(KeyValueStore* store, const std::filesystem::path& dataDir, Options options) {
    if (m_started) {
        Log::Error("ServicesBootstrap: the services are started already");
        return false;
    }
    m_started = true;
    m_catalogue = ServiceCatalogue::Load(options.contentDir);
    // Catalogue problems are logged but do not stop the start; the entries that passed are used.
    for (const std::string& error : m_catalogue.errors())
        Log::Error(error);

    auto unixSeconds = [] { return ServicesClock::UnixSeconds(); };
    m_games = std::make_unique<LocalGamesService>(store, m_queue, m_catalogue.Definitions(), unixSeconds);
    std::filesystem::path folder = dataDir / GoogleCloud::DEFAULT_FOLDER;
    // The player's folder setting replaces the default only when it is an absolute path, since a
    // relative one would depend on the directory the program was started from.
    if (store && store->HasKey(GoogleCloud::FOLDER_KEY)) {
        const std::filesystem::path chosen = store->GetString(GoogleCloud::FOLDER_KEY);
        if (chosen.is_absolute())
            folder = chosen;
        else
            Log::Error(Log::Cat("Cloud slots: the folder setting '", chosen.string(),
                                "' is not an absolute path; using ", folder.string()));
    }
    m_cloud = std::make_unique<FolderCloudSlots>(folder, m_queue, unixSeconds);
    m_analytics = std::make_unique<LocalAnalyticsFile>(dataDir, LocalAnalyticsFile::DEFAULT_CAP, unixSeconds);
    m_ads = std::make_unique<SponsorCardAds>(m_queue);
    m_ads->SetPresenter(&SponsorCard::Present);
    m_links = std::make_unique<XdgLinkOpener>(m_queue, options.linkProgram);
    m_web = std::make_unique<CurlWebClient>(m_queue, options.web);

    // The table owns nothing. The cloud and ads objects each fill two places, one for the general
    // interface and one for their own extra features.
    ServiceBackends backends;
    backends.store = store;
    backends.queue = &m_queue;
    backends.games = m_games.get();
    backends.cloud = m_cloud.get();
    backends.cloudFolder = m_cloud.get();
    backends.analytics = m_analytics.get();
    backends.ads = m_ads.get();
    backends.sponsorCards = m_ads.get();
    backends.links = m_links.get();
    backends.web = m_web.get();
    backends.catalogue = &m_catalogue;
    OnlineServices::Install(backends);
    ScoringServices::Install(&m_scoring);
    m_signIn = std::make_unique<SaveManagerSignIn>();
    ServicesScenes::Register();

    // First among the persistent objects, so answers are in before the save manager's step of the frame.
    GameObject* object = GameObject::Create("OnlineServices");
    object->AddComponent<ServicesPump>();
    object->AddComponent<AdsController>();
    object->AddComponent<AchievementToast>();
    Object::DontDestroyOnLoad(object);
    m_object = object;
    return true;
}

// Call it after Start: before that, the sign-in and cloud pointers are null. The pointers lead to
// objects owned here or by the wrappers, so the receiver must not delete them.
ProgressBootstrap::Options ServicesBootstrap::ProgressOptions(PrefsHooks hooks) {
    ProgressBootstrap::Options options;
    options.hooks = std::move(hooks);
    options.signIn = m_signIn.get();
    options.cloud = m_started ? &GoogleCloud::Service() : nullptr;
    options.analytics = &m_saveAnalytics;
    return options;
}

void ServicesBootstrap::OnFocusLost() {
    // Before Start there is no profile, and the call does nothing.
    if (m_games) m_games->Flush();
}

void ServicesBootstrap::OnQuit() {
    if (m_games) m_games->Flush();
}

} // namespace zorbel
