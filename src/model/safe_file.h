#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes `bytes` to `path` so that the old file survives any failure: the data
// goes to a temporary file in the same folder, is flushed to disk, and only
// then renamed over the target. Returns false (and leaves no temporary file
// and the old file as it was) when any step fails.
bool WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The single write step, replaceable so tests can fail a save after N bytes.
// It receives the open descriptor and the data and returns false on failure.
using FileWriteStep = std::function<bool(int fd, const std::uint8_t* data, std::size_t size)>;
bool WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes, const FileWriteStep& write);

// A file-size limit (ulimit -f) would kill the process with SIGXFSZ in the
// middle of a save; ignored, the write fails instead and the save reports it,
// removing its temporary file and keeping the old one. Both programs call
// this at start.
void IgnoreFileSizeLimitSignal();
