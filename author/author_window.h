#pragma once
// "Автор.exe": the window the main menu's "Автор" button opens. The game's title picture,
// its version, who made it, and the notices and licences of the libraries it runs on.
#include <QWidget>

#include <filesystem>

class QPushButton;
class QPlainTextEdit;

namespace zorgant::author {

class AuthorWindow : public QWidget {
public:
    // `gameFolder` holds the game's pictures (the title picture is taken from there).
    explicit AuthorWindow(const std::filesystem::path& gameFolder, QWidget* parent = nullptr);

    QPushButton* closeButton() const { return close_; }
    QPlainTextEdit* licences() const { return licences_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* close_;
    QPlainTextEdit* licences_;
};

// The notices and licences shipped with the game (the package's copyright file).
QString licenceText();
// "1.0.0": the version of this build of the game.
QString gameVersion();

}  // namespace zorgant::author
