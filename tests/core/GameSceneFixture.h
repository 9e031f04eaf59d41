#pragma once

#include "core/GameLayers.h"
#include "engine/EngineFixture.h"

namespace zorbel::scenetest {

/// The fixture every game folder's fixtures derive from: one engine per test (EngineTest), with the game's
/// layers and navigation areas named as the game names them at start-up. Nothing is reset by hand anywhere:
/// the game's state (status, bus, managers, stand-ins, random numbers) lives in the engine and goes with it,
/// so each test starts clean.
class GameSceneTest : public enginetest::EngineTest {
protected:
    GameSceneTest() { GameLayers::Register(); }
};

} // namespace zorbel::scenetest
