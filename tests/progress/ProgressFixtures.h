/*
 * Builds one filled-in record that the tests of the binary form, the encrypted store and the save
 * manager write out and compare with what they read back. Its values follow from the loop index,
 * so two calls with the same counts give equal records and neighbouring entries differ. Smaller
 * counts give a shorter stream for tests that go through it byte by byte.
 */
#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>

#include "progress/GameData.h"

namespace zorbel::progresstest {

/// A record with every field away from its default, lists included, and awkward numbers where they hurt:
/// 64-bit extremes, floats with long decimal forms, texts that need escaping.
inline GameData FullRecord(int ships = 10, int levels = 50) {
    GameData d;
    d.version = "1.2";
    d.accelerateIsEnable = true;
    d.money = std::numeric_limits<std::uint64_t>::max();
    d.skulls = 147;
    d.sensibility = 1.1f; // no float holds it exactly
    d.selectedShip = 7;
    // Holds quotes, a backslash, a line break and two-byte UTF-8 letters, so both escaping and
    // byte lengths are put to the test.
    d.selectLevel = "Desert \"3\" \\ \xC3\xA9t\xC3\xA9\n";
    d.language = 34;
    d.endTicksRewardCoins = std::numeric_limits<std::int64_t>::max();
    d.startTicksRewardCoins = std::numeric_limits<std::int64_t>::min();
    // This is 2^53 + 1; a detour through a double would bring back a number ending in 992.
    d.countPhysicItems = 9007199254740993ull; // not exact as a double
    d.acumulatedMoney = 123456789012345ull;
    d.currentCharacterSkin = {3, -1, std::numeric_limits<std::int32_t>::min()};
    d.vsync = 2;
    d.controlMode = 1;
    d.playerCharacter = 1;
    d.audio = {-33.3f, -80.0f, true, false, true};
    // A new record already has motorcycles in its list, which would otherwise add to the count
    // asked for.
    d.ships.clear();
    for (int i = 0; i < ships; ++i) {
        PlayerData p;
        p.enable = i % 2 == 0;
        p.jump = i;
        p.engine = i + 1;
        p.shield = i + 2;
        p.nitro = i + 3;
        p.km = 1234.567f + float(i) / 3.0f;
        p.shipPaints = {true, false, i % 3 == 0};
        p.skinShip = i * 5;
        p.skinCharacter = i * 7;
        p.skin = i % 4;
        // The shift has to stay below 64, so ships may be at most 44.
        p.travelDistance = 1ull << (20 + i);
        d.ships.push_back(p);
    }
    for (int i = 0; i < levels; ++i) {
        LevelData l;
        l.lastTime = 61.7f + float(i);
        // The first level gets the smallest normal float, which a short decimal form would lose.
        l.bestTime = i == 0 ? FLT_MIN : 59.9f - float(i) / 7.0f;
        // Goes through the values 0 to 15, so with 16 levels or more each combination of the four
        // low bits occurs.
        l.status = i % 16;
        l.name = "Level-" + std::to_string(i);
        l.lastCombo = i * 11;
        // Close to the top of the unsigned 64-bit range, where neighbouring doubles lie far more
        // than 1 apart.
        l.lastCoin = 18446744073709551000ull - std::uint64_t(i);
        l.skullCombo = i % 2 == 0;
        l.skullTime = i % 3 == 0;
        l.skullCoin = i % 5 == 0;
        l.attempts = i % 4;
        l.goldBlock = i == 3;
        l.played = i % 2 == 1;
        d.levels.push_back(l);
    }
    d.characters = {{true, 2, 1, {true, true, false}}, {false, 0, 3, {}}};
    d.boosts = {{3, true, 5}, {1, false, 0}};
    d.helmts = {false, true, true, false, true};
    d.skinHelmet = 4;
    return d;
}

} // namespace zorbel::progresstest
