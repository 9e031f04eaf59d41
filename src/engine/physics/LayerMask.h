#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorbel {

/// A set of physics layers as bits (layer n is 1 << n). Layers have names, kept by the running engine; 32 at
/// most. Layers 0-5 are the engine's own ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); the
/// game names its own at start-up with SetLayerName.
struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::int32_t bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0;
    }

    /// The number of a layer name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer number ("" when unnamed).
    static const std::string& LayerToName(int layer);
    /// The mask of the named layers; unknown names are logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer (for the game's layer table); false when the number is out of range, the name taken or
    /// no engine runs.
    static bool SetLayerName(int layer, std::string name);
};

} // namespace zorbel
