// The editor window: pages through record numbers, loads and saves N.enc, and picks the
// record's picture from the GIF files of the folder.
#include <filesystem>

#include "../game/frontend/encyclopedia_record.h"
#include "../platform/base/screen_units.h"
#include "../platform/base/text_file.h"
#include "limbus.h"

namespace zorgant::limbus {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

const forms::Color FailureRed{176, 0, 0};
const forms::Color DoneGreen{0, 112, 0};

void button(forms::CommandButton& b, double x, double y, double w, double h, const char* caption)
{
    b.move(px(x), px(y), px(w), px(h));
    b.caption = caption;
}

void label(forms::Label& l, double x, double y, double w, double h, const char* caption)
{
    l.move(px(x), px(y), px(w), px(h));
    l.caption = caption;
    l.transparent = true;
}

// The picture of a file of the current directory; NoPicture when it does not load.
forms::PictureId pictureOf(const forms::Application& app, const std::string& name)
{
    return app.loadPictureFile(std::filesystem::current_path() / name);
}

}  // namespace

Form1::Form1(forms::Application& app) : forms::Form(app, "form1")
{
    caption = "Лимбус";
    width = px(532);
    height = px(459);
    button(Command1, 0, 8, 97, 25, "<");
    button(Command2, 96, 8, 97, 25, ">");
    button(Command4, 192, 8, 97, 25, "Загрузить");
    button(Command3, 424, 8, 97, 25, "Сохранить");
    label(Label4, 8, 48, 200, 16, "Номер объекта:");
    label(Label1, 8, 64, 200, 16, "");
    Picture1.move(px(8), px(80), px(273), px(161));
    Picture1.fitPicture = true;
    label(Label2, 296, 40, 225, 16, "Объект:");
    Text2.move(px(296), px(56), px(225), px(19));
    label(Label3, 296, 80, 225, 16, "Описание объекта:");
    Text1.move(px(296), px(104), px(225), px(137));
    Text1.multiLine = true;
    label(Label5, 8, 248, 513, 16, "Рисунок объекта. Выберите файл:");
    File1.move(px(8), px(264), px(513), px(149));
    button(Command5, 8, 416, 513, 17, "Обновить");
    label(Label6, 8, 437, 513, 18, "");
    Label6.wordWrap = false;

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    File1.onClick = [this] { File1_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
}

void Form1::Form_Load()
{
    RecordNumber = 0;
    Label1.caption = "0";
    File1.setPattern("*.gif");
}

void Form1::Form_Unload() { app().endProgram(); }

// Paging only changes the number: the boxes and the picture keep what they show.
void Form1::Command1_Click()
{
    if (RecordNumber > 0) --RecordNumber;
    Label1.caption = std::to_string(RecordNumber);
}

void Form1::Command2_Click()
{
    // The number is a 16-bit field: it stops at its largest value.
    if (RecordNumber < 32767) ++RecordNumber;
    Label1.caption = std::to_string(RecordNumber);
}

void Form1::File1_Click()
{
    const std::string name = File1.fileName();
    const forms::PictureId picture = pictureOf(app(), name);
    if (picture == forms::NoPicture) {
        report("Не удаётся загрузить рисунок «" + name + "».", true);
        return;
    }
    PictureName = name;
    Picture1.picture = picture;
    Label6.caption.clear();
}

// A missing or short file leaves the window as it was. A record whose picture does not
// load still gives its texts, so that it can be mended and saved again.
void Form1::Command4_Click()
{
    const std::string file = recordFile();
    EncRecord record;
    try {
        record = readEncRecord(file);
    } catch (const std::exception&) {
        report("Не удаётся загрузить запись «" + file + "»: нет файла или в нём меньше трёх строк.", true);
        return;
    }
    const forms::PictureId picture = record.picture.empty() ? forms::NoPicture : pictureOf(app(), record.picture);
    PictureName = record.picture;
    Text1.setText(record.description);
    Text2.setText(record.name);
    Picture1.picture = picture;
    if (!record.picture.empty() && picture == forms::NoPicture) {
        report("Запись «" + file + "» загружена без рисунка: не удаётся загрузить рисунок «" + record.picture + "».", true);
        return;
    }
    report("Запись «" + file + "» загружена.", false);
}

// The description is stored on one line, its line breaks made blanks, so the name stays
// the third line; the box then shows what was stored. A character the code page has no
// place for would be stored as "?": such a record is not saved at all.
void Form1::Command3_Click()
{
    const std::string file = recordFile();
    const EncRecord record{PictureName, Text1.text(), Text2.text()};
    if (!fitsCp1251(record.picture) || !fitsCp1251(record.description) || !fitsCp1251(record.name)) {
        report("Запись «" + file + "» не сохранена: в ней есть знаки, которых нет в кодировке записей.", true);
        return;
    }
    try {
        writeEncRecord(file, record);
    } catch (const std::exception&) {
        report("Не удаётся сохранить запись «" + file + "».", true);
        return;
    }
    Text1.setText(singleLine(Text1.text()));
    Text2.setText(singleLine(Text2.text()));
    report("Запись «" + file + "» сохранена.", false);
}

// Setting another pattern and back makes the list read the folder afresh.
void Form1::Command5_Click()
{
    File1.setPattern("*.dat");
    File1.setPattern("*.gif");
}

void Form1::report(const std::string& text, bool failure)
{
    Label6.caption = text;
    Label6.foreColor = failure ? FailureRed : DoneGreen;
}

}  // namespace zorgant::limbus
