#pragma once
// The campaign's six missions: their files and the goal areas of the first five (the
// sixth is won by destroying the opponent's leader machine).
#include <string>

namespace zorgant {

// "Miss1.mis" .. "Miss6.mis" for Mission 0..5.
std::string missionFile(int mission);
// Whether a position in cells (a unit's X and Y divided by the cell size) lies in the
// goal area of Mission 0..4.
bool inGoalArea(int mission, double x, double y);
// What the message line says when Mission 0..5 is loaded: its name and where it goes.
std::string missionBriefing(int mission);

}  // namespace zorgant
