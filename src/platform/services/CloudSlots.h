#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {

/// Why a slot operation failed.
enum class SlotError { None, Timeout, NotOpen, Internal, Authentication, BadInput };

/// One saved-game slot as opened: its bytes and the metadata stored with them.
struct SlotSnapshot {
    std::string name;
    std::string description;
    float playedTime = 0.0f;   // seconds
    std::int64_t modified = 0; // seconds since 1970 (UTC) of the last commit; 0 for a slot never written
    std::vector<std::uint8_t> data;
};

/// A slot as the picker lists it.
struct SlotInfo {
    std::string name;
    std::string description;
    float playedTime = 0.0f;
    std::int64_t modified = 0;
};

/// What a slot operation answers: `error` None on success, with `detail` saying what went wrong otherwise.
template <typename T>
struct SlotResult {
    SlotError error = SlotError::None;
    std::string detail;
    T value{};
    bool ok() const { return error == SlotError::None; }
};

/// The platform's saved-game slots. Opening resolves a conflict between copies of a slot by keeping the one
/// with the longest played time. Every answer runs later on the main loop, exactly once per request.
class CloudSlots {
public:
    template <typename T>
    using Answer = std::function<void(SlotResult<T>)>;

    virtual ~CloudSlots() = default;

    /// Opens a slot, creating an empty one (no bytes, played time 0) when there is none by that name.
    virtual void Open(const std::string& name, Answer<SlotSnapshot> done) = 0;
    /// Opens the slot and replaces its bytes and metadata.
    virtual void Commit(const std::string& name, std::vector<std::uint8_t> data,
                        const std::string& description, float playedTime, Answer<SlotInfo> done) = 0;
    /// Every slot, the most recently written first.
    virtual void List(Answer<std::vector<SlotInfo>> done) = 0;
    /// Removes a slot and every copy of it.
    virtual void Delete(const std::string& name, Answer<bool> done) = 0;
};

} // namespace zorbel
