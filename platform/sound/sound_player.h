#pragma once
// The sound player every screen uses: a current file, a volume, start and halt.
// Volumes are in hundredths of a decibel, 0 = full, lower = quieter.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorgant {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void setFileName(const std::filesystem::path& file) = 0;
    virtual const std::filesystem::path& fileName() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;
    // Plays the current file once (a looping player plays it until halted).
    // Raises GameError when the file cannot be taken or started.
    virtual void start() = 0;
    virtual void halt() = 0;
};

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // A looping player repeats its file until it is halted (the music players).
    virtual std::unique_ptr<SoundPlayer> createPlayer(bool looping = false) = 0;
    // False when there is no audio device and every player stays silent.
    virtual bool audible() const = 0;
};

// Where a sound file of the game lives: the current directory and the file's name.
std::filesystem::path soundFile(const std::string& name);

// The player's volume range: -10000 (silence) .. 0 (full).
inline constexpr int MinVolume = -10000;
inline constexpr int clampVolume(int volume) { return volume < MinVolume ? MinVolume : volume > 0 ? 0 : volume; }
// Gain of a volume: 10^(v / 2000).
double volumeGain(int volume);
// Mixer volume 0..128 for a volume; gains below the mixer's smallest step are silence.
int mixerVolume(int volume);

// Players that make no sound. When asked to, they remember what they were told, so
// tests and tools can read it.
class SilentSoundSystem : public SoundSystem {
public:
    explicit SilentSoundSystem(bool recordEvents = true);
    struct Event {
        std::string what;  // "start" or "halt"
        std::filesystem::path file;
        int volume;
    };
    std::unique_ptr<SoundPlayer> createPlayer(bool looping = false) override;
    bool audible() const override { return false; }
    // Empty when the system does not record.
    const std::vector<Event>& events() const;
    void clearEvents();

private:
    std::shared_ptr<std::vector<Event>> events_;
};

// The real players over SDL2_mixer. Without an audio device (or with the driver named in
// SDL_AUDIODRIVER unavailable) they fall back to silence at once.
std::unique_ptr<SoundSystem> createMixerSoundSystem();

}  // namespace zorgant
