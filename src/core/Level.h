#pragma once

#include <string>

namespace zorbel {

/// One level as authored: its scene, its time limit, its goals and the skulls that unlock it.
struct Level {
    std::string levelName;
    int maxTime = 1500; // seconds; the race clock starts from it
    bool isNight = false;
    int minCombo = 0;
    int minCoins = 0;
    float minTime = 0.0f;
    int unblockSkulls = 0;
    bool disableEnemyAI = false;
    int maxAttempts = 0;
    float roadLength = 0.0f;
    float cameraClipingDistance = 400.0f;
    bool assetBundle = false;
    std::string assetBundleName;
};

} // namespace zorbel
