// The encyclopedia.
#include "encycl.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../program/program.h"
#include "../render/picture_catalogue.h"
#include "encyclopedia_record.h"
#include "sound_files.h"
#include "sound_handoff.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

const forms::Color DarkGrey{64, 64, 64};
const forms::Font LabelFont{"MS Sans Serif", 12, false};
const forms::Font BigFont{"MS Sans Serif", 24, false};

void greenLabel(forms::Label& label, double x, double y, double w, double h, const forms::Font& font)
{
    label.move(px(x), px(y), px(w), px(h));
    label.foreColor = forms::colors::Green;
    label.transparent = true;
    label.font = font;
}

void bigButton(forms::CommandButton& button, double x, double y, double w, double h, const char* caption)
{
    button.move(px(x), px(y), px(w), px(h));
    button.caption = caption;
    button.font = BigFont;
}

// A record names its picture by a file of the game folder unless it gives a folder.
std::filesystem::path picturePath(const std::string& name)
{
    const std::filesystem::path file(name);
    return file.has_parent_path() ? file : std::filesystem::current_path() / file;
}

}  // namespace

Encycl::Encycl(forms::Application& app) : forms::Form(app, "Encycl")
{
    width = px(708);
    height = px(527);
    border = forms::Border::None;
    showInTaskbar = false;
    backColor = DarkGrey;
    mouseIcon = pictures::holderBase("cursor");

    greenLabel(namobj, 16, 10, 676, 48, BigFont);
    namobj.wordWrap = false;
    picture1.move(px(16), px(70), px(233), px(233));
    greenLabel(Label1, 16, 316, 160, 24, LabelFont);
    Label1.caption = "НОМЕР ОБЪЕКТА:";
    greenLabel(Label2, 176, 316, 73, 24, LabelFont);
    greenLabel(info, 275, 70, 417, 385, LabelFont);
    info.wordWrap = true;
    bigButton(Backcb, 16, 356, 112, 56, "<");
    bigButton(nextcb, 137, 356, 112, 56, ">");
    bigButton(Exitencycl, 16, 455, 233, 56, "Закрыть");

    Backcb.onClick = [this] { Backcb_Click(); };
    nextcb.onClick = [this] { nextcb_Click(); };
    Exitencycl.onClick = [this] { Exitencycl_Click(); };
    MediaPlayer1 = program().sound.createPlayer();
}

Program& Encycl::program() const { return static_cast<Program&>(app()); }

void Encycl::Form_Load()
{
    // This screen is the current one.
    program().globals.CurrentScreen = ScreenEncycl;
    // The page-turn sound, as the battle screen handed its sound settings over.
    try {
        const SoundHandoff sound = readSoundHandoff();
        soundOff_ = sound.SoundOff;
        if (soundOff_ == 0) {
            MediaPlayer1->setFileName(soundFile(soundName(SoundUse::Beep)));
            MediaPlayer1->setVolume(sound.EffectsVolume);
        }
    } catch (const std::exception&) {
        program().showDialog(DialogError, "Не найден файл энциклопедии.");
        return;
    }
    // The first page.
    RecordNumber = 0;
    Label2.caption = "0";
    Load();
}

void Encycl::Load()
{
    const std::string file = Label2.caption + ".enc";
    try {
        const EncRecord record = readEncRecord(file);
        // An empty picture name shows the record without a picture; a picture that will
        // not load fails the record.
        forms::PictureId picture = forms::NoPicture;
        if (!record.picture.empty()) {
            picture = app().loadPictureFile(picturePath(record.picture));
            if (picture == forms::NoPicture) throw GameError("no picture " + record.picture);
        }
        info.caption = record.description;
        namobj.caption = record.name;
        picture1.picture = picture;
    } catch (const std::exception&) {
        // The labels and the picture keep what they showed.
        program().showDialog(DialogError, "Не удаётся найти файл \"" + file + "\".");
    }
}

void Encycl::nextcb_Click()
{
    if (RecordNumber < LastViewedRecord) ++RecordNumber;
    turnPage();
}

void Encycl::Backcb_Click()
{
    if (RecordNumber > 0) --RecordNumber;
    turnPage();
}

// The page sound plays at every press, also at the ends, where the number stays.
void Encycl::turnPage()
{
    if (soundOff_ == 0) {
        MediaPlayer1->halt();
        try {
            MediaPlayer1->start();
        } catch (const GameError&) {
            // A page turns silently when its sound cannot be played.
        }
    }
    Label2.caption = std::to_string(RecordNumber);
    Load();
}

void Encycl::Exitencycl_Click()
{
    if (forms::Form* battle = program().screenById(ScreenForm3)) battle->focusRequested = true;
    unload();
}

}  // namespace zorgant
