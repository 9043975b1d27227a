#include "installer.h"

#include "../platform/base/game_error.h"
#include "../platform/base/file_systems.h"
#include "../platform/base/screen_units.h"
#include "folder_copy.h"

namespace zorgant::install {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

// The column of controls at the right of the window: left edge, then top and height.
constexpr double ColumnWidth = 105;
constexpr double ColumnMargin = 100;  // screen units between the column and the window's edge

}  // namespace

Form1::Form1(forms::Application& app) : forms::Form(app, "Form1")
{
    caption = "Установка программы \"ЗОРГАНТ\"";
    width = px(647);
    height = px(238);
    border = forms::Border::Sizable;
    font = {"MS Sans Serif", 8.25, false};

    const std::pair<forms::Control*, std::pair<double, double>> column[] = {
        {&DISK, {8, 17}}, {&Drive1, {24, 21}}, {&KATALOG, {48, 17}}, {&Dir1, {64, 126}}, {&install, {200, 33}},
    };
    for (const auto& [control, place] : column) control->move(0, px(place.first), px(ColumnWidth), px(place.second));
    DISK.caption = "Диск:";
    KATALOG.caption = "Путь:";
    install.caption = "Установить";
    Form_Resize();

    install.onClick = [this] { install_Click(); };
    onResize = [this] { Form_Resize(); };
}

Installer& Form1::installer() const { return static_cast<Installer&>(app()); }

void Form1::Form_Load()
{
    // The lists start at the current drive and directory without a word printed; only
    // then do their changes reach the handlers.
    const std::filesystem::path here = std::filesystem::current_path();
    Drive1.refresh();
    Drive1.setDrive(driveOf(here, Drive1.drives));
    try {
        Dir1.setPath(here);
    } catch (const GameError&) {
        proverka();
    }
    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
}

// Closing the window ends the installer.
void Form1::Form_Unload() { app().endProgram(); }

void Form1::Drive1_Change()
{
    try {
        Dir1.setPath(Drive1.drive());
    } catch (const GameError&) {
        proverka();
        return;
    }
    install.enabled = true;
    Dir1.enabled = true;
}

void Form1::Dir1_Change()
{
    try {
        pisatel();
    } catch (const std::exception&) {
        proverka();
    }
}

void Form1::pisatel() { print(" Игра будет установлена по адресу: " + Dir1.path().string()); }

void Form1::proverka()
{
    install.enabled = false;
    Dir1.enabled = false;
    installer().beep();
    print(" Невозможно установить игру по указанному пути.");
}

void Form1::install_Click()
{
    // 1. The copy is made whole beside the game folder first; a copy that cannot be made
    // leaves the game folder as it was.
    const std::filesystem::path game = gameFolder();
    if (stageCopy(installer().source, game, installer().roomAt, installer().fileCopied) != CopyRefusal::None) {
        proverka();
        return;
    }
    making_ = stagingFolder(game);
    try {
        // 2
        print(" Копирование файлов завершено.");
        print(" Установка выполнена на 20%.");
    } catch (const std::exception&) {
        proverka();
    }
    // 3..6, in the new folder before it takes the game folder's place
    delfile();
    deldata();
    delkonec();
    delname();
    if (!replaceWithStaged(game)) {
        std::error_code ec;
        std::filesystem::remove_all(making_, ec);
        proverka();
        return;
    }
    try {
        // 7
        print(" Установка игры завершена.");
        print(" Игра установлена по адресу: " + game.string());
    } catch (const std::exception&) {
        proverka();
    }
}

void Form1::removeStateFile(const char* name, const char* progress)
{
    std::error_code ec;
    const std::filesystem::path file = making_ / name;
    if (!std::filesystem::exists(file, ec)) return;
    if (!std::filesystem::remove(file, ec)) return;
    print(progress);
}

void Form1::delfile() { removeStateFile("file.bin", " Установка выполнена на 40%."); }
void Form1::deldata() { removeStateFile("data.bin", " Установка выполнена на 60%."); }
void Form1::delkonec() { removeStateFile("konec.bin", " Установка выполнена на 80%."); }
void Form1::delname() { removeStateFile("name.txt", " Установка выполнена на 100%"); }

void Form1::Form_Resize()
{
    for (forms::Control* control : {static_cast<forms::Control*>(&DISK), static_cast<forms::Control*>(&Drive1),
                                    static_cast<forms::Control*>(&KATALOG), static_cast<forms::Control*>(&Dir1),
                                    static_cast<forms::Control*>(&install)}) {
        control->left = width - control->width - ColumnMargin;
    }
}

}  // namespace zorgant::install
