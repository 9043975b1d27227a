/*
 * Writes a byte buffer to a file in binary, replacing earlier contents, after creating missing
 * parent folders; a failed open or write becomes a std::runtime_error.
 */
#include "output.h"

#include <fstream>
#include <stdexcept>

namespace zorgant::assetgen {

void writeOutput(const std::filesystem::path& file, const std::vector<unsigned char>& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zorgant::assetgen
