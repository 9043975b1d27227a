#include "password_change.h"

#include <csignal>
#include <iterator>
#include <istream>
#include <ostream>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "../platform/base/game_error.h"
#include "password.h"

namespace zorgant::limbus {

namespace {

// The terminal's own settings while typing is hidden, for a signal that ends the program
// in the middle of the question: the terminal must not stay silent after it.
termios shownTerminal{};

extern "C" void showTypingAndEnd(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &shownTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Keeps the terminal from showing what is typed while it lives.
class HiddenTyping {
public:
    HiddenTyping()
    {
        if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &shownTerminal) != 0) return;
        struct sigaction action {};
        action.sa_handler = showTypingAndEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i) ::sigaction(EndingSignals[i], &action, &previous_[i]);
        termios quiet = shownTerminal;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        hidden_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        handled_ = true;
    }
    ~HiddenTyping()
    {
        if (hidden_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &shownTerminal);
        if (!handled_) return;
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i) ::sigaction(EndingSignals[i], &previous_[i], nullptr);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    struct sigaction previous_[std::size(EndingSignals)] {};
    bool hidden_ = false;
    bool handled_ = false;
};

bool ask(std::istream& in, std::ostream& out, const char* prompt, std::string& answer)
{
    out << prompt << std::flush;
    const HiddenTyping hidden;
    const bool read = static_cast<bool>(std::getline(in, answer));
    out << "\n";
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    return read;
}

}  // namespace

int changePassword(std::istream& in, std::ostream& out, int rounds)
{
    std::string present, fresh, again;
    // With none set the present password is the default one, asked for all the same.
    if (!ask(in, out, "Нынешний пароль: ", present) || !passwordMatches(present)) {
        out << "Пароль неверен. Пароль не изменён.\n";
        return 1;
    }
    if (!ask(in, out, "Новый пароль: ", fresh) || !ask(in, out, "Новый пароль ещё раз: ", again)) {
        out << "Пароль не изменён.\n";
        return 1;
    }
    if (fresh.empty()) {
        out << "Пароль не может быть пустым. Пароль не изменён.\n";
        return 1;
    }
    if (fresh != again) {
        out << "Пароли не совпадают. Пароль не изменён.\n";
        return 1;
    }
    try {
        setPassword(fresh, rounds);
    } catch (const GameError&) {
        out << "Не удаётся записать файл настроек. Пароль не изменён.\n";
        return 1;
    }
    out << "Пароль изменён.\n";
    return 0;
}

}  // namespace zorgant::limbus
