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

// A level number outside 1..100, or a stored string too short for it, is a caller's mistake:
// logged, and the read gives 0 or the write is skipped, so no other character is touched.
bool InRange(int levelNumber, const std::string& stored, const char* what) {
    if (levelNumber >= 1 && levelNumber <= static_cast<int>(stored.size())) return true;
    Log::Error(std::string("SAVE: ") + what + ": level " + std::to_string(levelNumber) +
               " is outside the stored string of " + std::to_string(stored.size()) + " characters");
    return false;
}

void SetCharacter(const std::string& key, int levelNumber, char c, const char* what) {
    std::string s = Prefs::GetString(key, "");
    if (!InRange(levelNumber, s, what)) return;
    s[static_cast<size_t>(levelNumber - 1)] = c;
    Prefs::SetString(key, s);
}

}  // namespace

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
    SetLevelStatus(1);
}

int Levelselction::GetLevelStatus(int LevelNumber) {
    std::string s = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    if (!InRange(LevelNumber, s, "GetLevelStatus")) return 0;
    return s[static_cast<size_t>(LevelNumber - 1)] != '0' ? 1 : 0;
}

void Levelselction::SetLevelStatus(int LevelNumber) {
    SetCharacter(Upgradepage::Totallevelsunlocked, LevelNumber, '1', "SetLevelStatus");
}

int Levelselction::GetLevelStarstatus(int LevelNumber) {
    std::string s = Prefs::GetString(Upgradepage::Levelsstarsunlocked, "");
    if (!InRange(LevelNumber, s, "GetLevelStarstatus")) return 0;
    char c = s[static_cast<size_t>(LevelNumber - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void Levelselction::SetLevelStarsStatus(int LevelNumber, int starscollected) {
    if (starscollected < 0 || starscollected > 9) {
        Log::Error("SAVE: SetLevelStarsStatus: level " + std::to_string(LevelNumber) +
                   ": a star count must be one digit, got " + std::to_string(starscollected));
        return;
    }
    SetCharacter(Upgradepage::Levelsstarsunlocked, LevelNumber, static_cast<char>('0' + starscollected),
                 "SetLevelStarsStatus");
}

int Levelselction::GetHighestlevelunlocked() {
    std::string s = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    return static_cast<int>(std::count(s.begin(), s.end(), '1'));
}
