#pragma once
// A binary file read and written field by field at 1-based byte positions, as the game
// keeps its records: integers little-endian and signed, reading past the end gives
// zeros, and writing in place keeps every byte it does not touch. The image is held in
// memory; save() writes the complete new copy beside the file and only then renames it
// into place, so that no failure, full disk or kill ever leaves a torn or empty file
// where the old one stood. A missing file reads as empty and appears with its first save.
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zorgant {

// A little-endian value of `width` bytes (1 to 8) at a place the caller knows to hold them.
// On a little-endian processor the bytes are the value's own, copied whole.
inline std::uint64_t loadLittleEndian(const std::uint8_t* at, int width)
{
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, at, static_cast<std::size_t>(width));
    } else {
        for (int i = 0; i < width; ++i) value |= std::uint64_t{at[i]} << (8 * i);
    }
    return value;
}
inline void storeLittleEndian(std::uint8_t* at, int width, std::uint64_t value)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, static_cast<std::size_t>(width));
    } else {
        for (int i = 0; i < width; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Reading fields of an image at 1-based positions, from any bytes: a file's copy in
// memory or a buffer that is not ours to copy.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byteAt(std::size_t position) const;
    std::int16_t int16At(std::size_t position) const;
    std::int32_t int32At(std::size_t position) const;
    std::int64_t int64At(std::size_t position) const;
    float floatAt(std::size_t position) const;
    double doubleAt(std::size_t position) const;

    std::size_t size() const { return bytes_.size(); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::uint64_t readLittleEndian(std::size_t position, int width) const;

    std::span<const std::uint8_t> bytes_;
};

// The most bytes a reader takes from a file of the game folder. Each kind of file has
// its own bound, far above what the game writes there and far below what would hold a
// screen up: a file past it is damaged (or not the game's) and refused whole.
inline constexpr std::size_t LargestFile = std::size_t{16} << 20;   // battlefields: maps, saved games, missions
inline constexpr std::size_t LargestText = std::size_t{1} << 20;    // the help text, the list of saved games
inline constexpr std::size_t LargestRecord = std::size_t{64} << 10;  // launch, end and sound records, the name, N.enc

class BinaryRecord {
public:
    // Reads the file for binary access. A missing file is an empty image; nothing is
    // created until the image is saved. Raises GameError when the file cannot be read
    // (a folder or a pipe of that name, no permission, more than mostBytes bytes).
    static BinaryRecord open(const std::filesystem::path& path, std::size_t mostBytes = LargestFile);
    // Opens a file that must exist (loading what the player picked): a missing file is
    // an error here.
    static BinaryRecord openExisting(const std::filesystem::path& path, std::size_t mostBytes = LargestFile);
    // The image that the next save writes in place of the file, cut to the record's own
    // length: a writer of a record of known length writes only its bytes, whatever a
    // longer file held after them.
    void truncate(std::size_t length)
    {
        if (bytes_.size() > length) bytes_.resize(length);
    }
    // An image that is not backed by a file yet (for tests and tools).
    static BinaryRecord inMemory(std::vector<std::uint8_t> bytes = {});

    RecordReader reader() const { return RecordReader(bytes_); }
    operator RecordReader() const { return reader(); }  // NOLINT: a record reads as its bytes

    std::uint8_t byteAt(std::size_t position) const { return reader().byteAt(position); }
    std::int16_t int16At(std::size_t position) const { return reader().int16At(position); }
    std::int32_t int32At(std::size_t position) const { return reader().int32At(position); }
    std::int64_t int64At(std::size_t position) const { return reader().int64At(position); }
    float floatAt(std::size_t position) const { return reader().floatAt(position); }
    double doubleAt(std::size_t position) const { return reader().doubleAt(position); }

    // Always inlined, so that a writer's loop over every cell puts each field without a
    // call (the checked builds' estimate of these little functions grows past the
    // compiler's own limit).
    [[gnu::always_inline]] void putByte(std::size_t position, std::uint8_t value) { put(position, 1, value); }
    [[gnu::always_inline]] void putInt16(std::size_t position, std::int16_t value) { put(position, 2, static_cast<std::uint16_t>(value)); }
    [[gnu::always_inline]] void putInt32(std::size_t position, std::int32_t value) { put(position, 4, static_cast<std::uint32_t>(value)); }
    [[gnu::always_inline]] void putInt64(std::size_t position, std::int64_t value) { put(position, 8, static_cast<std::uint64_t>(value)); }
    // Makes the image at least this long (new bytes zero) and gives its bytes, for a
    // writer that knows its length and puts its fields straight where they lie.
    std::span<std::uint8_t> bytesOfLength(std::size_t length);

    // Writes the image back (complete copy beside the file, then rename). Raises GameError.
    void save() const;
    void saveAs(const std::filesystem::path& path) const;

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    const std::filesystem::path& path() const { return path_; }

private:
    // A field inside the image is put straight; the general path grows the image or
    // raises the position error (position 0 wraps round to it).
    [[gnu::always_inline]] void put(std::size_t position, int width, std::uint64_t bits)
    {
        const std::size_t index = position - 1;
        if (index < bytes_.size() && bytes_.size() - index >= static_cast<std::size_t>(width)) storeLittleEndian(bytes_.data() + index, width, bits);
        else writeLittleEndian(position, width, bits);
    }
    void writeLittleEndian(std::size_t position, int width, std::uint64_t value);

    std::filesystem::path path_;
    std::vector<std::uint8_t> bytes_;
};

// Reads a whole file. Raises GameError when it is missing or cannot be read (a folder
// of that name, no permission), when it is not a regular file (a named pipe would wait
// for a writer for ever) or when it holds more than mostBytes bytes.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path, std::size_t mostBytes = LargestFile);

// Replaces the file by the bytes: they are written into "<name>.new" beside the target,
// flushed to the disk and renamed onto it. Until the rename the target is neither
// created nor touched, so it holds either its complete old or its complete new bytes.
// Scratch copies that an interrupted write left in the folder ("*.new") are removed
// first. Raises GameError.
void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Creates the file empty when it is missing (the game's convention for the records
// that a screen opens at its start); an existing file is left as it is.
void createFileIfMissing(const std::filesystem::path& path);

// Deletes a file. Raises GameError when there is no such file (a folder is none) or it
// cannot be deleted.
void deleteFile(const std::filesystem::path& path);

// The steps of a replacement, for a test that stops the writer between any two of them
// (a process killed, a machine switched off) and then finds what is on the disk.
enum class WriteStep { LeftoversRemoved, ScratchOpened, PartWritten, ScratchFlushed, ScratchClosed, Renamed };
using WriteStepHook = void (*)(WriteStep);
// Called after each step; none by default.
void setWriteStepHook(WriteStepHook hook);

}  // namespace zorgant
