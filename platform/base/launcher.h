#pragma once
// Starting an outside program without waiting for it, never through a shell.
#include <filesystem>

namespace zorgant {

// The folder of the running program (not the current directory).
std::filesystem::path programFolder();

// Starts the program with no arguments in the current directory and returns at once.
// False when it is missing, cannot be run, or the system refuses to start it.
bool startDetached(const std::filesystem::path& program);

}  // namespace zorgant
