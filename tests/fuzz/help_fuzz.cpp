// Any bytes as HELP.txt: the help screen prints them and scrolls either way without
// anything worse than the game's own error.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/frontend/help.h"
#include "platform/base/text_file.h"
#include "platform/forms/application.h"

namespace {

std::filesystem::path ownFolder;

// The fuzzer's own folder, where the help screen finds its file; removed at the end.
const bool inOwnFolder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorgant-help-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    ownFolder = pattern;
    std::filesystem::current_path(ownFolder);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(ownFolder, ec);
    });
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zorgant::forms::Application app;
    static zorgant::Help& help = app.screen<zorgant::Help>();
    std::ofstream(zorgant::HelpFileName, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    help.ScaleTop = 0;
    help.readHelp();
    help.help_txt();
    const std::size_t lines = zorgant::decodeTextLines(std::string_view(reinterpret_cast<const char*>(data), size)).size();
    if (help.Helppic.canvas->printed().size() != lines) std::abort();
    help.Down_Click();
    help.Up_Click();
    help.Up_Click();
    return inOwnFolder ? 0 : 1;
}
