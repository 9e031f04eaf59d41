#include "app/view/GraphicsQuality.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/KeyValueStore.h"

namespace zorbel {

std::optional<Quality> GraphicsQuality::Parse(std::string_view name) {
    for (Quality q : {Quality::Low, Quality::Medium, Quality::High})
        if (name == Name(q)) return q;
    return std::nullopt;
}

std::string_view GraphicsQuality::Name(Quality quality) {
    switch (quality) {
    case Quality::Low:
        return "low";
    case Quality::Medium:
        return "medium";
    case Quality::High:
        return "high";
    }
    return "high";
}

Quality GraphicsQuality::Load(const KeyValueStore* store) {
    if (!store || !store->HasKey(KEY)) return DEFAULT;
    const std::string stored = store->GetString(KEY);
    if (std::optional<Quality> q = Parse(stored)) return *q;
    Log::Error(Log::Cat("Settings: '", KEY, "' holds '", stored, "', not low, medium or high: using ",
                        Name(DEFAULT)));
    return DEFAULT;
}

bool GraphicsQuality::Save(KeyValueStore& store, Quality quality) {
    return store.SetString(KEY, Name(quality));
}

RenderQuality GraphicsQuality::RenderFor(Quality quality, bool softwareRenderer) {
    RenderQuality r;
    // Measured on Mesa's software renderer at 1920x1080 (CPU seconds for 300 frames of Desert01, a loaded
    // 15-core machine): the scene drawn straight 8.6, with the light smoothing 14.6, with FXAA 22, with 4x
    // multisampling more still; a plain scaled copy of the picture costs about half the scene, so a smaller
    // picture only pays from about 70 % down. On hardware GL all of it is next to free.
    switch (quality) {
    case Quality::Low:
        r.renderScale = 0.7f;
        r.edgeSmoothing = RenderQuality::EdgeSmoothing::None;
        r.anisotropy = 1.0f;
        break;
    case Quality::Medium:
        r.renderScale = softwareRenderer ? 1.0f : 0.85f;
        r.edgeSmoothing =
            softwareRenderer ? RenderQuality::EdgeSmoothing::None : RenderQuality::EdgeSmoothing::Light;
        r.anisotropy = 4.0f;
        break;
    case Quality::High:
        r.renderScale = 1.0f;
        r.edgeSmoothing =
            softwareRenderer ? RenderQuality::EdgeSmoothing::None : RenderQuality::EdgeSmoothing::Fxaa;
        r.anisotropy = 8.0f;
        break;
    }
    return r;
}

void GraphicsQuality::Apply(Quality quality, bool softwareRenderer) {
    current = quality;
    if (Engine* engine = Engine::TryCurrent())
        engine->GetSystem<RenderSystem>().quality() = RenderFor(quality, softwareRenderer);
}

} // namespace zorbel
