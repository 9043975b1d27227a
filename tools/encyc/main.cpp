// zorgant-encyc --pictures DIR --out DIR [--help SOURCE] RECORD.txt...
// Builds the encyclopedia of the game folder from its readable sources: for every record
// source its picture (a GIF made from the game's generated pictures) and its record N.enc;
// and the help text HELP.txt, in the game's code page.
#include <QGuiApplication>
#include <QImage>

#include <cstring>
#include <fstream>
#include <iostream>

#include "../../game/frontend/encyclopedia_record.h"
#include "../../platform/base/binary_record.h"
#include "../../platform/base/text_file.h"
#include "compose.h"
#include "gif_writer.h"
#include "record_source.h"

namespace {

using namespace zorgant;

// Help lines longer than this do not fit the help screen's picture.
constexpr std::size_t HelpLineLimit = 62;

// Rejects text that does not come back unchanged after conversion to CP1251 and back. The check
// runs before anything is written.
void checkCodePage(const std::string& text, const std::string& where)
{
    if (fromCp1251(toCp1251(text)) != text) throw encyc::SourceError(where + ": a character the game's code page does not have");
}

// A null image covers both a missing file and one Qt cannot read; either stops the whole build.
QImage loadPicture(const std::filesystem::path& folder, const std::string& name)
{
    QImage image(QString::fromStdString((folder / name).string()));
    if (image.isNull()) throw encyc::SourceError("no picture " + (folder / name).string());
    return image;
}

void buildRecord(const std::filesystem::path& source, const std::filesystem::path& pictures, const std::filesystem::path& out)
{
    // The source file's name, not its path, labels every error about this record.
    const encyc::RecordSource r = encyc::readRecordSource(source);
    const std::string where = source.filename().string();
    checkCodePage(r.name, where);
    checkCodePage(r.description, where);
    std::vector<QImage> shown;
    for (const std::string& name : r.pictures) shown.push_back(loadPicture(pictures, name));
    // The ground is always Trava_00.png from the pictures folder. It is loaded again for each
    // record.
    const QImage picture = encyc::composeRecordPicture(shown, loadPicture(pictures, "Trava_00.png"));
    // The GIF gets the name given by the source's gif line, inside the output folder.
    replaceFileAtomically(out / r.gif, encyc::encodeGif(picture));
    // The record file is named from the number in the source's file name, and it refers to the GIF
    // by that same name.
    writeEncRecord(out / encFileName(r.number), {r.gif, r.description, r.name});
}

void buildHelp(const std::filesystem::path& source, const std::filesystem::path& out)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) throw encyc::SourceError("cannot read " + source.string());
    std::vector<std::string> lines;
    int number = 0;
    // Lines are numbered from 1 for the messages, whether or not they end up kept.
    for (std::string line; std::getline(in, line);) {
        const std::string where = source.filename().string() + ":" + std::to_string(++number);
        // Drops the CR of a CRLF line ending, so it is neither checked nor counted.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        checkCodePage(line, where);
        // Measures characterCount, not bytes, against the limit.
        if (characterCount(line) > HelpLineLimit) throw encyc::SourceError(where + ": longer than " + std::to_string(HelpLineLimit) + " characters");
        lines.push_back(line);
    }
    writeTextLines(out / "HELP.txt", lines);
}

}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path pictures, out, help;
    std::vector<std::filesystem::path> records;
    for (int i = 1; i < argc; ++i) {
        // An option needs a following value. An option given as the last argument falls through to
        // the '-' branch and prints the usage.
        if (!std::strcmp(argv[i], "--pictures") && i + 1 < argc) {
            pictures = argv[++i];
        } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
            out = argv[++i];
        } else if (!std::strcmp(argv[i], "--help") && i + 1 < argc) {
            help = argv[++i];
        } else if (argv[i][0] == '-') {
            std::cerr << "usage: zorgant-encyc --pictures DIR --out DIR [--help SOURCE] RECORD.txt...\n";
            return 2;
        } else {
            records.emplace_back(argv[i]);
        }
    }
    // Pictures are needed only for records, so --out and --help alone are enough to build
    // HELP.txt.
    if (out.empty() || (!records.empty() && pictures.empty())) {
        std::cerr << "zorgant-encyc: --out DIR is required, and --pictures DIR with records\n";
        return 2;
    }
    // Set before the application object is made, so that Qt starts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        std::filesystem::create_directories(out);
        // Records are built in command-line order, and the first error ends the run with status 1.
        // Files already written stay in place.
        for (const auto& source : records) buildRecord(source, pictures, out);
        if (!help.empty()) buildHelp(help, out);
    } catch (const std::exception& e) {
        std::cerr << "zorgant-encyc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
