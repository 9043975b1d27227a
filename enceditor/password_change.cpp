#include "password_change.h"

#include <istream>
#include <ostream>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "../platform/base/game_error.h"
#include "password.h"

namespace zorgant::limbus {

namespace {

// Keeps the terminal from showing what is typed while it lives.
class HiddenTyping {
public:
    HiddenTyping()
    {
        if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
            hidden_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~HiddenTyping()
    {
        if (hidden_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    termios saved_{};
    bool hidden_ = false;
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
    if (passwordSet()) {
        if (!ask(in, out, "Нынешний пароль: ", present) || !passwordMatches(present)) {
            out << "Пароль неверен. Пароль не изменён.\n";
            return 1;
        }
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
