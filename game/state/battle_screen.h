#pragma once
// What the battle's rules touch on the battle screen: its timer, the message line, the
// sound players, the drawing surfaces and the labels of the selection panel. The real
// screen shows them; the headless tools keep them silently.
#include <string>

#include "../../platform/forms/canvas.h"
#include "../../platform/forms/controls.h"
#include "../../platform/sound/sound_player.h"

namespace zorgant {

// The sound players of the battle screen.
enum class Player {
    Music,       // MediaPlayer1, the battle music
    Shot,        // strelba(0..15)
    Explosion,   // vzrivaetca(0..15)
    UnitChosen,  // unitvid
    BuildingChosen,  // soundzd
    Complete,    // complete
    Failed,      // failed
    Launch,      // MediaPlayer8
    Code,        // kod
};

// The two pictures the side panel (Picture4) blinks between.
enum class PanelPicture { Plan1, Plan2 };

class BattleScreen {
public:
    virtual ~BattleScreen() = default;

    virtual bool timerEnabled() const = 0;          // Timer1
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void message(const std::string& text) = 0;  // SOOBSHlbl
    // The battle's sounds: a sound that cannot be played is not heard, and that is all.
    virtual void startSound(Player which, int index = 0) = 0;
    virtual void haltSound(Player which, int index = 0) = 0;
    virtual void setSoundVolume(Player which, int index, int volume) = 0;

    virtual forms::Canvas& minimap() = 0;      // KARTA, 25 units a cell
    virtual forms::Canvas& statusPanel() = 0;  // Status
    // The name and number labels of selection-panel row `slot`.
    virtual void setSelectionRow(int slot, const std::string& name, const std::string& number) = 0;

    // Whether the file panel Sandl is open (the battle then is passive).
    virtual bool filePanelShown() const = 0;
    // The end-of-battle panel with its caption ("Победа" or "Поражение").
    virtual void showEndPanel(const std::string& caption) = 0;
    // The blinking picture of the side panel (Picture4).
    virtual void setPanelPicture(PanelPicture picture) = 0;
    // Places the pop-up panels (movewindow).
    virtual void movewindow() = 0;
    // The error dialog with "При работе программы произошла ошибка." as an error the
    // player may ignore.
    virtual void reportUnexpectedError() = 0;
    // The error dialog with a message of its own, as an error the player may ignore.
    virtual void reportError(const std::string& message) = 0;

    // The campaign's difficulty chosen in the main menu: 0 easy, 1 medium, 2 hard.
    virtual int difficulty() const = 0;
    // A mission was loaded: the file panel goes back to the list of maps and is hidden.
    virtual void closeFilePanel() = 0;
    // The command buttons and the hot keys on again (vkl).
    virtual void vkl() = 0;
};

}  // namespace zorgant
