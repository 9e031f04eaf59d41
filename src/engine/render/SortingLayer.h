#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The named drawing layers of the running engine, in drawing order: "Default" (value 0) and the ones the
/// game defines after it. Renderers on a later layer draw after those on an earlier one.
class SortingLayer {
public:
    SortingLayer() = delete;

    static constexpr const char* DEFAULT = "Default";

    /// Sets the layers that come after "Default", in order (a repeated or empty name is skipped).
    static void Define(const std::vector<std::string>& names);
    /// The layer's place in the drawing order (0 for "Default"); -1 for a name no layer has.
    static int GetLayerValueFromName(std::string_view name);
    /// Every layer, "Default" first.
    static std::vector<std::string> Names();
};

} // namespace zorbel
