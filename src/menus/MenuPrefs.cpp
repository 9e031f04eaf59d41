/*
 * Gives the menus key-value access without checking for a store themselves: the store is looked up
 * on each call, reads fall back to a default, and failed writes return false and log the key.
 * Click is separate and posts an audio event.
 */
#include "menus/MenuPrefs.h"

#include "engine/Log.h"
#include "engine/audio/AudioEvents.h"
#include "platform/KeyValueStore.h"
#include "services/OnlineServices.h"

namespace zorbel {

std::int32_t MenuPrefs::GetInt(std::string_view key, std::int32_t fallback) {
    const KeyValueStore* store = OnlineServices::Current().store;
    return store ? store->GetInt(key, fallback) : fallback;
}

bool MenuPrefs::SetInt(std::string_view key, std::int32_t value) {
    KeyValueStore* store = OnlineServices::Current().store;
    // A missing store and a refused write share the error path below.
    if (store && store->SetInt(key, value)) return true;
    Log::Error(Log::Cat("Menus: '", key, "' could not be stored"));
    return false;
}

std::string MenuPrefs::GetString(std::string_view key) {
    const KeyValueStore* store = OnlineServices::Current().store;
    // Without a store the result is an empty string, which a caller can't tell from a stored empty
    // value.
    return store ? store->GetString(key) : std::string();
}

bool MenuPrefs::SetString(std::string_view key, std::string_view value) {
    KeyValueStore* store = OnlineServices::Current().store;
    if (store && store->SetString(key, value)) return true;
    Log::Error(Log::Cat("Menus: '", key, "' could not be stored"));
    return false;
}

void MenuPrefs::Click(GameObject* object, std::string_view event) {
    AudioEvents::Post(event.empty() ? std::string_view(CLICK) : event, object);
}

} // namespace zorbel
