#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Delegate.h"

namespace zorbel {

/// The games service's saved-game slots, as the save manager needs them. Each request is answered later, on
/// the main loop, by exactly one notification.
class CloudSaveService {
public:
    /// Why a request failed; the manager treats all alike.
    enum class Error {
        TomeOut = 0,
        FileIsNotOpen = 1,
        Internal = 2,
        Authentication = 3,
        BadInput = 4,
        UserClosed = 5
    };

    virtual ~CloudSaveService() = default;
    /// False when there is no cloud behind this wrapper; the manager then keeps cloud saving off.
    virtual bool IsAvailable() const = 0;
    /// Opens or creates the slot with a placeholder content; answered by onFinishCreate or onError.
    virtual void CreateFile(const std::string& fileName, const std::string& description) = 0;
    /// Reads the slot's bytes and metadata; answered by onFinishRead or onError.
    virtual void Read(const std::string& fileName) = 0;
    /// Commits the bytes with the description and played time; answered by onFinishWrite or onError.
    virtual void Write(const std::string& fileName, std::vector<std::uint8_t> bytes, float totalPlayTime,
                       const std::string& description) = 0;
    /// The platform's slot picker; answered by onCreate, onRead or onPickerClosed.
    virtual void ShowUI(const std::string& title, int maxDisplay) = 0;

    Event<> onCreate;
    Event<const std::string&> onRead;
    Event<const std::string&, const std::vector<std::uint8_t>&, float, const std::string&> onFinishRead;
    Event<> onFinishWrite;
    Event<> onFinishCreate;
    Event<Error> onError;
    /// The picker closed without a choice, or could not open. It is not the answer of a request: the
    /// request awaited meanwhile still gets its own.
    Event<Error> onPickerClosed;
};

/// Cloud slots for builds without the games service: unavailable, drops every request.
class NullCloudSaveService final : public CloudSaveService {
public:
    bool IsAvailable() const override { return false; }
    void CreateFile(const std::string&, const std::string&) override {}
    void Read(const std::string&) override {}
    void Write(const std::string&, std::vector<std::uint8_t>, float, const std::string&) override {}
    void ShowUI(const std::string&, int) override {}
};

} // namespace zorbel
