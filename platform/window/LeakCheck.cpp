#include "platform/window/LeakCheck.h"

#include <dlfcn.h>
#include <link.h>

#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Read by LeakSanitizer at start. D-Bus, which SDL starts with its video, keeps a buffer for
// the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace platform {

void LeakCheck::KeepDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's driver (swrast_dri.so and the libraries it pulls in) is unloaded with the display
    // connection; marking every loaded library not to be deleted keeps their memory known to
    // the leak check when a process opens the window more than once.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (!name.empty())
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace platform
