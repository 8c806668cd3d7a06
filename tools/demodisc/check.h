#pragma once
// The check of a written demo disc (demodisc --check DISC [SUITE]).
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace demodisc {

// Reads the disc through the programs' readers and tells on `out` every value that contradicts another or
// its season, with its file; 0 when there is none, 1 otherwise (also for a folder that holds no disc). With
// the installed suite's folder, the station lists its programs keep beside them are held to the disc's too.
int check_disc(const std::filesystem::path& root, std::ostream& out, const std::filesystem::path& suite = {});

// For the test of the check: lists `per_kind` files of each kind on the disc (a kind is a path with its digit
// runs alike), each with a seed, one a line; and changes one number of a file by its seed, raising its leading
// digit by five, telling what it changed.
int plan_changes(const std::filesystem::path& root, int per_kind, std::uint32_t seed, std::ostream& out);
int make_change(const std::filesystem::path& root, const std::string& relative, std::uint32_t seed,
                std::ostream& out);
// Makes the changes of plan_changes one at a time, `jobs` at once, each in a copy of the disc under `work`
// made of hard links, and checks the copy; tells every change that the check let pass or did not name the
// file of, and the share caught. Non-zero when fewer than `percent` in a hundred are caught.
int random_changes(const std::filesystem::path& root, const std::filesystem::path& suite,
                   const std::filesystem::path& work, int per_kind, std::uint32_t seed, int jobs, int percent,
                   std::ostream& out);

} // namespace demodisc
