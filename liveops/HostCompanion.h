#pragma once
// The Android host's companion class of the live-operations layer (its name is the setting
// host.className): web views, sharing and toasts live on the host side.
#include <string>
#include <vector>

#include "platform/services/HostArg.h"

class HostCompanion {
  public:
    // Calls a static method of the companion. The class handle is released in every case; a
    // failing call's HostError reaches the caller after the release.
    static void Call(const std::string& method, const std::vector<platform::HostArg>& args);
};
