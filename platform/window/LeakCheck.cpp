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
    // Mesa's driver (swrast_dri.so and kin) is unloaded with the display connection; marking
    // it not to be deleted keeps its memory known to the leak check.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos)
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace platform
