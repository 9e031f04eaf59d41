#pragma once

#include <atomic>

#include "platform/services/BackgroundWorker.h"
#include "platform/services/WebClient.h"

namespace zorbel {

class MainLoopQueue;

/// Downloads through libcurl on a worker thread: http and https only (redirects too, and only so many of
/// them), certificates verified, a time limit, size caps (a bigger answer is refused, not cut), pictures
/// checked for their size before they are decoded. Answers come back through the main-loop queue;
/// downloads still under way when the client goes are cancelled and answered as failed.
class CurlWebClient final : public WebClient {
public:
    /// `queue` must outlive this object.
    explicit CurlWebClient(MainLoopQueue& queue, WebLimits limits = {});
    ~CurlWebClient() override;

    void FetchText(const std::string& url, Answer<std::string> done) override;
    void FetchPicture(const std::string& url, Answer<WebPicture> done) override;
    bool NetworkReachable() const override;

    const WebLimits& limits() const { return m_limits; }
    /// Blocks until the downloads asked for so far are done.
    void WaitIdle() { m_worker.WaitIdle(); }

    /// A picture from the bytes of a PNG, JPEG, ...; false with the reason when they hold none or it is
    /// bigger than `maxSide` either way.
    static bool DecodePicture(const std::vector<std::uint8_t>& bytes, int maxSide, WebPicture& out,
                              std::string& error);

private:
    /// The body of `url`, at most `cap` bytes; false with the reason otherwise.
    bool Download(const std::string& url, std::size_t cap, std::vector<std::uint8_t>& body,
                  std::string& error);

    MainLoopQueue& m_queue;
    WebLimits m_limits;
    std::atomic<bool> m_cancel{false};
    BackgroundWorker m_worker; // last: its jobs use the members above
};

} // namespace zorbel
