/*
 * Builds the about window: the title picture from the game folder's pictures, the version line,
 * the credits, and the licence notices read from a Qt resource, with a close button. The
 * constructor makes every child and lays them out in one column. Escape, like the button, closes
 * the window.
 */
#include "author_window.h"

#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorgant::author {

namespace {

// The QWidget#author rule matches only because the constructor sets the object name to "author".
const char* const Style = R"(
    QWidget#author { background: black; }
    QLabel { color: rgb(0, 255, 0); }
    QPlainTextEdit { background: rgb(24, 26, 26); color: rgb(150, 220, 160); border: 1px solid rgb(64, 64, 64); }
    QPushButton { background: rgb(64, 64, 64); color: rgb(0, 255, 0); border: 1px solid rgb(110, 110, 110);
                  padding: 6px 28px; font-weight: bold; }
    QPushButton:hover { background: rgb(84, 84, 84); }
    QScrollBar:vertical { background: rgb(24, 26, 26); width: 12px; }
    QScrollBar::handle:vertical { background: rgb(70, 90, 76); min-height: 24px; }
    QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
)";

}  // namespace

QString licenceText()
{
    QFile file(":/copyright");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// ZORGANT_VERSION must be defined at build time as a string literal.
QString gameVersion() { return QStringLiteral(ZORGANT_VERSION); }

AuthorWindow::AuthorWindow(const std::filesystem::path& gameFolder, QWidget* parent) : QWidget(parent)
{
    setObjectName("author");
    setWindowTitle("Зоргант — об игре");
    setStyleSheet(Style);
    setFixedSize(640, 620);

    auto* title = new QLabel(this);
    // A picture that fails to load gives a null pixmap, so the label stays empty but keeps its
    // 300-pixel minimum height.
    const QPixmap picture(QString::fromStdString((gameFolder / "pictures" / "title.png").string()));
    // KeepAspectRatio fits the picture inside 400×300: an 800×400 picture becomes 400×200.
    title->setPixmap(picture.scaled(400, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(300);

    auto* name = new QLabel("Зоргант, версия " + gameVersion(), this);
    name->setAlignment(Qt::AlignCenter);
    QFont big = name->font();
    big.setPixelSize(20);
    big.setBold(true);
    name->setFont(big);

    auto* made = new QLabel("Игру сделала команда «Зоргант»: программа, карты, тексты, рисунки, звуки и музыка.\n"
                            "Все рисунки нарисованы, а все звуки синтезированы генератором самой игры.",
                            this);
    made->setAlignment(Qt::AlignCenter);
    made->setWordWrap(true);

    auto* heading = new QLabel("Библиотеки, на которых работает игра, их авторы и лицензии:", this);

    licences_ = new QPlainTextEdit(this);
    licences_->setReadOnly(true);
    licences_->setPlainText(licenceText());
    licences_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The text box takes no keyboard focus, so its text cannot be selected with the keyboard.
    licences_->setFocusPolicy(Qt::NoFocus);

    close_ = new QPushButton("Закрыть", this);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(title);
    layout->addWidget(name);
    layout->addWidget(made);
    layout->addWidget(heading);
    // Stretch factor 1 gives the licence box all the spare height of the fixed-size window.
    layout->addWidget(licences_, 1);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
}

void AuthorWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window; every other key goes to QWidget's handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zorgant::author
