#pragma once
// The file panel Sandl of saved games and maps: the list of the game folder's files of one
// pattern, the name box, and "Сохранить", "Загрузить", " Удалить" as the command that
// opened it asks, with "Отмена"; a delete is asked again on the question Podtdelpic under
// it. The battle stops while it is open. It also keeps the list of saved games' names
// "SVNAME.txt", and it is the opening map picker of a single game.
#include <string>

#include "../../platform/forms/controls.h"
#include "map_preview.h"

namespace zorgant {

class Form3;

class FilePanel {
public:
    explicit FilePanel(Form3& form);

    forms::PictureBox Sandl;
    forms::FileListBox File1;        // the game folder's files of the pattern
    forms::TextBox filenam;          // the file's name, typed or picked in the list
    forms::CommandButton Save;       // "Сохранить"
    forms::CommandButton Load;       // "Загрузить"
    forms::CommandButton Delet;      // " Удалить": asks on Podtdelpic first
    forms::CommandButton Command14;  // "Отмена": the file panel closes
    forms::PictureBox Podtdelpic;    // the question before a file is deleted
    forms::Label Label10;            // its text, naming the file
    forms::ControlArray<forms::CommandButton, 2> Command13;  // 0 "Нет", 1 "Да"
    MapPreview preview;

    // Battlefields the panel has loaded so far: a recording of the battle ends at a load.
    int loads = 0;
    // The panel is the opening map picker of a single game: no map is loaded yet.
    bool choosingFirstMap = false;

    // Opens the panel over the stopped battle on the files of the pattern, with the
    // buttons asked for; keepName leaves the name box as it was.
    void open(const std::string& pattern, bool save, bool load, bool del, bool nameBox, bool keepName);
    // The opening map picker of a single game: loading and cancelling only.
    void openMapPicker();
    // Closes the panel (and the picker) with the map list back in place, as a mission
    // load does.
    void close();
    // Its question's place on the screen: under the panel.
    void layOut();

    void Saveorload_Click();
    void File1_Click();
    void Save_Click();
    void Load_Click();
    void Delet_Click();
    void Command13_Click(int index);
    void Command14_Click();

    // Loads a map or a saved game of the game folder as the player does through the
    // panel; false when it could not (the panel then shows its error).
    bool loadFile(const std::string& name);
    // Stores the battlefield as a map of the game folder through the panel, as the
    // editor's "Сохранить/загрузить карту" does; false when it could not.
    bool storeMap(const std::string& name);

private:
    void setPattern(const std::string& pattern);
    void SAVE_NAME();
    void load_name();
    void del_sodsvname();
    void podtdel();
    void beep();
    Form3& f_;
};

}  // namespace zorgant
