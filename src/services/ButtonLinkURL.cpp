/*
 * Downloads a link at start and opens it on a click if it passes the address check. Start fills
 * m_url through a callback, and OnPointerClick works with whatever has arrived by then.
 */
#include "services/ButtonLinkURL.h"

#include <cctype>

#include "engine/Log.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/WebClient.h"
#include "services/Analytics.h"
#include "services/OnlineServices.h"

namespace zorbel {

namespace {

bool IsWebAddress(const std::string& address) {
    if (!LinkOpener::IsAllowed(address)) return false;
    std::string head = address.substr(0, 8);
    for (char& ch : head)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return head.starts_with("http://") || head.starts_with("https://");
}

} // namespace

void ButtonLinkURL::Start() {
    WebClient* web = OnlineServices::Current().web;
    if (!web || url.empty()) return;
    // The callback must test the weak pointer before it touches any member, because m_alive ends
    // with the button.
    web->FetchText(url, [this, alive = std::weak_ptr<char>(m_alive)](WebResult<std::string> r) {
        if (alive.expired()) return;
        m_url = r.ok ? r.value : std::string();
    });
}

void ButtonLinkURL::OnPointerClick(PointerEventData&) {
    // Only a web page is opened from a downloaded link: the download decides nothing else.
    if (!m_url.empty()) {
        if (!IsWebAddress(m_url))
            Log::Warning(Log::Cat("ButtonLinkURL: the downloaded link is not a web address; not opened"));
        else if (LinkOpener* links = OnlineServices::Current().links)
            links->Open(m_url);
    }
    // Reported for each click, even when the link is empty or was refused.
    Analytics::OpenGameCrossPromotion(m_url);
}

} // namespace zorbel
