/*
 * Checks CurlWebClient with real downloads from a small local server, covering text, pictures,
 * refused addresses and shutdown. The client hands its answers to a MainLoopQueue, and a callback
 * runs only when the test drains that queue. The fixture's Text and Picture helpers hide this by
 * starting a fetch and draining until the answer is there. The last test works without the
 * fixture, because it has to destroy the client while a download is still running.
 */
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/CurlWebClient.h"
#include "platform/services/LocalHttpServer.h"
#include "platform/services/MainLoopQueue.h"

namespace zorbel {
namespace {

// Downloads against a server of the test's own on 127.0.0.1, with a short time limit.
class CurlWebClientTest : public ::testing::Test {
protected:
    CurlWebClientTest() : client(queue, Limits()) {}
    // A failed assertion in SetUp makes googletest skip the test body, so one clear message
    // replaces a failure for each path.
    void SetUp() override { ASSERT_TRUE(server.running()) << "python3 could not start the test server"; }

    static WebLimits Limits() {
        WebLimits limits;
        // Short enough to test the time limit quickly, and far below the roughly five seconds that
        // Await allows.
        limits.timeoutMs = 500;
        return limits;
    }

    // Runs the main loop until the answer arrives; fails after a few seconds.
    template <typename T>
    WebResult<T> Await(std::optional<WebResult<T>>& answer) {
        // Up to 500 rounds with a 10 ms sleep each. Callbacks run inside Drain on this thread, so
        // the answer needs no lock.
        for (int i = 0; i < 500 && !answer; ++i) {
            queue.Drain();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(answer) << "no answer";
        // After a timeout the failure is already recorded, and an empty result lets the test
        // finish.
        return answer.value_or(WebResult<T>{});
    }
    WebResult<std::string> Text(const std::string& path) {
        std::optional<WebResult<std::string>> answer;
        client.FetchText(server.Url(path), [&](WebResult<std::string> r) { answer = std::move(r); });
        return Await(answer);
    }
    WebResult<WebPicture> Picture(const std::string& path) {
        std::optional<WebResult<WebPicture>> answer;
        client.FetchPicture(server.Url(path), [&](WebResult<WebPicture> r) { answer = std::move(r); });
        return Await(answer);
    }

    // The order matters: the client is built last, from the queue, and destroyed first, while the
    // queue and the server still exist.
    LocalHttpServer server;
    MainLoopQueue queue;
    CurlWebClient client;
};

TEST_F(CurlWebClientTest, TextsComeTrimmedAndOnlyWithinTheirLimits) {
    const struct {
        const char* path;
        bool ok;
        // The exact text when ok is true, otherwise a part of the expected error.
        const char* textOrError;
    } cases[] = {
        {"/text", true, "https://zorbel.example/next"},
        {"/redirect/2", true, "https://zorbel.example/next"},
        {"/redirect/5", false, "redirect"},
        {"/to-file", false, "file"},
        {"/big-text", false, "larger than 4096 bytes"},
        {"/missing", false, "404"},
        {"/slow", false, "no answer within 500 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto r = Text(c.path);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok)
            EXPECT_EQ(r.value, c.textOrError);
        else {
            EXPECT_TRUE(r.value.empty());
            EXPECT_NE(r.error.find(c.textOrError), std::string::npos) << r.error;
        }
    }
}

TEST_F(CurlWebClientTest, PicturesAreCheckedBeforeTheyAreDecoded) {
    const auto good = Picture("/picture");
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.value.width, 4);
    EXPECT_EQ(good.value.height, 2);
    // 4 x 2 pixels of 4 bytes make 32, so a row takes 16 bytes. Index 2 is the blue byte of the
    // first pixel, and index 16 the red byte of the first pixel in the second row.
    ASSERT_EQ(good.value.rgba.size(), 32u);
    EXPECT_EQ(good.value.rgba[2], 255);  // bottom row first: blue
    EXPECT_EQ(good.value.rgba[16], 255); // then the red top row
    const struct {
        const char* path;
        const char* error;
    } bad[] = {
        {"/huge-picture", "4096x4096"},
        {"/not-a-picture", "not a picture"},
        {"/big-picture", "larger than"},
        {"/missing", "404"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.path);
        const auto r = Picture(b.path);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(b.error), std::string::npos) << r.error;
        EXPECT_TRUE(r.value.rgba.empty());
    }
}

TEST_F(CurlWebClientTest, OnlyWebAddressesAreFetched) {
    std::optional<WebResult<std::string>> answer;
    // The refusal also arrives through the queue, so callers handle it like a failed download.
    client.FetchText("file:///etc/hostname", [&](WebResult<std::string> r) { answer = std::move(r); });
    const auto r = Await(answer);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.value.empty());
}

TEST(CurlWebClient, DownloadsUnderWayWhenTheClientGoesAreAnsweredAsFailed) {
    LocalHttpServer server;
    ASSERT_TRUE(server.running());
    MainLoopQueue queue;
    std::optional<WebResult<std::string>> answer;
    const auto start = std::chrono::steady_clock::now();
    {
        // The queue and the answer live outside this block because the callback runs after the
        // client is gone.
        CurlWebClient client(queue); // 5 s limit: the cancel, not the limit, must end it
        client.FetchText(server.Url("/slow"), [&](WebResult<std::string> r) { answer = std::move(r); });
        // Gives the transfer time to start, so that the destructor meets a download under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Two seconds lies well below the 5 s limit, so passing shows that the destructor did not wait
    // for the timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    queue.Drain();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
}

} // namespace
} // namespace zorbel
