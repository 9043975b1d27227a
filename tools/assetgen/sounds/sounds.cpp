#include "sounds.h"

#include <future>
#include <string>

#include "catalogue.h"
#include "tools/assetgen/output.h"

namespace zorgant::assetgen {

int generateSounds(const std::filesystem::path& outDir)
{
    // The sounds do not depend on each other: each is made on its own thread, and the
    // build waits only as long as the longest piece of music takes.
    const auto& catalogue = soundCatalogue();
    std::vector<std::future<std::vector<unsigned char>>> files;
    for (const SoundEntry& entry : catalogue)
        files.push_back(std::async(std::launch::async, [&entry] { return encodeSound(entry.render()); }));
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        writeOutput(outDir / std::string(catalogue[i].fileName), files[i].get());
    return static_cast<int>(catalogue.size());
}

}  // namespace zorgant::assetgen
