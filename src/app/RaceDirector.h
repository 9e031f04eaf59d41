#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/race/RaceAssembly.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace zorbel {

class GameObject;

/// Kept across scenes for the whole run: gives every new rider its driver (the player's controls or the
/// autopilot), and for the race simulator works the race's pages as a player would (the play button, no to
/// the resurrection), noting every page the run showed and when the run reached its end.
class RaceDirector : public Component {
public:
    RaceDriver driver = RaceDriver::Desktop;
    std::uint64_t seed = 1;
    /// What the autopilot chases besides the finish.
    RaceBot::Goal goal = RaceBot::Goal::Finish;
    /// Work the pages like a player (the simulator).
    bool simulate = false;
    /// Scene names that are levels (not pages).
    std::vector<std::string> levelNames;

    /// The pages laid over the race, in the order they showed.
    const std::vector<std::string>& pages() const { return m_pages; }
    /// The run reached the results page or a game-over page.
    bool ended() const { return m_ended; }
    /// The race's start was pressed.
    bool started() const { return m_started; }

    /// Starts watching a new race: its pages, its start and its end (the campaign races one after another).
    void NewRace();

    void Awake() override;
    void Update() override;

private:
    void OnSceneLoaded(Scene& scene, LoadSceneMode mode);
    template <typename Button>
    void PressOnce(Ref<Component>& pressed);

    Ref<GameObject> m_driven; // the rider that has its driver
    Ref<Component> m_playPressed;
    Ref<Component> m_cancelPressed;
    std::vector<std::string> m_pages;
    bool m_ended = false;
    bool m_started = false;
};

} // namespace zorbel
