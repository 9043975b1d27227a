/*
 * Reads and writes the encyclopedia's record files. readEncRecord loads the whole file, up to
 * LargestRecord bytes, and parseEncRecord keeps its first three decoded lines as picture,
 * description and name. writeEncRecord goes the other way: singleLine flattens each field,
 * encRecordBytes joins the fields in that same order, and the bytes go to replaceFileAtomically.
 * Because every field is flattened to one line, a record that is written parses back into the same
 * three fields.
 */
#include "encyclopedia_record.h"

#include <vector>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/game_error.h"
#include "../../platform/base/text_file.h"

namespace zorgant {

std::string encFileName(int number) { return std::to_string(number) + ".enc"; }

EncRecord parseEncRecord(std::string_view bytes)
{
    const std::vector<std::string> lines = decodeTextLines(bytes);
    // Lines after the third are read but ignored.
    if (lines.size() < 3) throw GameError("a short encyclopedia record");
    return {lines[0], lines[1], lines[2]};
}

EncRecord readEncRecord(const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> bytes = readWholeFile(file, LargestRecord);
    return parseEncRecord(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string singleLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the CR of a CR LF pair is dropped; its LF then becomes the single blank, so
        // "a\r\nb" gives "a b" while "a\n\nb" gives "a  b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one blank for CR LF
        out.push_back(c == '\r' || c == '\n' ? ' ' : c);
    }
    return out;
}

std::string encRecordBytes(const EncRecord& record)
{
    std::string bytes;
    // Each field is flattened before toCp1251, so no break survives into the stored line.
    for (const std::string* field : {&record.picture, &record.description, &record.name}) bytes += toCp1251(singleLine(*field)) + "\r\n";
    return bytes;
}

void writeEncRecord(const std::filesystem::path& file, const EncRecord& record)
{
    const std::string bytes = encRecordBytes(record);
    replaceFileAtomically(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace zorgant
