#pragma once
// The picture half of the generator: every picture of the game's catalogue, drawn at
// build time into the game folder.
#include <filesystem>

namespace zorgant::assetgen {

// Draws every picture of the catalogue into outDir/pictures/. Returns the number of
// files written; raises std::runtime_error when a holder has no drawing.
int generatePictures(const std::filesystem::path& outDir);

}  // namespace zorgant::assetgen
