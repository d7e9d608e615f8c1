/*
 * Finds test folders: per-run scratch folders keyed by the process id, and artifact and data
 * folders that environment variables can redirect.
 */
#include "support/test_paths.h"

#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path TempFolder(const std::string& name)
{
    // The process id keeps concurrent test processes apart; remove_all clears what an earlier call
    // with the same name left.
    const fs::path folder = fs::temp_directory_path() / ("kordat-test-" + std::to_string(::getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path ArtifactsFolder()
{
    const char* env = std::getenv("KORDAT_ARTIFACTS");
    // An unset and an empty variable both fall back to the default.
    const fs::path folder = env && *env ? fs::path(env) : fs::current_path() / "artifacts";
    fs::create_directories(folder);
    return folder;
}

fs::path TestDataFolder()
{
    const char* env = std::getenv("KORDAT_TEST_DATA");
    return env && *env ? fs::path(env) : fs::path(KORDAT_TEST_DATA_DEFAULT);
}

fs::path SampleDataFolder() { return fs::path(KORDAT_SAMPLE_DATA_DIR); }
