#pragma once
// A battle for the replay tests: a base with a deposit beside its worker, a rocket
// launcher in reach of an opponent's machine, four tanks, and a script that builds,
// mines, fires and fights in it.
#include <string>

namespace zorgant::testing {

// A base with a deposit beside its worker, a rocket launcher in reach of an opponent's
// machine and four tanks to send against it.
inline const std::string BaseMap = "view 20 20\nterrain\n" + std::string(34, '\n') + std::string(26, '.') + "aaa\nend\n"
                                   "unit player leader 22 24\n"
                                   "unit enemy leader 95 95\n"
                                   "building player centre 30 30 stock 32000 32000 32000\n"
                                   "building player machines 40 30 stock 32000 32000 32000\n"
                                   "unit player worker 27 34\n"
                                   "unit player tank 33 40 weapon cannon\n"
                                   "unit player tank 34 40 weapon cannon\n"
                                   "unit player tank 35 40 weapon cannon\n"
                                   "unit player tank 36 40 weapon cannon\n"
                                   "unit player launcher 30 43\n"
                                   "unit enemy blackdeath 33 50 weapon pr1\n";

// Builds a solar battery, fires the missile, sends the tanks into the fight and the
// loaded worker to the construction centre.
inline const char* const BattleScript = "select 30 30 30 30\n"
                                        "click Command3\n"
                                        "click rb\nclick rb\nclick rb\n"
                                        "click Buildbutton\n"
                                        "press 35 35 right\n"
                                        "tick 300\n"
                                        "select 30 43 30 43\n"
                                        "click fraket\n"
                                        "press 33 50 left\n"
                                        "tick 300\n"
                                        "select 33 40 36 40\n"
                                        "order 34 48\n"
                                        "tick 1500\n"
                                        "select 27 34 27 34\n"
                                        "order 30 32\n"
                                        "tick 1200\n";

}  // namespace zorgant::testing
