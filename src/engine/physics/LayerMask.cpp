#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace zorbel {

namespace {
std::array<std::string, 32>& Names() {
    // Layers 0-5 are the engine's own; 8 and up are the game's:
    //   8 "Road"      road surfaces and level geometry the rider's ground ray looks for
    //   9 "Player"    the rider's body
    //  10 "Enemy"     traffic vehicles
    //  11 "Item"      pickups lying on the road
    //  12 "Obstacle"  things to crash into that are not traffic
    //  13 "Trigger"   volumes that only report overlaps (checkpoints, kill zones)
    //  14 "Camera"    the camera's own volume
    // The rest stay free for SetLayerName.
    static std::array<std::string, 32> names = {
        "Default", "TransparentFX", "Ignore Raycast", "",     "Water",    "UI",      "",      "",
        "Road",    "Player",        "Enemy",          "Item", "Obstacle", "Trigger", "Camera"};
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : none;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning(Log::Cat("Unknown layer name '", name, "'"));
            continue;
        }
        mask.value |= 1 << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return false;
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) return false;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

} // namespace zorbel
