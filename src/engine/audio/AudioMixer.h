#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorbel {

/// The sound mixer: named groups in a tree (each with a volume in decibels, heard through its parents) and
/// exposed parameters, names that set one group's volume ("SFX Volume"). Every voice plays into one group.
/// The groups and parameters are content (content/audio/mixer.json); with none, there is one "Master".
class AudioMixer {
public:
    static constexpr const char* MASTER = "Master";

    struct Group {
        std::string name;
        int parent = -1;
        float volume = 0.0f; // decibels
    };

    AudioMixer();

    /// Replaces the groups and parameters with those of a mixer file's text; every bad field is logged as
    /// "<source>: <field>: <reason>" and left out. False when nothing could be used (the old mixer stays).
    bool Load(std::string_view text, std::string_view source);

    /// A group's index, or -1 (an empty name is the master group).
    int FindGroup(std::string_view name) const;
    const std::vector<Group>& groups() const { return m_groups; }

    /// Sets an exposed parameter, clamped to [-80, 20] dB. An unknown name is logged once and ignored
    /// (false).
    bool SetFloat(std::string_view parameter, float db);
    /// The parameter's value; false for an unknown name.
    bool GetFloat(std::string_view parameter, float& db) const;
    /// Sets a group's own volume directly.
    void SetGroupVolume(int group, float db);

    /// What a voice in the group is multiplied by: every level from the group up to the master, as a gain.
    float Gain(int group) const;
    /// Changes with every volume change, so users can tell when to read the gains again.
    std::uint64_t version() const { return m_version; }

private:
    void Refresh() const;

    std::vector<Group> m_groups;
    std::unordered_map<std::string, int> m_parameters;
    mutable std::unordered_set<std::string> m_unknownLogged;
    mutable std::vector<float> m_gains;
    mutable bool m_dirty = true;
    std::uint64_t m_version = 1;
};

} // namespace zorbel
