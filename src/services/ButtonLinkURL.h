#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace zorbel {

/// A click target whose link is itself fetched from the web: at start it downloads the short text at `url`
/// and takes it as the link. A click opens it, but only when it is an http or https address (whatever the
/// download says), and reports the click to analytics.
class ButtonLinkURL : public Component, public IPointerClickHandler {
public:
    std::string url;

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;
    /// The fetched link; empty until the download has come (or when it failed).
    const std::string& link() const { return m_url; }

private:
    std::string m_url;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0); // the download's answer may outlive us
};

} // namespace zorbel
