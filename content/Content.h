#pragma once
// What an editor would have made: the scene list, the stored templates and the data records.
#include <string>

namespace content {

// Registers every scene and template. Call once, after the settings are loaded.
void RegisterAll();

// The folder holding settings.json and the bundled documents, found from the executable's
// place or the working folder; "" when not found.
std::string FindContentDir(const std::string& executablePath);

// Reads the data files (network, levels) from this content folder instead of the one found
// from the working folder. Call before the first scene builds.
void UseContentDir(const std::string& contentDir);

}  // namespace content
