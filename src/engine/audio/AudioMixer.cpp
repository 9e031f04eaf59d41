/*
 * Holds a tree of volume groups and works out the gain of each one. Load builds the tree and the
 * parameter names that point into it; SetFloat and SetGroupVolume then change volumes in decibels.
 * Changes only mark the gains as stale, and the next call to Gain recomputes them all at once.
 * Group 0 is the root, and a parent sits at a lower index than its children, which the
 * recomputation depends on.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/audio/Decibels.h"

namespace zorbel {

AudioMixer::AudioMixer() {
    // The root exists from the start, so the mixer has a valid group 0 before any table is loaded.
    m_groups.push_back({MASTER, -1, 0.0f});
}

bool AudioMixer::Load(std::string_view text, std::string_view source) {
    auto fail = [&](const std::string& field, const std::string& reason) {
        Log::Error(Log::Cat(source, ": ", field, ": ", reason));
    };
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        fail("(file)", "is not a JSON object");
        return false;
    }
    // Built aside and moved in at the end, so text that is not a JSON object leaves the current
    // mixer untouched.
    std::vector<Group> groups{{MASTER, -1, 0.0f}};
    auto find = [&](const std::string& name) {
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].name == name) return static_cast<int>(i);
        return -1;
    };
    // The choice yields a temporary, which the const reference keeps alive until the function
    // ends.
    const nlohmann::json& list = root.contains("groups") ? root["groups"] : nlohmann::json::array();
    if (!list.is_array()) fail("groups", "is not a list");
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const std::string field = "groups[" + std::to_string(i) + "]";
        const nlohmann::json& g = list[i];
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
            g["name"].get<std::string>().empty()) {
            fail(field + ".name", "is missing or not a text");
            continue;
        }
        Group group;
        group.name = g["name"].get<std::string>();
        // The root is already in the list, so an entry for it can only set its volume.
        if (group.name == MASTER) {
            if (g.contains("volume") && g["volume"].is_number()) groups[0].volume = g["volume"].get<float>();
            continue;
        }
        if (find(group.name) >= 0) {
            fail(field + ".name", "'" + group.name + "' is named twice");
            continue;
        }
        const std::string parent = g.contains("parent") && g["parent"].is_string()
                                       ? g["parent"].get<std::string>()
                                       : std::string(MASTER);
        // Searches only the groups accepted so far, which puts parents first and rules out cycles.
        // If a group is refused, the groups that name it as parent are refused too.
        group.parent = find(parent);
        if (group.parent < 0) {
            fail(field + ".parent", "'" + parent + "' is not a group named before it");
            continue;
        }
        if (g.contains("volume")) {
            if (!g["volume"].is_number()) {
                fail(field + ".volume", "is not a number");
                continue;
            }
            group.volume = std::clamp(g["volume"].get<float>(), Decibels::SILENCE, Decibels::MAX);
        }
        groups.push_back(group);
    }
    std::unordered_map<std::string, int> parameters;
    if (root.contains("parameters")) {
        const nlohmann::json& p = root["parameters"];
        if (!p.is_object()) fail("parameters", "is not an object");
        for (auto it = p.begin(); p.is_object() && it != p.end(); ++it) {
            // Parameters are stored as indexes into the new list, so they must be replaced
            // together with the groups.
            const int group = it.value().is_string() ? find(it.value().get<std::string>()) : -1;
            if (group < 0) {
                fail("parameters." + it.key(), "does not name a group");
                continue;
            }
            parameters[it.key()] = group;
        }
    }
    m_groups = std::move(groups);
    m_parameters = std::move(parameters);
    // Names unknown to the old table may be reported once more against the new one.
    m_unknownLogged.clear();
    m_dirty = true;
    ++m_version;
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const {
    // An empty name means the root, while an unknown one gives -1, which SetGroupVolume ignores
    // and Gain treats as the root.
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    auto it = m_parameters.find(std::string(parameter));
    if (it == m_parameters.end()) {
        // The insert succeeds only the first time, so a parameter set every frame does not flood
        // the log.
        if (m_unknownLogged.insert(std::string(parameter)).second)
            Log::Warning(Log::Cat("The mixer has no parameter '", parameter, "'"));
        return false;
    }
    SetGroupVolume(it->second, db);
    return true;
}

// Gives the volume as stored, after clamping. On an unknown name `db` is left as it was.
bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    auto it = m_parameters.find(std::string(parameter));
    if (it == m_parameters.end()) return false;
    db = m_groups[static_cast<std::size_t>(it->second)].volume;
    return true;
}

void AudioMixer::SetGroupVolume(int group, float db) {
    if (group < 0 || group >= static_cast<int>(m_groups.size())) return;
    // Clamping would let NaN through, and since NaN never equals itself, the check below would
    // then count every later call as a change.
    const float clamped =
        std::isnan(db) ? Decibels::SILENCE : std::clamp(db, Decibels::SILENCE, Decibels::MAX);
    Group& g = m_groups[static_cast<std::size_t>(group)];
    // Setting the same volume again neither marks the gains stale nor raises the version.
    if (g.volume == clamped) return;
    g.volume = clamped;
    m_dirty = true;
    ++m_version;
}

void AudioMixer::Refresh() const {
    m_gains.assign(m_groups.size(), 1.0f);
    // Parents always come before their children.
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        // Each gain is the group's own times its parent's finished one: a group at 0.5 under a
        // root at 0.5 comes out at 0.25, and a child of it at 0.5 comes out at 0.125.
        const float own = Decibels::ToGain(m_groups[i].volume);
        m_gains[i] =
            m_groups[i].parent >= 0 ? own * m_gains[static_cast<std::size_t>(m_groups[i].parent)] : own;
    }
    m_dirty = false;
}

float AudioMixer::Gain(int group) const {
    // Several volume changes in a row cost one recomputation, made when a gain is next asked for.
    if (m_dirty) Refresh();
    if (group < 0 || group >= static_cast<int>(m_gains.size())) return m_gains.empty() ? 1.0f : m_gains[0];
    return m_gains[static_cast<std::size_t>(group)];
}

} // namespace zorbel
