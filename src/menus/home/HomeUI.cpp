/*
 * Carries out what the home page's buttons ask for, mostly by passing it on to the level manager,
 * the settings or the online services. Work that has to wait is split in two: the cloud picker's
 * answer only raises a flag that Update acts on, and the quit prompt is wired by a routine some
 * frames after it is asked for. The subscription m_reload doubles as the sign that the picker is
 * open, so it must be dropped before the controls can be used again.
 */
#include "menus/home/HomeUI.h"

#include "audio/AudioManager.h"
#include "audio/HomeAudioManager.h"
#include "core/Game.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "flow/LevelManager.h"
#include "flow/QuitUI.h"
#include "menus/MenuPrefs.h"
#include "menus/home/HomeGameModeSelector.h"
#include "progress/GamePrefs.h"
#include "progress/SaveGameManager.h"
#include "services/GoogleAchievements.h"
#include "services/GoogleCloud.h"
#include "services/GoogleLeaderboard.h"
#include "services/GoogleLogin.h"
#include "services/RewardMoeny.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {
enum class Says { QuitQuestion };
constexpr PageText TEXTS[] = {{"home_quit_question", "QUIT ZORBEL?"}};
} // namespace

void HomeUI::Awake() {
    if (!m_gameModeSelector) m_gameModeSelector = GetComponentInChildren<HomeGameModeSelector>();
    Game::SetStatus(GameStatus::Home);
    // Counted once per program run: a later home page in the same run finds the flag set and
    // leaves the counter alone.
    if (!s_IsGameOpening) {
        MenuPrefs::SetInt(APPLICATION_OPENS, MenuPrefs::GetInt(APPLICATION_OPENS, 0) + 1);
        s_IsGameOpening = true;
    }
    instance = this;
}

void HomeUI::Start() {
    ShowMute();
    StartRoutine(Intro());
}

void HomeUI::OnDestroy() {
    // Another home page may have taken the slot already, and its entry must stay.
    if (instance == this) instance = nullptr;
}

Routine HomeUI::Intro() {
    // The first home page of a run holds its music back (HomeAudioManager) until the logo is in.
    co_await WaitForSeconds(INTRO_SECONDS);
    if (HomeAudioManager* audio = homeAudio.Get()) audio->PlayMusic();
}

void HomeUI::Update() {
    if (m_reloaded) {
        // The picker answered: the handler is dropped here, out of the event's own call.
        m_reloaded = false;
        // Dropping the subscription also ends waitingForCloud, so the saves can be asked for
        // again.
        m_reload.Reset();
        SetControlsInteractable(true);
    }
    const int offerOpen = RewardMoeny::CompletedTime() ? 1 : 0;
    // Starting from -1, the first frame tries to write the value whatever it is. m_offerShown
    // moves only when SetInt returns true; otherwise the next frame tries again.
    if (offerOpen != m_offerShown && MenuPrefs::SetInt(OFFER_IS_OPEN, offerOpen)) m_offerShown = offerOpen;
    if (Game::Status() == GameStatus::Home && Input::GetBackKeyDown()) OnClose();
}

void HomeUI::Click() {
    MenuPrefs::Click(gameObject(), clickAudioEvent);
}

void HomeUI::OnPlay() {
    Click();
    const HomeGameModeSelector* modes = m_gameModeSelector.Get();
    if (modes && modes->GetGameMode() != GameMode::Normal) return; // the other modes are not open yet
    LevelManager::LoadLevelSelected();
}

void HomeUI::OnStore() {
    Click();
    LevelManager::LoadStore();
}

void HomeUI::OnConfig() {
    LevelManager::LoadConfiguration();
}

void HomeUI::OnRate() {
    Click();
    LevelManager::LoadRate();
}

void HomeUI::OnMuteUnMuteMusic() {
    // The setting has to change first, because ShowMute reads it back.
    GamePrefs::SetMusicMute(!GamePrefs::MusicMute());
    AudioManager::UpdateMute();
    ShowMute();
    Click();
}

void HomeUI::ShowMute() {
    Image* image = muteAudioImage.Get();
    const std::shared_ptr<Sprite>& sprite = GamePrefs::MusicMute() ? muteAudioOff : muteAudioOn;
    if (image && sprite) image->SetSprite(sprite);
}

void HomeUI::OnGooglePlayLogin() {
    Click();
    if (GoogleLogin::Status() == GoogleLogin::State::Disconnect)
        GoogleLogin::Connect(true);
    else
        GoogleLogin::Disconnect(); // which also stops the cloud saves
}

void HomeUI::OnAchievements() {
    Click();
    GoogleAchievements::ShowUI();
}

void HomeUI::OnGooglePlayViewArchievements() {
    OnAchievements();
}

void HomeUI::OnLeaderboard() {
    Click();
    GoogleLeaderboard::ShowUIAll();
}

void HomeUI::SetControlsInteractable(bool on) {
    for (const Ref<CanvasGroup>& group : controlGroups)
        if (CanvasGroup* g = group.Get()) g->interactable = on;
}

void HomeUI::OnGoogleCloud() {
    Click();
    const bool signedIn = GoogleLogin::Status() == GoogleLogin::State::Connect;
    Log::Info(Log::Cat("Cloud saves asked for, signed ", signedIn ? "in" : "out"));
    if (!signedIn || waitingForCloud()) return;
    SaveGameManager* saves = SaveGameManager::instance;
    if (!saves) {
        Log::Error("HomeUI: no save manager to hear the cloud picker's answer");
        return;
    }
    SetControlsInteractable(false);
    // Subscribed before the picker opens, so an answer that comes at once is not missed.
    m_reload = saves->onReload.Subscribe([this] { m_reloaded = true; });
    GoogleCloud::ShowUI(SAVES_TITLE, SAVES_SHOWN);
}

void HomeUI::OnClose() {
    if (QuitUI::instace) return; // asked already
    LevelManager::LoadPromtConfirm();
    // A second press before the prompt exists gets past the check above, so the earlier routine is
    // stopped and only one does the wiring.
    StopRoutine(m_quitWiring);
    m_quitWiring = StartRoutine(WireQuitPrompt());
}

Routine HomeUI::WireQuitPrompt() {
    co_await WaitFrames(2); // the prompt is built in the frame's scene step
    QuitUI* prompt = QuitUI::instace;
    if (!prompt) {
        Log::Error("HomeUI: the quit prompt did not open");
        co_return;
    }
    prompt->SetQuestion(Say(TEXTS, Says::QuitQuestion));
    GameObject* self = gameObject();
    // Putting the status back to Home lets Update answer the back key again.
    prompt->onContinue = [self] {
        MenuPrefs::Click(self);
        Game::SetStatus(GameStatus::Home);
        LevelManager::UnloadPromtConfirm();
    };
    prompt->onExit = [self] {
        MenuPrefs::Click(self);
        // Saved before quitting, while the program is still running.
        GamePrefs::SaveLocal();
        Application::Quit();
    };
}

} // namespace zorbel
