/*
 * Exercises the binary form of the saved record by writing records with GameDataNrbf::Write, in
 * several cases altering the bytes, and reading them back. Some cases compare the record that
 * returns, others search the stream for exact byte patterns. A stream whose structure does not
 * hold together is refused: no record comes back. A readable stream with values out of range still
 * gives a record, with those values replaced and an error logged, which LogCapture counts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "progress/GameDataNrbf.h"
#include "progress/ProgressFixtures.h"
#include "progress/SaveLimits.h"

namespace zorbel {
namespace {

// The error text is optional, so cases that only ask whether a record came back can leave it out.
std::optional<GameData> ReadBack(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    return GameDataNrbf::Read(bytes, error);
}

TEST(GameDataNrbf, RecordsRoundTripFieldByField) {
    for (const GameData& original : {GameData{}, progresstest::FullRecord()}) {
        std::string error;
        auto back = ReadBack(GameDataNrbf::Write(original), &error);
        ASSERT_TRUE(back) << error;
        // Comparing the lists one by one first makes a failure name the part that differs; the
        // comparison of whole records then covers the remaining fields.
        EXPECT_EQ(back->ships, original.ships);
        EXPECT_EQ(back->levels, original.levels);
        EXPECT_EQ(back->characters, original.characters);
        EXPECT_EQ(back->helmts, original.helmts);
        EXPECT_EQ(back->currentCharacterSkin, original.currentCharacterSkin);
        EXPECT_EQ(*back, original);
    }
}

TEST(GameDataNrbf, StreamCarriesTheRecordsTypeAndFieldNames) {
    auto bytes = GameDataNrbf::Write(GameData{});
    std::string text(bytes.begin(), bytes.end());
    // The stream has to open with the header record, type 0, and close with the end record, type
    // 11.
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes.back(), 0x0B);
    for (const char* name :
         {"Zorbel.GameData", "Zorbel.AudioData", "acumulatedMoney", "helmts", "_items", "_size",
          "System.Collections.Generic.List`1[[Zorbel.PlayerData, Zorbel, Version=0.0.0.0"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(GameDataNrbf, ListsKeepSpareRoomAndShareTheirEmptyArray) {
    GameData d;
    d.helmts = {true, false, true, true, true}; // capacity 8: five items, three spare
    auto bytes = GameDataNrbf::Write(d);
    // Read from the array's length on: 8 as four little-endian bytes, the Boolean type byte, the
    // five items 1 0 1 1 1, then three zero bytes for the spare room.
    const std::vector<std::uint8_t> helmets = {0x08, 0, 0, 0, 0x01, 1, 0, 1, 1, 1, 0, 0, 0};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), helmets.begin(), helmets.end()), bytes.end());
    // The three motorcycles' empty paint lists point at one array.
    std::string text(bytes.begin(), bytes.end());
    // Counts Boolean arrays of length 0. The text searched for is four zero length bytes and the
    // type byte, with its size of 5 passed because a plain literal would end at its first zero.
    // The record type stands before the four-byte id, so five bytes ahead of the length; at >= 5
    // keeps that index from wrapping below zero.
    std::size_t emptyBoolArrays = 0;
    for (std::size_t at = 0;
         (at = text.find(std::string("\x00\x00\x00\x00\x01", 5), at)) != std::string::npos; ++at)
        emptyBoolArrays += at >= 5 && std::uint8_t(text[at - 5]) == 0x0F;
    EXPECT_EQ(emptyBoolArrays, 1u);
    EXPECT_EQ(*ReadBack(bytes), d);
}

TEST(GameDataNrbf, ZeroBytesAfterTheEndAreIgnored) {
    auto bytes = GameDataNrbf::Write(progresstest::FullRecord(2, 2));
    // The zeros follow the end record, so the reader has to accept a buffer longer than the stream
    // it holds.
    bytes.resize(bytes.size() + 4096, 0);
    EXPECT_TRUE(ReadBack(bytes));
}

TEST(GameDataNrbf, ListSizeBeyondItsArrayIsRefused) {
    GameData d;
    // Four items fill a capacity of 4 exactly, so taking one away leaves an array of 3 under a
    // list size that still says 4.
    d.helmts = {true, true, true, true};
    auto bytes = GameDataNrbf::Write(d);
    // The helmet array: ArraySinglePrimitive, id, length 4, Boolean, 01 01 01 01. Make it one item shorter
    // than the list's size.
    const std::vector<std::uint8_t> tail = {0x04, 0, 0, 0, 0x01, 0x01, 0x01, 0x01, 0x01};
    auto at = std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end());
    ASSERT_NE(at, bytes.end());
    *at = 0x03;
    // The pattern is four length bytes, one type byte and four items, so offset 8 is the last
    // item. Removing it keeps the following records lined up with the new length, and only the
    // list's size disagrees.
    bytes.erase(at + 8);
    std::string error;
    EXPECT_FALSE(ReadBack(bytes, &error));
    EXPECT_NE(error.find("does not fit"), std::string::npos) << error;
}

TEST(GameDataNrbf, HostileIndicesAreRefusedWithAnError) {
    GameData d;
    // Both indices fit in 32 bits and are written as they are; the reader sets each to 0 and logs
    // one error for each, hence the count of 2.
    d.selectedShip = 2000000000;
    d.characters = {CharacterData{true, -7, 0, {}}};
    LogCapture log;
    auto back = ReadBack(GameDataNrbf::Write(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->selectedShip, 0);
    EXPECT_EQ(back->characters[0].currentSkin, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(GameDataNrbf, ValuesOutsideTheirRangeAreBroughtInWithAnError) {
    GameData d;
    // One value too high for its limit, one far above the range and one below it: each is moved to
    // the nearest end and logged once, which makes three errors.
    d.skulls = 2147483647;
    d.sensibility = 1e30f;
    d.levels = {LevelData{}};
    d.levels[0].name = "A";
    d.levels[0].bestTime = -1.0f;
    LogCapture log;
    auto back = ReadBack(GameDataNrbf::Write(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->skulls, SaveLimits::MAX_SKULLS);
    EXPECT_EQ(back->sensibility, 6.0f);
    EXPECT_EQ(back->levels[0].bestTime, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(GameDataNrbf, DamagedStreamsNeverCrashTheReader) {
    auto bytes = GameDataNrbf::Write(progresstest::FullRecord(2, 3));
    // Damaged values are logged by the thousand here: keep them off the console.
    LogCapture quiet;
    // The console level is shared by the whole program, so it is remembered here and put back
    // after the loops for the tests that follow.
    LogLevel console = Log::ConsoleLevel();
    Log::SetConsoleLevel(LogLevel(int(LogLevel::Error) + 1));
    // Starts with an empty input. The prefixes tried all lack the end record, so none may pass as
    // a record.
    for (std::size_t n = 0; n < bytes.size(); n += 3)
        EXPECT_FALSE(ReadBack({bytes.begin(), bytes.begin() + std::ptrdiff_t(n)})) << "prefix " << n;
    // Every single-byte change either still reads as a record or is refused; none may crash or hang.
    int refused = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Where the byte already is 0x00 or 0xFF, that value leaves the stream intact and it still
        // reads. For this reason the test asks only for some refusals, not for a set number.
        for (std::uint8_t value : {std::uint8_t(0x00), std::uint8_t(0xFF), std::uint8_t(bytes[i] ^ 0x01)}) {
            auto damaged = bytes;
            damaged[i] = value;
            refused += !ReadBack(damaged);
        }
    }
    Log::SetConsoleLevel(console);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace zorbel
