/*
 * Turns a game status into the spelling of its enumerator; the results are string literals, so
 * callers may keep the pointer and never free it.
 */
#include "core/GameStatus.h"

namespace zorbel {

const char* ToString(GameStatus status) {
    switch (status) {
    case GameStatus::StartGame:
        return "StartGame";
    case GameStatus::Playing:
        return "Playing";
    case GameStatus::Paused:
        return "Paused";
    case GameStatus::Menu:
        return "Menu";
    case GameStatus::LevelDone:
        return "LevelDone";
    case GameStatus::LevelStart:
        return "LevelStart";
    case GameStatus::Configuration:
        return "Configuration";
    case GameStatus::Dead:
        return "Dead";
    case GameStatus::CountDown:
        return "CountDown";
    case GameStatus::Home:
        return "Home";
    case GameStatus::Quit:
        return "Quit";
    case GameStatus::Rate:
        return "Rate";
    case GameStatus::Tutorial:
        return "Tutorial";
    case GameStatus::Garage:
        return "Garage";
    case GameStatus::SelectControl:
        return "SelectControl";
    case GameStatus::Loading:
        return "Loading";
    }
    // Reached by values without an enumerator, such as the reserved 8. Hermes::EventName takes an
    // empty name as its cue to print the number instead.
    return "";
}

} // namespace zorbel
