/*
 * Checks which addresses a link opener accepts and how an accepted one reaches a child program.
 * The first test runs a table through the static check alone. The others build an XdgLinkOpener
 * from a MainLoopQueue and a program path, call Open, then WaitIdle before they look at results.
 * What the started program saw comes back through a file beside its script, while a failed start
 * comes back through the queue and is logged only by Drain.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/TempFolder.h"
#include "platform/services/MainLoopQueue.h"
#include "platform/services/XdgLinkOpener.h"

namespace zorbel {
namespace {

TEST(LinkOpener, OnlyWebAndMailAddressesAreAllowed) {
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"https://zorbel.example/games", true},
        {"HTTP://zorbel.example", true},
        {"mailto:feedback@zorbel.example?subject=Feedback%20Zorbel", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"intent://x#Intent;end", false},
        {"ftp://zorbel.example", false},
        {"https://", false},
        {"https:///path", false},
        {"", false},
        {"https://zorbel.example/a b", false},
        {"https://zorbel.example/\n--help", false},
        {"-https://zorbel.example", false},
        {"zorbel.example", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkOpener::IsAllowed(c.address), c.allowed) << c.address;
    EXPECT_FALSE(LinkOpener::IsAllowed("https://x/" + std::string(LinkOpener::MAX_LENGTH, 'a')));
}

// A stand-in for xdg-open that writes how many arguments it got and the first one.
class RecordingProgram {
public:
    RecordingProgram() {
        m_script = m_folder.Path() / "open";
        // The format has no newline at its end, so one argument gives exactly "1\n" plus that
        // argument, which the test compares as a whole.
        WriteBytes(m_script, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$0.out\"\n");
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(m_script, std::filesystem::perms::owner_all);
    }
    std::string path() const { return m_script.string(); }
    std::string Output() const {
        const auto out = std::filesystem::path(m_script.string() + ".out");
        // Waits at most 200 times 10 ms, about 2 s, for the program to start.
        for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the output file before printf fills it, so a file that exists may
        // still be empty.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ReadBytes(out);
    }

private:
    TempFolder m_folder;
    std::filesystem::path m_script;
};

TEST(XdgLinkOpener, TheAddressIsOneArgumentAndNothingInItRunsAsCommands) {
    RecordingProgram program;
    MainLoopQueue queue;
    XdgLinkOpener opener(queue, program.path());
    // A shell would run the $(...) and backquote parts and split at the semicolon and the pipe.
    // The touch would leave a file named pwned in the working directory, which the last check
    // looks for.
    const std::string address = "https://zorbel.example/?q=$(touch${IFS}pwned);echo&x=`id`|true";
    EXPECT_TRUE(opener.Open(address));
    opener.WaitIdle();
    EXPECT_EQ(program.Output(), "1\n" + address);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(XdgLinkOpener, RefusedAddressesStartNothingAndAreLogged) {
    RecordingProgram program;
    MainLoopQueue queue;
    XdgLinkOpener opener(queue, program.path());
    LogCapture log;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    opener.WaitIdle();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused to open 'file:///etc/passwd'"));
    EXPECT_FALSE(std::filesystem::exists(program.path() + ".out"));
}

TEST(XdgLinkOpener, AMissingProgramIsLoggedFromTheMainLoop) {
    MainLoopQueue queue;
    XdgLinkOpener opener(queue, "/nonexistent/xdg-open");
    LogCapture log;
    // Open answers for the address alone, so it is true here although the program cannot start.
    EXPECT_TRUE(opener.Open("https://zorbel.example"));
    opener.WaitIdle();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    queue.Drain();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot start /nonexistent/xdg-open"));
}

} // namespace
} // namespace zorbel
