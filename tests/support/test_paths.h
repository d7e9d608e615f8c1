#pragma once

#include <filesystem>
#include <string>

// A fresh, empty folder for one test under the build's temporary area.
std::filesystem::path TempFolder(const std::string& name);
// Where tests put files for people to look at (rendered tables, PDFs).
std::filesystem::path ArtifactsFolder();
// The committed test data (tests/data).
std::filesystem::path TestDataFolder();
// The program's data folder in the source tree (the sample plan Przyklad.krd).
std::filesystem::path SampleDataFolder();
