#pragma once
// The phrases of the code console: each one's key in the settings file and its own text,
// the message it leaves on the message line, the sound it plays, the bonus it grants and
// the order of those steps. A new phrase is a new row here; the battle screen's list of
// phrases read from the settings is sized from this table.
#include <array>
#include <cstddef>
#include <iterator>

namespace zorgant {

struct Battle;

// The steps of a match: the sound, clearing the typed text, the message and the effect.
// Each phrase takes them in an order of its own.
enum class PhraseStep { Sound, Clear, Message, Effect };

struct ConsolePhrase {
    const char* setting;    // its key in the settings file
    const char* phrase;     // when the settings file does not name one
    const char* message;    // null: the typed phrase with a capital first letter
    const char* soundFile;  // in the game folder
    void (*effect)(Battle&);  // the bonus, granted once to what exists at the match
    std::array<PhraseStep, 4> order;
};

// The bonuses.
void grantArmour(Battle& b);      // every intact player machine at the most an intact one holds
void grantAmmunition(Battle& b);  // "ПР-1" with 50 shots for every tank, black death and megatank
void grantWholeMap(Battle& b);    // the whole map in sight
void grantResources(Battle& b);   // every player building but the solar battery full of everything

// Added to every message of a matched phrase.
inline constexpr const char* PhraseActivated = " (активизировано)";

inline constexpr ConsolePhrase ConsolePhraseTable[] = {
    {"console/armour", "зелёная каша на ужин", nullptr, "kbt.ktr", grantArmour,
     {PhraseStep::Clear, PhraseStep::Sound, PhraseStep::Message, PhraseStep::Effect}},
    {"console/ammunition", "тихий листопад", nullptr, "MPs.ktr", grantAmmunition,
     {PhraseStep::Sound, PhraseStep::Clear, PhraseStep::Message, PhraseStep::Effect}},
    {"console/map", "он ест суп", "Видна вся карта", "ISA.ktr", grantWholeMap,
     {PhraseStep::Effect, PhraseStep::Clear, PhraseStep::Message, PhraseStep::Sound}},
    {"console/resources", "колбаса", "Много ресурсов", "RRR.ktr", grantResources,
     {PhraseStep::Sound, PhraseStep::Clear, PhraseStep::Message, PhraseStep::Effect}},
};

inline constexpr std::size_t ConsolePhraseCount = std::size(ConsolePhraseTable);

}  // namespace zorgant
