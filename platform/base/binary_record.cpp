#include "binary_record.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "game_error.h"

namespace zorgant {

namespace {

void checkPosition(std::size_t position)
{
    if (position < 1) raiseIndexError("byte position", static_cast<long long>(position));
}

}  // namespace

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path)
{
    // A folder opens like a file and fails only when it is read, in a way of its own.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw GameError("a folder, not a file: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GameError("cannot open " + path.string());
    try {
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw GameError("cannot read " + path.string());
        return bytes;
    } catch (const std::ios_base::failure&) {
        // The stream library reports a read that fails (a directory of that name, say)
        // with its own exception; the game knows one run-time error.
        throw GameError("cannot read " + path.string());
    }
}

void replaceFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::path scratch = path;
    scratch += ".new";
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw GameError("cannot write " + scratch.string());
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(scratch.c_str());
            throw GameError("cannot write " + scratch.string());
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(scratch.c_str());
        throw GameError("cannot write " + scratch.string());
    }
    if (std::rename(scratch.c_str(), path.c_str()) != 0) {
        ::unlink(scratch.c_str());
        throw GameError("cannot replace " + path.string());
    }
}

BinaryRecord BinaryRecord::open(const std::filesystem::path& path)
{
    BinaryRecord record;
    record.path_ = path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) throw GameError("cannot create " + path.string());
        ::close(fd);
        return record;
    }
    record.bytes_ = readWholeFile(path);
    return record;
}

BinaryRecord BinaryRecord::openExisting(const std::filesystem::path& path)
{
    BinaryRecord record;
    record.path_ = path;
    record.bytes_ = readWholeFile(path);
    return record;
}

BinaryRecord BinaryRecord::inMemory(std::vector<std::uint8_t> bytes)
{
    BinaryRecord record;
    record.bytes_ = std::move(bytes);
    return record;
}

std::uint64_t BinaryRecord::readLittleEndian(std::size_t position, int width) const
{
    checkPosition(position);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        const std::size_t at = position - 1 + static_cast<std::size_t>(i);
        const std::uint64_t byte = at < bytes_.size() ? bytes_[at] : 0;
        value |= byte << (8 * i);
    }
    return value;
}

void BinaryRecord::writeLittleEndian(std::size_t position, int width, std::uint64_t value)
{
    checkPosition(position);
    const std::size_t end = position - 1 + static_cast<std::size_t>(width);
    if (bytes_.size() < end) bytes_.resize(end, 0);
    for (int i = 0; i < width; ++i) bytes_[position - 1 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint8_t BinaryRecord::byteAt(std::size_t position) const { return static_cast<std::uint8_t>(readLittleEndian(position, 1)); }
std::int16_t BinaryRecord::int16At(std::size_t position) const { return static_cast<std::int16_t>(readLittleEndian(position, 2)); }
std::int32_t BinaryRecord::int32At(std::size_t position) const { return static_cast<std::int32_t>(readLittleEndian(position, 4)); }
std::int64_t BinaryRecord::int64At(std::size_t position) const { return static_cast<std::int64_t>(readLittleEndian(position, 8)); }

float BinaryRecord::floatAt(std::size_t position) const
{
    const auto bits = static_cast<std::uint32_t>(readLittleEndian(position, 4));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double BinaryRecord::doubleAt(std::size_t position) const
{
    const std::uint64_t bits = readLittleEndian(position, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void BinaryRecord::putByte(std::size_t position, std::uint8_t value) { writeLittleEndian(position, 1, value); }
void BinaryRecord::putInt16(std::size_t position, std::int16_t value) { writeLittleEndian(position, 2, static_cast<std::uint16_t>(value)); }
void BinaryRecord::putInt32(std::size_t position, std::int32_t value) { writeLittleEndian(position, 4, static_cast<std::uint32_t>(value)); }
void BinaryRecord::putInt64(std::size_t position, std::int64_t value) { writeLittleEndian(position, 8, static_cast<std::uint64_t>(value)); }

void BinaryRecord::save() const { saveAs(path_); }

void BinaryRecord::saveAs(const std::filesystem::path& path) const { replaceFileAtomically(path, bytes_); }

}  // namespace zorgant
