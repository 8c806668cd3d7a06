#include "private_cups.h"

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/prctl.h>
#include <unistd.h>

namespace platform::qt::testing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads its settings only from here: one file per queue, named after the queue's device URI.
constexpr const char* kPdfConfDir = "/etc/cups";
constexpr const char* kQueuePrefix = "suitetest-";
constexpr const char* kDirPrefix = "suite-cups-";

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// A process that is gone, or a zombie that nobody has reaped yet.
bool dead(const std::string& pid_text) {
    pid_t pid = static_cast<pid_t>(std::atol(pid_text.c_str()));
    if (pid <= 0)
        return false;
    if (kill(pid, 0) != 0)
        return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// What a test process left when it died before its destructor ran (its cupsd died with it): the queue's
// settings file and the scheduler's folder, both named with the process's id.
void remove_stale_leftovers() {
    std::error_code ec;
    const std::string conf_head = std::string("cups-pdf-") + kQueuePrefix;
    for (const auto& e : fs::directory_iterator(kPdfConfDir, ec)) {
        std::string name = e.path().filename().string();
        if (name.rfind(conf_head, 0) == 0 && dead(name.substr(conf_head.size())))
            fs::remove(e.path(), ec);
    }
    const std::string dir_head = kDirPrefix;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        std::string name = e.path().filename().string();
        if (name.rfind(dir_head, 0) == 0 && dead(name.substr(dir_head.size())))
            fs::remove_all(e.path(), ec);
    }
}

} // namespace

PrivateCups::PrivateCups() {
    if (geteuid() != 0) {
        why_not_ =
            "a private cupsd with a cups-pdf queue needs root here (cups-pdf runs as root and reads its "
            "settings from /etc/cups)";
        return;
    }
    if (access(kCupsd, X_OK) != 0) {
        why_not_ = std::string(kCupsd) + " is not installed (tools/install-deps installs it)";
        return;
    }
    remove_stale_leftovers();
    std::string tmpl =
        (fs::temp_directory_path() / (kDirPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) {
        why_not_ = "cannot make a folder for cupsd in " + fs::temp_directory_path().string();
        return;
    }
    dir_ = tmpl;
    // cupsd's filters run as lp and must reach the spool inside.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    static std::atomic<int> serial{0};
    queue_ = kQueuePrefix + std::to_string(getpid()) + "-" + std::to_string(serial++);
    socket_ = dir_ + "/cups.sock";
    if (const char* s = std::getenv("CUPS_SERVER"))
        old_server_ = s;
    if (!start_cupsd())
        return;
    running_ = true;
    has_queue_ = add_queue();
}

PrivateCups::~PrivateCups() {
    stop();
}

std::string PrivateCups::in_folder(std::string text) const {
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir_.size()))
        text.replace(at, 1, dir_);
    return text;
}

bool PrivateCups::start_cupsd() {
    for (const char* sub :
         {"etc", "spool", "spool/tmp", "cache", "state", "log", "out", "pdf-spool", "gs-tmp"})
        fs::create_directories(dir_ + "/" + sub);
    write_file(dir_ + "/etc/cups-files.conf", in_folder(R"(User lp
Group lp
SystemGroup root
ServerRoot @/etc
RequestRoot @/spool
TempDir @/spool/tmp
CacheDir @/cache
StateDir @/state
AccessLog @/log/access_log
ErrorLog @/log/error_log
PageLog @/log/page_log
Printcap @/state/printcap
ServerKeychain @/etc/ssl
FileDevice No
)"));
    // Only the socket: no network port, no browsing, no web pages; anyone who reaches the socket may act.
    write_file(dir_ + "/etc/cupsd.conf", in_folder(R"(LogLevel info
Listen @/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)"));
    cupsd_ = std::make_unique<QProcess>();
    cupsd_->setProgram(QString::fromLatin1(kCupsd));
    cupsd_->setArguments({QStringLiteral("-f"), QStringLiteral("-c"),
                          QString::fromStdString(dir_ + "/etc/cupsd.conf"), QStringLiteral("-s"),
                          QString::fromStdString(dir_ + "/etc/cups-files.conf")});
    cupsd_->setStandardOutputFile(QString::fromStdString(dir_ + "/log/cupsd.out"));
    cupsd_->setStandardErrorFile(QString::fromStdString(dir_ + "/log/cupsd.out"));
    // A test that crashes takes its cupsd with it.
    cupsd_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_->start();
    if (!cupsd_->waitForStarted(10000)) {
        why_not_ = "cupsd does not start: " + cupsd_->errorString().toStdString();
        cupsd_.reset();
        return false;
    }
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(nullptr); // forget a server this process's libcups may have asked before
    QElapsedTimer waited;
    waited.start();
    while (!answers()) {
        if (cupsd_->state() == QProcess::NotRunning || waited.elapsed() > 20000) {
            why_not_ = "cupsd did not come up on " + socket_ + ": " + log_tail();
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool PrivateCups::answers() const {
    if (!fs::exists(socket_))
        return false;
    http_t* http =
        httpConnect2(socket_.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 2000, nullptr);
    if (!http)
        return false;
    ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
    bool ok = response != nullptr;
    ippDelete(response);
    httpClose(http);
    return ok;
}

bool PrivateCups::add_queue() {
    pdf_conf_ = std::string(kPdfConfDir) + "/cups-pdf-" + queue_ + ".conf";
    // Ghostscript's own call, but turning each page by the direction of its text rather than by the page
    // comments of the PostScript it is given (which always say portrait here): a landscape sheet then reads
    // as landscape in the PDF.
    write_file(pdf_conf_, in_folder(R"(Out @/out
AnonDirName @/out
Spool @/pdf-spool
GSTmp @/gs-tmp
Log @/log
Grp lp
LogType 3
GSCall %s -q -dCompatibilityLevel=%s -dNOPAUSE -dBATCH -dSAFER -dParseDSCComments=false -sDEVICE=pdfwrite -sOutputFile="%s" -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress -c -f %s
)"));
    std::string out;
    int rc = tool(QStringLiteral("/usr/sbin/lpadmin"),
                  {QStringLiteral("-p"), QString::fromStdString(queue_), QStringLiteral("-E"),
                   QStringLiteral("-v"), QString::fromStdString("cups-pdf:/" + queue_), QStringLiteral("-P"),
                   QString::fromLatin1(kPdfPpd),
                   // Ghostscript's PostScript loses the text of CID fonts (pdftotext reads dingbats);
                   // Poppler's Cairo output keeps it.
                   QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")},
                  &out);
    if (rc != 0) {
        why_not_ = "lpadmin could not add the cups-pdf queue: " + out;
        return false;
    }
    return true;
}

void PrivateCups::stop() {
    if (cupsd_) {
        if (cupsd_->state() != QProcess::NotRunning) {
            tool(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-x"), QString::fromStdString(queue_)});
            cupsd_->terminate();
            if (!cupsd_->waitForFinished(15000)) {
                cupsd_->kill();
                cupsd_->waitForFinished(5000);
            }
        }
        cupsd_.reset();
    }
    if (old_server_)
        setenv("CUPS_SERVER", old_server_->c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    std::error_code ec;
    if (!pdf_conf_.empty())
        fs::remove(pdf_conf_, ec);
    if (!dir_.empty())
        fs::remove_all(dir_, ec);
}

int PrivateCups::tool(const QString& program, const QStringList& args, std::string* output) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(socket_));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        if (output)
            *output = program.toStdString() + " did not finish";
        return -1;
    }
    if (output)
        *output = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

std::string PrivateCups::log_tail() const {
    std::string text;
    for (const char* name : {"/log/cupsd.out", "/log/error_log"}) {
        std::ifstream f(dir_ + name);
        std::stringstream s;
        s << f.rdbuf();
        text += s.str();
    }
    if (text.size() > 2000)
        text = text.substr(text.size() - 2000);
    return text.empty() ? std::string("(cupsd wrote nothing)") : text;
}

bool PrivateCups::stop_queue() {
    return tool(QStringLiteral("/usr/sbin/cupsdisable"), {QString::fromStdString(queue_)}) == 0;
}

bool PrivateCups::start_queue() {
    return tool(QStringLiteral("/usr/sbin/cupsenable"), {QString::fromStdString(queue_)}) == 0;
}

bool PrivateCups::remove_queue() {
    return tool(QStringLiteral("/usr/sbin/lpadmin"),
                {QStringLiteral("-x"), QString::fromStdString(queue_)}) == 0;
}

std::vector<CupsJobRecord> PrivateCups::jobs() const {
    std::vector<CupsJobRecord> out;
    http_t* http =
        httpConnect2(socket_.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr);
    if (!http)
        return out;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    std::string uri = "ipp://localhost/printers/" + queue_;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    // Job names are shown to their owner only.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"job-id", "job-state", "copies", "job-name"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response) {
        CupsJobRecord job;
        auto flush = [&] {
            if (job.id > 0)
                out.push_back(job);
            job = CupsJobRecord{};
        };
        for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            if (!ippGetName(a)) {
                flush(); // a separator between two jobs
                continue;
            }
            std::string name = ippGetName(a);
            if (name == "job-id")
                job.id = ippGetInteger(a, 0);
            else if (name == "job-state")
                job.state = ippGetInteger(a, 0);
            else if (name == "copies")
                job.copies = ippGetInteger(a, 0);
            else if (name == "job-name")
                job.name = ippGetString(a, 0, nullptr);
        }
        flush();
        ippDelete(response);
    }
    httpClose(http);
    return out;
}

std::vector<CupsJobRecord> PrivateCups::wait_for_finished_jobs(std::size_t count, int bound_ms) const {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        std::vector<CupsJobRecord> done;
        for (const CupsJobRecord& j : jobs())
            if (j.state >= IPP_JSTATE_CANCELED)
                done.push_back(j);
        if (done.size() >= count || waited.elapsed() > bound_ms)
            return done;
        QThread::msleep(100);
    }
}

std::vector<std::string> PrivateCups::outputs() const {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_ + "/out", ec))
        if (e.path().extension() == ".pdf")
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<PdfPage> pdf_pages(const std::string& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("9999"), QString::fromStdString(path)});
    std::vector<PdfPage> pages;
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return pages;
    static const QRegularExpression size(QStringLiteral(R"(^Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+))"));
    static const QRegularExpression rot(QStringLiteral(R"(^Page\s+(\d+) rot:\s+(\d+))"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (auto m = size.match(line); m.hasMatch()) {
            pages.push_back({m.captured(2).toDouble(), m.captured(3).toDouble(), 0});
        } else if (auto r = rot.match(line); r.hasMatch()) {
            std::size_t n = r.captured(1).toUInt();
            if (n >= 1 && n <= pages.size())
                pages[n - 1].rotation = r.captured(2).toInt();
        }
    }
    return pages;
}

} // namespace platform::qt::testing
