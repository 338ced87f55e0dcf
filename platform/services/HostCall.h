#pragma once
// What the host bridge records: every look-up, call, handle release and message, and every
// toast shown.
#include <string>

namespace platform {

struct HostCall {
    enum class Kind { FindClass, GetStatic, CallStatic, Call, MessageToGame, Release };

    Kind kind;
    std::string className;  // for a message: the receiving object's name; for a release: the
                            // class of the handle (a class handle or an object handle)
    std::string member;     // field or method; for a message, the game method
    std::string args;       // the arguments described, comma-separated
    bool onUiThread = false;
    bool failed = false;
    std::string error;  // why it failed
};

struct HostToast {
    std::string text;
    int duration = 0;  // 0 short, 1 long
};

}  // namespace platform
