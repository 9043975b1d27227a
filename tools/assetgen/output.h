#pragma once
// Where the generator puts its files.
#include <filesystem>
#include <vector>

namespace zorgant::assetgen {

// Writes the bytes into the file, creating its folder; raises std::runtime_error.
void writeOutput(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

}  // namespace zorgant::assetgen
