#pragma once
// The check of a written demo disc (demodisc --check DISC).
#include <filesystem>
#include <ostream>

namespace demodisc {

// Reads the disc through the programs' readers and tells on `out` every value that contradicts another or
// its season, with its file; 0 when there is none, 1 otherwise (also for a folder that holds no disc).
int check_disc(const std::filesystem::path& root, std::ostream& out);

} // namespace demodisc
