/*
 * Turns presses on the race's pages into calls on LevelManager, the game services or the page that
 * is open. The prompt and error buttons reach their page through its static instance and do
 * nothing when it is gone. Leaving a running race takes two steps: Press asks for confirmation,
 * and the subclass's Leave runs only once that is given.
 */
#include "flow/InRaceButtons.h"

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "core/Hermes.h"
#include "engine/ui/Text.h"
#include "flow/ErrorPage.h"
#include "flow/LevelManager.h"
#include "flow/QuitUI.h"
#include "progress/GamePrefs.h"
#include "ui/PageText.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

namespace {
enum class MuteText { On, Off };
// Same order as MuteText, which Say uses to pick the entry.
constexpr PageText TEXTS[] = {{"pause_music_on", "MUSIC ON"}, {"pause_music_off", "MUSIC OFF"}};
} // namespace

void PauseButton::Press() {
    if (Game::isPlaying()) LevelManager::LoadPause();
}

void ReturnToGameButton::Press() {
    LevelManager::UnloadPause();
}

void ResurrectButton::Press() {
    // The answer may come after this page has gone: it touches nothing of the button.
    GameServices::Current().ShowRewardedVideo([](bool watched) {
        // The offer closes whether or not the video was watched to the end.
        LevelManager::UnloadResurrect();
        if (watched) {
            // Set before the broadcast, so listeners to PlayerResurrect already find the race
            // running.
            Game::SetStatus(GameStatus::Playing);
            Hermes::Broadcast(HermesEvent::PlayerResurrect);
        } else {
            // An unwatched video ends the race just as declining the offer does.
            LevelManager::LoadGameOver(DeathCause::ZeroHealth);
        }
    });
}

void CancelResurrectButton::Press() {
    LevelManager::UnloadResurrect();
    LevelManager::LoadGameOver(DeathCause::ZeroHealth);
}

void RestartLevelButton::Press() {
    LevelManager::ReloadLevel();
}

void GoToLevelSelectorButton::Press() {
    LevelManager::LoadLevelSelected();
}

void GoToHomeButton::Press() {
    LevelManager::LoadHome();
}

void GoToNextLevelButton::Press() {
    LevelManager::LoadNextLevel();
}

void ConfirmedLeaveButton::Press() {
    // The action is this button's, but the button's page may be gone when it runs: keep only what it does.
    LevelManager::Confirm([leave = Ref<ConfirmedLeaveButton>(this)] {
        // If the button no longer exists by then, the confirmed action does nothing.
        if (ConfirmedLeaveButton* button = leave.Get()) button->Leave();
    });
}

void RestartLevelInGameButton::Leave() {
    LevelManager::ReloadLevel();
}

void GoToLevelSelectorInGameButton::Leave() {
    LevelManager::LoadLevelSelected();
}

void GoToGarageInGameButton::Leave() {
    LevelManager::LoadStore();
}

void MuteInGameButton::Start() {
    FButton::Start();
    // The wording depends on the language, so the label is written again at each change.
    Keep(TraductionBehaviour::onLanguageChange().Subscribe(Delegate<>::From<&MuteInGameButton::Show>(this)));
    Show();
}

void MuteInGameButton::Press() {
    GamePrefs::SetMusicMute(!GamePrefs::MusicMute());
    // Saving the setting does not change the sound by itself; this has GameAudio take it up.
    GameAudio::Current().UpdateMute();
    Show();
}

void MuteInGameButton::Show() {
    if (Text* text = label.Get())
        text->SetText(Say(TEXTS, GamePrefs::MusicMute() ? MuteText::Off : MuteText::On));
}

void QuitContinueButton::Press() {
    if (QuitUI* prompt = QuitUI::instace) prompt->Continue();
}

void QuitExitButton::Press() {
    if (QuitUI* prompt = QuitUI::instace) prompt->Close();
}

void ErrorContinueButton::Press() {
    if (Error* page = Error::instance) page->Continue();
}

} // namespace zorbel
