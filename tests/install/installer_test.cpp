// The installer on a fixture game folder: what it copies and removes, the lines it
// prints, and the places it refuses before anything is half copied.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "install/folder_copy.h"
#include "install/installer.h"
#include "tests/support/temp_folder.h"

namespace zorgant::install {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::TempFolder;

// Creates the parent folders first, so a fixture can write nested paths in one call; binary mode
// keeps the text's bytes as given.
void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Reads the file's bytes into a string so copied files can be compared with the text they were
// written with.
std::string readFile(const fs::path& file)
{
    const std::vector<unsigned char> bytes = fileBytes(file);
    return {bytes.begin(), bytes.end()};
}

// The lines a full install prints after the target line, in order; the 100% line has no final
// period, so expected lists copy these strings rather than build them.
const std::vector<std::string> FullProgress = {
    " Копирование файлов завершено.", " Установка выполнена на 20%.", " Установка выполнена на 40%.",
    " Установка выполнена на 60%.",   " Установка выполнена на 80%.", " Установка выполнена на 100%",
    " Установка игры завершена.",
};

// A distribution folder "dist" with the game's files, its state files, a subfolder, and
// an empty directory "target" beside it to install into. The installer starts in "dist".
struct Install : ::testing::Test {
    TempFolder root;
    // dist and target are built from root, which is declared before them, so root's folder exists
    // when they are initialized.
    fs::path dist = root.path() / "dist";
    fs::path target = root.path() / "target";
    Installer installer;
    // Counts calls of installer.beep; a refusal expects exactly one.
    int beeps = 0;
    Form1* window = nullptr;

    void SetUp() override
    {
        writeFile(dist / "Зоргант", "program");
        writeFile(dist / "Полигон.map", "map");
        writeFile(dist / "pictures" / "title.png", "picture");
        writeFile(dist / "pictures" / "more" / "deep.png", "deeper");
        for (const char* state : {"file.bin", "data.bin", "konec.bin", "name.txt"}) writeFile(dist / state, state);
        fs::create_directory(target);
        fs::current_path(dist);
        installer.source = dist;
        installer.beep = [this] { ++beeps; };
        // Closing the window ends the program; here the test goes on.
        installer.terminate = [] {};
    }
    // Takes the installer's Form1 and shows it; printedSince and expectRefused read window, so
    // open must come first.
    Form1& open()
    {
        window = &installer.screen<Form1>();
        window->show();
        return *window;
    }
    // What the window printed after the line that named the target.
    std::vector<std::string> printedSince(std::size_t first) const
    {
        const auto& lines = window->printed();
        // min clamps first to the number of lines, so an index past the end gives an empty list
        // instead of an iterator past the end.
        return {lines.begin() + static_cast<long>(std::min(first, lines.size())), lines.end()};
    }
    void expectRefused(std::size_t before)
    {
        // A refusal prints this single line, disables both the install button and the directory
        // list, and beeps once.
        EXPECT_EQ(printedSince(before), std::vector<std::string>{" Невозможно установить игру по указанному пути."});
        EXPECT_FALSE(window->install.enabled);
        EXPECT_FALSE(window->Dir1.enabled);
        EXPECT_EQ(beeps, 1);
    }
};

// The fixture again, for the cases of a table.
struct FreshFixture : Install {
    // An empty TestBody makes the fixture a complete type that a case loop can create and set up
    // by hand.
    void TestBody() override {}
};

TEST_F(Install, StartsAtTheCurrentDriveAndDirectoryWithNothingPrinted)
{
    Form1& w = open();
    EXPECT_EQ(w.Dir1.path(), dist);
    EXPECT_FALSE(w.Drive1.drive().empty());
    // rfind with position 0 checks that the directory path starts with the drive's path.
    EXPECT_EQ(dist.string().rfind(w.Drive1.drive().string(), 0), 0u) << "the drive holds the current directory";
    EXPECT_TRUE(w.printed().empty());
    EXPECT_TRUE(w.install.enabled);
    EXPECT_TRUE(w.Dir1.enabled);
    EXPECT_EQ(w.caption, "Установка программы \"ЗОРГАНТ\"");
}

TEST_F(Install, CopiesTheWholeFolderAndRemovesTheStateFiles)
{
    Form1& w = open();
    w.Dir1.setPath(target);
    // Choosing the directory prints the target line once, so printedSince(1) is everything that
    // install_Click printed.
    EXPECT_EQ(w.printed(), std::vector<std::string>{" Игра будет установлена по адресу: " + target.string()});
    w.install_Click();
    const fs::path game = target / "Зоргант";
    EXPECT_EQ(readFile(game / "Зоргант"), "program");
    EXPECT_EQ(readFile(game / "Полигон.map"), "map");
    EXPECT_EQ(readFile(game / "pictures" / "title.png"), "picture");
    EXPECT_EQ(readFile(game / "pictures" / "more" / "deep.png"), "deeper");
    for (const char* state : {"file.bin", "data.bin", "konec.bin", "name.txt"}) {
        EXPECT_FALSE(fs::exists(game / state)) << state;
        EXPECT_TRUE(fs::exists(dist / state)) << "the source keeps " << state;
    }
    std::vector<std::string> expected = FullProgress;
    // The last line names the game folder target/Зоргант, not the directory the player chose.
    expected.push_back(" Игра установлена по адресу: " + game.string());
    EXPECT_EQ(printedSince(1), expected);
    EXPECT_EQ(beeps, 0);
}

TEST_F(Install, AStateFileThatIsNotThereSkipsItsLine)
{
    // The cases: which state files the distribution lacks, and which lines go missing.
    struct Case {
        std::vector<const char*> missing;
        std::vector<std::string> skipped;
    };
    // The first case drops one file and one line, the second drops two files and two lines; the
    // copy still completes and prints its final line.
    const Case cases[] = {
        {{"data.bin"}, {" Установка выполнена на 60%."}},
        {{"file.bin", "name.txt"}, {" Установка выполнена на 40%.", " Установка выполнена на 100%"}},
    };
    for (const Case& c : cases) {
        // Each pass restores all four state files and removes the previous copy, since the last
        // pass deleted some of them and installed one.
        for (const char* state : {"file.bin", "data.bin", "konec.bin", "name.txt"}) writeFile(dist / state, state);
        for (const char* gone : c.missing) fs::remove(dist / gone);
        fs::remove_all(target / "Зоргант");
        // The previous pass unloaded its window at the end of the loop; collectUnloaded runs
        // before open takes a window again.
        installer.collectUnloaded();
        Form1& w = open();
        w.Dir1.setPath(target);
        // before counts the target line printed by setPath, so only the install lines are
        // compared.
        const std::size_t before = w.printed().size();
        w.install_Click();
        std::vector<std::string> expected;
        for (const std::string& line : FullProgress)
            if (std::find(c.skipped.begin(), c.skipped.end(), line) == c.skipped.end()) expected.push_back(line);
        expected.push_back(" Игра установлена по адресу: " + (target / "Зоргант").string());
        EXPECT_EQ(printedSince(before), expected);
        EXPECT_TRUE(fs::exists(target / "Зоргант" / "Полигон.map"));
        w.unload();
    }
}

TEST_F(Install, InstallingTwiceOverwritesTheCopyAndRemovesTheStateFilesAgain)
{
    Form1& w = open();
    w.Dir1.setPath(target);
    w.install_Click();
    const fs::path game = target / "Зоргант";
    // The player played in between: settings and a saved game; the map was edited.
    writeFile(game / "file.bin", "settings");
    writeFile(game / "my.sav", "saved");
    writeFile(game / "Полигон.map", "edited");
    writeFile(dist / "Полигон.map", "a newer map");
    const std::size_t before = w.printed().size();
    w.install_Click();
    EXPECT_EQ(readFile(game / "Полигон.map"), "a newer map");
    EXPECT_FALSE(fs::exists(game / "file.bin"));
    EXPECT_EQ(readFile(game / "my.sav"), "saved") << "files the distribution does not have stay";
    EXPECT_EQ(printedSince(before).back(), " Игра установлена по адресу: " + game.string());
}

TEST_F(Install, AnUnreadableDriveDisablesInstallingUntilAReadableOneIsChosen)
{
    Form1& w = open();
    // The added path is listed as a drive but does not exist, so choosing it is refused with
    // nothing printed before, hence expectRefused(0).
    w.Drive1.drives.push_back(root.path() / "no-disk-in-it");
    w.Drive1.setDrive(root.path() / "no-disk-in-it");
    expectRefused(0);
    // Choosing the root of the temp folder enables both controls again and moves the directory
    // list to that drive's root, which prints a new target line.
    w.Drive1.setDrive(root.path());
    EXPECT_TRUE(w.install.enabled);
    EXPECT_TRUE(w.Dir1.enabled);
    EXPECT_EQ(w.Dir1.path(), root.path());
    EXPECT_EQ(w.printed().back(), " Игра будет установлена по адресу: " + root.path().string());
}

TEST_F(Install, PlacesWhereTheCopyCannotBeMadeAreRefusedBeforeAFileIsCopied)
{
    // place gives the directory chosen, prepare changes the fresh fixture before the window opens,
    // and why is the refusal stageCopy must return for that setup.
    struct Case {
        const char* what;
        std::function<fs::path(Install&)> place;  // the directory chosen
        std::function<void(Install&)> prepare;
        CopyRefusal why;
    };
    const Case cases[] = {
        {"inside the folder copied", [](Install& t) { return t.dist / "pictures"; }, [](Install&) {}, CopyRefusal::TargetInsideSource},
        // Started from a folder named "Зоргант", the copy in its parent would be itself.
        {"onto the folder copied", [](Install& t) { return t.root.path(); },
         [](Install& t) {
             // Source becomes root/Зоргант, so the game folder in the chosen root is root/Зоргант
             // again.
             fs::create_directory(t.root.path() / "Зоргант");
             writeFile(t.root.path() / "Зоргант" / "file.bin", "settings");
             t.installer.source = t.root.path() / "Зоргант";
         },
         CopyRefusal::TargetInsideSource},
        {"where a file stands in the game folder's place", [](Install& t) { return t.target; },
         [](Install& t) { writeFile(t.target / "Зоргант", "a file"); }, CopyRefusal::TargetNotWritable},
        {"without room", [](Install& t) { return t.target; },
         [](Install& t) { t.installer.roomAt = [](const fs::path&) { return Room{10, 4096}; }; }, CopyRefusal::NoRoom},
        // The files' bytes would fit, the blocks they take (and a margin) do not.
        {"without room for the blocks", [](Install& t) { return t.target; },
         [](Install& t) { t.installer.roomAt = [](const fs::path&) { return Room{1024 * 1024 + 4096, 4096}; }; }, CopyRefusal::NoRoom},
        {"from a folder that holds no game", [](Install& t) { return t.target; },
         [](Install& t) { fs::remove(t.dist / "Зоргант"); }, CopyRefusal::NotAGameFolder},
        // The game folder's name linked to another folder would send the copy there.
        {"where the game folder is a link", [](Install& t) { return t.target; },
         [](Install& t) {
             // The link points at a folder outside the target, so writes made through it would
             // land in that folder.
             writeFile(t.root.path() / "elsewhere" / "data.bin", "theirs");
             fs::create_directory_symlink(t.root.path() / "elsewhere", t.target / "Зоргант");
         },
         CopyRefusal::TargetIsLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own fixture and temp folder, so a moved source, a replaced roomAt
        // or a file left in place does not carry into the next case.
        FreshFixture t;  // each case in a folder of its own
        t.SetUp();
        c.prepare(t);
        const fs::path place = c.place(t);
        const fs::path source = t.installer.source;
        // Entries under root are counted before stageCopy and compared after the install, so
        // neither the direct check nor the window may create anything.
        const std::uintmax_t filesBefore = std::distance(fs::recursive_directory_iterator(t.root.path()), fs::recursive_directory_iterator());
        // stageCopy is asked directly for the reason; the window then shows the same setup only as
        // the general refusal.
        EXPECT_EQ(stageCopy(source, place / "Зоргант", t.installer.roomAt), c.why);
        Form1& w = t.open();
        w.Dir1.setPath(place);
        const std::size_t before = w.printed().size();
        w.install_Click();
        t.expectRefused(before);
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(t.root.path()), fs::recursive_directory_iterator()), filesBefore)
            << "nothing was copied";
        // The source's state file must survive the refusal too.
        EXPECT_TRUE(fs::exists(source / "file.bin"));
    }
}

TEST(InstallCopy, CountsTheBlocksTheFilesTake)
{
    TempFolder root;
    writeFile(root.path() / "a" / "one", std::string(100, 'x'));
    writeFile(root.path() / "a" / "sub" / "two", std::string(5000, 'y'));
    fs::create_symlink(root.path() / "a" / "one", root.path() / "a" / "link");
    // The cases: block size, and the bytes taken (two files, a link copied as its file, a folder).
    const std::pair<std::uintmax_t, std::uintmax_t> cases[] = {{1, 100 + 5000 + 100 + 1}, {4096, 4096 + 8192 + 4096 + 4096}};
    // Each file is rounded up to whole blocks and the one subfolder takes one block: with 4096,
    // 100 bytes take 4096, 5000 take 8192, and the link counts as the 100-byte file it points to.
    for (const auto& [block, taken] : cases) EXPECT_EQ(bytesTaken(root.path() / "a", block), taken) << block;
}

// What a folder holds: each file's path below it and its text; links marked.
std::map<std::string, std::string> contents(const fs::path& folder)
{
    // Only links and regular files are recorded, keyed by relative path in a sorted map, so two
    // results compare equal when the same files hold the same text; a folder alone leaves no
    // entry.
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The iterator does not follow directory links, so a linked folder is recorded once as
        // link instead of being walked.
        if (entry.is_symlink()) found[name] = "link";
        else if (entry.is_regular_file()) found[name] = readFile(entry.path());
    }
    return found;
}

TEST_F(Install, LinksInTheSourceAreCopiedAsFilesAndLinksInTheTargetAreNotWrittenThrough)
{
    // The player folder of the packaged game: its program and pictures are links.
    const fs::path installed = root.path() / "installed";
    writeFile(installed / "Зоргант", "program");
    writeFile(installed / "pictures" / "title.png", "picture");
    fs::remove(dist / "Зоргант");
    fs::remove_all(dist / "pictures");
    // dist's program and pictures folder become links into installed; the copy must hold real
    // files with their text.
    fs::create_symlink(installed / "Зоргант", dist / "Зоргант");
    fs::create_directory_symlink(installed / "pictures", dist / "pictures");
    Form1& w = open();
    w.Dir1.setPath(target);
    w.install_Click();
    const fs::path game = target / "Зоргант";
    // A second install over the first, whose map was linked elsewhere meanwhile.
    writeFile(root.path() / "outside.map", "someone else's");
    fs::remove(game / "Полигон.map");
    // The installed map is replaced by a link to a file outside; reinstalling must put a plain
    // file there and leave outside.map as it was.
    fs::create_symlink(root.path() / "outside.map", game / "Полигон.map");
    const std::size_t before = w.printed().size();
    w.install_Click();
    EXPECT_EQ(printedSince(before).back(), " Игра установлена по адресу: " + game.string());
    EXPECT_FALSE(fs::is_symlink(game / "Зоргант"));
    EXPECT_FALSE(fs::is_symlink(game / "pictures"));
    EXPECT_EQ(readFile(game / "Зоргант"), "program");
    EXPECT_EQ(readFile(game / "pictures" / "title.png"), "picture");
    EXPECT_FALSE(fs::is_symlink(game / "Полигон.map"));
    EXPECT_EQ(readFile(game / "Полигон.map"), "map");
    EXPECT_EQ(readFile(root.path() / "outside.map"), "someone else's");
    // stagingFolder names the scratch folder for the game folder; it must be gone after a finished
    // install.
    EXPECT_FALSE(fs::exists(stagingFolder(game)));
}

TEST_F(Install, ACopyThatFailsHalfwayLeavesTheGameFolderAsItWas)
{
    Form1& w = open();
    w.Dir1.setPath(target);
    w.install_Click();
    const fs::path game = target / "Зоргант";
    writeFile(game / "my.sav", "saved");
    writeFile(dist / "Полигон.map", "a newer map");
    const auto earlier = contents(game);
    // A write that fails at the third file (a full disk, a file that cannot be written).
    int written = 0;
    // fileCopied is called for each copied file; throwing at the third stops the copy midway,
    // after which the game folder must match earlier and the staging folder must be gone.
    installer.fileCopied = [&written](const fs::path& file) {
        if (++written == 3) throw std::runtime_error("no room for " + file.string());
    };
    const std::size_t before = w.printed().size();
    w.install_Click();
    expectRefused(before);
    EXPECT_EQ(contents(game), earlier);
    EXPECT_FALSE(fs::exists(stagingFolder(game)));
    // Picking the same drive again is how the player leaves the refusal.
    w.Drive1.pick(w.Drive1.drive());
    EXPECT_TRUE(w.install.enabled);
    EXPECT_TRUE(w.Dir1.enabled);
}

TEST_F(Install, AKillAtAnyFileOfTheCopyLeavesTheEarlierFolderOrTheNewOne)
{
    Form1& w = open();
    w.Dir1.setPath(target);
    w.install_Click();
    const fs::path game = target / "Зоргант";
    writeFile(game / "my.sav", "saved");
    const auto earlier = contents(game);
    writeFile(dist / "Полигон.map", "a newer map");
    writeFile(dist / "pictures" / "new.png", "new");
    // Each pass forks a child that installs and exits at the killedAt-th copied file; killedAt
    // grows until the copy finishes before reaching it.
    for (int killedAt = 1;; ++killedAt) {
        SCOPED_TRACE(killedAt);
        int written = 0;
        installer.fileCopied = [&written, killedAt](const fs::path&) {
            // _exit ends the child at once, without running destructors or flushing streams, much
            // as a killed process would end.
            if (++written == killedAt) ::_exit(9);
        };
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child has its own copy of the fixture and window; only the files on disk are shared
        // with the parent.
        if (child == 0) {
            w.install_Click();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Both the kill and the normal end use _exit, so an exit status is expected either way.
        ASSERT_TRUE(WIFEXITED(status));
        const auto now = contents(game);
        if (WEXITSTATUS(status) == 0) {
            // The copy had fewer files: it ran to its end, and the new folder stands.
            EXPECT_EQ(now.at("Полигон.map"), "a newer map");
            EXPECT_EQ(now.at("my.sav"), "saved");
            EXPECT_EQ(now.count("file.bin"), 0u);
            EXPECT_GT(killedAt, 1);
            break;
        }
        // A child stopped before its copy finished must leave the game folder exactly as it was
        // before.
        EXPECT_EQ(now, earlier);
    }
}

TEST_F(Install, TheColumnStandsAtTheRightEdgeWhateverTheWidth)
{
    Form1& w = open();
    // Each width is set and onResize is called; every control of the column must then end 100
    // units short of the right edge and keep the width 105 * 15.
    for (const double width : {647.0 * 15, 900.0 * 15}) {
        w.width = width;
        w.onResize();
        for (const forms::Control* c : std::initializer_list<const forms::Control*>{&w.DISK, &w.Drive1, &w.KATALOG, &w.Dir1, &w.install}) {
            EXPECT_EQ(c->left + c->width + 100, width) << c->name();
            EXPECT_EQ(c->width, 105 * 15) << c->name();
        }
    }
    // Resizing moves the column only sideways; the tops checked here are the same for both widths.
    EXPECT_EQ(w.Dir1.top, 64 * 15);
    EXPECT_EQ(w.install.top, 200 * 15);
}

}  // namespace
}  // namespace zorgant::install
