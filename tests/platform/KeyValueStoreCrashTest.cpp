// Tests that need a second process: one killed mid-write, one that runs out of file space.

#include "platform/KeyValueStore.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zorbel {
namespace {

// A text whose every byte follows from its generation, so a torn or mixed value cannot pass for one.
std::string Record(std::int32_t generation) {
    std::string text = "gen=" + std::to_string(generation) + ";";
    // Sizes run from 1000 to 150999 bytes and jump between generations: 1 gives 8919, 19 gives
    // 1461. Values so grow and shrink from one write to the next.
    std::size_t size = 1000 + static_cast<std::size_t>(generation) * 7919 % 150000;
    for (std::size_t i = text.size(); i < size; ++i)
        text.push_back(static_cast<char>((generation * 31 + i) & 0xff));
    return text;
}

// Reads only the number at the front, or -1 if the text does not begin with gen=. It says nothing
// about the rest, so callers compare the whole text with Record as well.
std::int32_t GenerationOf(const std::string& text) {
    if (text.rfind("gen=", 0) != 0) return -1;
    return std::atoi(text.c_str() + 4);
}

// Runs body in a child process and returns its exit code (or -1 if it did not exit normally).
int RunInChild(const std::function<int()>& body) {
    pid_t pid = ::fork();
    // _exit skips the exit handlers and stream buffers that the child inherited as copies from the
    // test process.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KeyValueStoreCrashTest, KillDuringWritesLeavesOldOrNewValues) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / KeyValueStore::DEFAULT_FILE_NAME;
    std::mt19937 random(std::random_device{}());
    // The highest generation a child has confirmed. It is kept over the rounds, as is the file, so
    // a later round also notices the loss of an older write.
    std::int32_t reported = 0;

    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // Opened after the fork, so that no open store is shared between the two processes.
            auto store = KeyValueStore::Open(file);
            if (!store) ::_exit(2);
            // Carries on from the stored generation and has no end: the child leaves by a kill or
            // by one of the exit codes.
            for (std::int32_t gen = store->GetInt("gen") + 1;; ++gen) {
                {
                    // The number and its text go in together, so a reader must never find one
                    // without the other.
                    KeyValueStore::Batch batch(*store);
                    store->SetInt("gen", gen);
                    store->SetString("GameData", Record(gen));
                    if (!batch.Commit()) ::_exit(3);
                }
                if (!store->SetString("solo", Record(gen))) ::_exit(4);
                // Sent only after both writes have returned, so a generation read from the pipe is
                // one that must survive the kill.
                if (::write(fds[1], &gen, sizeof gen) != sizeof gen) ::_exit(5);
            }
        }
        ::close(fds[1]);

        // Wait until the child is writing, then kill it at a random moment.
        // The child is killed before any assertion can leave this loop.
        std::int32_t gen = 0;
        // Waits for the first confirmed generation; if the child exits early, the pipe closes and
        // the read comes back short.
        bool started = ::read(fds[0], &gen, sizeof gen) == ssize_t(sizeof gen);
        int delayUs = std::uniform_int_distribution<int>(0, 40000)(random);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(started) << "the writer never got going";
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, exit " << WEXITSTATUS(status);
        reported = std::max(reported, gen);
        // Collects what the child confirmed before it died. The loop ends because the parent has
        // closed its own write end and the child's went with it.
        while (::read(fds[0], &gen, sizeof gen) == ssize_t(sizeof gen))
            reported = std::max(reported, gen);
        ::close(fds[0]);

        SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << delayUs << " us");
        auto store = KeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->RecoveredFromCorruption());
        std::int32_t stored = store->GetInt("gen");
        // The stored generation may be ahead of the reported one, as the kill can fall between the
        // commit and the pipe.
        EXPECT_GE(stored, reported) << "a write that returned was lost";
        EXPECT_TRUE(store->GetString("GameData") == Record(stored)) << "batch torn or value half-written";
        std::string solo = store->GetString("solo");
        std::int32_t soloGen = GenerationOf(solo);
        // The solo value is written after the batch, so a kill between the two leaves it one
        // behind: 42 stored, 41 in solo.
        EXPECT_TRUE(soloGen == stored || soloGen == stored - 1) << soloGen << " vs " << stored;
        EXPECT_TRUE(solo == Record(soloGen)) << "value half-written";
    }
}

TEST(KeyValueStoreCrashTest, FailedWriteKeepsThePreviousValue) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / KeyValueStore::DEFAULT_FILE_NAME;
    const std::string big(4 << 20, 'x');

    // A file size limit stands in for a full disk; it applies to root as well.
    int code = RunInChild([&] {
        auto store = KeyValueStore::Open(file);
        if (!store || !store->SetString("GameData", "old") || !store->SetInt("TotalTime", 1)) return 10;
        std::uintmax_t largest = 0;
        // The store may keep side files next to the main one; those that do not exist are skipped
        // through the error code.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ec;
            std::uintmax_t size = std::filesystem::file_size(file.string() + suffix, ec);
            if (!ec) largest = std::max(largest, size);
        }
        // By default this signal ends the process. Ignored, it lets the oversized write fail with
        // an error the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // One limit applies to each file, so it sits 4096 bytes above the largest: the open files
        // still fit, the 4 MiB value does not.
        rlimit limit{largest + 4096, largest + 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;

        if (store->SetString("GameData", big)) return 20;
        if (store->GetString("GameData") != "old") return 21;
        {
            KeyValueStore::Batch batch(*store);
            store->SetInt("TotalTime", 2);
            if (store->SetString("Description", big)) return 30;
            // The failed write undoes the batch at once: TotalTime is back from 2 to 1 before
            // Commit is called, and Commit then has to report failure.
            if (store->GetInt("TotalTime") != 1 || store->HasKey("Description")) return 31;
            if (batch.Commit()) return 32;
        }
        if (store->GetInt("TotalTime") != 1) return 33;
        return 0;
    });
    ASSERT_EQ(code, 0) << "see the return codes in the child";

    // Opened again in the parent, which has no limit, to check what is really in the file and not
    // what the child's store remembered.
    auto store = KeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->RecoveredFromCorruption());
    EXPECT_EQ(store->GetString("GameData"), "old");
    EXPECT_EQ(store->GetInt("TotalTime"), 1);
    EXPECT_FALSE(store->HasKey("Description"));
}

} // namespace
} // namespace zorbel
