#pragma once

#include <cstdint>

namespace zorbel {

/// Which state the game is in; every per-frame part of the race asks Game::isPlaying before acting.
enum class GameStatus : std::int32_t {
    StartGame = 0,
    Playing = 1,
    Paused = 2,
    Menu = 3,
    LevelDone = 4,
    LevelStart = 5,
    Configuration = 6,
    Dead = 7,
    // 8 is reserved and never set.
    CountDown = 9,
    Home = 10,
    Quit = 11,
    Rate = 12,
    Tutorial = 13,
    Garage = 14,
    SelectControl = 15,
    Loading = 16,
};

const char* ToString(GameStatus status);

} // namespace zorbel
