/*
 * Keeps level progress in Prefs as strings with one character per level, level n at index n - 1.
 * Initializedata seeds the missing keys; the per-level getters and setters then go through
 * CharacterOf and SetCharacter, which hold the bounds checks. A setter reads the string, replaces
 * one character and writes it all back, with no copy kept between calls.
 */
#include "frontend/Levelselction.h"

#include <algorithm>
#include <string>

#include "frontend/Upgradepage.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

constexpr int LevelCount = 100;

void StoreIfMissing(const std::string& key, const std::string& value) {
    if (!Prefs::HasKey(key)) Prefs::SetString(key, value);
}

// The character of level n, or '0' where the stored string is too short for it.
char CharacterOf(const std::string& key, int levelNumber) {
    std::string s = Prefs::GetString(key, "");
    // A missing key reads as an empty string, so its levels come out closed and without stars.
    if (levelNumber < 1 || levelNumber > static_cast<int>(s.size())) return '0';
    return s[static_cast<size_t>(levelNumber - 1)];
}

// A string too short for the level is padded with '0' first; a level below 1 changes nothing.
void SetCharacter(const std::string& key, int levelNumber, char c, const char* what) {
    if (levelNumber < 1) {
        Log::Error(std::string("SAVE: ") + what + ": level numbers start at 1, got " +
                   std::to_string(levelNumber) + "; nothing is stored");
        return;
    }
    std::string s = Prefs::GetString(key, "");
    // Opening level 5 in a stored "1" pads it to "10000" and then gives "10001".
    if (static_cast<int>(s.size()) < levelNumber) s.resize(static_cast<size_t>(levelNumber), '0');
    s[static_cast<size_t>(levelNumber - 1)] = c;
    Prefs::SetString(key, s);
}

}  // namespace

// Existing values are kept, so this can run again without resetting progress.
void Levelselction::Initializedata() {
    if (!Prefs::HasKey(Upgradepage::Totallevelsunlocked)) {
        Prefs::SetString(Upgradepage::Totallevelsunlocked, "1" + std::string(LevelCount - 1, '0'));
        Log::Info("Str :: " + Prefs::GetString(Upgradepage::Totallevelsunlocked, ""));
    }
    StoreIfMissing(Upgradepage::Totallevelsplayed, std::string(LevelCount, '0'));
    StoreIfMissing(Upgradepage::Levelsstarsunlocked, std::string(LevelCount, '0'));
    StoreIfMissing(Upgradepage::AlltrainsStatus, "1000000000");
    if (!Prefs::HasKey(Upgradepage::TotalCash)) Prefs::SetInt(Upgradepage::TotalCash, 1000);
    StoreIfMissing(Upgradepage::Tutorialcheck, "false");
    StoreIfMissing(Upgradepage::Leveltutorialcheck, "false");
    StoreIfMissing(Upgradepage::Handanimshown, "false");
    // Runs even when the key existed, so level 1 is open whatever the stored string held.
    SetLevelStatus(1);
}

int Levelselction::GetLevelStatus(int LevelNumber) {
    return CharacterOf(Upgradepage::Totallevelsunlocked, LevelNumber) != '0' ? 1 : 0;
}

void Levelselction::SetLevelStatus(int LevelNumber) {
    SetCharacter(Upgradepage::Totallevelsunlocked, LevelNumber, '1', "SetLevelStatus");
}

int Levelselction::GetLevelStarstatus(int LevelNumber) {
    char c = CharacterOf(Upgradepage::Levelsstarsunlocked, LevelNumber);
    // Anything but a digit counts as no stars.
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void Levelselction::SetLevelStarsStatus(int LevelNumber, int starscollected) {
    // One character holds the count, so it is kept within 0..9.
    const int stars = std::clamp(starscollected, 0, 9);
    SetCharacter(Upgradepage::Levelsstarsunlocked, LevelNumber, static_cast<char>('0' + stars),
                 "SetLevelStarsStatus");
}

// A count, not a position: it equals the highest open level only while levels open in order, as
// "1101" gives 3.
int Levelselction::GetHighestlevelunlocked() {
    std::string s = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    return static_cast<int>(std::count(s.begin(), s.end(), '1'));
}
