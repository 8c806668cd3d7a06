// demodisc DISC            writes the synthetic data disc into the folder DISC
// demodisc --configure SUITE DISC   points the installed suite's programs at the disc
// demodisc --check DISC [SUITE]   reads a written disc (and the station lists the installed suite's programs
//                          keep beside them) through the programs' readers; non-zero when a value contradicts
//                          another
// demodisc --plan-changes DISC N SEED   lists N files of each kind on the disc with a seed each
// demodisc --change DISC FILE SEED      raises the leading digit of one number of FILE by five
// demodisc --synoptic-scale   how far the climate's days reach: offices sharing a record day 1000 km apart
//                          (non-zero when more than three do) and neighbours' days within 30 km
// demodisc --random-changes DISC SUITE WORK N SEED JOBS PERCENT   checks N such changes of each kind of file,
//                          each in a copy of DISC under WORK; non-zero when fewer than PERCENT in a hundred
//                          are caught
#include "tools/demodisc/check.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/synoptic_scale.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace demodisc {

std::vector<Part>& parts() {
    static std::vector<Part> p;
    return p;
}

namespace {
void write_file(const std::filesystem::path& p, std::string_view bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
}
} // namespace

void Disc::write(std::string_view relative, std::string_view bytes) const {
    write_file(root / relative, bytes);
}
void Suite::write(std::string_view relative, std::string_view bytes) const {
    write_file(root / relative, bytes);
}

void Suite::write_settings(std::string_view relative) const {
    auto bytes = platform::text::utf8_to_cp932(disc.string());
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in " + std::string(relative) + ": " +
                                 disc.string());
    write(relative, "\"" + *bytes + "\"\r\n");
}

} // namespace demodisc

int main(int argc, char** argv) {
    using namespace demodisc;
    auto& ps = parts();
    std::sort(ps.begin(), ps.end(), [](const Part& a, const Part& b) { return a.name < b.name; });
    try {
        // An option is never taken for a folder: "--help" would otherwise become a disc named so.
        if (argc == 2 && argv[1][0] != '-') {
            Disc d{std::filesystem::absolute(argv[1])};
            std::filesystem::create_directories(d.root);
            // Every station's normal years first, side by side: the parts then draw each station's days
            // about its normals at once.
            const auto surface = climate::stations();
            network::side_by_side(surface.size() + std::size(network::kPlaces), [&](std::size_t i) {
                climate::recentring(i < surface.size() ? surface[i]
                                                       : network::climate_station(
                                                             network::kPlaces[i - surface.size()].number));
            });
            for (auto& p : ps)
                if (p.write_disc)
                    p.write_disc(d);
            std::printf("demo disc written to %s (%zu parts)\n", d.root.c_str(), ps.size());
            return 0;
        }
        if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--check")
            return check_disc(std::filesystem::absolute(argv[2]), std::cout,
                              argc == 4 ? std::filesystem::absolute(argv[3]) : std::filesystem::path());
        if (argc == 2 && std::string(argv[1]) == "--synoptic-scale")
            return synoptic_scale(std::cout);
        if (argc == 5 && std::string(argv[1]) == "--plan-changes")
            return plan_changes(std::filesystem::absolute(argv[2]), std::atoi(argv[3]),
                                static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)), std::cout);
        if (argc == 5 && std::string(argv[1]) == "--change")
            return make_change(std::filesystem::absolute(argv[2]), argv[3],
                               static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)), std::cout);
        if (argc == 9 && std::string(argv[1]) == "--random-changes")
            return random_changes(std::filesystem::absolute(argv[2]),
                                  argv[3][0] ? std::filesystem::absolute(argv[3]) : std::filesystem::path(),
                                  std::filesystem::absolute(argv[4]), std::atoi(argv[5]),
                                  static_cast<std::uint32_t>(std::strtoul(argv[6], nullptr, 10)), std::atoi(argv[7]),
                                  std::atoi(argv[8]), std::cout);
        if (argc == 4 && std::string(argv[1]) == "--configure") {
            Suite s{std::filesystem::absolute(argv[2]), std::filesystem::absolute(argv[3])};
            for (auto& p : ps)
                if (p.configure_suite)
                    p.configure_suite(s);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demodisc: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: demodisc DISC | demodisc --configure SUITE DISC | demodisc --check DISC [SUITE]\n");
    return 2;
}
