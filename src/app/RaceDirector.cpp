/*
 * Follows a run through scene loads and frame updates. Scenes laid over the race are noted as
 * pages as they load, and three of them mark the end; each frame a new rider gets its driver and,
 * when simulating, the waiting buttons are pressed. NewRace clears what was noted, so it has to be
 * called between races.
 */
#include "app/RaceDirector.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "flow/FlowScenes.h"
#include "flow/InRaceButtons.h"
#include "flow/LoadingPlayButton.h"
#include "rider/Player.h"

namespace zorbel {

void RaceDirector::Awake() {
    DontDestroyOnLoad(gameObject());
    Keep(SceneManager::sceneLoaded().Subscribe(
        Delegate<Scene&, LoadSceneMode>::From<&RaceDirector::OnSceneLoaded>(this)));
}

void RaceDirector::OnSceneLoaded(Scene& scene, LoadSceneMode mode) {
    if (mode != LoadSceneMode::Additive) return;
    const std::string& name = scene.name();
    if (std::find(levelNames.begin(), levelNames.end(), name) != levelNames.end()) return;
    m_pages.push_back(name);
    if (name == FlowScenes::STATS || name == FlowScenes::GAME_OVER_TIME ||
        name == FlowScenes::GAME_OVER_HEALTH)
        m_ended = true;
}

// The rider already driven is deliberately not forgotten here: clearing it would attach a second
// driver to a rider that is still alive.
void RaceDirector::NewRace() {
    m_pages.clear();
    m_ended = false;
    m_started = false;
    m_playPressed = nullptr;
    m_cancelPressed = nullptr;
}

template <typename Button>
void RaceDirector::PressOnce(Ref<Component>& pressed) {
    // The button is remembered so that one which stays on screen isn't pressed again every frame.
    // Another button object of the same type is pressed in its turn.
    Button* button = GameObject::FindObjectOfType<Button>();
    if (!button || button == pressed.Get() || !button->isActiveAndEnabled()) return;
    pressed = button;
    button->Press();
}

void RaceDirector::Update() {
    if (Player* rider = Player::instance; rider && rider->gameObject() != m_driven.Get()) {
        m_driven = rider->gameObject();
        RaceAssembly::AttachDriver(rider, driver, seed, goal);
    }
    // The pages it presses never show while the race runs, and searching the scene every frame of a race
    // would cost the simulator a third of its time.
    if (!simulate || Game::isPlaying()) return;
    if (!m_started && GameObject::FindObjectOfType<LoadingPlayButton>()) {
        PressOnce<LoadingPlayButton>(m_playPressed);
        // The press may have been skipped because the button wasn't active yet, so the start
        // counts only once a press is on record; until then the next frame tries again.
        m_started = m_playPressed.Get() != nullptr;
    }
    PressOnce<CancelResurrectButton>(m_cancelPressed);
}

} // namespace zorbel
