#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorbel {

class RandomGenerator;

/// The named audio events: what each name plays, read from a content table (content/audio/events.json).
///
/// An event picks one of its clips (at random, in turn, or shuffled so none repeats until all have played),
/// a volume and a pitch within its ranges, plays into its mixer group, in the world at the object it was
/// posted on (`spatial`) or straight to both ears. `maxInstances` caps how many of it sound at once (the
/// oldest gives way); `chance` lets it sound only some of the times it is posted. An event with `stop` plays
/// nothing and stops the named event instead.
class AudioEventBank {
public:
    enum class Order { Random, Sequence, Shuffle };

    struct Event {
        std::string name;
        std::vector<std::string> clips;
        Order order = Order::Random;
        float volumeMin = 1.0f, volumeMax = 1.0f;
        float pitchMin = 1.0f, pitchMax = 1.0f;
        std::string group;
        bool spatial = false;
        float minDistance = 5.0f;
        float maxDistance = 200.0f;
        bool loop = false;
        int maxInstances = 0; // 0: no limit
        float chance = 1.0f;
        std::string stop;

        // Where Sequence and Shuffle have got to.
        int next = 0;
        std::vector<int> bag;
    };

    /// Replaces the events with those of a table's text; every bad entry is logged as
    /// "<source>: events.<name>.<field>: <reason>" and left out. False when the text is no table at all.
    bool Load(std::string_view text, std::string_view source);
    /// Adds or replaces one event.
    void Add(Event event);

    /// The event's index, or -1.
    int Find(std::string_view name) const;
    const Event& At(int index) const { return m_events[static_cast<std::size_t>(index)]; }
    int count() const { return static_cast<int>(m_events.size()); }
    /// The clip the event plays this time (advancing its turn or its shuffle).
    const std::string& PickClip(int index, RandomGenerator& random);

private:
    std::vector<Event> m_events;
    std::unordered_map<std::string, int> m_index;
};

} // namespace zorbel
