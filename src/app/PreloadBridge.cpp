/*
 * Gives the warm-up its work as lists: steps that load clips one at a time, and the materials of
 * the level about to be raced. Building the clip lists loads nothing; a sound step does its
 * loading when it is called and returns whether it had to. Both material lists go through the same
 * level lookup, so rider and traffic match the same level and time of day.
 */
#include "app/PreloadBridge.h"

#include "app/race/RaceAssembly.h"
#include "audio/MusicManager.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/audio/AudioSystem.h"
#include "flow/LevelManager.h"
#include "progress/GamePrefs.h"

namespace zorbel {

namespace {
// Falls back to the current level when there is no manager yet or the saved selection lies past
// the end of its list.
const Level& SelectedLevel() {
    const LevelManager* manager = LevelManager::instance;
    const int index = LevelManager::GetLevelIndex(GamePrefs::SelectedLevel());
    if (manager && index < static_cast<int>(manager->levels.size()))
        return manager->levels[static_cast<std::size_t>(index)];
    return LevelManager::CurrentLevel();
}
} // namespace

void PreloadBridge::Install() {
    PreloadContent::Install(&EngineContext::Current().Get<PreloadBridge>());
}

std::vector<PreloadContent::ClipStep> PreloadBridge::MusicClips() {
    std::vector<ClipStep> steps;
    const MusicManager* music = MusicManager::instance;
    if (!music) return steps;
    for (const MusicManager::Music* m : {&music->menuMusic, &music->winMusic, &music->lostMusic,
                                         &music->menuLevelMusic, &music->menuPause, &music->menuStore})
        for (const std::shared_ptr<AudioClip>& clip : m->clips)
            steps.push_back([clip] { return clip == nullptr; }); // read with the sound content: nothing to do
    return steps;
}

std::vector<PreloadContent::ClipStep> PreloadBridge::SoundClips() {
    std::vector<ClipStep> steps;
    AudioSystem& audio = Engine::Current().GetSystem<AudioSystem>();
    const AudioEventBank& bank = audio.events();
    for (int i = 0; i < bank.count(); ++i)
        for (const std::string& name : bank.At(i).clips)
            steps.push_back([name] {
                AudioClipCache& cache = Engine::Current().GetSystem<AudioSystem>().clips();
                if (cache.IsLoaded(name)) return false;
                cache.Get(name);
                return true;
            });
    return steps;
}

std::vector<std::shared_ptr<Material>> PreloadBridge::RiderMaterials() {
    const Level& level = SelectedLevel();
    return RaceAssembly::RiderMaterials(level.levelName, level.isNight);
}

std::vector<std::shared_ptr<Material>> PreloadBridge::TrafficMaterials() {
    const Level& level = SelectedLevel();
    return RaceAssembly::TrafficMaterials(level.levelName, level.isNight);
}

} // namespace zorbel
