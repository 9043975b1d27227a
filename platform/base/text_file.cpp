/*
 * Converts text between UTF-8 and the windows-1251 code page with iconv, and reads, writes and
 * appends the game's CR LF text files. Reading takes the whole file through readWholeFile,
 * converts it at once and cuts it into lines. Writing converts each line, adds CR LF and hands the
 * bytes to replaceFileAtomically; appending reads the old bytes and rewrites the whole file the
 * same way. It also counts UTF-8 characters, encodes one code point and takes the first item of a
 * free-format input line.
 */
#include "text_file.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

#include "binary_record.h"
#include "game_error.h"

namespace zorgant {

namespace {

// Converts with iconv; an input sequence the target cannot hold becomes '?'.
std::string convert(std::string_view input, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports a conversion it does not know by returning (iconv_t)-1.
    if (cd == reinterpret_cast<iconv_t>(-1)) throw GameError(std::string("no code page conversion ") + from + " -> " + to);
    std::string out;
    out.reserve(input.size() * 2);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    // Output passes through a 256-byte buffer that is appended to out after each call, so input of
    // any length converts.
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1)) {
            // E2BIG only means the buffer is full; the loop appends it and goes on.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip one UTF-8 character (or byte) and put a '?'.
            std::size_t skip = 1;
            if (std::string_view(from) == "UTF-8") {
                const unsigned char lead = static_cast<unsigned char>(*in);
                // The lead byte gives the sequence length: 0xF0 and above 4 bytes, 0xE0 and above
                // 3, 0xC0 and above 2. Any other byte, a stray continuation byte included, is
                // skipped alone, and the skip is cut short at the input's end.
                skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (skip > inLeft) skip = inLeft;
            }
            in += skip;
            inLeft -= skip;
            out.push_back('?');
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string toCp1251(std::string_view utf8) { return convert(utf8, "UTF-8", "CP1251"); }

std::string fromCp1251(std::string_view bytes) { return convert(bytes, "CP1251", "UTF-8"); }

bool fitsCp1251(std::string_view utf8)
{
    // The conversion puts a '?' for every character it cannot hold.
    const auto questionMarks = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
    // A '?' already in the text stays a single '?', so equal counts mean no character was
    // replaced.
    return questionMarks(toCp1251(utf8)) == questionMarks(utf8);
}

std::string toUtf8(char32_t c)
{
    std::string out;
    // Example: U+0416 is below 0x800, so it takes two bytes, 0xC0|0x10 = 0xD0 and 0x80|0x16 =
    // 0x96.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | ((c >> 18) & 0x07)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (const char c : utf8) {
        // Each byte that is not a continuation byte (10xxxxxx) starts a character, so the three
        // bytes of "Жа" count as 2.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::vector<std::string> decodeTextLines(std::string_view bytes)
{
    // The code page has one byte a character and keeps the line ends' bytes, so the whole
    // text is converted at once and then cut into lines.
    const std::string text = fromCp1251(bytes);
    std::vector<std::string> lines;
    std::string current;
    // pending marks text read since the last LF; a text that ends in LF adds no empty last line,
    // so "a\r\nb" and "a\r\nb\r\n" both give two lines.
    bool pending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            pending = false;
            continue;
        }
        // Only a CR right before an LF is dropped; a lone CR stays in the line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        current.push_back(c);
        pending = true;
    }
    if (pending) lines.push_back(std::move(current));
    return lines;
}

std::vector<std::string> readTextLines(const std::filesystem::path& path, std::size_t mostBytes)
{
    const std::vector<std::uint8_t> bytes = readWholeFile(path, mostBytes);
    return decodeTextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

namespace {

// Every line gets its own CR LF, the last one included.
std::vector<std::uint8_t> encodeLines(const std::vector<std::string>& lines)
{
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines) {
        const std::string encoded = toCp1251(line);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    replaceFileAtomically(path, encodeLines(lines));
}

void appendTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link at the path is read rather than taken as
    // absent; an error other than not-found also counts as existing.
    const bool exists = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    std::vector<std::uint8_t> bytes = exists ? readWholeFile(path) : std::vector<std::uint8_t>{};
    const std::vector<std::uint8_t> added = encodeLines(lines);
    bytes.insert(bytes.end(), added.begin(), added.end());
    replaceFileAtomically(path, bytes);
}

std::string firstInputItem(std::string_view line)
{
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    // A quoted item ends at its closing quote, or at the line's end when there is none, and text
    // after the quote is ignored. An unquoted item keeps any blanks before its comma.
    if (line.front() == '"') {
        line.remove_prefix(1);
        return std::string(line.substr(0, line.find('"')));
    }
    return std::string(line.substr(0, line.find(',')));
}

}  // namespace zorgant
