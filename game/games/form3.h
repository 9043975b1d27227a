#pragma once
// The battle screen: the map view, the side panels and command buttons, the pop-up
// panels, the sound players, and the battle itself. Its handlers keep the names the game
// gives them; the battle's rules run in Rules and reach the screen through BattleScreen.
#include <array>
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"
#include "../shell/assistant.h"
#include "../shell/feedback.h"
#include "../state/battle_screen.h"
#include "configuration_panel.h"
#include "console_phrases.h"
#include "construction_panel.h"
#include "editor_panel.h"
#include "end_panel.h"
#include "exit_question.h"
#include "file_panel.h"
#include "machine_panel.h"
#include "rules.h"
#include "settings_panel.h"
#include "story_panel.h"
#include "unload_panel.h"
#include "wait_panel.h"
#include "weapons_panel.h"

namespace zorgant {

class Program;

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

    // The story panel of the campaign.
    StoryPanel story{*this};
    // The exit question.
    ExitQuestionPanel exitQuestion{*this};
    // The file panel of saved games and maps, and its delete question.
    FilePanel files{*this};
    // The end-of-battle panel.
    EndPanel endPanel{*this};

    // The wait panel, opened by T.
    WaitPanel waitPanel{*this};

    // The configuration panel of a machine's gear, opened by "Конфигурация".
    ConfigurationPanel configuration{*this};

    // The resource unloading panel, opened by "Конфигурация" over a building with an
    // empty worker at its front.
    UnloadPanel unloading{*this};

    // The in-game settings panel, opened by "Настройки".
    SettingsPanel settings{*this};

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
    void Command4_Click();
    void Command3_Click();
    void Bzd_Click();
    void Command11_Click();
    void VLEVO_Click();
    void VPRAVO_Click();
    void VVERH_Click();
    void Vniz_Click();
    void Command1_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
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
    bool filePanelShown() const override { return files.Sandl.visible; }
    void showEndPanel(const std::string& caption) override { endPanel.show(caption); }
    void setPanelPicture(PanelPicture picture) override;
    void movewindow() override;
    void reportUnexpectedError() override;
    void reportError(const std::string& message) override;
    int difficulty() const override;
    void closeFilePanel() override { files.close(); }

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
    void switchCommands(bool on);
    void layOut();
    void layOutSidePanels();
    void wireHandlers();
};

}  // namespace zorgant
