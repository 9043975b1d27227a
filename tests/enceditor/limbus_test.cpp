// Лимбус: the password window and its salted-hash setting, the editor's paging, loading
// and saving of records, the picture list, and the failures it reports in its window.
#include <gtest/gtest.h>

#include <sys/stat.h>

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

// The whole file as a byte string, for exact comparisons and substring searches.
std::string bytesOf(const std::filesystem::path& file)
{
    const auto bytes = fileBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Binary mode, so the bytes are written as given with no line-ending translation.
void writeFile(const std::filesystem::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A picture "loads" when its file starts as a GIF does: the real loader is the view's.
forms::PictureId fakeLoader(const std::filesystem::path& file)
{
    const std::string bytes = std::filesystem::is_regular_file(file) ? bytesOf(file) : std::string();
    // An id of 0x9000 plus the byte count gives files of different lengths different ids, so a
    // test can tell which file was taken; a missing file or one not starting with "GIF8" gives
    // NoPicture.
    return bytes.rfind("GIF8", 0) == 0 ? static_cast<forms::PictureId>(0x9000 + bytes.size()) : forms::NoPicture;
}

// Beeps and the program's end are counted here instead of reaching the system, and pictures load
// through fakeLoader.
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

// Each test works in its own temporary folder, so it starts with no settings file.
TEST(Password, IsKeptAsASaltedHashAndComparedExactly)
{
    TempFolder folder;
    EXPECT_FALSE(passwordSet());
    EXPECT_FALSE(passwordMatches(""));  // no password set opens nothing
    setPassword("Тыква 2", TestRounds);
    EXPECT_TRUE(passwordSet());
    const std::string stored = bytesOf(SettingsFileName);
    // The password must not appear in the settings file, neither in UTF-8 nor in CP1251.
    EXPECT_EQ(stored.find("Тыква"), std::string::npos);
    EXPECT_EQ(stored.find(toCp1251("Тыква")), std::string::npos);
    const std::pair<const char*, bool> attempts[] = {
        {"Тыква 2", true}, {"тыква 2", false}, {"Тыква 2 ", false}, {"Тыква", false}, {"", false},
    };
    // Only the exact text opens: a change of case, a trailing space, a prefix or an empty text
    // does not.
    for (const auto& [typed, opens] : attempts) EXPECT_EQ(passwordMatches(typed), opens) << typed;
    const std::string firstSalt = readSetting("Limbus/salt");
    setPassword("Тыква 2", TestRounds);
    // Setting the same password again must change the salt, and with it the stored bytes, while
    // the password still opens.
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
    // Each damage goes onto a freshly set password, so each case breaks one setting alone.
    for (const auto& [key, value] : damages) {
        setPassword("секрет", TestRounds);
        writeSettings({{key, value}});
        EXPECT_FALSE(passwordMatches("секрет")) << key << "=" << value;
    }
}

// A stored number of rounds that would hold "ОК" up for seconds is a damaged setting,
// refused before any round is run; twice the program's own number is still taken.
TEST(Password, RoundsBeyondAQuickCheckAreADamagedSetting)
{
    TempFolder folder;
    // The cut-off lies exactly between twice DefaultRounds, still taken, and one round more,
    // refused.
    const std::pair<int, bool> cases[] = {{2 * DefaultRounds, true}, {2 * DefaultRounds + 1, false}};
    for (const auto& [rounds, opens] : cases) {
        setPassword("секрет", rounds);
        EXPECT_EQ(passwordMatches("секрет"), opens) << rounds;
    }
}

TEST(Password, WithNoneStoredTheDefaultPasswordOpens)
{
    TempFolder folder;
    const std::pair<const char*, bool> attempts[] = {{"Кабачок", true}, {"кабачок", false}, {"Кабачок ", false}, {"", false}};
    // An empty entry means no settings file at all; the other holds a comment and another section
    // but no password.
    for (const char* settings : {"", "; only a comment\n[console]\nmap=\"он ест суп\"\n"}) {
        if (*settings) writeFile(SettingsFileName, settings);
        EXPECT_FALSE(passwordSet()) << settings;
        for (const auto& [typed, opens] : attempts) EXPECT_EQ(passwordMatches(typed), opens) << typed << " with «" << settings << "»";
    }
}

TEST(Password, ASettingsFileThatCannotBeReadOpensNothing)
{
    TempFolder folder;
    // A FIFO in place of the settings file cannot be read as one, and the default password must
    // then fail too.
    ASSERT_EQ(::mkfifo(SettingsFileName, 0644), 0);
    EXPECT_FALSE(passwordMatches("Кабачок"));
}

TEST(Password, TheShippedSettingsOpenWithTheDefaultPassword)
{
    TempFolder folder;
    // The settings shipped in the game folder, copied into the temporary folder.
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
    // The steps share one settings file and run in order: the fifth step sets "новый", so the
    // sixth fails on a wrong current password and the seventh changes it again.
    const Step steps[] = {
        {"", 1, "Пароль не изменён."},                           // nothing typed
        {"Кабачок\nновый\nдругой\n", 1, "Пароли не совпадают."},
        {"Кабачок\n\n\n", 1, "Пароль не может быть пустым."},
        {"новый\nновый\n", 1, "Пароль неверен."},                // none set: the default is asked for
        {"Кабачок\nновый\nновый\n", 0, "Пароль изменён."},
        {"старый\nx\nx\n", 1, "Пароль неверен."},
        {"новый\nещё новее\nещё новее\n", 0, "Пароль изменён."},
    };
    for (const Step& s : steps) {
        std::istringstream in(s.input);
        std::ostringstream out;
        // Input lines are the current password, the new one and its repeat; the result is 0 on a
        // change and 1 otherwise.
        EXPECT_EQ(changePassword(in, out, TestRounds), s.result) << s.input;
        EXPECT_NE(out.str().find(s.says), std::string::npos) << out.str();
    }
    EXPECT_TRUE(passwordMatches("ещё новее"));
    EXPECT_FALSE(passwordMatches("новый"));
}

// The owner's settings file keeps its comments, its quotes and its order: a new password
// changes the lines of the hash and nothing else, and never writes through a link (the
// player's folder of an installed game once linked the installed, shared file).
TEST(Password, ANewPasswordChangesOnlyItsOwnLinesAndNeverWritesThroughALink)
{
    // The same change is made twice, once on a plain copy and once on a symbolic link to the
    // installed file.
    TempFolder folder;
    const std::filesystem::path shipped = std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / SettingsFileName;
    std::filesystem::create_directory("installed");
    std::filesystem::copy_file(shipped, "installed/settings.ini");
    const std::string before = bytesOf("installed/settings.ini");
    for (const bool linked : {false, true}) {
        std::filesystem::remove(SettingsFileName);
        if (linked) std::filesystem::create_symlink("installed/settings.ini", SettingsFileName);
        else std::filesystem::copy_file("installed/settings.ini", SettingsFileName);
        std::istringstream in("Кабачок\nТыква\nТыква\n");
        std::ostringstream out;
        ASSERT_EQ(changePassword(in, out, TestRounds), 0) << out.str();
        EXPECT_TRUE(passwordMatches("Тыква"));
        EXPECT_FALSE(std::filesystem::is_symlink(SettingsFileName));
        // The installed file must stay byte for byte as before, even in the run where the link
        // pointed at it.
        EXPECT_EQ(bytesOf("installed/settings.ini"), before);
        std::istringstream was(before), now(bytesOf(SettingsFileName));
        std::string a, b;
        int changed = 0;
        // The files are compared line by line: a changed line must be a hash, salt or rounds line
        // and keep its key.
        while (std::getline(was, a) && std::getline(now, b)) {
            if (a == b) continue;
            ++changed;
            EXPECT_TRUE(a.rfind("hash=", 0) == 0 || a.rfind("salt=", 0) == 0 || a.rfind("rounds=", 0) == 0) << a << " became " << b;
            EXPECT_EQ(a.substr(0, a.find('=')), b.substr(0, b.find('=')));
        }
        EXPECT_FALSE(std::getline(was, a) || std::getline(now, b)) << "as many lines as before";
        // Rounds changes too, because the tests store TestRounds where the shipped file holds
        // DefaultRounds.
        EXPECT_EQ(changed, 3);  // hash, salt and rounds (the tests' own number)
        EXPECT_EQ(readSetting("console/armour"), "зелёная каша на ужин");
    }
}

TEST(Settings, KeysAreReadAndSetWhereTheyStand)
{
    TempFolder folder;
    // Values may be quoted and hold commas and semicolons; a semicolon outside quotes starts a
    // comment.
    writeFile(SettingsFileName, "; comment\n[console]\narmour = \"a, b; c\"  ; why\nmap=plain ; note\n\n[Other]\nx=1\n");
    struct Case {
        const char* key;
        const char* value;
    };
    // A key looked for in the wrong section, or in a section that does not exist, reads as empty.
    const Case read[] = {{"console/armour", "a, b; c"}, {"console/map", "plain"}, {"Other/x", "1"}, {"Other/armour", ""},
                         {"console/x", ""}, {"Missing/x", ""}};
    for (const Case& c : read) EXPECT_EQ(readSetting(c.key), c.value) << c.key;
    // Writing replaces an existing key in its own line, adds a new key at the end of its section
    // and a new section at the end of the file, always quoted with quotes and backslashes escaped.
    writeSettings({{"console/map", "он \"ест\" суп\\"}, {"console/new", "n"}, {"Fresh/k", "v"}});
    EXPECT_EQ(bytesOf(SettingsFileName), "; comment\n[console]\narmour = \"a, b; c\"  ; why\nmap=\"он \\\"ест\\\" суп\\\\\"\nnew=\"n\"\n\n"
                                         "[Other]\nx=1\n\n[Fresh]\nk=\"v\"\n");
    EXPECT_EQ(readSetting("console/map"), "он \"ест\" суп\\");
    EXPECT_EQ(readSetting("Fresh/k"), "v");
}

TEST(Password, IsDerivedAsPbkdf2WithHmacSha256)
{
    struct Case {
        const char* password;
        const char* salt;
        int rounds;
        const char* key;
    };
    const Case cases[] = {
        {"passwd", "salt", 1, "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5"},
        {"Password", "NaCl", 80000, "4ddc1f9a8753e5b38e315758593ec76038f07aaabca1c6f932638d0b67bc52f2"},
    };
    // Each derived key, written in hex, must equal the fixed expected string for its password,
    // salt and rounds.
    for (const Case& c : cases) EXPECT_EQ(derivePbkdf2Sha256(c.password, c.salt, c.rounds).toHex().toStdString(), c.key) << c.password;
}

struct Editor : ::testing::Test {
    TempFolder folder;
    Program p;

    // The fixture password is set with TestRounds; two of the files look like GIFs and differ in
    // length, so their fake ids differ, and one does not look like a GIF.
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
    // Types the right password and presses OK; throws if no editor appears, so a test fails at
    // once instead of using a null screen.
    Form1& editor()
    {
        Form2& f = passwordWindow();
        f.Text1.setText("Кабачок");
        f.Command1_Click();
        Form1* e = p.app.loadedScreen<Form1>();
        if (!e) throw std::runtime_error("the editor did not open");
        return *e;
    }
    // Picks the file by its position in the list; the ASSERT only ends this helper, not the
    // calling test.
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
        // A wrong password leaves the typed text in place and keeps the password window loaded.
        EXPECT_EQ(f.Text1.text(), wrong);  // the typed text stays
        EXPECT_EQ(p.app.loadedScreen<Form1>(), nullptr);
        EXPECT_TRUE(f.isLoaded());
    }
    // One beep for each of the three wrong attempts.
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
    // The picture list holds the folder's files in name order.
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
    // Command1 pages back and stops at record 0; the typed name is kept while paging.
    e.Command1_Click();
    EXPECT_EQ(e.Label1.caption, "0");
    for (int i = 0; i < 3; ++i) e.Command2_Click();
    EXPECT_EQ(e.Label1.caption, "3");
    e.Command1_Click();
    EXPECT_EQ(e.Label1.caption, "2");
    EXPECT_EQ(e.Text2.text(), "Имя");
    // Paging saves nothing: no record file appears.
    EXPECT_FALSE(std::filesystem::exists("2.enc"));
    // Paging forward from the largest 16-bit number leaves it there.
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
    // A record holds three lines, the picture's name, the description and the name, each ended by
    // CR LF and stored in CP1251; the description's line break is stored as a space.
    EXPECT_EQ(bytesOf("3.enc"), toCp1251("tank.gif\r\nГусеничная машина. Несёт оружие.\r\nТанк\r\n"));
    EXPECT_EQ(e.Text1.text(), "Гусеничная машина. Несёт оружие.");  // what was stored
    EXPECT_EQ(e.Label6.caption, "Запись «3.enc» сохранена.");

    // After saving at record 3, two steps forward reach record 5, which Command4 then loads.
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
    // Record 1 holds only two lines and record 4 does not exist: both must fail the same way.
    writeFile("1.enc", toCp1251("tank.gif\r\nТолько описание\r\n"));
    struct Case {
        int record;
        const char* says;
    };
    const Case cases[] = {
        {1, "Не удаётся загрузить запись «1.enc»: нет файла или в нём меньше трёх строк."},
        {4, "Не удаётся загрузить запись «4.enc»: нет файла или в нём меньше трёх строк."},
    };
    Form1& e = editor();
    pick(e, "scout.gif");
    e.Text1.setText("было");
    e.Text2.setText("было");
    for (const Case& c : cases) {
        // Both the number and its label are set, as paging would set them.
        e.RecordNumber = c.record;
        e.Label1.caption = std::to_string(c.record);
        e.Command4_Click();
        EXPECT_EQ(e.Label6.caption, c.says);
        // A failed load keeps the picture and both texts as they were.
        EXPECT_EQ(e.PictureName, "scout.gif");
        EXPECT_EQ(e.Picture1.picture, fakeLoader("scout.gif"));
        EXPECT_EQ(e.Text1.text(), "было");
        EXPECT_EQ(e.Text2.text(), "было");
    }
}

// The texts of a record whose picture is gone can still be loaded, mended and saved.
TEST_F(Editor, ARecordWhosePictureDoesNotLoadGivesItsTextsAndSaysSo)
{
    writeEncRecord("2.enc", {"broken.gif", "Описание два", "Имя два"});
    writeEncRecord("3.enc", {"gone.gif", "Описание три", "Имя три"});
    struct Case {
        int record;
        const char* picture;
        const char* description;
        const char* name;
        const char* says;
    };
    // One picture file does not load and the other does not exist; both still give their texts,
    // with no picture and the message in red.
    const Case cases[] = {
        {2, "broken.gif", "Описание два", "Имя два", "Запись «2.enc» загружена без рисунка: не удаётся загрузить рисунок «broken.gif»."},
        {3, "gone.gif", "Описание три", "Имя три", "Запись «3.enc» загружена без рисунка: не удаётся загрузить рисунок «gone.gif»."},
    };
    Form1& e = editor();
    for (const Case& c : cases) {
        pick(e, "scout.gif");
        e.Label1.caption = std::to_string(c.record);
        e.Command4_Click();
        EXPECT_EQ(e.Label6.caption, c.says);
        EXPECT_EQ(e.Label6.foreColor, (forms::Color{176, 0, 0}));
        EXPECT_EQ(e.PictureName, c.picture);
        EXPECT_EQ(e.Picture1.picture, forms::NoPicture);
        EXPECT_EQ(e.Text1.text(), c.description);
        EXPECT_EQ(e.Text2.text(), c.name);
    }
    // A tank picture picked afterwards is saved together with the loaded texts, mending the
    // record.
    pick(e, "tank.gif");
    e.Command3_Click();
    EXPECT_EQ(readEncRecord("3.enc"), (EncRecord{"tank.gif", "Описание три", "Имя три"}));
}

// A character the records' code page cannot hold would be stored as "?", and the game
// would then show (or refuse) something else than what was typed.
TEST_F(Editor, ARecordWithCharactersOutsideTheCodePageIsNotSaved)
{
    writeFile("\u65e5.gif", "GIF89a sun");
    writeEncRecord("0.enc", {"tank.gif", "Было", "Было"});
    const std::string before = bytesOf("0.enc");
    struct Case {
        const char* picture;
        const char* description;
        const char* name;
    };
    // An arrow, an emoji and a Chinese character in the picture's name all lie outside the
    // records' code page.
    const Case cases[] = {
        {"tank.gif", "Лазер \u2192 цель", "Танк"},
        {"tank.gif", "Описание", "Танк \U0001F600"},
        {"\u65e5.gif", "Описание", "Танк"},
    };
    Form1& e = editor();
    for (const Case& c : cases) {
        pick(e, c.picture);
        e.Text1.setText(c.description);
        e.Text2.setText(c.name);
        e.Command3_Click();
        EXPECT_EQ(e.Label6.caption, "Запись «0.enc» не сохранена: в ней есть знаки, которых нет в кодировке записей.") << c.name;
        EXPECT_EQ(bytesOf("0.enc"), before) << c.name;
        // The record is not written and the typed text stays, so the user can mend it.
        EXPECT_EQ(e.Text1.text(), c.description);  // the typed text stays, to be mended
    }
    pick(e, "tank.gif");
    // The guillemets and the numero sign do belong to the code page, so this record is saved.
    e.Text1.setText("Лазер - цель «№1»");
    e.Command3_Click();
    EXPECT_EQ(e.Label6.caption, "Запись «0.enc» сохранена.");
    EXPECT_EQ(readEncRecord("0.enc").description, "Лазер - цель «№1»");
}

TEST_F(Editor, APictureThatDoesNotLoadIsReportedAndNotTaken)
{
    Form1& e = editor();
    pick(e, "tank.gif");
    // A picture that does not load leaves the one picked before it.
    pick(e, "broken.gif");
    EXPECT_EQ(e.Label6.caption, "Не удаётся загрузить рисунок «broken.gif».");
    EXPECT_EQ(e.PictureName, "tank.gif");
    EXPECT_EQ(e.Picture1.picture, fakeLoader("tank.gif"));
}

TEST_F(Editor, AFileThatCannotBeWrittenIsReportedAndLeftAlone)
{
    // A folder named as the record cannot be written over, and the save must leave no ".new" file
    // behind.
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
    // The list still shows the three files seen when the editor opened; the new file appears only
    // after Command5.
    EXPECT_EQ(e.File1.files().size(), 3u);
    e.Command5_Click();
    EXPECT_EQ(e.File1.pattern(), "*.gif");
    EXPECT_EQ(e.File1.files(), (std::vector<std::string>{"broken.gif", "new.gif", "scout.gif", "tank.gif"}));
}

}  // namespace
}  // namespace zorgant::limbus
