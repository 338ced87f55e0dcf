// The input-script parser: --script files given on the command line.
#include "fuzz/FuzzInput.h"
#include "platform/present/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::InputScript script = platform::InputScript::Parse(fuzz::Text(data, size), "fuzz");
    (void)script.Events().size();
    return 0;
}
