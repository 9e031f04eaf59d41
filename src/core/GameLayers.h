#pragma once

namespace zorbel {

/// The game's physics layers and navigation areas. Every engine that runs game code names them once, at
/// start-up (Register): the engine itself knows only its own layers and the "Walkable" area.
struct GameLayers {
    static constexpr int ROAD = 8;      // road surfaces and level geometry the rider's ground ray looks for
    static constexpr int PLAYER = 9;    // the rider's body
    static constexpr int ENEMY = 10;    // traffic vehicles
    static constexpr int ITEM = 11;     // pickups lying on the road
    static constexpr int OBSTACLE = 12; // things to crash into that are not traffic
    static constexpr int TRIGGER = 13;  // volumes that only report overlaps (checkpoints, kill zones)
    static constexpr int CAMERA = 14;   // the camera's own volume
    static constexpr int DETAIL = 15; // small see-through touches (a pickup's contact shadow) drawn only near

    static constexpr int ROAD_AREA = 0;        // the drivable road ("Walkable")
    static constexpr int LEFT_VERGE_AREA = 8;  // "Left"
    static constexpr int RIGHT_VERGE_AREA = 9; // "Right"

    /// Names the layers ("Road", "Player", "Enemy", "Item", "Obstacle", "Trigger", "Camera", "Detail") and
    /// the verges' areas ("Left", "Right") in the running engine; doing it again changes nothing.
    static void Register();
};

} // namespace zorbel
