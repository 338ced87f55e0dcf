// The checked text conversions of documents and stored preferences: each input converts or
// throws ConversionError, nothing else.
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/services/ConversionError.h"
#include "platform/services/TextConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::TextConvert;
    std::string text = fuzz::Text(data, size);
    try {
        (void)TextConvert::ToInt(text);
    } catch (const platform::ConversionError&) {
    }
    try {
        (void)TextConvert::ToFloat(text);
    } catch (const platform::ConversionError&) {
    }
    std::vector<int> list;
    try {
        TextConvert::AppendIntList(text, list);
    } catch (const platform::ConversionError&) {
    }
    return 0;
}
