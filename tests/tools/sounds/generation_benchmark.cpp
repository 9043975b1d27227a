// sound_generation_benchmark: how long each sound takes to synthesize and to encode, one
// after the other on one thread, which is the cost of the sound set to a build on one core.
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/assetgen/sounds/catalogue.h"

int main()
{
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    double rendering = 0, encoding = 0;
    std::size_t bytes = 0;
    for (const auto& entry : zorgant::assetgen::soundCatalogue()) {
        const auto start = Clock::now();
        const zorgant::assetgen::Pcm pcm = entry.render();
        const auto rendered = Clock::now();
        const auto mp3 = zorgant::assetgen::encodeSound(pcm);
        const auto encoded = Clock::now();
        rendering += seconds(start, rendered);
        encoding += seconds(rendered, encoded);
        bytes += mp3.size();
        std::printf("%-20s %7.2f s of sound  synthesis %6.3f s  encoding %6.3f s  %8zu bytes\n",
                    std::string(entry.fileName).c_str(), pcm.frames() / 44100.0, seconds(start, rendered),
                    seconds(rendered, encoded), mp3.size());
    }
    std::printf("all: synthesis %.2f s, encoding %.2f s, together %.2f s, %zu bytes\n", rendering, encoding,
                rendering + encoding, bytes);
}
