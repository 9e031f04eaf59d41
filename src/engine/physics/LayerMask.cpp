/*
 * Translates between layer names and numbers through a table of 32 strings kept in the current
 * engine context, so names set under one context stay with it. Masks are built from the same name
 * lookup, and with no context no name is found.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/EngineContext.h"
#include "engine/Log.h"

namespace zorbel {

namespace {
// The layer names of one engine. Layers 0-5 are the engine's own; the game names the rest at start-up.
struct LayerNames {
    std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

const std::array<std::string, 32>* Names() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? &context->Get<LayerNames>().names : nullptr;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto* names = Names();
    // Unnamed slots hold empty strings, so without this test an empty name would match layer 3 of
    // the starting table.
    if (name.empty() || !names) return -1;
    for (int i = 0; i < 32; ++i)
        if ((*names)[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    const auto* names = Names();
    return names && layer >= 0 && layer < 32 ? (*names)[static_cast<std::size_t>(layer)] : none;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning(Log::Cat("Unknown layer name '", name, "'"));
            continue;
        }
        // "Default" (0) and "Water" (4) give 1 | 16 = 17.
        mask.value |= 1 << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    EngineContext* context = EngineContext::TryCurrent();
    if (!context || layer < 0 || layer >= 32) return false;
    // An empty name is never found, so it passes and clears the slot; giving a layer the name it
    // already has also succeeds.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) return false;
    context->Get<LayerNames>().names[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

} // namespace zorbel
