#pragma once
// The player's assistant of orders: it turns one click into the orders a patient player
// would give over time. A move goes along a route round walls, mountains and buildings,
// one leg at a time; an attack on an enemy out of reach closes in until the weapons
// reach it; groups are kept on Ctrl+digit and recalled on the digit. Every order it gives
// is a right click of the map view's own handler, given between ticks to the machines it
// names, so the rules, the tables' meaning, saves and the opponent are untouched. The
// setting "Классическое управление" switches it off.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assistant_routes.h"

namespace zorgant {

class Form3;

class Assistant {
public:
    explicit Assistant(Form3& screen) : screen_(screen) {}

    // A right-button release on the cell whose corner is (cx, cy), world units: the
    // game's own order first, then the route or the closing in that it starts.
    void rightClick(double cx, double cy);
    // Between two ticks: the next legs of the routes, the attackers' closing in.
    void afterTick();
    // Digit keys: Ctrl+1..9 keeps the selection, 1..9 recalls it (twice: the view goes
    // to it). True when the key was the assistant's.
    bool key(int key, int shift);
    // A double click on the map view: the machines of the kind and side of the selected
    // one that the view shows, up to nine.
    void selectKindInView();
    // Forgets every route, attack and group: a new battle starts.
    void forget();

    // The assistant's own order: a right click on cell `at` given to the machines of
    // `rows` as if they alone were selected. The player's selection, the message line
    // and the order marker stay as they were.
    void send(const std::vector<int>& rows, assist::Cell at);

    // While set, every order the assistant gives is added as a script line
    // ("send X Y ROW..."), for a log that replays the battle.
    std::vector<std::string>* journal = nullptr;
    // Told every order the assistant gives, as the same script line: the running game's
    // replay keeps them among the player's inputs.
    std::function<void(const std::string&)> onOrder;

private:
    struct Member {
        int row;
        int destX, destY;  // the destination the assistant gave it
        int lastX, lastY;  // where it stood at the last look
        long long movedAt; // the tick it was last seen moving
    };
    struct Route {
        std::vector<Member> members;
        std::vector<assist::Cell> stops;
        std::size_t next = 0;     // the stop given last
        int blockedSearches = 0;  // searches since the last stop was reached
    };
    struct Attack {
        Member m;
        int enemy;
        assist::Cell approach;  // the enemy's cell when the way to it was last given
        bool approaching = false;
    };

    bool startRoute(const std::vector<int>& rows, assist::Cell goal);  // false: no route needed or none found
    void startAttack(const std::vector<int>& rows);
    bool routeDone(Route& route);
    bool stepAttack(Attack& attack);
    void freeIdleShooters();
    void giveLeg(Route& route);
    void release(int row);  // no route or attack of the assistant holds the row any more
    std::vector<int> selectedRows() const;
    bool inReach(int row, int enemy) const;
    bool holdsRow(int row) const;
    void selectRows(const std::vector<int>& rows);

    Form3& screen_;
    long long tick_ = 0;
    std::vector<Route> routes_;
    std::vector<Attack> attacks_;
    std::vector<std::pair<int, assist::Cell>> stragglers_;  // rows to route alone, and their goals
    std::array<std::vector<int>, 10> groups_{};
    int lastRecalled_ = 0;
};

}  // namespace zorgant
