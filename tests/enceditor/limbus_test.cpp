// Лимбус: the password window and its salted-hash setting, the editor's paging, loading
// and saving of records, the picture list, and the failures it reports in its window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "enceditor/limbus.h"
#include "enceditor/password.h"
#include "enceditor/password_change.h"
#include "game/frontend/encyclopedia_record.h"
#include "platform/base/settings.h"
#include "platform/base/text_file.h"
#include "tests/support/temp_folder.h"

namespace zorgant::limbus {
namespace {

// The game's rounds make a password check slow on purpose; the tests' own passwords take
// fewer (the shipped setting is checked with the game's).
constexpr int TestRounds = 500;

using zorgant::testing::TempFolder;
using zorgant::testing::fileBytes;

std::string bytesOf(const std::filesystem::path& file)
{
    const auto bytes = fileBytes(file);
    return {bytes.begin(), bytes.end()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A picture "loads" when its file starts as a GIF does: the real loader is the view's.
forms::PictureId fakeLoader(const std::filesystem::path& file)
{
    const std::string bytes = std::filesystem::is_regular_file(file) ? bytesOf(file) : std::string();
    return bytes.rfind("GIF8", 0) == 0 ? static_cast<forms::PictureId>(0x9000 + bytes.size()) : forms::NoPicture;
}

struct Program {
    Limbus app;
    int beeps = 0;
    bool ended = false;
    Program()
    {
        app.beep = [this] { ++beeps; };
        app.terminate = [this] { ended = true; };
        app.loadPicture = fakeLoader;
    }
};

TEST(Password, IsKeptAsASaltedHashAndComparedExactly)
{
    TempFolder folder;
    EXPECT_FALSE(passwordSet());
    EXPECT_FALSE(passwordMatches(""));  // no password set opens nothing
    setPassword("Тыква 2", TestRounds);
    EXPECT_TRUE(passwordSet());
    const std::string stored = bytesOf(SettingsFileName);
    EXPECT_EQ(stored.find("Тыква"), std::string::npos);
    EXPECT_EQ(stored.find(toCp1251("Тыква")), std::string::npos);
    const std::pair<const char*, bool> attempts[] = {
        {"Тыква 2", true}, {"тыква 2", false}, {"Тыква 2 ", false}, {"Тыква", false}, {"", false},
    };
    for (const auto& [typed, opens] : attempts) EXPECT_EQ(passwordMatches(typed), opens) << typed;
    const std::string firstSalt = readSetting("Limbus/salt");
    setPassword("Тыква 2", TestRounds);
    EXPECT_NE(readSetting("Limbus/salt"), firstSalt);  // a new salt every time
    EXPECT_NE(bytesOf(SettingsFileName), stored);
    EXPECT_TRUE(passwordMatches("Тыква 2"));
}

TEST(Password, ADamagedSettingOpensNothing)
{
    TempFolder folder;
    setPassword("секрет", TestRounds);
    const std::pair<const char*, const char*> damages[] = {
        {"Limbus/rounds", "0"}, {"Limbus/rounds", "2000000000"}, {"Limbus/hash", "abc"}, {"Limbus/salt", ""},
    };
    for (const auto& [key, value] : damages) {
        setPassword("секрет", TestRounds);
        writeSettings({{key, value}});
        EXPECT_FALSE(passwordMatches("секрет")) << key << "=" << value;
    }
}

TEST(Password, TheShippedSettingsOpenWithTheDefaultPassword)
{
    TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / SettingsFileName, SettingsFileName);
    EXPECT_TRUE(passwordMatches("Кабачок"));
    EXPECT_FALSE(passwordMatches("кабачок"));
    EXPECT_EQ(readSetting("Limbus/rounds"), std::to_string(DefaultRounds));
    EXPECT_EQ(bytesOf(SettingsFileName).find("Кабачок"), std::string::npos);
    // The console's phrases stand beside it.
    EXPECT_EQ(readSetting("console/armour"), "зелёная каша на ужин");
    EXPECT_EQ(readSetting("console/resources"), "колбаса");
}

TEST(Password, TheOwnerChangesItFromTheTerminal)
{
    TempFolder folder;
    struct Step {
        const char* input;
        int result;
        const char* says;
    };
    const Step steps[] = {
        {"", 1, "Пароль не изменён."},                           // nothing typed
        {"новый\nдругой\n", 1, "Пароли не совпадают."},
        {"\n\n", 1, "Пароль не может быть пустым."},
        {"новый\nновый\n", 0, "Пароль изменён."},                // none was set: no question
        {"старый\nx\nx\n", 1, "Пароль неверен."},
        {"новый\nещё новее\nещё новее\n", 0, "Пароль изменён."},
    };
    for (const Step& s : steps) {
        std::istringstream in(s.input);
        std::ostringstream out;
        EXPECT_EQ(changePassword(in, out, TestRounds), s.result) << s.input;
        EXPECT_NE(out.str().find(s.says), std::string::npos) << out.str();
    }
    EXPECT_TRUE(passwordMatches("ещё новее"));
    EXPECT_FALSE(passwordMatches("новый"));
}

struct Editor : ::testing::Test {
    TempFolder folder;
    Program p;

    void SetUp() override
    {
        setPassword("Кабачок", TestRounds);
        writeFile("tank.gif", "GIF89a tank");
        writeFile("scout.gif", "GIF89a scout!");
        writeFile("broken.gif", "not a picture");
    }
    Form2& passwordWindow()
    {
        Form2& f = p.app.screen<Form2>();
        f.show();
        return f;
    }
    Form1& editor()
    {
        Form2& f = passwordWindow();
        f.Text1.setText("Кабачок");
        f.Command1_Click();
        Form1* e = p.app.loadedScreen<Form1>();
        if (!e) throw std::runtime_error("the editor did not open");
        return *e;
    }
    void pick(Form1& e, const std::string& name)
    {
        const auto& files = e.File1.files();
        const auto it = std::find(files.begin(), files.end(), name);
        ASSERT_NE(it, files.end()) << name;
        e.File1.pick(static_cast<int>(it - files.begin()));
    }
};

TEST_F(Editor, AWrongPasswordKeepsTheEditorClosed)
{
    Form2& f = passwordWindow();
    EXPECT_EQ(f.caption, "Энциклопедия. Лимбус. Ввод пароля");
    EXPECT_EQ(f.Text1.passwordChar, U'#');
    for (const char* wrong : {"кабачок", "Кабачок ", ""}) {
        f.Text1.setText(wrong);
        f.Command1_Click();
        EXPECT_EQ(f.Label1.caption, "Ошибка ввода пароля. Введите пароль.");
        EXPECT_EQ(f.Text1.text(), wrong);  // the typed text stays
        EXPECT_EQ(p.app.loadedScreen<Form1>(), nullptr);
        EXPECT_TRUE(f.isLoaded());
    }
    EXPECT_EQ(p.beeps, 3);
}

TEST_F(Editor, TheRightPasswordOpensTheEditorAtRecordZeroWithEmptyFields)
{
    Form1& e = editor();
    EXPECT_EQ(p.app.loadedScreen<Form2>(), nullptr);
    EXPECT_FALSE(p.ended);
    EXPECT_EQ(e.caption, "Лимбус");
    EXPECT_EQ(e.Label1.caption, "0");
    EXPECT_EQ(e.Text1.text(), "");
    EXPECT_EQ(e.Text2.text(), "");
    EXPECT_EQ(e.PictureName, "");
    EXPECT_EQ(e.Picture1.picture, forms::NoPicture);
    EXPECT_EQ(e.File1.files(), (std::vector<std::string>{"broken.gif", "scout.gif", "tank.gif"}));
    e.unload();
    EXPECT_TRUE(p.ended);  // closing the editor ends the program
}

TEST_F(Editor, ClosingThePasswordWindowEndsTheProgram)
{
    passwordWindow().unload();
    EXPECT_TRUE(p.ended);
}

TEST_F(Editor, PagingStopsAtZeroAndChangesNothingElse)
{
    Form1& e = editor();
    e.Text2.setText("Имя");
    e.Command1_Click();
    EXPECT_EQ(e.Label1.caption, "0");
    for (int i = 0; i < 3; ++i) e.Command2_Click();
    EXPECT_EQ(e.Label1.caption, "3");
    e.Command1_Click();
    EXPECT_EQ(e.Label1.caption, "2");
    EXPECT_EQ(e.Text2.text(), "Имя");
    EXPECT_FALSE(std::filesystem::exists("2.enc"));
    e.RecordNumber = 32767;
    e.Command2_Click();
    EXPECT_EQ(e.Label1.caption, "32767");  // the 16-bit number stops at its largest value
}

TEST_F(Editor, SavesThreeLinesAndLoadsThemBack)
{
    Form1& e = editor();
    pick(e, "tank.gif");
    EXPECT_EQ(e.PictureName, "tank.gif");
    EXPECT_EQ(e.Picture1.picture, fakeLoader("tank.gif"));
    e.Text2.setText("Танк");
    e.Text1.setText("Гусеничная машина.\nНесёт оружие.");
    for (int i = 0; i < 3; ++i) e.Command2_Click();
    e.Command3_Click();
    EXPECT_EQ(bytesOf("3.enc"), toCp1251("tank.gif\r\nГусеничная машина. Несёт оружие.\r\nТанк\r\n"));
    EXPECT_EQ(e.Text1.text(), "Гусеничная машина. Несёт оружие.");  // what was stored
    EXPECT_EQ(e.Label6.caption, "Запись «3.enc» сохранена.");

    writeEncRecord("5.enc", {"scout.gif", "Лёгкая машина.", "Разведчик"});
    e.Command2_Click();
    e.Command2_Click();
    e.Command4_Click();
    EXPECT_EQ(e.PictureName, "scout.gif");
    EXPECT_EQ(e.Text1.text(), "Лёгкая машина.");
    EXPECT_EQ(e.Text2.text(), "Разведчик");
    EXPECT_EQ(e.Picture1.picture, fakeLoader("scout.gif"));
    EXPECT_EQ(e.Label6.caption, "Запись «5.enc» загружена.");
}

TEST_F(Editor, SavingWithoutAPictureWritesAnEmptyFirstLine)
{
    Form1& e = editor();
    e.Text2.setText("Ничто");
    e.Command3_Click();
    EXPECT_EQ(bytesOf("0.enc"), toCp1251("\r\n\r\nНичто\r\n"));
}

TEST_F(Editor, AFailedLoadIsReportedAndChangesNothing)
{
    writeFile("1.enc", toCp1251("tank.gif\r\nТолько описание\r\n"));
    writeEncRecord("2.enc", {"broken.gif", "Описание", "Имя"});
    writeEncRecord("3.enc", {"gone.gif", "Описание", "Имя"});
    struct Case {
        int record;
        const char* says;
    };
    const Case cases[] = {
        {1, "Не удаётся загрузить запись «1.enc»: нет файла или в нём меньше трёх строк."},
        {2, "Не удаётся загрузить рисунок «broken.gif» записи «2.enc»."},
        {3, "Не удаётся загрузить рисунок «gone.gif» записи «3.enc»."},
        {4, "Не удаётся загрузить запись «4.enc»: нет файла или в нём меньше трёх строк."},
    };
    Form1& e = editor();
    pick(e, "scout.gif");
    e.Text1.setText("было");
    e.Text2.setText("было");
    for (const Case& c : cases) {
        e.RecordNumber = c.record;
        e.Label1.caption = std::to_string(c.record);
        e.Command4_Click();
        EXPECT_EQ(e.Label6.caption, c.says);
        EXPECT_EQ(e.PictureName, "scout.gif");
        EXPECT_EQ(e.Picture1.picture, fakeLoader("scout.gif"));
        EXPECT_EQ(e.Text1.text(), "было");
        EXPECT_EQ(e.Text2.text(), "было");
    }
}

TEST_F(Editor, APictureThatDoesNotLoadIsReportedAndNotTaken)
{
    Form1& e = editor();
    pick(e, "tank.gif");
    pick(e, "broken.gif");
    EXPECT_EQ(e.Label6.caption, "Не удаётся загрузить рисунок «broken.gif».");
    EXPECT_EQ(e.PictureName, "tank.gif");
    EXPECT_EQ(e.Picture1.picture, fakeLoader("tank.gif"));
}

TEST_F(Editor, AFileThatCannotBeWrittenIsReportedAndLeftAlone)
{
    std::filesystem::create_directory("0.enc");
    Form1& e = editor();
    e.Text2.setText("Имя");
    e.Command3_Click();
    EXPECT_EQ(e.Label6.caption, "Не удаётся сохранить запись «0.enc».");
    EXPECT_TRUE(std::filesystem::is_directory("0.enc"));
    EXPECT_FALSE(std::filesystem::exists("0.enc.new"));
}

TEST_F(Editor, RefreshShowsTheFolderAsItIsNow)
{
    Form1& e = editor();
    writeFile("new.gif", "GIF89a");
    EXPECT_EQ(e.File1.files().size(), 3u);
    e.Command5_Click();
    EXPECT_EQ(e.File1.pattern(), "*.gif");
    EXPECT_EQ(e.File1.files(), (std::vector<std::string>{"broken.gif", "new.gif", "scout.gif", "tank.gif"}));
}

}  // namespace
}  // namespace zorgant::limbus
