#include "binary_record.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game_error.h"

namespace zorgant {

namespace {

WriteStepHook writeStepHook = nullptr;

void stepDone(WriteStep step)
{
    if (writeStepHook) writeStepHook(step);
}

void checkPosition(std::size_t position)
{
    if (position < 1) raiseIndexError("byte position", static_cast<long long>(position));
}

std::string systemError(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A file descriptor that is closed however the block is left.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    void release() { fd_ = -1; }
    // Closes now and says whether the system took everything written.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes the bytes in parts, so that a test can stop the writer in the middle.
bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t Part = 32768;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t part = std::min(Part, bytes.size() - written);
        const ssize_t n = ::write(fd, bytes.data() + written, part);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
        stepDone(WriteStep::PartWritten);
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Scratch copies of earlier writes that were cut short. A writer holds a lock on its
// scratch copy for as long as it writes it (another game, the simulator or a build may
// write into the same folder): only a copy that nobody holds is a leftover, and it is
// removed while this lock keeps any writer from taking it up meanwhile.
void removeLeftovers(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        std::error_code typeError;
        if (p.extension() != ".new" || !it->is_regular_file(typeError)) continue;
        const FileHandle leftover(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
        if (leftover.get() >= 0 && ::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(p.c_str());
    }
}

bool sameFile(int fd, const std::filesystem::path& path)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens the scratch copy under its writer's lock, emptied. A copy that a cleanup removed
// between the opening and the lock is no longer the one of that name: it is opened again.
int openScratch(const std::filesystem::path& scratch)
{
    for (;;) {
        FileHandle file(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        if (file.get() < 0) return -1;
        int locked;
        do {
            locked = ::flock(file.get(), LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) return -1;
        if (!sameFile(file.get(), scratch)) continue;
        if (::ftruncate(file.get(), 0) != 0) return -1;
        const int fd = file.get();
        file.release();
        return fd;
    }
}

// "<name>.new" beside the target, or, for a name so long that the four letters would take
// it past the folder's limit, a short name made from it: a name that can be stored can
// also be replaced. Either ends in ".new", so a copy left behind is cleared as any other.
std::filesystem::path scratchFor(const std::filesystem::path& path)
{
    std::filesystem::path scratch = path;
    scratch += ".new";
    const long longest = ::pathconf(folderOf(path).c_str(), _PC_NAME_MAX);
    const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : 255;
    if (scratch.filename().native().size() <= limit) return scratch;
    char shortName[32];
    std::snprintf(shortName, sizeof shortName, "~%016zx.new", std::hash<std::string>{}(path.filename().native()));
    return folderOf(path) / shortName;
}

// The rename itself is kept by the disk only when the folder is flushed too.
void flushFolder(const std::filesystem::path& folder)
{
    const FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

void setWriteStepHook(WriteStepHook hook) { writeStepHook = hook; }

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path, std::size_t mostBytes)
{
    // Not blocking: opening a named pipe would otherwise wait until something writes into it.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) throw GameError(systemError("cannot open", path));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) throw GameError(systemError("cannot read", path));
    if (!S_ISREG(info.st_mode)) throw GameError("not a file: " + path.string());
    const auto tooLarge = [&] { return GameError("too large (more than " + std::to_string(mostBytes) + " bytes): " + path.string()); };
    if (static_cast<std::uintmax_t>(info.st_size) > mostBytes) throw tooLarge();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            // The file may have grown since it was measured; never past the bound.
            if (got > mostBytes) throw tooLarge();
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw GameError(systemError("cannot read", path));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > mostBytes) throw tooLarge();
    bytes.resize(got);
    return bytes;
}

void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path folder = folderOf(path);
    removeLeftovers(folder);
    stepDone(WriteStep::LeftoversRemoved);
    const std::filesystem::path scratch = scratchFor(path);
    FileHandle file(openScratch(scratch));
    if (file.get() < 0) throw GameError(systemError("cannot write", scratch));
    // The lock goes with the last descriptor of the copy: it is held until after the rename.
    const FileHandle lock(::dup(file.get()));
    if (lock.get() < 0) throw GameError(systemError("cannot write", scratch));
    stepDone(WriteStep::ScratchOpened);
    const auto fail = [&scratch](const char* what) {
        const std::string message = systemError(what, scratch);
        ::unlink(scratch.c_str());
        throw GameError(message);
    };
    if (!writeAll(file.get(), bytes)) fail("cannot write");
    if (::fsync(file.get()) != 0) fail("cannot write");
    stepDone(WriteStep::ScratchFlushed);
    if (!file.close()) fail("cannot write");
    stepDone(WriteStep::ScratchClosed);
    if (std::rename(scratch.c_str(), path.c_str()) != 0) fail("cannot replace the file by");
    flushFolder(folder);
    stepDone(WriteStep::Renamed);
}

void createFileIfMissing(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) replaceFileAtomically(path, {});
}

void deleteFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::status(path, ec).type() != std::filesystem::file_type::regular) throw GameError("no file " + path.string());
    if (::unlink(path.c_str()) != 0) throw GameError(systemError("cannot delete", path));
}

BinaryRecord BinaryRecord::open(const std::filesystem::path& path, std::size_t mostBytes)
{
    BinaryRecord record;
    record.path_ = path;
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) record.bytes_ = readWholeFile(path, mostBytes);
    return record;
}

BinaryRecord BinaryRecord::openExisting(const std::filesystem::path& path, std::size_t mostBytes)
{
    BinaryRecord record;
    record.path_ = path;
    record.bytes_ = readWholeFile(path, mostBytes);
    return record;
}

BinaryRecord BinaryRecord::inMemory(std::vector<std::uint8_t> bytes)
{
    BinaryRecord record;
    record.bytes_ = std::move(bytes);
    return record;
}

std::uint64_t RecordReader::readLittleEndian(std::size_t position, int width) const
{
    checkPosition(position);
    const std::size_t first = position - 1, w = static_cast<std::size_t>(width);
    if (first < bytes_.size() && bytes_.size() - first >= w) return loadLittleEndian(bytes_.data() + first, width);
    // Across the end: the bytes that are there, zeros for the rest.
    std::uint8_t padded[8] = {};
    for (std::size_t i = 0; i < w && first + i < bytes_.size(); ++i) padded[i] = bytes_[first + i];
    return loadLittleEndian(padded, width);
}

std::uint8_t RecordReader::byteAt(std::size_t position) const { return static_cast<std::uint8_t>(readLittleEndian(position, 1)); }
std::int16_t RecordReader::int16At(std::size_t position) const { return static_cast<std::int16_t>(readLittleEndian(position, 2)); }
std::int32_t RecordReader::int32At(std::size_t position) const { return static_cast<std::int32_t>(readLittleEndian(position, 4)); }
std::int64_t RecordReader::int64At(std::size_t position) const { return static_cast<std::int64_t>(readLittleEndian(position, 8)); }

float RecordReader::floatAt(std::size_t position) const
{
    const auto bits = static_cast<std::uint32_t>(readLittleEndian(position, 4));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double RecordReader::doubleAt(std::size_t position) const
{
    const std::uint64_t bits = readLittleEndian(position, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void BinaryRecord::writeLittleEndian(std::size_t position, int width, std::uint64_t value)
{
    checkPosition(position);
    const std::size_t end = position - 1 + static_cast<std::size_t>(width);
    if (bytes_.size() < end) bytes_.resize(end, 0);
    storeLittleEndian(bytes_.data() + position - 1, width, value);
}

std::span<std::uint8_t> BinaryRecord::bytesOfLength(std::size_t length)
{
    if (bytes_.size() < length) bytes_.resize(length, 0);
    return bytes_;
}


void BinaryRecord::save() const { saveAs(path_); }

void BinaryRecord::saveAs(const std::filesystem::path& path) const { replaceFileAtomically(path, bytes_); }

}  // namespace zorgant
