// The sound players over SDL2_mixer. Every player owns one mixer channel, so players
// overlap freely (the battle's sixteen shot and sixteen explosion players). Files are
// decoded once and shared by every player that names them; the decoder recognises a
// file by its content, whatever its name ends in.
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "../base/binary_record.h"
#include "../base/game_error.h"
#include "sound_player.h"

namespace zorgant {

namespace {

class Mixer {
public:
    // The device opens when the first sound plays (or when asked whether it can): a game
    // with its sound off never opens it, and the first window never waits for it.
    bool open()
    {
        if (tried_) return open_;
        tried_ = true;
        // SDL would take SIGTERM and SIGINT for itself and only post a quit event that
        // nobody reads: the program ends on them by itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        open_ = true;
        return true;
    }

    ~Mixer()
    {
        if (!open_) return;
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int takeChannel()
    {
        for (std::size_t i = 0; i < channelUsed_.size(); ++i) {
            if (!channelUsed_[i]) {
                channelUsed_[i] = true;
                return static_cast<int>(i);
            }
        }
        channelUsed_.push_back(true);
        Mix_AllocateChannels(static_cast<int>(channelUsed_.size()));
        return static_cast<int>(channelUsed_.size() - 1);
    }

    void releaseChannel(int channel)
    {
        Mix_HaltChannel(channel);
        channelUsed_[static_cast<std::size_t>(channel)] = false;
    }

    Mix_Chunk* chunk(const std::filesystem::path& file)
    {
        auto it = chunks_.find(file.string());
        if (it != chunks_.end()) return it->second;
        // Only a regular file of a sound's size: the loader would wait on a named pipe
        // for ever and decode a huge file whole.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > LargestFile || ec) {
            throw GameError("cannot play " + file.string() + ": not a sound file of the game");
        }
        Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
        if (!loaded) throw GameError("cannot play " + file.string() + ": " + Mix_GetError());
        chunks_.emplace(file.string(), loaded);
        return loaded;
    }

private:
    bool tried_ = false;
    bool open_ = false;
    std::vector<bool> channelUsed_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

class MixerPlayer : public SoundPlayer {
public:
    MixerPlayer(std::shared_ptr<Mixer> mixer, bool looping)
        : mixer_(std::move(mixer)), looping_(looping), channel_(mixer_->takeChannel())
    {
        Mix_Volume(channel_, mixerVolume(volume_));
    }
    ~MixerPlayer() override { mixer_->releaseChannel(channel_); }

    void setFileName(const std::filesystem::path& file) override { file_ = file; }
    const std::filesystem::path& fileName() const override { return file_; }

    void setVolume(int volume) override
    {
        volume_ = clampVolume(volume);
        Mix_Volume(channel_, mixerVolume(volume_));
    }
    int volume() const override { return volume_; }

    void start() override
    {
        Mix_Chunk* chunk = mixer_->chunk(file_);
        if (Mix_PlayChannel(channel_, chunk, looping_ ? -1 : 0) < 0) throw GameError(std::string("cannot start sound: ") + Mix_GetError());
    }

    void halt() override { Mix_HaltChannel(channel_); }

private:
    std::shared_ptr<Mixer> mixer_;
    bool looping_;
    int channel_;
    std::filesystem::path file_;
    int volume_ = 0;
};

// A player that becomes a mixer player, or a silent one when the device cannot open, at
// its first start; until then it keeps its file and volume.
class DeferredPlayer : public SoundPlayer {
public:
    using Choose = std::function<std::unique_ptr<SoundPlayer>(bool looping)>;
    DeferredPlayer(Choose choose, bool looping) : choose_(std::move(choose)), looping_(looping) {}

    void setFileName(const std::filesystem::path& file) override
    {
        file_ = file;
        if (player_) player_->setFileName(file);
    }
    const std::filesystem::path& fileName() const override { return file_; }

    void setVolume(int volume) override
    {
        volume_ = clampVolume(volume);
        if (player_) player_->setVolume(volume_);
    }
    int volume() const override { return volume_; }

    void start() override
    {
        if (!player_) {
            player_ = choose_(looping_);
            player_->setFileName(file_);
            player_->setVolume(volume_);
        }
        player_->start();
    }

    void halt() override
    {
        if (player_) player_->halt();
    }

private:
    Choose choose_;
    bool looping_;
    std::filesystem::path file_;
    int volume_ = 0;
    std::unique_ptr<SoundPlayer> player_;
};

class MixerSoundSystem : public SoundSystem {
public:
    MixerSoundSystem() : mixer_(std::make_shared<Mixer>()) {}

    // The players share the mixer, so that one may outlive the system.
    std::unique_ptr<SoundPlayer> createPlayer(bool looping) override
    {
        return std::make_unique<DeferredPlayer>(
            [mixer = mixer_](bool loops) -> std::unique_ptr<SoundPlayer> {
                if (!mixer->open()) return SilentSoundSystem(false).createPlayer(loops);
                return std::make_unique<MixerPlayer>(mixer, loops);
            },
            looping);
    }
    bool audible() const override { return mixer_->open(); }

private:
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace

std::unique_ptr<SoundSystem> createMixerSoundSystem() { return std::make_unique<MixerSoundSystem>(); }

}  // namespace zorgant
