/*
 * Keeps one ordered list of layer names per engine context, where a name's index is its value.
 * Define rewrites the list and the lookups scan it.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/EngineContext.h"

namespace zorbel {

namespace {
struct SortingLayers {
    std::vector<std::string> names{SortingLayer::DEFAULT};
};
SortingLayers& Layers() {
    return EngineContext::Current().Get<SortingLayers>();
}
} // namespace

void SortingLayer::Define(const std::vector<std::string>& names) {
    std::vector<std::string>& layers = Layers().names;
    // Restarting from Default alone keeps it at 0 and drops a later "Default" as a repeat: {"UI",
    // "Default", "UI"} gives Default 0, UI 1.
    layers.assign(1, DEFAULT);
    for (const std::string& name : names)
        if (!name.empty() && std::find(layers.begin(), layers.end(), name) == layers.end())
            layers.push_back(name);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const std::vector<std::string>& layers = Layers().names;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> SortingLayer::Names() {
    return Layers().names;
}

} // namespace zorbel
