#pragma once
// Handing a finished print file to a CUPS queue, with the queue's answer kept: Qt's own hand-over drops it,
// and a program must be able to tell its user that nothing was printed.
#include <string>

namespace platform::qt {

enum class Sides { OneSided, LongEdge, ShortEdge };

struct CupsJob {
    std::string queue; // as Qt names it: "queue" or "queue/instance"
    std::string title;
    std::string media; // a media keyword such as "A4"; empty leaves the queue's own
    int copies = 1;
    bool collate = false;
    Sides sides = Sides::OneSided;
};

// Sends a PDF file to the queue. Returns the job's number, or 0 with the reason in `reason` when the queue
// is gone, stopped, not accepting jobs, or the server refused the job. A stopped queue would hold the job
// without printing it, so it counts as a refusal.
int submit_to_cups(const std::string& pdf_path, const CupsJob& job, std::string& reason);

} // namespace platform::qt
