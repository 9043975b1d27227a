// The long run: the shipped opponent map left alone for 200000 ticks. The opponent builds,
// mines, produces and attacks, the player's machines defend, and the battle's rules go on
// ticking after it is decided, as the wait mode would. Nothing may reach the error dialog,
// the tables must end as the game keeps them, and the memory must not grow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/games/form3.h"
#include "game/program/program.h"
#include "game/state/economy.h"
#include "tests/support/temp_folder.h"
#include "tools/sim/simulator.h"

namespace zorgant {
namespace {

// The process's resident memory, in pages.
long residentPages()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident;
}

// What every row of the tables must hold at any tick.
void expectTablesInvariant(const Battle& b)
{
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.HP <= 0) continue;
        const std::string row = "unit row " + std::to_string(r);
        EXPECT_TRUE(u.HP < 2000 || (u.HP >= WreckHP && u.HP <= 150000)) << row << " HP " << u.HP;
        EXPECT_TRUE((u.Kind >= KindTank && u.Kind <= KindHuman) || u.Kind == KindLauncherEmpty) << row << " kind " << u.Kind;
        EXPECT_TRUE(u.X >= 0 && u.X <= LastCell * CellSize && u.Y >= 0 && u.Y <= LastCell * CellSize) << row;
        EXPECT_TRUE(u.Dir >= 0 && u.Dir <= 7 && u.WantDir >= 0 && u.WantDir <= 7) << row;
        EXPECT_TRUE(u.SelSlot >= -1 && u.SelSlot <= 8) << row;
        EXPECT_TRUE(u.Target >= 0 && u.Target <= LastUnitRow) << row;
        EXPECT_TRUE(u.Stance >= StanceMove && u.Stance <= StanceEngaged) << row;
        if (u.Kind == KindWorker) {
            EXPECT_TRUE(u.Cargo >= 0 && u.Cargo <= 10000) << row << " cargo " << u.Cargo;
            EXPECT_TRUE(u.CargoKind == 0 || (u.CargoKind >= ResourceAluminium && u.CargoKind <= ResourceEnergy)) << row;
            EXPECT_TRUE(u.HomeBuilding >= -1 && u.HomeBuilding <= 100) << row;
            EXPECT_TRUE(u.GatherX >= 0 && u.GatherX <= LastCell * CellSize && u.GatherY >= 0 && u.GatherY <= LastCell * CellSize) << row;
        }
        // A unit's cell is closed while it stands there, and the cell it steps into is
        // reserved before it leaves its own.
        if (u.HP < 2000 && Battle::onCell(u.X, u.Y)) {
            EXPECT_EQ(b.BlockGrid(u.X / CellSize, u.Y / CellSize), 1) << row;
        }
    }
    // The opponent's weapons factory orders its "ПР-1" on a fraction of the price in stock,
    // so that one order may take its stocks below zero by at most the rest of the price.
    const Price item = itemPrice(WeaponPR1);
    for (int r = 1; r <= 100; ++r) {
        const BuildingRow& k = b.BuildingTable[r];
        if (!k.standing()) continue;
        const std::string row = "building row " + std::to_string(r);
        EXPECT_TRUE(k.Side >= SidePlayer && k.Side <= SideNeutral) << row;
        const bool mayOwe = k.Side == SideEnemy && k.Kind == BuildingWeaponsFactory;
        EXPECT_TRUE(k.Aluminium >= (mayOwe ? 97 - item.Aluminium : 0) && k.Aluminium <= StockLimit) << row << " " << k.Aluminium;
        EXPECT_TRUE(k.Energy >= (mayOwe ? 43 - item.Energy : 0) && k.Energy <= StockLimit) << row << " " << k.Energy;
        EXPECT_TRUE(k.X11 >= (mayOwe ? 234 - item.X11 : 0) && k.X11 <= StockLimit) << row << " " << k.X11;
        EXPECT_TRUE(k.BuildTimer >= 0 && k.BuildTimer <= 1000) << row;
    }
}

TEST(LongRun, TheOpponentMapLeftAloneFor200000Ticks)
{
    testing::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "Штурм.map", "Штурм.map");
    sim::Options options;
    options.load = "Штурм.map";
    options.seed = 20000;
    sim::Simulator sim(options);
    Form3& f = sim.screen();
    const Battle& b = f.battle;
    int mostEnemies = 0, mostBuildings = 0;
    long pagesAt50000 = 0;
    for (long long tick = 1; tick <= 200000; ++tick) {
        // The rules run on whether or not the battle was decided.
        f.Timer1_Timer();
        ASSERT_EQ(f.program().globals.DialogCode, 0) << "a run-time error at tick " << tick << ": " << f.program().globals.DialogMessage;
        if (tick % 1000 == 0) {
            mostEnemies = std::max<int>(mostEnemies, b.EnemyUnitsAlive);
            int buildings = 0;
            for (int r = 1; r <= 100; ++r) buildings += b.BuildingTable[r].standing() && b.BuildingTable[r].Side == SideEnemy ? 1 : 0;
            mostBuildings = std::max(mostBuildings, buildings);
        }
        if (tick == 50000) pagesAt50000 = residentPages();
    }
    expectTablesInvariant(b);
    EXPECT_GT(mostEnemies, 40);   // it produced
    EXPECT_GT(mostBuildings, 6);  // it built beyond its start
    // The memory stays flat once the battle runs: a few pages of noise at most.
    EXPECT_LE(residentPages() - pagesAt50000, 64) << "pages at tick 50000: " << pagesAt50000;
    const std::string outcome = f.endPanel.Picture5.visible ? f.endPanel.Label4.caption : std::string("undecided");
    std::cout << "end of the long run: " << outcome << ", opponent machines "
              << b.EnemyUnitsAlive << ", most " << mostEnemies << "\n";
}

}  // namespace
}  // namespace zorgant
