/*
 * Gives the device one lasting push id: LoadOrMake reads it from the data folder, takes it only if
 * IsWellFormed accepts it, and otherwise stores one from NewId. Nothing is cached here, so each
 * call reads the file again.
 */
#include "platform/services/PushPlayerId.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/services/DataFolder.h"

namespace platform {
namespace {

std::string NewId() {
    std::random_device device;
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uint64_t high = random(), low = random();
    // The masks clear the bits that the OR then sets: the third group starts with 4, the fourth
    // with 8, 9, a or b.
    high = (high & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    low = (low & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;    // variant 1
    // 32 hex digits, 4 dashes and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xffff),
                  static_cast<unsigned>(high & 0xffff), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}

}  // namespace

bool PushPlayerId::IsWellFormed(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = id[i];
        // Upper-case hex fails too; NewId's %x prints lower case.
        if (dash ? c != '-'
                 : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string PushPlayerId::LoadOrMake() {
    std::string folder = DataFolder::Resolve();
    std::string path = folder + "/push-player-id";
    std::string id;
    // A missing file skips this block without a warning; an empty one fails the check and warns.
    if (std::ifstream in(path); in) {
        std::getline(in, id);
        if (IsWellFormed(id)) return id;
        Log::Warning("PUSH: player id file '" + path +
                     "' is damaged; this device gets a new player id");
    }
    id = NewId();
    bool saved = DataFolder::Ensure(folder);
    if (saved) {
        std::ofstream out(path, std::ios::trunc);
        out << id << '\n';
        // Buffered write errors show only at the flush, and a failed open also ends up false here.
        saved = static_cast<bool>(out.flush());
    }
    if (!saved) {
        Log::Error("PUSH: cannot store the player id in '" + path +
                   "': it lasts for this run only, so pushes posted now reach no later run");
    }
    return id;
}

}  // namespace platform
