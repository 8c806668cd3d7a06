#pragma once
// What every rule of demodisc --check shares: the disc's root, the breaches told so far and the files read.
// A rule of its own file registers itself with CHECK_RULE and is run after the rules of check.cpp, in the
// order of the names it registers.
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace demodisc {

struct CheckReport {
    std::filesystem::path root;
    std::ostream& out;
    std::filesystem::path suite; // the installed suite's folder, or empty
    int breaches = 0;
    int files = 0;

    CheckReport(std::filesystem::path r, std::ostream& o, std::filesystem::path s = {})
        : root(std::move(r)), out(o), suite(std::move(s)) {}

    // Tells one value that contradicts another, naming its file (the first 200, and after them the first of
    // every file not yet told, so that each file at fault is named; all are counted).
    void breach(const std::filesystem::path& file, const std::string& what);
    std::set<std::string> told;

    // Calls f(path, match) for every file under `relative` whose name matches `pattern`, counting them.
    void each_file(const std::string& relative, const char* pattern,
                   const std::function<void(const std::filesystem::path&, const std::smatch&)>& f);
};

std::string read_bytes(const std::filesystem::path& p);

// A stored tenth as the tables show it: 99.9, -0.5.
std::string tenths(long v);
// A network file's record line: a day or period number of two digits and a blank before its fields.
bool data_line(const std::string& l);
// A file in code page 932 as lines of UTF-8, without their line ends.
std::vector<std::string> utf8_lines(const std::filesystem::path& p);

// What most files give of one thing (a site's number, a station's place), told against the few that give
// another: `tell(file, theirs, usual, how many give the usual)` for each file of every other value.
template <class V, class Tell>
void tell_the_few(const std::map<V, std::vector<std::filesystem::path>>& given, Tell tell) {
    std::size_t most = 0;
    const V* usual = nullptr;
    for (const auto& [v, files] : given)
        if (files.size() > most)
            most = files.size(), usual = &v;
    for (const auto& [v, files] : given)
        if (usual && v != *usual)
            for (const auto& f : files)
                tell(f, v, *usual, most);
}

// The day's place in its year, from 0 on 1 January.
inline int day_of_year(int year, int month, int day) {
    static constexpr int kStart[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kStart[month] + (leap && month > 2 ? 1 : 0) + day - 1;
}

using CheckRule = void (*)(CheckReport&);

// Registers a rule at static initialisation; returns true so that it can initialise a variable.
bool register_check_rule(const char* name, CheckRule rule);
void run_registered_rules(CheckReport& r);

} // namespace demodisc

#define DEMODISC_CHECK_CONCAT2(a, b) a##b
#define DEMODISC_CHECK_CONCAT(a, b) DEMODISC_CHECK_CONCAT2(a, b)
// CHECK_RULE("upper air: heights from pressure", some_function);
#define CHECK_RULE(name, fn)                                                                                   \
    [[maybe_unused]] static const bool DEMODISC_CHECK_CONCAT(check_rule_registered_, __LINE__) =              \
        ::demodisc::register_check_rule(name, fn)
