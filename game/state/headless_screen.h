#pragma once
// A battle screen without a window, for the tools and tests that run the battle's rules
// alone: it keeps the timer, the messages and the drawing surfaces, and plays nothing.
#include <optional>
#include <string>
#include <vector>

#include "battle_screen.h"

namespace zorgant {

class HeadlessScreen : public BattleScreen {
public:
    bool timerEnabled() const override { return timer; }
    void setTimerEnabled(bool enabled) override { timer = enabled; }
    void message(const std::string& text) override { messages.push_back(text); }
    void startSound(Player which, int index) override { sounds.push_back({which, index}); }
    void haltSound(Player, int) override {}
    void setSoundVolume(Player, int, int) override {}
    forms::Canvas& minimap() override { return map; }
    forms::Canvas& statusPanel() override { return status; }
    void setSelectionRow(int, const std::string&, const std::string&) override {}
    bool filePanelShown() const override { return filePanel; }
    void showEndPanel(const std::string& caption) override { endPanel = caption; }
    void setPanelPicture(PanelPicture picture) override { panelPicture = picture; }
    void movewindow() override { ++panelPlacements; }
    void reportUnexpectedError() override { ++errors; }
    void reportError(const std::string& message) override { errorMessages.push_back(message); }
    int difficulty() const override { return difficultyLevel; }
    void closeFilePanel() override { filePanel = false; }
    void vkl() override { ++commandsOn; }

    // Everything but the drawing surfaces as a new screen has it, for a tool that runs
    // one battle after another on the same screen: the surfaces stay, as the game's own
    // window keeps them from battle to battle, and are not made afresh each time.
    void clearState()
    {
        timer = true;
        panelPlacements = 0;
        errors = 0;
        errorMessages.clear();
        difficultyLevel = 0;
        commandsOn = 0;
        filePanel = false;
        messages.clear();
        sounds.clear();
        endPanel.clear();
        panelPicture.reset();
    }

    struct Sound {
        Player which;
        int index;
    };
    bool timer = true;
    int panelPlacements = 0;
    int errors = 0;
    std::vector<std::string> errorMessages;
    int difficultyLevel = 0;
    int commandsOn = 0;
    bool filePanel = false;
    std::vector<std::string> messages;
    std::vector<Sound> sounds;
    std::string endPanel;
    std::optional<PanelPicture> panelPicture;
    forms::Canvas map{2525, 2525, 25};
    forms::Canvas status{5025, 6540, 15};
};

}  // namespace zorgant
