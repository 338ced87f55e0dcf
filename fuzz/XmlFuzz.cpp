// The XML reader: the live-operations documents come from the network.
#include "fuzz/FuzzInput.h"
#include "platform/services/XmlDocument.h"

// Parses the fuzzer's bytes as XML, then calls the lookups on the root and on whatever child comes
// back, found or not, so they have to cope with every parse result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::XmlDocument doc = platform::XmlDocument::Parse(fuzz::Text(data, size), "fuzz.xml");
    const platform::XmlElement& root = doc.DocumentElement();
    for (const char* name : {"GameData", "common", "games", "a"}) {
        platform::XmlElement child = root.FirstChild(name);
        (void)child.Name();
        (void)child.Attribute("url");
        (void)root.HasAttribute(name);
    }
    return 0;
}
