/*
 * Reads the event table from JSON and chooses which clip an event plays. Load checks one entry at
 * a time and passes it to Add only when every field it reads has passed, so a bad entry is dropped
 * whole and the rest still load. Events sit in a vector, with a map from name to position, and
 * callers use that position as the event's handle. PickClip changes the event it picks from,
 * because the turn and the shuffle bag are stored there.
 */
#include "engine/audio/AudioEventBank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/math/RandomGenerator.h"

namespace zorbel {

namespace {

// Reads an optional [min, max] pair (or one number for both) into the two floats.
bool ReadRange(const nlohmann::json& entry, const char* key, float lowest, float highest, float& min,
               float& max, std::string& reason) {
    // An absent key leaves the caller's defaults in place and counts as success. On failure the
    // two floats may already be overwritten, which does no harm because Load then drops the whole
    // event.
    if (!entry.contains(key)) return true;
    const nlohmann::json& v = entry[key];
    if (v.is_number()) {
        min = max = v.get<float>();
    } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        min = v[0].get<float>();
        max = v[1].get<float>();
    } else {
        reason = "is neither a number nor a [min, max] pair";
        return false;
    }
    // The limits are inclusive: for pitch, 0.05 and 4 pass, while [1.2, 0.8] fails because its
    // ends are reversed.
    if (min > max || min < lowest || max > highest) {
        reason = "must lie within " + std::to_string(lowest) + " .. " + std::to_string(highest) +
                 " with min <= max";
        return false;
    }
    return true;
}

} // namespace

bool AudioEventBank::Load(std::string_view text, std::string_view source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("events") || !root["events"].is_object()) {
        Log::Error(Log::Cat(source, ": events: the file holds no object of events"));
        return false;
    }
    // Cleared only once the text has proved to be a table, so a failed load keeps the previous
    // events. After this point indexes handed out earlier no longer hold.
    m_events.clear();
    m_index.clear();
    const nlohmann::json& events = root["events"];
    for (auto it = events.begin(); it != events.end(); ++it) {
        const std::string prefix = std::string(source) + ": events." + it.key();
        const nlohmann::json& e = it.value();
        auto bad = [&](const std::string& field, const std::string& reason) {
            Log::Error(Log::Cat(prefix, field.empty() ? "" : ".", field, ": ", reason));
        };
        if (!e.is_object()) {
            bad("", "is not an object");
            continue;
        }
        Event event;
        event.name = it.key();
        std::string reason;
        // A stop event is complete with its name and target. The other fields are not read, and
        // its clip list stays empty.
        if (e.contains("stop")) {
            if (!e["stop"].is_string() || e["stop"].get<std::string>().empty()) {
                bad("stop", "is not the name of an event");
                continue;
            }
            event.stop = e["stop"].get<std::string>();
            Add(std::move(event));
            continue;
        }
        // A text under "clip" takes precedence, and "clips" is then not looked at.
        if (e.contains("clip") && e["clip"].is_string()) {
            event.clips.push_back(e["clip"].get<std::string>());
        } else if (e.contains("clips") && e["clips"].is_array()) {
            bool ok = true;
            for (const auto& c : e["clips"]) {
                if (!c.is_string() || c.get<std::string>().empty())
                    ok = false;
                else
                    event.clips.push_back(c.get<std::string>());
            }
            if (!ok) {
                bad("clips", "holds something that is not a clip name");
                continue;
            }
        }
        // Catches an entry with neither key as well as an empty list. PickClip relies on this,
        // since it needs at least one clip to choose from.
        if (event.clips.empty()) {
            bad("clips", "names no clip");
            continue;
        }
        if (e.contains("order")) {
            const std::string order = e["order"].is_string() ? e["order"].get<std::string>() : "";
            if (order == "random")
                event.order = Order::Random;
            else if (order == "sequence")
                event.order = Order::Sequence;
            else if (order == "shuffle")
                event.order = Order::Shuffle;
            else {
                bad("order", "must be \"random\", \"sequence\" or \"shuffle\"");
                continue;
            }
        }
        if (!ReadRange(e, "volume", 0.0f, 4.0f, event.volumeMin, event.volumeMax, reason)) {
            bad("volume", reason);
            continue;
        }
        if (!ReadRange(e, "pitch", 0.05f, 4.0f, event.pitchMin, event.pitchMax, reason)) {
            bad("pitch", reason);
            continue;
        }
        if (e.contains("group")) {
            if (!e["group"].is_string()) {
                bad("group", "is not a group name");
                continue;
            }
            event.group = e["group"].get<std::string>();
        }
        if (e.contains("spatial")) {
            if (!e["spatial"].is_boolean()) {
                bad("spatial", "is not true or false");
                continue;
            }
            event.spatial = e["spatial"].get<bool>();
        }
        if (e.contains("loop")) {
            if (!e["loop"].is_boolean()) {
                bad("loop", "is not true or false");
                continue;
            }
            event.loop = e["loop"].get<bool>();
        }
        // The copies start from the event's defaults, so giving one distance still checks it
        // against the other. With only minDistance set to 300, maxD stays 200 and the entry is
        // refused.
        float minD = event.minDistance, maxD = event.maxDistance;
        if (e.contains("minDistance") && !ReadRange(e, "minDistance", 0.01f, 10000.0f, minD, minD, reason)) {
            bad("minDistance", reason);
            continue;
        }
        if (e.contains("maxDistance") && !ReadRange(e, "maxDistance", 0.01f, 10000.0f, maxD, maxD, reason)) {
            bad("maxDistance", reason);
            continue;
        }
        if (maxD < minD) {
            bad("maxDistance", "is nearer than minDistance");
            continue;
        }
        event.minDistance = minD;
        event.maxDistance = maxD;
        if (e.contains("maxInstances")) {
            if (!e["maxInstances"].is_number_integer() || e["maxInstances"].get<int>() < 0) {
                bad("maxInstances", "is not a count (0 for no limit)");
                continue;
            }
            event.maxInstances = e["maxInstances"].get<int>();
        }
        float chance = 1.0f;
        if (!ReadRange(e, "chance", 0.0f, 1.0f, chance, chance, reason)) {
            bad("chance", reason);
            continue;
        }
        event.chance = chance;
        Add(std::move(event));
    }
    // Runs after all entries are in, so an event may stop one that is listed later. An unknown
    // target only warns, and the event stays in the table.
    for (const Event& event : m_events)
        if (!event.stop.empty() && Find(event.stop) < 0)
            Log::Warning(Log::Cat(source, ": events.", event.name, ".stop: '", event.stop, "' is no event"));
    return true;
}

// Replacing reuses the old slot, so an index from Find stays good across Add. The turn and shuffle
// state are replaced along with the rest of the event.
void AudioEventBank::Add(Event event) {
    if (auto it = m_index.find(event.name); it != m_index.end()) {
        m_events[static_cast<std::size_t>(it->second)] = std::move(event);
        return;
    }
    // The name must be read before the event is moved into the vector, and the size before the
    // push is the index the new event will get.
    m_index[event.name] = static_cast<int>(m_events.size());
    m_events.push_back(std::move(event));
}

int AudioEventBank::Find(std::string_view name) const {
    auto it = m_index.find(std::string(name));
    return it == m_index.end() ? -1 : it->second;
}

// The index must be valid and the event must have clips, so a stop event may not be passed: with
// no clips, Sequence would divide by zero. The returned reference points into the event and must
// not be kept across a Load or a replacing Add.
const std::string& AudioEventBank::PickClip(int index, RandomGenerator& random) {
    Event& e = m_events[static_cast<std::size_t>(index)];
    const int n = static_cast<int>(e.clips.size());
    int pick = 0;
    switch (e.order) {
    case Order::Random:
        pick = n > 1 ? random.Range(0, n) : 0;
        break;
    case Order::Sequence:
        // With 3 clips the picks run 0, 1, 2 and then 0 again, as next wraps from 2 back to 0.
        pick = e.next % n;
        e.next = (pick + 1) % n;
        break;
    case Order::Shuffle:
        // Refills only when the last round is used up, so each clip plays once per round. The last
        // clip of one round can still be the first of the next.
        if (e.bag.empty()) {
            for (int i = 0; i < n; ++i)
                e.bag.push_back(i);
            // Swaps each place with a random one at or below it, relying on Range to leave out its
            // upper bound. With 3 clips, drawing 0 and then 1 turns {0, 1, 2} into {2, 1, 0},
            // which plays 0, 1, 2 because picks come off the back.
            for (int i = n - 1; i > 0; --i)
                std::swap(e.bag[static_cast<std::size_t>(i)],
                          e.bag[static_cast<std::size_t>(random.Range(0, i + 1))]);
        }
        pick = e.bag.back();
        e.bag.pop_back();
        break;
    }
    return e.clips[static_cast<std::size_t>(pick)];
}

} // namespace zorbel
