// The assistant of orders. It looks at the tables between ticks and gives the right
// clicks of the map view's handler that a patient player would give: the next leg of a
// route when the machines have reached the last, a step toward an enemy out of reach,
// a stop and the enemy's cell once it is in reach.
#include "assistant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "../games/form3.h"

namespace zorgant {

using assist::Cell;
using assist::cellOf;

namespace {

// A machine that has not moved for this many ticks has done what it can of its order: a
// machine waiting in front of a closed cell tries again every 42 ticks.
constexpr long long SettleTicks = 50;
// A route searched again this many times in a row without reaching a stop is given up:
// what blocks it does not go away.
constexpr int MostBlockedSearches = 3;
// Attackers look every this many ticks, as the rules' fire check does.
constexpr long long AttackLook = 10;
// An enemy that moved this many cells from where its attackers were sent is followed.
constexpr int FollowCells = 3;
constexpr int CtrlKey = 2;

int chebyshev(Cell a, Cell c) { return std::max(std::abs(a.x - c.x), std::abs(a.y - c.y)); }

bool living(const UnitRow& u) { return u.HP >= 1 && u.HP <= 2000; }

bool armed(const Battle& b, int row)
{
    const GearRow& g = b.UnitGear[row];
    return g.WeaponCharge > 0 && g.WeaponKind > 0 && b.WeaponTable[g.WeaponKind].Range > 0;
}

bool atRest(const UnitRow& u) { return u.X == u.DestX && u.Y == u.DestY; }

bool onCell(const UnitRow& u) { return u.X % CellSize == 0 && u.Y % CellSize == 0; }

int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

std::vector<int> Assistant::selectedRows() const
{
    const Battle& b = screen_.battle;
    std::vector<int> rows;
    for (int r = 0; r <= LastPlayerRow && rows.size() < 9; ++r) {
        if (b.UnitTable[r].SelSlot >= 0 && living(b.UnitTable[r])) rows.push_back(r);
    }
    return rows;
}

void Assistant::send(const std::vector<int>& rows, Cell at)
{
    Battle& b = screen_.battle;
    std::array<int, LastPlayerRow + 1> slots{};
    for (int r = 0; r <= LastPlayerRow; ++r) {
        slots[static_cast<std::size_t>(r)] = b.UnitTable[r].SelSlot;
        b.UnitTable[r].SelSlot = -1;
    }
    int slot = 0;
    for (const int r : rows) b.UnitTable[r].SelSlot = slot++;
    const int clickFlag = b.ClickFlag;
    const std::string caption = screen_.SOOBSHlbl.caption;
    const Sprite marker = b.kur;
    screen_.rightClickOn(double(at.x) * CellSize, double(at.y) * CellSize);
    for (int r = 0; r <= LastPlayerRow; ++r) b.UnitTable[r].SelSlot = slots[static_cast<std::size_t>(r)];
    b.ClickFlag = clickFlag;
    screen_.SOOBSHlbl.caption = caption;
    b.kur = marker;
    if (!journal && !onOrder) return;
    std::string line = "send " + std::to_string(at.x) + " " + std::to_string(at.y);
    for (const int r : rows) line += " " + std::to_string(r);
    if (journal) journal->push_back(line);
    if (onOrder) onOrder(line);
}

void Assistant::rightClick(double cx, double cy)
{
    Battle& b = screen_.battle;
    const std::vector<int> rows = selectedRows();
    screen_.rightClickOn(cx, cy);
    for (const int r : rows) release(r);
    if (rows.empty()) return;
    if (b.ClickFlag == -1) {
        startAttack(rows);
    } else {
        startRoute(rows, {roundToInt(cx / CellSize), roundToInt(cy / CellSize)});
    }
}

bool Assistant::startRoute(const std::vector<int>& rows, Cell goal)
{
    const Battle& b = screen_.battle;
    Route route;
    route.stops = assist::findRoute(b, cellOf(b.UnitTable[rows.front()]), goal);
    // Where the rules' walk gets by itself, or where nothing gets, the plain order stands.
    if (route.stops.size() <= 1) return false;
    for (const int r : rows) route.members.push_back({r, 0, 0, 0, 0, tick_});
    giveLeg(route);
    routes_.push_back(std::move(route));
    return true;
}

void Assistant::giveLeg(Route& route)
{
    const Battle& b = screen_.battle;
    std::vector<int> rows;
    for (const Member& m : route.members) rows.push_back(m.row);
    send(rows, route.stops[route.next]);
    for (Member& m : route.members) {
        const UnitRow& u = b.UnitTable[m.row];
        m.destX = u.DestX;
        m.destY = u.DestY;
        m.lastX = u.X;
        m.lastY = u.Y;
        m.movedAt = tick_;
    }
}

// True when the route is over: its machines are at its goal, were given other orders,
// or what blocks them does not go away.
bool Assistant::routeDone(Route& route)
{
    const Battle& b = screen_.battle;
    std::erase_if(route.members, [&b](const Member& m) {
        const UnitRow& u = b.UnitTable[m.row];
        return !living(u) || u.DestX != m.destX || u.DestY != m.destY;
    });
    if (route.members.empty()) return true;
    bool settled = true;
    for (Member& m : route.members) {
        const UnitRow& u = b.UnitTable[m.row];
        if (u.X != m.lastX || u.Y != m.lastY) {
            m.lastX = u.X;
            m.lastY = u.Y;
            m.movedAt = tick_;
        }
        settled = settled && (atRest(u) || tick_ - m.movedAt >= SettleTicks);
    }
    if (!settled) return false;
    const Cell lead = cellOf(b.UnitTable[route.members.front().row]);
    if (chebyshev(lead, route.stops[route.next]) <= 1) {
        // A machine held up far behind the others finds its own way.
        std::erase_if(route.members, [this, &b, &route](const Member& m) {
            const UnitRow& u = b.UnitTable[m.row];
            const bool behind = chebyshev(cellOf(u), {roundToInt(double(m.destX) / CellSize), roundToInt(double(m.destY) / CellSize)}) > 2;
            if (behind) stragglers_.push_back({m.row, route.stops.back()});
            return behind;
        });
        if (route.next + 1 == route.stops.size()) return true;
        route.next += 1;
        route.blockedSearches = 0;
        giveLeg(route);
        return false;
    }
    // Blocked short of the stop: search again from where the lead stands.
    if (++route.blockedSearches > MostBlockedSearches) return true;
    const Cell goal = route.stops.back();
    std::vector<Cell> stops = assist::findRoute(b, lead, goal);
    if (stops.empty()) return true;
    route.stops = std::move(stops);
    route.next = 0;
    giveLeg(route);
    return false;
}

void Assistant::startAttack(const std::vector<int>& rows)
{
    const Battle& b = screen_.battle;
    for (const int r : rows) {
        const UnitRow& u = b.UnitTable[r];
        if (!armed(b, r) || u.Target < FirstEnemyRow) continue;
        Attack a{{r, u.DestX, u.DestY, u.X, u.Y, tick_}, u.Target, cellOf(b.UnitTable[u.Target]), false};
        attacks_.push_back(a);
    }
}

// The enemy within the weapon's range, with no cell that stops shots in between.
bool Assistant::inReach(int row, int enemy) const
{
    const Battle& b = screen_.battle;
    const UnitRow& s = b.UnitTable[row];
    const UnitRow& t = b.UnitTable[enemy];
    const double dx = double(t.X) - s.X, dy = double(t.Y) - s.Y;
    const double d = std::hypot(dx, dy);
    if (d > double(b.WeaponTable[b.UnitGear[row].WeaponKind].Range) * CellSize) return false;
    const int samples = static_cast<int>(std::ceil(2 * d / CellSize));
    for (int k = 1; k < samples; ++k) {
        const int x = roundToInt((s.X + dx * k / samples) / CellSize), y = roundToInt((s.Y + dy * k / samples) / CellSize);
        if (b.SolidGrid(x, y) == 1) return false;
    }
    return true;
}

// One look of an attacker; false when the attack is over.
bool Assistant::stepAttack(Attack& a)
{
    Battle& b = screen_.battle;
    const UnitRow& u = b.UnitTable[a.m.row];
    const UnitRow& e = b.UnitTable[a.enemy];
    if (!living(u) || !armed(b, a.m.row) || u.DestX != a.m.destX || u.DestY != a.m.destY) return false;
    const auto sendAndNote = [&](Cell at) {
        send({a.m.row}, at);
        a.m.destX = u.DestX;
        a.m.destY = u.DestY;
    };
    // Dead (or burning): the rules' own search chooses the next enemy once the target
    // is dropped.
    const auto dropTarget = [&] {
        if (u.Target == a.enemy) sendAndNote(cellOf(u));
        return false;
    };
    if (!living(e)) return dropTarget();
    if (u.X != a.m.lastX || u.Y != a.m.lastY) {
        a.m.lastX = u.X;
        a.m.lastY = u.Y;
        a.m.movedAt = tick_;
    }
    if (inReach(a.m.row, a.enemy)) {
        a.approaching = false;
        if (u.Target == a.enemy) return true;
        // Stop on a cell, where the rules shoot, and take the enemy as the target again.
        if (!atRest(u)) {
            sendAndNote(cellOf(u));
        } else if (onCell(e)) {
            sendAndNote(cellOf(e));
        }
        return true;
    }
    const Cell enemyCell = cellOf(e);
    const bool settled = atRest(u) || tick_ - a.m.movedAt >= SettleTicks;
    if (a.approaching && !settled && chebyshev(enemyCell, a.approach) < FollowCells) return true;
    const std::vector<Cell> stops = assist::findRoute(b, cellOf(u), enemyCell);
    if (stops.empty()) return dropTarget();
    Cell to = stops.front();
    // A click on the enemy's own cell would only name it the target: go next to it.
    if (to == enemyCell) to = {enemyCell.x + sign(u.X - e.X), enemyCell.y + sign(u.Y - e.Y)};
    sendAndNote(to);
    a.approach = enemyCell;
    a.approaching = true;
    return true;
}

// A machine at rest whose target has gone out of reach while another enemy is in reach
// drops the target, so that the rules' search makes it shoot what it can.
void Assistant::freeIdleShooters()
{
    const Battle& b = screen_.battle;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (!living(u) || u.Target < FirstEnemyRow || !atRest(u) || !armed(b, r) || holdsRow(r)) continue;
        if (inReach(r, u.Target)) continue;
        for (int e = FirstEnemyRow; e <= LastUnitRow; ++e) {
            if (e != u.Target && living(b.UnitTable[e]) && inReach(r, e)) {
                send({r}, cellOf(u));
                break;
            }
        }
    }
}

void Assistant::afterTick()
{
    const Battle& b = screen_.battle;
    if (!screen_.Timer1.enabled) return;
    tick_ += 1;
    std::erase_if(routes_, [this](Route& route) { return routeDone(route); });
    for (const auto& [row, goal] : std::exchange(stragglers_, {})) {
        // Alone, it goes where its place in the formation at the goal lies.
        const UnitRow& u = b.UnitTable[row];
        if (living(u) && !startRoute({row}, goal)) send({row}, goal);
    }
    if (tick_ % AttackLook != 0) return;
    std::erase_if(attacks_, [this](Attack& a) { return !stepAttack(a); });
    freeIdleShooters();
}

bool Assistant::holdsRow(int row) const
{
    for (const Route& route : routes_) {
        for (const Member& m : route.members) {
            if (m.row == row) return true;
        }
    }
    return std::any_of(attacks_.begin(), attacks_.end(), [row](const Attack& a) { return a.m.row == row; });
}

void Assistant::release(int row)
{
    for (Route& route : routes_) std::erase_if(route.members, [row](const Member& m) { return m.row == row; });
    std::erase_if(routes_, [](const Route& route) { return route.members.empty(); });
    std::erase_if(attacks_, [row](const Attack& a) { return a.m.row == row; });
}

void Assistant::forget()
{
    routes_.clear();
    attacks_.clear();
    for (auto& group : groups_) group.clear();
    lastRecalled_ = 0;
}

void Assistant::selectRows(const std::vector<int>& rows)
{
    Battle& b = screen_.battle;
    screen_.beginSelection();
    for (const int r : rows) {
        if (b.SelCount <= 8) screen_.selectUnit(r);
    }
    if (b.SelCount != 0) screen_.SOOBSHlbl.caption = "Выделено юнитов: " + std::to_string(static_cast<int>(b.SelCount));
}

bool Assistant::key(int key, int shift)
{
    Battle& b = screen_.battle;
    if (key < '1' || key > '9' || b.ConsoleOn != 0) return false;
    const int n = key - '0';
    std::vector<int>& group = groups_[static_cast<std::size_t>(n)];
    if ((shift & CtrlKey) != 0) {
        group = selectedRows();
        lastRecalled_ = 0;
        screen_.SOOBSHlbl.caption = "Группа " + std::to_string(n) + ": юнитов " + std::to_string(group.size());
        return true;
    }
    std::erase_if(group, [&b](int r) { return !living(b.UnitTable[r]); });
    if (group.empty()) return true;
    if (lastRecalled_ == n && selectedRows() == group) {
        const Cell at = cellOf(b.UnitTable[group.front()]);
        screen_.KARTA_MouseDown(forms::MouseButton::Left, 0, at.x * 25.0, at.y * 25.0);
        return true;
    }
    selectRows(group);
    lastRecalled_ = n;
    return true;
}

void Assistant::selectKindInView()
{
    const Battle& b = screen_.battle;
    const std::vector<int> chosen = selectedRows();
    if (chosen.empty()) return;
    const int kind = b.UnitTable[chosen.front()].Kind;
    const auto shown = [&b](Cell c) {
        return c.x >= b.MapViewLeft / 25 && c.x <= b.MapViewRight / 25 && c.y >= b.MapViewTop / 25 && c.y <= b.MapViewBottom / 25;
    };
    std::vector<int> rows;
    for (int r = 0; r <= LastPlayerRow && rows.size() < 9; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (living(u) && u.Kind == kind && shown(cellOf(u))) rows.push_back(r);
    }
    selectRows(rows);
    lastRecalled_ = 0;
}

}  // namespace zorgant
