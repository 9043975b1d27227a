/*
 * Helpers shared by every sound player: where a sound file lives, how a volume in hundredths of a
 * decibel becomes a gain and a mixer step, and the silent players. Silent players share one event
 * list with their system through a shared pointer, so a test reads what every player was told in
 * the order it was told.
 */
#include "sound_player.h"

#include <cmath>

#include "../base/game_error.h"

namespace zorgant {

std::filesystem::path soundFile(const std::string& name) { return std::filesystem::current_path() / name; }

// 0 gives 1, -2000 gives 0.1 and -10000 gives 0.00001; values outside the range are clamped first.
double volumeGain(int volume) { return std::pow(10.0, clampVolume(volume) / 2000.0); }

int mixerVolume(int volume)
{
    const double gain = volumeGain(volume);
    // -2000 gives 0.1 × 128 = 12.8, rounded to 13; -10000 gives 0.00128, rounded to 0, which is
    // silence.
    const long steps = std::lround(gain * 128.0);
    return steps < 0 ? 0 : steps > 128 ? 128 : static_cast<int>(steps);
}

namespace {

class SilentPlayer : public SoundPlayer {
public:
    explicit SilentPlayer(std::shared_ptr<std::vector<SilentSoundSystem::Event>> events) : events_(std::move(events)) {}

    void setFileName(const std::filesystem::path& file) override { file_ = file; }
    const std::filesystem::path& fileName() const override { return file_; }
    void setVolume(int volume) override { volume_ = clampVolume(volume); }
    int volume() const override { return volume_; }
    void start() override
    {
        // No device does not excuse a missing file: the sound test must still say so.
        std::error_code ec;
        // The file is checked before anything is recorded, so a failed start leaves no "start"
        // event.
        if (file_.empty() || !std::filesystem::is_regular_file(file_, ec)) throw GameError("no sound file " + file_.string());
        if (events_) events_->push_back({"start", file_, volume_});
    }
    void halt() override
    {
        if (events_) events_->push_back({"halt", file_, volume_});
    }

private:
    std::shared_ptr<std::vector<SilentSoundSystem::Event>> events_;
    std::filesystem::path file_;
    int volume_ = 0;
};

}  // namespace

SilentSoundSystem::SilentSoundSystem(bool recordEvents)
{
    // Without recording, events_ stays null and every player's pushes are skipped.
    if (recordEvents) events_ = std::make_shared<std::vector<Event>>();
}

// The looping flag is ignored: a silent player never plays, so nothing repeats.
std::unique_ptr<SoundPlayer> SilentSoundSystem::createPlayer(bool) { return std::make_unique<SilentPlayer>(events_); }

const std::vector<SilentSoundSystem::Event>& SilentSoundSystem::events() const
{
    // A static empty list, so the returned reference stays valid when nothing is recorded.
    static const std::vector<Event> none;
    return events_ ? *events_ : none;
}

void SilentSoundSystem::clearEvents()
{
    if (events_) events_->clear();
}

}  // namespace zorgant
