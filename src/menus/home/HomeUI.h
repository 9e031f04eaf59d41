#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

class HomeAudioManager;
class HomeGameModeSelector;

/// The home page ("Home"): play (to the level map, in the Normal mode), the garage, the settings, rating,
/// the music's mute, signing in and out, the achievements and leaderboards pages, the cloud saves' picker and
/// quitting (asked first). Counts the program runs that reached it in "application_opens".
class HomeUI : public Component {
    struct OpeningTag;

public:
    static constexpr InstanceSlot<HomeUI> instance{};
    /// Program runs that showed the home page (read by the online decorations too).
    static constexpr const char* APPLICATION_OPENS = "application_opens";
    /// 1 while the free-coins offer stands open on the home page (its rest is over), else 0.
    static constexpr const char* OFFER_IS_OPEN = "offer_is_open";
    /// The title of the cloud saves' picker and how many saves it lists.
    static constexpr const char* SAVES_TITLE = "Saves";
    static constexpr int SAVES_SHOWN = 1;
    /// Seconds the first home page of a run lets its logo come in before the menu music starts.
    static constexpr float INTRO_SECONDS = 1.0f;

    /// False until the first home page of the program run has been made.
    static constexpr ContextValue<bool, OpeningTag> s_IsGameOpening{false};

    Ref<Image> muteAudioImage;
    std::shared_ptr<Sprite> muteAudioOn;
    std::shared_ptr<Sprite> muteAudioOff;
    std::string clickAudioEvent = "ui_click";
    Ref<HomeGameModeSelector> m_gameModeSelector;
    Ref<HomeAudioManager> homeAudio;
    /// The page's control groups, made inert while the cloud picker is open.
    std::vector<Ref<CanvasGroup>> controlGroups;

    void OnPlay();
    void OnStore();
    void OnConfig();
    void OnRate();
    void OnMuteUnMuteMusic();
    void OnGooglePlayLogin();
    void OnAchievements();
    void OnGooglePlayViewArchievements();
    void OnLeaderboard();
    void OnGoogleCloud();
    void OnClose();

    /// The controls are inert, waiting on the cloud picker.
    bool waitingForCloud() const { return static_cast<bool>(m_reload); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Click();
    void ShowMute();
    void SetControlsInteractable(bool on);
    Routine WireQuitPrompt();
    Routine Intro();

    Subscription m_reload;
    RoutineHandle m_quitWiring;
    bool m_reloaded = false;
    int m_offerShown = -1;
};

} // namespace zorbel
