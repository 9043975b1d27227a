#pragma once
// A binary file read and written field by field at 1-based byte positions, as the game
// keeps its records: integers little-endian and signed, a missing file is created empty,
// reading past the end gives zeros, and writing in place keeps every byte it does not
// touch. The image is held in memory; save() writes it into a copy beside the file and
// renames the copy into place, so a failed write never leaves a torn file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorgant {

class BinaryRecord {
public:
    // Opens the file for binary access; creates it empty when it is missing.
    // Raises GameError when the file can be neither read nor created.
    static BinaryRecord open(const std::filesystem::path& path);
    // Opens a file that must exist (loading what the player picked): a missing file is
    // an error here and is not created.
    static BinaryRecord openExisting(const std::filesystem::path& path);
    // An image that is not backed by a file yet (for tests and tools).
    static BinaryRecord inMemory(std::vector<std::uint8_t> bytes = {});

    std::uint8_t byteAt(std::size_t position) const;
    std::int16_t int16At(std::size_t position) const;
    std::int32_t int32At(std::size_t position) const;
    std::int64_t int64At(std::size_t position) const;
    float floatAt(std::size_t position) const;
    double doubleAt(std::size_t position) const;

    void putByte(std::size_t position, std::uint8_t value);
    void putInt16(std::size_t position, std::int16_t value);
    void putInt32(std::size_t position, std::int32_t value);
    void putInt64(std::size_t position, std::int64_t value);

    // Writes the image back (copy beside the file, then rename). Raises GameError.
    void save() const;
    void saveAs(const std::filesystem::path& path) const;

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::uint64_t readLittleEndian(std::size_t position, int width) const;
    void writeLittleEndian(std::size_t position, int width, std::uint64_t value);

    std::filesystem::path path_;
    std::vector<std::uint8_t> bytes_;
};

// Reads a whole file; a missing file is an error here (GameError).
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path);
// Writes bytes into "<name>.new" beside the target and renames it into place.
void replaceFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace zorgant
