#pragma once
#include <filesystem>

namespace zorgant::assetgen {

// Synthesizes every sound file of the game into outDir as MP3 (the ".ktr" files too).
// Returns the number of files written; raises std::runtime_error on failure.
int generateSounds(const std::filesystem::path& outDir);

}  // namespace zorgant::assetgen
