/*
 * Checks how log lines reach their listeners and how text from outside is made fit to print. A
 * LogCapture collects lines only between its construction and its destruction, and several may
 * listen at once; AddSink and RemoveSink offer the same for a plain function. The tests that write
 * lines share a fixture that changes the console level, a global setting, and puts it back.
 * Printable is tested on its own, as it returns text and logs nothing.
 */
#include "engine/Log.h"

#include <string>

#include <gtest/gtest.h>

namespace zorbel {
namespace {

// Raises the console level for the test's deliberate lines. The captures are not affected: they
// still get Info lines.
class LogTest : public ::testing::Test {
protected:
    // The initialiser reads the old level before the body changes it; the destructor needs that
    // value.
    LogTest() : m_level(Log::ConsoleLevel()) { Log::SetConsoleLevel(LogLevel::Error); }
    ~LogTest() override { Log::SetConsoleLevel(m_level); }
    LogLevel m_level;
};

TEST_F(LogTest, ACaptureSeesEveryLevelInOrderWhileItLives) {
    Log::Info("before");
    LogCapture log;
    Log::Info("starting grid");
    Log::Warning(Log::Cat("lap ", 3, " of ", 5));
    Log::Error("engine failure");
    // Asserted because the checks below index into the entries. The line written before the
    // capture existed is not among the three.
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[1].message, "lap 3 of 5");
    EXPECT_TRUE(log.Has(LogLevel::Error, "engine failure"));
    EXPECT_FALSE(log.Has(LogLevel::Warning, "engine failure")) << "the level counts";
    EXPECT_FALSE(log.Has(LogLevel::Error, "engine")) << "Has wants the whole line";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "engine"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "before"));
    EXPECT_EQ(log.Count(LogLevel::Info), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LogTest, NestedCapturesBothSeeALineAndStopSeeingWhenGone) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("slippery");
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1u);
    }
    Log::Warning("dry");
    // The outer capture has "slippery" and "dry"; the end of the inner one did not cut it off.
    EXPECT_EQ(outer.Count(LogLevel::Warning), 2u);

    int calls = 0;
    int sink = Log::AddSink([&calls](const LogEntry&) { ++calls; });
    Log::Info("one");
    // The sink refers to the local counter, so it has to be removed before that goes out of scope.
    Log::RemoveSink(sink);
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST(LogPrintable, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // Bytes outside printable ASCII become \x and two lower-case hex digits, each byte of a UTF-8
    // letter by itself. A backslash is doubled, so text that already contains "\x1b" cannot be
    // mistaken for an escaped byte. The second literal is split because "\x07b" would be read as
    // one longer hex escape.
    const Case cases[] = {
        {"Desert01", "Desert01"},
        {"a\x1b]0;owned\x07" "b", "a\\x1b]0;owned\\x07b"}, // a terminal's title-setting sequence
        {"line\nbreak\r\tand \\ slash", "line\\x0abreak\\x0d\\x09and \\\\ slash"},
        {"caf\xc3\xa9 \xff", "caf\\xc3\\xa9 \\xff"},
        {std::string(4096, 'A'), std::string(64, 'A') + "... (4096 bytes)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Log::Printable(c.text), c.shown) << c.shown;
    // With a limit of 3 given instead of the default 64, three characters stay, and the note gives
    // the full length of 6.
    EXPECT_EQ(Log::Printable("abcdef", 3), "abc... (6 bytes)");
}

} // namespace
} // namespace zorbel
