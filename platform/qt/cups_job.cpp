#include "platform/qt/cups_job.h"

#include <cups/cups.h>

#include <cstring>

namespace platform::qt {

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
    // The queue may have gone or stopped since the print dialog showed it.
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!dest) {
        reason = "the printer " + name + " is not there: " + cupsLastErrorString();
        return 0;
    }
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    bool stopped = state && std::strcmp(state, "5") == 0;
    bool refusing = accepting && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (stopped || refusing) {
        reason = "the printer " + name + (stopped ? " is stopped" : " does not accept jobs");
        return 0;
    }

    int n = 0;
    cups_option_t* options = nullptr;
    if (!job.media.empty())
        n = cupsAddOption("media", job.media.c_str(), n, &options);
    if (job.copies > 1) {
        n = cupsAddOption("copies", std::to_string(job.copies).c_str(), n, &options);
        if (job.collate)
            n = cupsAddOption("collate", "true", n, &options);
    }
    const char* sides = job.sides == Sides::LongEdge    ? "two-sided-long-edge"
                        : job.sides == Sides::ShortEdge ? "two-sided-short-edge"
                                                        : "one-sided";
    n = cupsAddOption("sides", sides, n, &options);
    int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.c_str(), pdf_path.c_str(), job.title.c_str(), n, options);
    cupsFreeOptions(n, options);
    if (id <= 0) {
        reason = "the printer " + name + " refused the job: " + cupsLastErrorString();
        return 0;
    }
    return id;
}

} // namespace platform::qt
