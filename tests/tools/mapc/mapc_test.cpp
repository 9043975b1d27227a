// The map compiler: terrain characters, walls joined as the editor joins them, units,
// buildings and items laid as the editor lays them, and sources it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/games/battlefield_file.h"
#include "game/games/mission_file.h"
#include "tests/support/temp_folder.h"
#include "tools/mapc/map_source.h"

namespace zorgant {
namespace {

using mapc::compileMap;

TEST(MapCompiler, TerrainCharactersBecomeTheirCodesAndBlocking)
{
    // The terrain block runs from a "terrain" line to "end"; each character is one cell, and the
    // first line after "terrain" becomes row y = 0.
    const Battle b = compileMap("terrain\n"
                                ".,~axe\n"
                                "^nMm%.\n"
                                "end\n");
    // '.' comes out as one of the codes 0 to 5 rather than one fixed code, and '~' as one of 14 to
    // 18.
    EXPECT_LE(b.TerrainGrid(0, 0), 5);
    EXPECT_EQ(b.TerrainGrid(1, 0), TerrainFloor);
    EXPECT_GE(b.TerrainGrid(2, 0), 14);
    EXPECT_LE(b.TerrainGrid(2, 0), 18);
    EXPECT_EQ(b.TerrainGrid(3, 0), TerrainAluminium);
    EXPECT_EQ(b.TerrainGrid(4, 0), TerrainX11);
    EXPECT_EQ(b.TerrainGrid(5, 0), TerrainEnergy);
    // Each entry holds the terrain code, BlockGrid and SolidGrid expected for '^', 'n', 'M' and
    // 'm' at x = 0..3 of row 1. All four block, but only the first and third are solid.
    const int mountains[4][3] = {{22, 1, 1}, {23, 1, 0}, {24, 1, 1}, {25, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.TerrainGrid(i, 1), mountains[i][0]);
        EXPECT_EQ(b.BlockGrid(i, 1), mountains[i][1]);
        EXPECT_EQ(b.SolidGrid(i, 1), mountains[i][2]);
    }
    // '%' blocks movement without being solid, like the unsolid mountains.
    EXPECT_EQ(b.TerrainGrid(4, 1), TerrainCorpse);
    EXPECT_EQ(b.BlockGrid(4, 1), 1);
    EXPECT_EQ(b.SolidGrid(4, 1), 0);
    // x = 50 is far past the six characters given. Row 0 still blocks there, while (50, 50), which
    // no line covers, stays open.
    EXPECT_EQ(b.BlockGrid(50, 0), 1);  // the border is closed
    EXPECT_EQ(b.BlockGrid(50, 50), 0);
}

TEST(MapCompiler, WallsJoinAsTheEditorJoinsThem)
{
    // The empty first line leaves row 0 as it is, so the walls start at row 1.
    const Battle b = compileMap("terrain\n"
                                "\n"
                                ".#...###\n"
                                ".#\n"
                                ".#\n"
                                "end\n");
    // The vertical run at x = 1 takes 11, 10 and 12 from top to bottom.
    EXPECT_EQ(b.TerrainGrid(1, 1), 11);  // top of a vertical run
    EXPECT_EQ(b.TerrainGrid(1, 2), 10);
    EXPECT_EQ(b.TerrainGrid(1, 3), 12);
    // The inner cells of the run "###" at x = 5..7 may be either 7 or 8, and the right end is 13.
    // The contact sheet lays the same codes this way.
    const int left = b.TerrainGrid(5, 1), middle = b.TerrainGrid(6, 1);
    EXPECT_TRUE(left == 7 || left == 8);
    EXPECT_TRUE(middle == 7 || middle == 8);
    EXPECT_EQ(b.TerrainGrid(7, 1), 13);
    // Every wall cell of the vertical run is solid.
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(b.SolidGrid(1, y), 1);
}

TEST(MapCompiler, UnitsBuildingsAndItemsAreLaidAsTheEditorLaysThem)
{
    // Coordinates are cells. The compiled positions are the cells times 1025, so view 3 4 gives
    // 3075 and 4100.
    const Battle b = compileMap("view 3 4\n"
                                "unit player worker 10 12\n"
                                "unit player tank 11 12 weapon pr1 7\n"
                                "unit player tank 12 12\n"
                                "unit enemy scout 60 60\n"
                                "unit enemy leader 61 60\n"
                                "building player centre 20 20 stock 100 200 300\n"
                                "building enemy machines 70 70\n"
                                "building player device 14 30 30\n"
                                "item repair 5 6\n"
                                "item srp 7 6\n");
    EXPECT_EQ(b.ViewX, 3 * 1025);
    EXPECT_EQ(b.ViewY, 4 * 1025);
    // Player units fill UnitTable from row 0 in source order, so the worker is row 0 and the tank
    // with a weapon is row 1.
    const UnitRow& worker = b.UnitTable[0];
    EXPECT_EQ(worker.HP, 800);
    EXPECT_EQ(worker.X, 10 * 1025);
    EXPECT_EQ(worker.DestY, 12 * 1025);
    // A unit with no building behind it has HomeBuilding -1, and its own cell blocks.
    EXPECT_EQ(worker.HomeBuilding, -1);
    EXPECT_EQ(b.BlockGrid(10, 12), 1);
    EXPECT_EQ(b.UnitGear[1].WeaponKind, WeaponPR1);
    EXPECT_EQ(b.UnitGear[1].WeaponCharge, 7);
    // Number counts within a kind, so the tank at 12 12 is tank 2, and NumTanks counts both tanks.
    EXPECT_EQ(b.UnitTable[2].Number, 2);  // the second tank
    EXPECT_EQ(b.counters.NumTanks, 2);
    // Enemy units start at row 101: the scout is row 101 with 250 HP and a cannon, and the leader
    // is row 102.
    EXPECT_EQ(b.UnitTable[101].HP, 250);
    EXPECT_EQ(b.UnitGear[101].WeaponKind, WeaponCannon);
    EXPECT_EQ(b.UnitTable[102].Kind, KindLeader);
    // Buildings start at row 1 in source order. Of "stock 100 200 300", only the third value is
    // checked, in X11.
    const BuildingRow& centre = b.BuildingTable[1];
    EXPECT_EQ(centre.Kind, BuildingConstructionCentre);
    EXPECT_EQ(centre.HP, 2000);
    EXPECT_EQ(centre.X11, 300);
    // The "device" line is the third building, so it is row 3. Although written for the player, it
    // comes out as kind 19 on the neutral side.
    EXPECT_EQ(b.BuildingTable[3].Kind, 19);
    EXPECT_EQ(b.BuildingTable[3].Side, SideNeutral);
    // The enemy building at 70 70 blocks (72, 71), two cells right and one down from where it
    // stands, and the cell it stands on is solid.
    EXPECT_EQ(b.BlockGrid(72, 71), 1);
    EXPECT_EQ(b.SolidGrid(70, 70), 1);
    EXPECT_EQ(b.EnemyBuildStage, 4);
    // "repair" lays a repair box with charge 0, while "srp" at 7 6 gets charge 255.
    EXPECT_EQ(b.GroundItemGrid[ItemCode](5, 6), WeaponRepairBox);
    EXPECT_EQ(b.GroundItemGrid[ItemCharge](5, 6), 0);
    EXPECT_EQ(b.GroundItemGrid[ItemCharge](7, 6), 255);
    // A map that is not a mission has Mission 255.
    EXPECT_EQ(b.Mission, 255);
}

TEST(MapCompiler, RefusesWhatItCannotLayAndSaysWhere)
{
    // Each case pairs a source with a fragment that the SourceError message must contain. Among
    // them: x = 0 is outside, a unit on the wall at (1, 1) is refused as closed, and a building at
    // 98 50 is refused as outside.
    const std::pair<const char*, const char*> cases[] = {
        {"terrain\n..Q\nend\n", "line 2"},
        {"terrain\n...\n", "no 'end'"},
        {"unit player tonk 5 5\n", "unknown unit kind"},
        {"unit player tank 0 5\n", "outside"},
        {"terrain\n#\nend\nunit enemy tank 0 1\n", "line 4"},
        {"terrain\n\n.#\nend\nunit player tank 1 1\n", "closed"},
        {"building enemy centre 98 50\n", "outside"},
        {"fly away\n", "unknown line"},
        {"item cannon 5\n", "missing"},
    };
    // A source that compiles without throwing fails the test, and its text is printed.
    for (const auto& [source, message] : cases) {
        try {
            compileMap(source);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const mapc::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(MapCompiler, AMissionGivesThePlayersMachinesByRowsAndTheRestWaitInTheReserve)
{
    // "#" opens a comment line. "mission A" selects the format. Row lines put a player row at a
    // cell, and reserve gives the area's top-left and bottom-right cells.
    const mapc::Compiled mission = mapc::compileSource("# a mission\n"
                                                       "mission A\n"
                                                       "terrain\n"
                                                       "\n"
                                                       "\n"
                                                       "..#\n"
                                                       "end\n"
                                                       "row 0 leader 10 10\n"
                                                       "row 3 worker 11 10\n"
                                                       "reserve 1 1 10 11\n"
                                                       "unit enemy leader 90 90\n"
                                                       "building neutral solar 50 50\n");
    EXPECT_EQ(mission.format, mapc::SourceFormat::MissionA);
    const Battle& b = mission.battle;
    EXPECT_EQ(b.UnitTable[0].Kind, KindLeader);
    EXPECT_EQ(b.UnitTable[0].X, 10 * 1025);
    EXPECT_EQ(b.UnitTable[3].Kind, KindWorker);
    // Rows 1, 2, 4, ... stand in the reserve, row by row of the area, past closed cells.
    EXPECT_EQ(b.UnitTable[1].X, 1 * 1025);
    EXPECT_EQ(b.UnitTable[1].Y, 1 * 1025);
    EXPECT_EQ(b.UnitTable[2].X, 2 * 1025);
    EXPECT_EQ(b.UnitTable[4].X, 3 * 1025);
    // Ten rows fill the area's first line; the next line has the wall at (2, 2).
    EXPECT_EQ(b.UnitTable[12].X, 1 * 1025);
    EXPECT_EQ(b.UnitTable[12].Y, 2 * 1025);
    const int afterWall = 13;
    EXPECT_EQ(b.UnitTable[afterWall].X, 3 * 1025);
    EXPECT_EQ(b.UnitTable[afterWall].Y, 2 * 1025);
    // Row 100 is the last player row, named by no row line, and it is expected as a tank.
    EXPECT_EQ(b.UnitTable[100].Kind, KindTank);
    EXPECT_EQ(b.BuildingTable[1].Kind, BuildingSolarBattery);
    EXPECT_EQ(b.BuildingTable[1].Side, SideNeutral);

    // Format B takes unit lines like a map; this "sixth" mission has Mission 5.
    const mapc::Compiled sixth = mapc::compileSource("mission B\nunit player leader 10 10\nunit player tank 11 10\n"
                                                     "unit enemy leader 90 90\nbuilding enemy machines 80 80\n");
    EXPECT_EQ(sixth.format, mapc::SourceFormat::MissionB);
    EXPECT_EQ(sixth.battle.Mission, 5);
    EXPECT_EQ(sixth.battle.EnemyBuildStage, 4);
    EXPECT_EQ(sixth.battle.UnitTable[1].HP, 800);

    // The two sources are written and compiled by relative path. Each output's size depends only
    // on its format, not on how many units it holds.
    testing::TempFolder folder;
    std::ofstream("m.txt") << "mission A\nrow 0 leader 5 5\nreserve 10 10 30 30\n";
    std::ofstream("b.txt") << "mission B\nunit player leader 5 5\n";
    mapc::compileFile("m.txt", "m.mis");
    mapc::compileFile("b.txt", "b.mis");
    EXPECT_EQ(std::filesystem::file_size("m.mis"), MissionAFileSize);
    EXPECT_EQ(std::filesystem::file_size("b.mis"), MissionBFileSize);
}

TEST(MapCompiler, RefusesMissionsThatCannotBeLaid)
{
    // Format A refuses unit lines, a row given twice, a missing reserve, a reserve with too few
    // open cells, gear on a row, and a reserve whose corners are swapped. Format B refuses a
    // reserve, and "mission" must be the first line.
    const std::pair<const char*, const char*> cases[] = {
        {"row 0 leader 5 5\n", "rows belong to missions"},
        {"view 1 1\nmission A\n", "first line"},
        {"mission C\n", "unknown mission format"},
        {"mission A\nrow 0 leader 5 5\nrow 0 tank 6 6\nreserve 1 1 99 99\n", "given twice"},
        {"mission A\nrow 101 tank 6 6\n", "0..100"},
        {"mission A\nunit player tank 6 6\n", "by rows"},
        {"mission A\nrow 0 leader 5 5\n", "needs a reserve"},
        {"mission A\nrow 0 leader 5 5\nreserve 1 1 5 5\n", "too few open cells"},
        {"mission A\nrow 0 leader 5 5 weapon cannon\n", "no gear"},
        {"mission A\nreserve 9 9 1 1\n", "top-left"},
        {"mission B\nreserve 1 1 50 50\n", "format A"},
        {"terrain\n#\nend\nmission A\nrow 1 tank 0 0\n", "first line"},
        {"mission A\nterrain\n\n.#\nend\nrow 0 leader 1 1\n", "closed"},
    };
    for (const auto& [source, message] : cases) {
        try {
            mapc::compileSource(source);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const mapc::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << source << ": " << e.what();
        }
    }
    // compileMap also refuses a mission source.
    EXPECT_THROW(compileMap("mission B\n"), mapc::SourceError);
}

TEST(MapCompiler, TheShippedMissionsCompileInTheirFormats)
{
    // Miss1 to Miss5 must be format A and Miss6 format B.
    for (int n = 1; n <= 6; ++n) {
        const auto path = std::filesystem::path(ZORGANT_CONTENT_DIR) / "missions" / ("Miss" + std::to_string(n) + ".txt");
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        const mapc::Compiled mission = mapc::compileSource(text.str());
        EXPECT_EQ(mission.format, n < 6 ? mapc::SourceFormat::MissionA : mapc::SourceFormat::MissionB) << n;
        // The leader stands in row 0 in every mission, so that it carries over.
        EXPECT_EQ(mission.battle.UnitTable[0].Kind, KindLeader) << n;
        int enemyLeaders = 0;
        // Enemy rows are 101..200, and a row counts only while its HP is above 0. Exactly one
        // living enemy leader is expected.
        for (int r = 101; r <= 200; ++r) enemyLeaders += mission.battle.UnitTable[r].HP > 0 && mission.battle.UnitTable[r].Kind == KindLeader;
        EXPECT_EQ(enemyLeaders, 1) << n;
    }
}

TEST(MapCompiler, TheShippedMapsCompileIntoPlayableBattles)
{
    int maps = 0;
    // Every file in the maps folder is compiled; a source that throws fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZORGANT_CONTENT_DIR) / "maps")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Battle b = compileMap(text.str());
        bool playerLeader = false, enemyLeader = false, playerBuilding = false;
        // Rows up to 100 belong to the player, and later rows to the enemy.
        for (int r = 0; r <= 200; ++r) {
            const UnitRow& u = b.UnitTable[r];
            if (u.HP > 0 && u.Kind == KindLeader) (r <= 100 ? playerLeader : enemyLeader) = true;
        }
        // Building rows 1..100 are searched for one standing on the player's side.
        for (int r = 1; r <= 100; ++r) playerBuilding |= b.BuildingTable[r].standing() && b.BuildingTable[r].Side == SidePlayer;
        EXPECT_TRUE(playerLeader && enemyLeader && playerBuilding) << entry.path();
        ++maps;
    }
    // An empty maps folder would pass the loop unnoticed.
    EXPECT_GE(maps, 1);
}

}  // namespace
}  // namespace zorgant
