/*
 * Fetches text and pictures on a worker thread and hands each outcome to the main-loop queue.
 * FetchText and FetchPicture queue a job that calls Download, which fills a byte buffer through
 * the Write callback while Progress watches for cancelling. The job then trims the text or passes
 * the bytes to DecodePicture, and posts the result. m_cancel links the threads: the destructor
 * sets it, then waits for the jobs before it releases the library.
 */
#include "platform/services/CurlWebClient.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <stb_image.h>

#include "platform/services/MainLoopQueue.h"

namespace zorbel {

namespace {

struct Body {
    std::vector<std::uint8_t>* bytes;
    std::size_t cap;
    bool tooBig = false;
};

// Appends a chunk only if the whole of it fits: with a cap of 10 and 8 bytes held, 2 more are
// taken but 3 are refused. Curl reports the short count as a plain write error, so tooBig is what
// lets Download name the real cause.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t n = size * count;
    if (body->bytes->size() + n > body->cap) {
        body->tooBig = true;
        return 0; // aborts the transfer
    }
    body->bytes->insert(body->bytes->end(), data, data + n);
    return n;
}

// A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Download reports as
// cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool IsWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http://") || head.starts_with("https://");
}

std::string Trimmed(const std::vector<std::uint8_t>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.back()))
        text.pop_back();
    // For text that was all white space this is the end, which gives an empty string.
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    return std::string(first, text.end());
}

} // namespace

CurlWebClient::CurlWebClient(MainLoopQueue& queue, WebLimits limits) : m_queue(queue), m_limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT); // counted: each client's cleanup undoes its own
}

CurlWebClient::~CurlWebClient() {
    // Must come before the wait: the running transfer stops at its next Progress call, and jobs
    // still queued fail at the check in Download. Each of them still posts its answer. The library
    // may only be released once no job can use it.
    m_cancel = true;
    m_worker.WaitIdle();
    curl_global_cleanup();
}

bool CurlWebClient::Download(const std::string& url, std::size_t cap, std::vector<std::uint8_t>& body,
                             std::string& error) {
    if (!IsWebAddress(url)) {
        error = "only http and https addresses are downloaded";
        return false;
    }
    if (m_cancel) {
        error = "cancelled";
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "the download library could not start";
        return false;
    }
    Body sink{&body, cap};
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(m_limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl must not use signals for its timeouts here, since transfers run off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns an HTTP status of 400 or above into a failure, so an error page is never taken for the
    // content.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Zorbel");
    // Refuses early when the server announces a length above the cap; Write catches answers whose
    // length isn't known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_cancel);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return true;
    // A failed transfer may have left part of the answer here.
    body.clear();
    if (sink.tooBig || code == CURLE_FILESIZE_EXCEEDED)
        error = "the answer is larger than " + std::to_string(cap) + " bytes";
    else if (code == CURLE_OPERATION_TIMEDOUT)
        error = "no answer within " + std::to_string(m_limits.timeoutMs) + " ms";
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        error = "cancelled";
    else
        error = message[0] ? message : curl_easy_strerror(code);
    return false;
}

void CurlWebClient::FetchText(const std::string& url, Answer<std::string> done) {
    m_worker.Run([this, url, done = std::move(done)]() mutable {
        WebResult<std::string> result;
        std::vector<std::uint8_t> body;
        result.ok = Download(url, m_limits.maxTextBytes, body, result.error);
        if (result.ok) result.value = Trimmed(body);
        // Captures the callback and the result but not the client, so the answer can still run
        // after the client has gone.
        m_queue.Post([done = std::move(done), result = std::move(result)]() mutable {
            if (done) done(std::move(result));
        });
    });
}

void CurlWebClient::FetchPicture(const std::string& url, Answer<WebPicture> done) {
    m_worker.Run([this, url, done = std::move(done)]() mutable {
        WebResult<WebPicture> result;
        std::vector<std::uint8_t> body;
        // Decoding is skipped when the download fails, which keeps the download's reason in
        // result.error.
        result.ok = Download(url, m_limits.maxPictureBytes, body, result.error) &&
                    DecodePicture(body, m_limits.maxPictureSide, result.value, result.error);
        m_queue.Post([done = std::move(done), result = std::move(result)]() mutable {
            if (done) done(std::move(result));
        });
    });
}

bool CurlWebClient::DecodePicture(const std::vector<std::uint8_t>& bytes, int maxSide, WebPicture& out,
                                  std::string& error) {
    // stb_image takes the length as an int, so anything longer is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "not a picture";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The size is read from the header first: a picture too big is refused before any memory goes to it.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        error = "not a picture";
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = "the picture is " + std::to_string(w) + "x" + std::to_string(h) + ", more than " +
                std::to_string(maxSide) + " a side";
        return false;
    }
    // The 4 asks for RGBA whatever the file holds; channels still receives the file's own count,
    // so sizes below use 4.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("the picture cannot be decoded: ") + stbi_failure_reason();
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Stores the rows bottom first, while stb_image gives them top first: with h = 3, output row 0
    // comes from decoded row 2 and output row 2 from decoded row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels + static_cast<std::size_t>(h - 1 - y) * row, row, out.rgba.data() + y * row);
    stbi_image_free(pixels);
    return true;
}

// Looks only at the local interfaces and sends nothing: true means one besides loopback is up and
// running with an IPv4 or IPv6 address, not that a given server answers.
bool CurlWebClient::NetworkReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        found = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

} // namespace zorbel
