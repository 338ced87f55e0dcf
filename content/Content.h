#pragma once
// What an editor would have made: the scene list, the stored templates and the data records.
#include <string>

namespace content {

// Registers every scene and template. Call once, after the settings are loaded.
void RegisterAll();

// The folder holding settings.json and the bundled documents, found from the executable's
// place or the working folder; "" when not found.
std::string FindContentDir(const std::string& executablePath);

}  // namespace content
