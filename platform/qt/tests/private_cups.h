#pragma once
// A CUPS scheduler of a test's own: cupsd in a fresh folder with its own configuration, spool and logs,
// listening only on a Unix socket there, and one cups-pdf queue that writes its PDF files into that folder.
// While it lives, CUPS_SERVER points this process (and Qt's print dialog in it) at that socket; the
// machine's own CUPS is never asked. The destructor removes the queue, stops cupsd and removes every file it
// made. cupsd also ends by itself when the test process dies.
#include <QProcess>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::qt::testing {

struct CupsJobRecord {
    int id = 0;
    int state = 0; // IPP job-state: 3 pending ... 7 cancelled, 8 aborted, 9 completed
    int copies = 1;
    std::string name;
};

class PrivateCups {
  public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // False when cupsd could not be started here; why_not() says why (the only reason to skip a test).
    bool running() const { return running_; }
    // False when cupsd runs but the PDF queue could not be added; why_not() says why.
    bool has_queue() const { return has_queue_; }
    const std::string& why_not() const { return why_not_; }

    const std::string& queue() const { return queue_; }
    const std::string& socket() const { return socket_; }

    // The queue stops printing (cupsdisable): it holds new jobs instead.
    bool stop_queue();
    // The queue prints again (cupsenable).
    bool start_queue();
    // The queue is deleted (lpadmin -x).
    bool remove_queue();

    // Every job the queue has seen, finished or not.
    std::vector<CupsJobRecord> jobs() const;
    // Polls, for at most bound_ms, until at least `count` jobs have reached a final state; those jobs.
    std::vector<CupsJobRecord> wait_for_finished_jobs(std::size_t count, int bound_ms = 60000) const;
    // The PDF files the queue has written, sorted by name.
    std::vector<std::string> outputs() const;

  private:
    bool start_cupsd();
    // True once cupsd takes requests on its socket.
    bool answers() const;
    bool add_queue();
    void stop();
    // Runs a CUPS command-line tool against this scheduler for at most 30 s; its exit code, or -1.
    int tool(const QString& program, const QStringList& args, std::string* output = nullptr) const;
    std::string log_tail() const;
    // A configuration text with every "@" standing for the scheduler's folder.
    std::string in_folder(std::string text) const;

    std::string dir_, socket_, queue_, pdf_conf_;
    std::optional<std::string> old_server_;
    std::unique_ptr<QProcess> cupsd_;
    bool running_ = false, has_queue_ = false;
    std::string why_not_;
};

// The pages of a PDF file as pdfinfo reads them: width and height in points, rotation in degrees.
struct PdfPage {
    double width = 0, height = 0;
    int rotation = 0;
    bool landscape() const { return (rotation % 180 == 0) ? width > height : height > width; }
};
std::vector<PdfPage> pdf_pages(const std::string& path);

} // namespace platform::qt::testing
