// Gross faults planted at random, for the test that the check catches them: one number of one file changed
// by raising its leading digit by five (21.8 becomes 71.8, 1971 becomes 6971, 9050 becomes 4050). A text
// file's numbers are its runs of digits (with a decimal point inside); a binary file's are its 16-bit
// little-endian words, except where a run of printable bytes holds text, whose digits count as a text's.
#include "tools/demodisc/check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;

std::string file_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in && !in.eof())
        throw std::runtime_error("cannot read " + p.string());
    return s.str();
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// One number that can be changed: its bytes [at, at + length) as text, or the word at `at`.
struct Number {
    std::size_t at = 0, length = 0;
    bool word = false;
};

// The text numbers of bytes [from, to): digit runs, a point between digits joining them; only those of two
// significant digits or more, whose leading digit raised by five leaves them far from where they were.
void text_numbers(const std::string& b, std::size_t from, std::size_t to, std::vector<Number>& out) {
    for (std::size_t i = from; i < to;) {
        if (!is_digit(b[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < to && (is_digit(b[j]) || (b[j] == '.' && j + 1 < to && is_digit(b[j + 1]) && j > i)))
            ++j;
        int significant = 0;
        bool leading = false;
        for (std::size_t k = i; k < j; ++k)
            if (is_digit(b[k]) && (leading || b[k] != '0'))
                leading = true, ++significant;
        if (significant >= 2)
            out.push_back({i, j - i, false});
        i = j;
    }
}

bool binary(const std::string& b) {
    return b.find('\0') != std::string::npos;
}

std::vector<Number> numbers_of(const std::string& b) {
    std::vector<Number> out;
    if (!binary(b)) {
        text_numbers(b, 0, b.size(), out);
        return out;
    }
    for (std::size_t i = 0; i + 1 < b.size();) {
        // A printable run of eight bytes or more is text.
        std::size_t j = i;
        while (j < b.size() && static_cast<unsigned char>(b[j]) >= 0x20 && static_cast<unsigned char>(b[j]) < 0x7f)
            ++j;
        if (j - i >= 8) {
            text_numbers(b, i, j, out);
            i = j + (j % 2);
            continue;
        }
        const auto w = static_cast<std::int16_t>(static_cast<unsigned char>(b[i]) |
                                                 (static_cast<unsigned char>(b[i + 1]) << 8));
        if (std::abs(static_cast<int>(w)) >= 10 && i % 2 == 0)
            out.push_back({i, 2, true});
        i += 2;
    }
    return out;
}

// The number's text with its leading digit raised by five, without the tens carried.
std::string raised(std::string digits) {
    for (char& c : digits)
        if (is_digit(c) && c != '0') {
            c = static_cast<char>('0' + (c - '0' + 5) % 10);
            break;
        }
    return digits;
}

struct Change {
    std::string what;
    std::string now; // the changed number as text
    std::string bytes; // the file as changed
};

Change change_of(const std::string& b, std::uint32_t seed) {
    std::vector<Number> all = numbers_of(b);
    std::mt19937 rng(seed);
    // A word whose raised digit leaves 16 bits is drawn again.
    for (int tries = 0; tries < 64 && !all.empty(); ++tries) {
        const Number n = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)];
        Change c{{}, {}, b};
        if (!n.word) {
            const std::string old = b.substr(n.at, n.length), now = raised(old);
            c.bytes.replace(n.at, n.length, now);
            c.what = "byte " + std::to_string(n.at) + ": " + old + " -> " + now;
            c.now = now;
            return c;
        }
        const int v = static_cast<std::int16_t>(static_cast<unsigned char>(b[n.at]) |
                                                (static_cast<unsigned char>(b[n.at + 1]) << 8));
        const std::string digits = std::to_string(std::abs(v));
        const long now = std::atol(raised(digits).c_str()) * (v < 0 ? -1 : 1);
        if (now < -32768 || now > 32767)
            continue;
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(now));
        c.bytes[n.at] = static_cast<char>(u & 0xff);
        c.bytes[n.at + 1] = static_cast<char>(u >> 8);
        c.what = "word at byte " + std::to_string(n.at) + ": " + std::to_string(v) + " -> " + std::to_string(now);
        c.now = std::to_string(now);
        return c;
    }
    return {};
}

// A file's kind: its path with every run of digits one mark, so that a year's or a station's files are one.
std::string kind_of(const std::string& relative) {
    std::string k;
    for (std::size_t i = 0; i < relative.size(); ++i)
        if (is_digit(relative[i])) {
            if (k.empty() || k.back() != '#')
                k += '#';
        } else
            k += relative[i];
    return k;
}

void write_anew(const fs::path& p, const std::string& bytes) {
    const fs::path tmp = p.string() + ".changed";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!o)
            throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, p);
}

// A copy of the disc made of hard links.
void link_copy(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

} // namespace

int plan_changes(const fs::path& root, int per_kind, std::uint32_t seed, std::ostream& out) {
    std::map<std::string, std::vector<std::string>> kinds;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) {
            const std::string rel = fs::relative(e.path(), root).generic_string();
            kinds[kind_of(rel)].push_back(rel);
        }
    std::mt19937 rng(seed);
    for (auto& [kind, files] : kinds) {
        std::sort(files.begin(), files.end());
        for (int i = 0; i < per_kind; ++i) {
            const std::string& f = files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(rng)];
            out << f << '\t' << rng() << '\n';
        }
    }
    return 0;
}

int make_change(const fs::path& root, const std::string& relative, std::uint32_t seed, std::ostream& out) {
    const fs::path p = root / relative;
    const Change c = change_of(file_bytes(p), seed);
    if (c.what.empty()) {
        out << relative << ": no number to change\n";
        return 1;
    }
    // Written anew and moved over the file, so that a hard link to the disc as written keeps its bytes.
    write_anew(p, c.bytes);
    out << relative << ": " << c.what << '\n';
    return 0;
}

int random_changes(const fs::path& root, const fs::path& suite, const fs::path& work, int per_kind,
                   std::uint32_t seed, int jobs, int percent, std::ostream& out) {
    std::ostringstream plan;
    plan_changes(root, per_kind, seed, plan);
    std::vector<std::pair<std::string, std::uint32_t>> changes;
    std::istringstream in(plan.str());
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        changes.push_back({line.substr(0, tab), static_cast<std::uint32_t>(std::stoul(line.substr(tab + 1)))});
    }
    // While a rule is written, the changes of the kinds it is for alone (the plan and its seeds stay those of
    // the whole disc): DEMODISC_CHANGES_ONLY holds a pattern that the file's path must contain.
    if (const char* only = std::getenv("DEMODISC_CHANGES_ONLY"); only != nullptr && *only != '\0') {
        const std::regex pattern(only);
        std::erase_if(changes, [&](const auto& c) { return !std::regex_search(c.first, pattern); });
    }
    // A build whose check runs many times slower (the sanitizers') takes a sample of the plan:
    // DEMODISC_CHANGES_SAMPLE changes, spread evenly over the kinds in their order (the same ones every run),
    // while the full plan runs on the fast build.
    if (const char* sample = std::getenv("DEMODISC_CHANGES_SAMPLE"); sample != nullptr && *sample != '\0') {
        const std::size_t n = std::strtoul(sample, nullptr, 10);
        if (n > 0 && n < changes.size()) {
            std::vector<std::pair<std::string, std::uint32_t>> kept;
            for (std::size_t i = 0; i < n; ++i)
                kept.push_back(changes[i * changes.size() / n]);
            changes = std::move(kept);
        }
    }
    // Each worker a process of its own with a copy of its own: a change written anew over its file, checked,
    // and the disc's file linked back.
    jobs = std::max(1, jobs);
    std::vector<pid_t> workers;
    for (int k = 0; k < jobs; ++k) {
        const pid_t pid = fork();
        if (pid < 0)
            throw std::runtime_error("cannot start a worker");
        if (pid > 0) {
            workers.push_back(pid);
            continue;
        }
        int rc = 0;
        try {
            const fs::path copy = work / ("copy-" + std::to_string(k));
            link_copy(root, copy);
            std::ofstream results(work / ("results-" + std::to_string(k)));
            for (std::size_t i = static_cast<std::size_t>(k); i < changes.size(); i += static_cast<std::size_t>(jobs)) {
                const auto& [relative, one_seed] = changes[i];
                const fs::path p = copy / relative;
                const Change c = change_of(file_bytes(p), one_seed);
                if (c.what.empty()) {
                    results << "none\t" << relative << "\n";
                    continue;
                }
                write_anew(p, c.bytes);
                std::ostringstream said;
                int failed = 0;
                try {
                    failed = check_disc(copy, said, suite);
                } catch (const std::exception& e) {
                    // The check stopped: a fault of its own, told as such.
                    results << "stopped\t" << relative << ": " << c.what << "\t(" << e.what() << ")\n";
                    fs::remove(p);
                    fs::create_hard_link(root / relative, p);
                    continue;
                }
                fs::remove(p);
                fs::create_hard_link(root / relative, p);
                const std::string text = said.str(), name = fs::path(relative).filename().string();
                const bool named = text.find(relative) != std::string::npos || text.find(name) != std::string::npos;
                results << (failed == 0 ? "passed" : named ? "caught" : "unnamed") << '\t' << relative << ": "
                        << c.what;
                if (failed != 0 && !named)
                    results << "\t(the check said: " << text.substr(0, text.find('\n')) << ")";
                results << '\n';
            }
            fs::remove_all(copy);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "worker %d: %s\n", k, e.what());
            rc = 1;
        }
        std::fflush(nullptr);
        _exit(rc);
    }
    bool workers_ok = true;
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        workers_ok = workers_ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::vector<std::string> lines;
    for (int k = 0; k < jobs; ++k) {
        std::ifstream results(work / ("results-" + std::to_string(k)));
        for (std::string line; std::getline(results, line);)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::size_t caught = 0;
    for (const std::string& l : lines)
        if (l.rfind("caught", 0) == 0)
            ++caught;
        else
            out << l << '\n';
    out << caught << " of " << changes.size() << " random changes caught naming their file\n";
    if (!workers_ok || lines.size() != changes.size()) {
        out << "a worker failed\n";
        return 1;
    }
    return caught * 100 >= changes.size() * static_cast<std::size_t>(percent) ? 0 : 1;
}

} // namespace demodisc
