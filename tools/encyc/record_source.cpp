/*
 * Parses an encyclopedia record source into a RecordSource. The record's number comes from the
 * leading digits of the file name. Lines are read as "key: value" until a description key; from
 * then on, every non-blank line joins the description. The required fields are checked once the
 * text ends. Every problem is raised as SourceError naming the file and, for a bad line, its
 * number.
 */
#include "record_source.h"

#include <fstream>
#include <sstream>

namespace zorgant::encyc {

namespace {

std::string trimmed(const std::string& s)
{
    // Trims blanks, tabs and CR at both ends; a line with nothing else becomes empty.
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

int numberOf(const std::string& fileName)
{
    std::size_t digits = 0;
    while (digits < fileName.size() && fileName[digits] >= '0' && fileName[digits] <= '9') ++digits;
    // Accepts one to four leading digits: "07-tank.txt" gives 7, while "12345.txt" and "tank.txt"
    // are rejected.
    if (digits == 0 || digits > 4) throw SourceError(fileName + ": the file name does not start with the record's number");
    return std::stoi(fileName.substr(0, digits));
}

}  // namespace

RecordSource parseRecordSource(const std::string& text, const std::string& fileName)
{
    RecordSource r;
    r.number = numberOf(fileName);
    std::istringstream in(text);
    std::string line;
    bool inDescription = false;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string t = trimmed(line);
        // Once the description has started, every later line belongs to it, including lines that
        // start with '#' or contain a colon. Only blank lines are skipped.
        if (inDescription) {
            if (t.empty()) continue;
            r.description += (r.description.empty() ? "" : " ") + t;
            continue;
        }
        if (t.empty() || t.front() == '#') continue;
        const std::size_t colon = t.find(':');
        if (colon == std::string::npos) throw SourceError(fileName + ":" + std::to_string(lineNumber) + ": expected \"key: value\"");
        // The key is cut at the first colon and not trimmed on its right, so "gif :" is an unknown
        // key. A value may itself contain colons.
        const std::string key = t.substr(0, colon), value = trimmed(t.substr(colon + 1));
        if (key == "gif") {
            r.gif = value;
        } else if (key == "pictures") {
            std::istringstream names(value);
            // Picture names are split on whitespace. A repeated pictures line adds to the list,
            // while other repeated keys overwrite their value.
            for (std::string name; names >> name;) r.pictures.push_back(name);
        } else if (key == "name") {
            r.name = value;
        } else if (key == "description") {
            inDescription = true;
            r.description = value;
        } else {
            throw SourceError(fileName + ":" + std::to_string(lineNumber) + ": unknown key \"" + key + "\"");
        }
    }
    // The gif name may not contain '/', so it cannot point outside the output folder.
    if (r.gif.empty() || r.gif.find('/') != std::string::npos) throw SourceError(fileName + ": \"gif:\" names a file of the game folder");
    if (r.pictures.empty()) throw SourceError(fileName + ": \"pictures:\" is missing");
    if (r.name.empty()) throw SourceError(fileName + ": \"name:\" is missing");
    if (r.description.empty()) throw SourceError(fileName + ": the description is missing");
    return r;
}

RecordSource readRecordSource(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // The path's folders play no part: only the file name is used, for the number and the
    // messages.
    return parseRecordSource(text.str(), file.filename().string());
}

}  // namespace zorgant::encyc
