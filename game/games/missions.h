#pragma once
// The campaign's six missions: their files and the goal areas of the first five (the
// sixth is won by destroying the opponent's leader machine).
#include <optional>
#include <string>

namespace zorgant {

inline constexpr int CampaignMissions = 6;

// "Miss1.mis" .. "Miss6.mis" for Mission 0..5.
std::string missionFile(int mission);
// Whether a position in cells (a unit's X and Y divided by the cell size) lies in the
// goal area of Mission 0..4.
bool inGoalArea(int mission, double x, double y);

// The goal area of Mission 0..4 as cells of the map (the edges an area runs off the map
// by stop at its border); none for the sixth mission or a game that is no mission.
struct GoalCells {
    int left, top, right, bottom;
};
std::optional<GoalCells> goalCells(int mission);
// What the message line says when Mission 0..5 is loaded: its name and where it goes.
const char* missionBriefing(int mission);

}  // namespace zorgant
