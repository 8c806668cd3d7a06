#include "platform/qt/cups_job.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <cstring>
#include <type_traits>

namespace platform::qt {

namespace {

// The CUPS library is loaded at the first print job, not with the program: it brings its TLS, Kerberos and
// service discovery libraries along, about 3 MB resident and some milliseconds at every start of a program
// that may never print.
struct CupsLibrary {
    decltype(&cupsGetNamedDest) get_named_dest = nullptr;
    decltype(&cupsGetOption) get_option = nullptr;
    decltype(&cupsFreeDests) free_dests = nullptr;
    decltype(&cupsAddOption) add_option = nullptr;
    decltype(&cupsFreeOptions) free_options = nullptr;
    decltype(&cupsPrintFile2) print_file = nullptr;
    decltype(&cupsLastErrorString) last_error = nullptr;
    std::string error; // why it could not be loaded
};

const CupsLibrary& cups_library() {
    static const CupsLibrary lib = [] {
        CupsLibrary l;
        void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            l.error = why ? why : "libcups.so.2 could not be loaded";
            return l;
        }
        bool all = true;
        auto find = [&](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(handle, name));
            if (!f && all) {
                all = false;
                l.error = std::string("libcups.so.2 has no ") + name;
            }
        };
        find(l.get_named_dest, "cupsGetNamedDest");
        find(l.get_option, "cupsGetOption");
        find(l.free_dests, "cupsFreeDests");
        find(l.add_option, "cupsAddOption");
        find(l.free_options, "cupsFreeOptions");
        find(l.print_file, "cupsPrintFile2");
        find(l.last_error, "cupsLastErrorString");
        return l;
    }();
    return lib;
}

} // namespace

int submit_to_cups(const std::string& pdf_path, const CupsJob& job, std::string& reason) {
    std::string name = job.queue, instance;
    if (auto slash = name.find('/'); slash != std::string::npos) {
        instance = name.substr(slash + 1);
        name.resize(slash);
    }
    if (name.empty()) {
        reason = "no printer was chosen";
        return 0;
    }
    const CupsLibrary& cups = cups_library();
    if (!cups.error.empty()) {
        reason = "the printing system cannot be reached: " + cups.error;
        return 0;
    }
    // The queue may have gone or stopped since the print dialog showed it.
    cups_dest_t* dest =
        cups.get_named_dest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!dest) {
        reason = "the printer " + name + " is not there: " + cups.last_error();
        return 0;
    }
    const char* state = cups.get_option("printer-state", dest->num_options, dest->options);
    const char* accepting = cups.get_option("printer-is-accepting-jobs", dest->num_options, dest->options);
    bool stopped = state && std::strcmp(state, "5") == 0;
    bool refusing = accepting && std::strcmp(accepting, "false") == 0;
    cups.free_dests(1, dest);
    if (stopped || refusing) {
        reason = "the printer " + name + (stopped ? " is stopped" : " does not accept jobs");
        return 0;
    }

    int n = 0;
    cups_option_t* options = nullptr;
    if (!job.media.empty())
        n = cups.add_option("media", job.media.c_str(), n, &options);
    if (job.copies > 1) {
        n = cups.add_option("copies", std::to_string(job.copies).c_str(), n, &options);
        if (job.collate)
            n = cups.add_option("collate", "true", n, &options);
    }
    const char* sides = job.sides == Sides::LongEdge    ? "two-sided-long-edge"
                        : job.sides == Sides::ShortEdge ? "two-sided-short-edge"
                                                        : "one-sided";
    n = cups.add_option("sides", sides, n, &options);
    int id =
        cups.print_file(CUPS_HTTP_DEFAULT, name.c_str(), pdf_path.c_str(), job.title.c_str(), n, options);
    cups.free_options(n, options);
    if (id <= 0) {
        reason = "the printer " + name + " refused the job: " + cups.last_error();
        return 0;
    }
    return id;
}

} // namespace platform::qt
