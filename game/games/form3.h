#pragma once
// The battle screen: the map view, the side panels and command buttons, the pop-up
// panels, the sound players, and the battle itself. Its handlers keep the names the game
// gives them; the battle's rules run in Rules and reach the screen through BattleScreen.
#include <array>
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"
#include "../frontend/endings.h"
#include "../shell/assistant.h"
#include "../shell/feedback.h"
#include "../state/battle_screen.h"
#include "rules.h"
#include "console_phrases.h"
#include "construction_panel.h"
#include "editor_panel.h"
#include "machine_panel.h"
#include "map_preview.h"
#include "weapons_panel.h"

namespace zorgant {

class Program;

// The screen that follows a finished battle when the player leaves it.
AfterBattle screenAfterBattle(const Battle& b);

class Form3 : public forms::Form, public BattleScreen {
public:
    explicit Form3(forms::Application& app);
    ~Form3() override;

    Battle battle;
    Rules rules;

    // The map view: draws the sprite pool ta and the order marker kur of the battle.
    forms::CustomControl ta{*this, "ta", "MapView"};

    // The left column: the minimap and the selection panel.
    forms::PictureBox LeftPult{*this, "LeftPult"};
    forms::PictureBox KARTA{*this, "KARTA"};
    forms::PictureBox Status{*this, "Status"};
    forms::ControlArray<forms::Label, 9> nameuv{*this, "nameuv"};
    forms::ControlArray<forms::Label, 9> Nomer{*this, "Nomer"};
    forms::ScrollBar prokrst{*this, "prokrst", forms::ScrollBar::Orientation::Vertical};

    // The command column on the right: the blinking picture, the stance label and the
    // command buttons.
    forms::PictureBox Pult{*this, "Pult"};
    forms::PictureBox Picture4{*this, "Picture4"};  // the picture that blinks Plan1 / Plan2
    forms::Label ATAKA{*this, "ATAKA"};             // the stance: "АТАКА" / "ПЕРЕМЕЩЕНИЕ", a click toggles it
    forms::CommandButton Command3{*this, "Command3"};    // "Построить"
    forms::CommandButton Command4{*this, "Command4"};    // "Снять задачу"
    forms::CommandButton fraket{*this, "fraket"};        // "Пуск ракеты"
    forms::CommandButton Konfig{*this, "Konfig"};        // "Конфигурация": the selected machine's gear panel
    forms::CommandButton Bzd{*this, "Bzd"};              // "Ремонт": repair box or paid building repair
    forms::CommandButton VVERH{*this, "VVERH"};          // "Вверх": the view a cell up
    forms::CommandButton VLEVO{*this, "VLEVO"};          // "Влево"
    forms::CommandButton VPRAVO{*this, "VPRAVO"};        // "Вправо"
    forms::CommandButton Vniz{*this, "Vniz"};            // "Вниз"
    forms::CommandButton Command8{*this, "Command8"};    // "Сохранить игру"
    forms::CommandButton Command9{*this, "Command9"};    // "Загрузить игру"
    forms::CommandButton Command10{*this, "Command10"};  // "Удалить игру"
    forms::CommandButton Command11{*this, "Command11"};  // "Настройки"
    forms::CommandButton Command12{*this, "Command12"};  // "Энциклопедия" / "Панель редактора"
    forms::CommandButton Command1{*this, "Command1"};    // "Выход"

    // Bottom: the message line.
    forms::Label SOOBSHlbl{*this, "SOOBSHlbl"};

    forms::Timer Timer1{*this, "Timer1"};

    // The editor panel with its tools, under every pop-up panel.
    EditorPanel editor{*this};
    forms::PictureBox& Panelred = editor.Panelred;
    forms::CommandButton& VOVEMOUS = editor.VOVEMOUS;

    // The story panel of the campaign.
    forms::PictureBox Hist{*this, "Hist"};
    forms::Label HistText{*this, "HistText"};
    forms::CommandButton Command6{*this, "Command6"};  // "И ЭТО БУДУ Я": the first mission begins

    // The exit question.
    forms::PictureBox Exitp{*this, "Exitp"};
    forms::Label ExitQuestion{*this, "ExitQuestion"};
    forms::CommandButton Yes{*this, "Yes"};
    forms::CommandButton No{*this, "No"};

    // The file panel of saved games and maps, and its delete question.
    forms::PictureBox Sandl{*this, "Sandl"};
    forms::FileListBox File1{*this, "File1"};
    forms::TextBox filenam{*this, "filenam"};
    forms::CommandButton Save{*this, "Save"};
    forms::CommandButton Load{*this, "Load"};
    forms::CommandButton Delet{*this, "Delet"};
    forms::CommandButton Command14{*this, "Command14"};  // "Отмена": the file panel closes
    forms::PictureBox Podtdelpic{*this, "Podtdelpic"};   // the question before a file is deleted
    forms::Label Label10{*this, "Label10"};              // its text, naming the file
    forms::ControlArray<forms::CommandButton, 2> Command13{*this, "Command13"};  // 0 "Нет", 1 "Да"
    MapPreview preview{*this};

    // The end-of-battle panel.
    forms::PictureBox Picture5{*this, "Picture5"};
    forms::Label Label4{*this, "Label4"};                // the battle's outcome
    forms::CommandButton Command7{*this, "Command7"};    // "Выход": on to the closing screens

    // The wait panel.
    forms::PictureBox sleep{*this, "sleep"};
    forms::ScrollBar sleept{*this, "sleept", forms::ScrollBar::Orientation::Horizontal};  // ticks to wait
    forms::Label timelbl{*this, "timelbl"};                                              // their number
    forms::PictureBox statust{*this, "statust"};                                         // the wait's progress bar
    forms::ControlArray<forms::CommandButton, 2> sleepcmd{*this, "sleepcmd"};            // 0 "Ждать", 1 "Отмена"

    // The unit configuration panel.
    forms::PictureBox Konf{*this, "Konf"};
    forms::ControlArray<forms::Label, 3> KonfTitle{*this, "KonfTitle"};      // the three slots' titles
    forms::ControlArray<forms::PictureBox, 3> picture1{*this, "picture1"};  // the slots' items, dragged between them
    forms::ControlArray<forms::Label, 3> ppushk{*this, "ppushk"};            // the items' charges
    forms::CommandButton Command2{*this, "Command2"};                        // "OK": the gear as the slots show it

    // The resource unloading panel.
    forms::PictureBox smresurs{*this, "smresurs"};
    forms::ControlArray<forms::CommandButton, 3> Command16{*this, "Command16"};  // the resource: aluminium, energy, Х11
    forms::ControlArray<forms::Label, 3> SMRESURSNAD{*this, "SMRESURSNAD"};    // the building's three stocks
    forms::Label VIGRUZ{*this, "VIGRUZ"};                                       // "Выгрузить ресурс: ..." chosen
    forms::ScrollBar kolresurs{*this, "kolresurs", forms::ScrollBar::Orientation::Horizontal};  // the amount
    forms::Label Label11{*this, "Label11"};                                     // "Количество: " and the amount
    forms::ControlArray<forms::CommandButton, 2> Command17{*this, "Command17"};  // 0 "ОК", 1 "Отмена"

    // The in-game settings panel.
    forms::PictureBox Picture6{*this, "Picture6"};
    forms::Label Label5{*this, "Label5"};  // "Скорость"
    forms::ScrollBar Hspeed{*this, "Hspeed", forms::ScrollBar::Orientation::Horizontal};  // the tick interval, negated
    forms::Label Label7{*this, "Label7"};  // "Громкость музыки"
    forms::ScrollBar gromkostmusic{*this, "gromkostmusic", forms::ScrollBar::Orientation::Horizontal};
    forms::Label Label8{*this, "Label8"};  // "Громкость звуков"
    forms::ScrollBar gromkostzvukov{*this, "gromkostzvukov", forms::ScrollBar::Orientation::Horizontal};
    forms::Label Label9{*this, "Label9"};  // "Поглощаемость звуков атмосферой"
    forms::ScrollBar Kofpogl{*this, "Kofpogl", forms::ScrollBar::Orientation::Horizontal};
    forms::ControlArray<forms::CommandButton, 2> ZVUKov{*this, "ZVUKov"};  // sound 0 on, 1 off
    forms::Label Label6{*this, "Label6"};        // whether the sound is on
    forms::CheckBox Check1{*this, "Check1"};     // "Выводить окна в центре экрана"
    forms::CheckBox Klassika{*this, "Klassika"};  // "Классическое управление"
    forms::CommandButton vizzv{*this, "vizzv"};  // "ОК": the panel closes

    // The order panels of the construction centre, the machine factory and the weapons
    // factory, opened by "Построить".
    ConstructionPanel construction{*this};
    MachinePanel machines{*this};
    WeaponsPanel weapons{*this};

    // What the screen tells the player above the game's own screens (off under
    // "Классическое управление").
    Feedback feedback{*this};

    // Sound players.
    std::unique_ptr<SoundPlayer> MediaPlayer1, unitvid, soundzd, complete, failed, MediaPlayer8, kod;
    std::array<std::unique_ptr<SoundPlayer>, 16> strelba, vzrivaetca;

    // Handlers.
    void Timer1_Timer();
    void sleepcmd_Click(int index);
    void sleept_Change();
    void Command7_Click();
    void ATAKA_Click();
    void fraket_Click();
    void Form_KeyDown(int key, int shift);
    // A typed character, by its code in the game's code page.
    void Form_KeyPress(int KeyAscii);
    void ta_MouseDown(int index, forms::MouseButton button, int shift, double x, double y);
    void ta_MouseUp(int index, forms::MouseButton button, int shift, double x, double y);
    void ta_DragDrop(int index);
    // A double click on the map view (the assistant's: machines of one kind in view).
    void ta_DblClick(int index);
    void KARTA_MouseDown(forms::MouseButton button, int shift, double x, double y);
    void nameuv_MouseDown(int index, forms::MouseButton button);
    void nameuv_MouseMove(int index);
    void prokrst_Change();
    void Form_Activate();
    void Konfig_Click();
    void picture1_MouseDown(int index);
    void picture1_DragDrop(int index);
    void Command2_Click();
    void Command16_Click(int index);
    void kolresurs_Change();
    void Command17_Click(int index);
    void Command4_Click();
    void Command3_Click();
    void Bzd_Click();
    void VOVEMOUS_Click();
    void Check1_Click();
    void Klassika_Click();
    void Command11_Click();
    void Hspeed_Change();
    void gromkostmusic_Change();
    void gromkostzvukov_Change();
    void Kofpogl_Change();
    void ZVUKov_Click(int index);
    void vizzv_Click();
    void VLEVO_Click();
    void VPRAVO_Click();
    void VVERH_Click();
    void Vniz_Click();
    void Command1_Click();
    void Yes_Click();
    void No_Click();
    void Command6_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Saveorload_Click();
    void File1_Click();
    void Save_Click();
    void Load_Click();
    void Delet_Click();
    void Command13_Click(int index);
    void Command14_Click();
    void Command12_Click();
    void enccb_Click();

    // Procedures of the screen.
    void nazvanie();
    void nadpiszdanii();
    void clearSelectionPanel();
    // The right-button release on the cell whose corner is (cx, cy), world units: the
    // orders it gives to the selected machines.
    void rightClickOn(double cx, double cy);
    // A selection as a drop makes it: the panel emptied and nothing selected, then one
    // unit after the other into the next slot.
    void beginSelection();
    void selectUnit(int row);
    void otkl();
    void vkl() override;
    void encshow();
    // Shift+F7: the code console on or off.
    void switchConsole();
    // Loads a map or a saved game of the game folder as the player does through the
    // file panel; false when it could not (the panel then shows its error).
    bool loadFromFilePanel(const std::string& name);
    // Stores the battlefield as a map of the game folder through the file panel, as the
    // editor's "Сохранить/загрузить карту" does; false when it could not.
    bool storeMapFromFilePanel(const std::string& name);

    // BattleScreen.
    bool timerEnabled() const override { return Timer1.enabled; }
    void setTimerEnabled(bool enabled) override { Timer1.enabled = enabled; }
    void message(const std::string& text) override { SOOBSHlbl.caption = text; }
    void startSound(Player which, int index = 0) override;
    void haltSound(Player which, int index = 0) override;
    void setSoundVolume(Player which, int index, int volume) override;
    SoundPlayer& player(Player which, int index = 0);
    forms::Canvas& minimap() override { return feedback.minimapForRules(); }
    forms::Canvas& statusPanel() override { return *Status.canvas; }
    void setSelectionRow(int slot, const std::string& name, const std::string& number) override;
    bool filePanelShown() const override { return Sandl.visible; }
    void showEndPanel(const std::string& caption) override;
    void setPanelPicture(PanelPicture picture) override;
    void movewindow() override;
    void reportUnexpectedError() override;
    void reportError(const std::string& message) override;
    int difficulty() const override;
    void closeFilePanel() override;

    Program& program() const;
    // The largest ViewX the arrow buttons reach (the minimap press stops there too).
    double rightmostViewX() const;
    // The view's farthest places (ViewX, ViewY). Played classic they are the game's own;
    // otherwise they reach on far enough that every cell of the map can be brought out
    // from under the side columns and the message line.
    struct ViewLimits {
        double left, top, right, bottom;
    };
    ViewLimits viewLimits() const;
    // The width of the map the view shows, in world units.
    double viewWidth() const { return width / battle.ViewScale; }

    // The pool element where a selection drag began (0: no drag under way).
    int dragElement = 0;
    // "Классическое управление": true gives the battle exactly as the game's rules and
    // screens define it; false (the default) lets the player's conveniences above the
    // rules work (the assistant of orders, alerts, hints). From the launch record; the
    // in-game settings change it for this battle.
    bool ClassicControls = false;
    // The player's assistant of orders, at work while ClassicControls is false.
    Assistant assistant{*this};
    // Battlefields the file panel has loaded so far: a recording of the battle ends at a load.
    int fileLoads = 0;
    // The file panel is the opening map picker of a single game: no map is loaded yet.
    bool choosingFirstMap = false;
    // For the tools and tests that lay out a battlefield of their own: the opening map
    // picker put away as a loaded map puts it away, the battle running on the blank world.
    void playBlankWorld();

    // The code console's phrases, one for each row of its table, from the settings file
    // of the game folder; an empty one never matches.
    std::array<std::string, ConsolePhraseCount> ConsolePhrases;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void createPlayers();
    void hotKey(int key, int shift);
    void readConsolePhrases();
    void consoleInput(int KeyAscii);
    void setReleaseFrom(int index);
    void showSlot(int slot);
    void switchCommands(bool on);
    void layOut();
    void layOutSidePanels();
    void layOutPopups();
    void wireHandlers();
    void setFilePattern(const std::string& pattern);
    void openMapPicker();
    void openFilePanel(const std::string& pattern, bool save, bool load, bool del, bool nameBox, bool keepName);
    void SAVE_NAME();
    void load_name();
    void del_sodsvname();
    void podtdel();
    void beep();
};

}  // namespace zorgant
