#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {

/// How much a download may take.
struct WebLimits {
    std::size_t maxTextBytes = 4 * 1024;
    std::size_t maxPictureBytes = 2u << 20;
    int maxPictureSide = 2048;
    int timeoutMs = 5000;
    int maxRedirects = 3;
};

/// A decoded picture: RGBA, bottom row first (as textures are).
struct WebPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// What a download answers: `ok`, or `error` saying why not.
template <typename T>
struct WebResult {
    bool ok = false;
    std::string error;
    T value{};
};

/// Small downloads from the web: a short text, a picture. Every answer runs later on the main loop,
/// exactly once per request.
class WebClient {
public:
    template <typename T>
    using Answer = std::function<void(WebResult<T>)>;

    virtual ~WebClient() = default;

    virtual void FetchText(const std::string& url, Answer<std::string> done) = 0;
    virtual void FetchPicture(const std::string& url, Answer<WebPicture> done) = 0;
    /// The machine has some network besides its own loopback.
    virtual bool NetworkReachable() const = 0;
};

} // namespace zorbel
