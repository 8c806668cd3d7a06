#pragma once
// The check of a written demo disc (demodisc --check DISC [SUITE]).
#include <filesystem>
#include <ostream>

namespace demodisc {

// Reads the disc through the programs' readers and tells on `out` every value that contradicts another or
// its season, with its file; 0 when there is none, 1 otherwise (also for a folder that holds no disc). With
// the installed suite's folder, the station lists its programs keep beside them are held to the disc's too.
int check_disc(const std::filesystem::path& root, std::ostream& out, const std::filesystem::path& suite = {});

} // namespace demodisc
