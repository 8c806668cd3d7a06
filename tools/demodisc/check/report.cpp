#include "tools/demodisc/check/report.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace demodisc {

namespace fs = std::filesystem;

void CheckReport::breach(const fs::path& file, const std::string& what) {
    ++breaches;
    const std::string name = fs::relative(file, root).generic_string();
    if (told.insert(name).second || breaches <= 200)
        out << name << ": " << what << "\n";
}

void CheckReport::each_file(const std::string& relative, const char* pattern,
                            const std::function<void(const fs::path&, const std::smatch&)>& f) {
    const fs::path base = root / relative;
    if (!fs::exists(base))
        return;
    const std::regex name(pattern);
    // Sorted, so that the breaches come in the same order on every file system.
    std::vector<fs::path> paths;
    for (const auto& e : fs::recursive_directory_iterator(base))
        if (e.is_regular_file())
            paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        std::smatch m;
        const std::string fn = p.filename().string();
        if (!std::regex_match(fn, m, name))
            continue;
        ++files;
        f(p, m);
    }
}

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool data_line(const std::string& l) {
    return l.size() >= 12 && std::isdigit(static_cast<unsigned char>(l[0])) &&
           std::isdigit(static_cast<unsigned char>(l[1])) && l[2] == ' ';
}

std::string tenths(long v) {
    const std::string s = std::to_string(v < 0 ? -v : v);
    const std::string whole = s.size() > 1 ? s.substr(0, s.size() - 1) : "0";
    return (v < 0 ? "-" : "") + whole + "." + s.back();
}

namespace {
std::vector<std::pair<std::string, CheckRule>>& rules() {
    static std::vector<std::pair<std::string, CheckRule>> r;
    return r;
}
} // namespace

bool register_check_rule(const char* name, CheckRule rule) {
    rules().emplace_back(name, rule);
    return true;
}

void run_registered_rules(CheckReport& r) {
    auto sorted = rules();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, rule] : sorted)
        rule(r);
}

std::vector<std::string> utf8_lines(const fs::path& p) {
    std::vector<std::string> out;
    std::istringstream in(platform::text::cp932_to_utf8(read_bytes(p)));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

} // namespace demodisc
