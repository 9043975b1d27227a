#include "settings.h"

#include <filesystem>
#include <string_view>

#include "binary_record.h"
#include "game_error.h"

namespace zorgant {

namespace {

// The settings file is the owner's: a few dozen lines.
constexpr std::size_t LargestSettings = LargestRecord;

std::string_view trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The file's lines as they stand, each without its end (LF or CR LF).
std::vector<std::string> fileLines()
{
    std::error_code ec;
    if (std::filesystem::symlink_status(SettingsFileName, ec).type() == std::filesystem::file_type::not_found) return {};
    const std::vector<std::uint8_t> bytes = readWholeFile(SettingsFileName, LargestSettings);
    std::vector<std::string> lines;
    std::string current;
    for (const std::uint8_t byte : bytes) {
        if (byte != '\n') {
            current.push_back(static_cast<char>(byte));
            continue;
        }
        if (!current.empty() && current.back() == '\r') current.pop_back();
        lines.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

// "console/armour" is the key "armour" of the section "[console]".
struct Key {
    std::string section, name;
};

Key keyOf(const std::string& key)
{
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) return {"General", key};
    return {key.substr(0, slash), key.substr(slash + 1)};
}

// The section a line opens, or nothing when it opens none.
bool opensSection(std::string_view line, std::string& section)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
    section = std::string(trimmed(line.substr(1, line.size() - 2)));
    return true;
}

// The key a line sets, and the raw text after its "=".
bool setsKey(std::string_view line, std::string& name, std::string_view& value)
{
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return false;
    const std::size_t equals = t.find('=');
    if (equals == std::string_view::npos) return false;
    name = std::string(trimmed(t.substr(0, equals)));
    value = trimmed(t.substr(equals + 1));
    return true;
}

// A quoted value is taken whole (commas, blanks and semicolons inside it included), with
// \" and \\ standing for a quote and a backslash; an unquoted one ends at a comment.
std::string valueOf(std::string_view raw)
{
    if (raw.empty() || raw.front() != '"') return std::string(trimmed(raw.substr(0, raw.find(';'))));
    std::string value;
    for (std::size_t i = 1; i < raw.size() && raw[i] != '"'; ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
        value.push_back(raw[i]);
    }
    return value;
}

std::string quoted(const std::string& value)
{
    std::string out = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

// Sets one key in the lines: its line is replaced where it stands; a new key goes after
// the last line of its section that is not blank, a new section at the end.
void setLine(std::vector<std::string>& lines, const Key& key, const std::string& value)
{
    const std::string line = key.name + "=" + quoted(value);
    std::string section;
    bool inside = false;
    std::size_t lastOfSection = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string opened;
        if (opensSection(lines[i], opened)) {
            inside = opened == key.section;
            if (inside) lastOfSection = i;
            continue;
        }
        if (!inside) continue;
        std::string name;
        std::string_view raw;
        if (setsKey(lines[i], name, raw) && name == key.name) {
            lines[i] = line;
            return;
        }
        if (!trimmed(lines[i]).empty()) lastOfSection = i;
    }
    if (lastOfSection == lines.size()) {
        if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + key.section + "]");
        lines.push_back(line);
        return;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastOfSection) + 1, line);
}

}  // namespace

std::string readSetting(const std::string& key, const std::string& missing)
{
    const Key wanted = keyOf(key);
    std::string section;
    for (const std::string& line : fileLines()) {
        std::string opened;
        if (opensSection(line, opened)) {
            section = opened;
            continue;
        }
        std::string name;
        std::string_view raw;
        if (section == wanted.section && setsKey(line, name, raw) && name == wanted.name) return valueOf(raw);
    }
    return missing;
}

void writeSettings(const std::vector<std::pair<std::string, std::string>>& values)
{
    std::vector<std::string> lines = fileLines();
    for (const auto& [key, value] : values) setLine(lines, keyOf(key), value);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    replaceFileAtomically(SettingsFileName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace zorgant
