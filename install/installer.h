#pragma once
// The installer's window: a drive and a directory are chosen, "Установить" copies the
// folder the installer was started from into a new folder "Зоргант" there, removes the
// player's state files from the copy and prints its progress on the window.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "../platform/forms/application.h"
#include "../platform/forms/form.h"
#include "folder_copy.h"

namespace zorgant::install {

// The installer program: the folder it copies and the services of its one window.
class Installer : public forms::Application {
public:
    // The folder the installer copies: its current directory when it started.
    std::filesystem::path source = std::filesystem::current_path();
    std::function<void()> beep = [] {};
    // Room for new files at a place (the file system's own figures).
    RoomAt roomAt = roomOnDisk;
    // Called after each file the copy writes.
    FileCopied fileCopied;
};

inline const std::filesystem::path GameFolderName = "Зоргант";

class Form1 : public forms::Form {
public:
    explicit Form1(forms::Application& app);

    forms::Label DISK{*this, "DISK"};
    forms::DriveListBox Drive1{*this, "Drive1"};
    forms::Label KATALOG{*this, "KATALOG"};
    forms::DirListBox Dir1{*this, "Dir1"};
    forms::CommandButton install{*this, "install"};

    void Drive1_Change();
    void Dir1_Change();
    void install_Click();
    void pisatel();
    void proverka();
    void delfile();
    void deldata();
    void delkonec();
    void delname();
    void Form_Resize();

    // Where the game goes: the chosen directory and "Зоргант" in it.
    std::filesystem::path gameFolder() const { return Dir1.path() / GameFolderName; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Installer& installer() const;
    // Removes one state file from the new game folder and prints its progress line; a
    // file that is not there ends the step without a word.
    void removeStateFile(const char* name, const char* progress);

    // The new game folder while it is being made, before it takes the game folder's place.
    std::filesystem::path making_;
};

}  // namespace zorgant::install
