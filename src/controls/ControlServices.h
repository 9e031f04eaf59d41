#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class FixedControlServices;

/// What the controls ask of the analytics service, which sits above them: one event each time the player
/// uses a wheelie, the special or the shield ("use_ingame_wheelie", "use_ingame_special",
/// "use_ingame_shield"). The services layer installs itself; until one is installed a stand-in keeps the
/// events it was sent.
class ControlServices {
public:
    virtual ~ControlServices() = default;

    virtual void SendEvent(std::string_view name) = 0;

    /// Makes `services` the one the controls talk to in the running engine (null: back to the engine's
    /// stand-in). The caller keeps ownership.
    static void Install(ControlServices* services);
    static ControlServices& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedControlServices& StandIn();
};

/// The stand-in: it only keeps the events' names.
class FixedControlServices final : public ControlServices {
public:
    void SendEvent(std::string_view name) override { events.emplace_back(name); }

    std::vector<std::string> events;
};

} // namespace zorbel
