#pragma once
// The screens that close a battle: leading into their chain, and what they share. The
// chains are Form6 -> Form8 -> Form7, Form8 -> Form7 and Form9 -> Form7; the last space
// bar on Form7 ends the program.
#include <cstdint>
#include <memory>
#include <string>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"
#include "program.h"

namespace zorgant {

// The screen a finished battle leads to (game/games/form3.h, screenAfterBattle).
enum class AfterBattle;

// Shows the first screen of the chain (modeless) and returns true: the final cutscene,
// the defeat slideshow or the victory screen; a battle with none of them shows nothing
// and returns false.
bool leadIntoEnding(Program& program, AfterBattle first);

// What the four closing screens share: a window in the middle of the screen without a
// control box, black, with the game's cursor; the music player that plays while it is
// loaded; and the space bar, which reaches Form_KeyPress through the key preview.
class ClosingScreen : public forms::Form {
public:
    std::unique_ptr<SoundPlayer> MediaPlayer1;
    virtual void Form_KeyPress(char32_t key) = 0;
    // "Пробел — дальше" at the foot of the screen, above the rules only.
    forms::Label SpaceHint{*this, "SpaceHint"};

protected:
    ClosingScreen(forms::Application& app, std::string name, double widthPixels, double heightPixels, forms::Border border);
    Program& program() const;
    // The start of music of every closing screen: the screen's file at the battle's
    // music volume as the end record gives them, or nothing when the battle's sound was
    // off. A missing end record is created and means sound on at full volume. Raises
    // GameError.
    void startMusic(const char* file);
    // Shows the next screen of the chain and unloads this one; an ending that goes back
    // to the main menu goes there instead, and the battle screen behind it goes.
    template <typename Next>
    void leadOn()
    {
        if (program().closingWay.backToMenu) {
            backToMenu();
            return;
        }
        program().screen<Next>().show();
        unload();
    }
    void backToMenu();
    // Shows or hides the space bar's hint as the way out of the battle asks; every
    // screen's load calls it.
    void showWayOn();
    // The music goes with the screen.
    void Form_Unload() override { MediaPlayer1.reset(); }
};

inline constexpr const char* VictoryMusic = "intro.mp3";
inline constexpr const char* DefeatMusic = "suck2.mp3";

}  // namespace zorgant
