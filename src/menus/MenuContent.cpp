/*
 * Keeps one set of loaded animation graphs for the engine context that is current. Configure
 * chooses the directory and empties the set; Graph loads a file on its first request and hands the
 * same shared object to later callers.
 */
#include "menus/MenuContent.h"

#include <map>

#include "engine/EngineContext.h"
#include "engine/animation/AnimatorControllerLoader.h"

#ifndef ZORBEL_CONTENT_DIR
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {

namespace {
struct MenuContentState {
    std::filesystem::path contentDir = ZORBEL_CONTENT_DIR;
    std::map<std::string, std::shared_ptr<AnimatorController>> graphs;
};
MenuContentState& State() {
    return EngineContext::Current().Get<MenuContentState>();
}
} // namespace

void MenuContent::Configure(const std::filesystem::path& contentDir) {
    MenuContentState& state = State();
    state.contentDir = contentDir;
    // Graphs from the previous directory must not answer later requests; callers still holding one
    // keep it alive through their shared_ptr.
    state.graphs.clear();
}

std::shared_ptr<AnimatorController> MenuContent::Graph(const std::string& file) {
    MenuContentState& state = State();
    std::shared_ptr<AnimatorController>& graph = state.graphs[file];
    // The lookup above inserts a null slot for a new name, and null here means not loaded yet.
    if (!graph) graph = AnimatorControllerLoader::LoadFile(state.contentDir / "animation" / file);
    return graph;
}

} // namespace zorbel
