#include "platform/qt/backend.h"

#include "platform/qt/convert.h"
#include "platform/qt/cups_job.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "platform/qt/render.h"
#include "platform/qt/start_probe.h"
#include "platform/qt/style.h"
#include "platform/qt/window_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

namespace platform::qt {

QLocale suite_locale() {
    // The locale the desktop names, as the C library reads it: the first of these that is set.
    std::string named;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) {
            named = v;
            break;
        }
    std::string bare = named.substr(0, named.find_first_of(".@"));
    if (bare.empty() || bare == "C" || bare == "POSIX")
        return QLocale(QLocale::Japanese, QLocale::Japan);
    return QLocale(QString::fromStdString(bare));
}

namespace {
// The texts of Qt's dialogs that its Japanese catalogue leaves in English (strings that came after the
// catalogue was made, or moved to another context): the file dialog's kinds of entry, the print dialog's
// page ranges and two-sided printing, the tabs of the printer's properties window.
class MissedTranslations : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        struct Text {
            const char *context, *source, *japanese;
        };
        static const Text texts[] = {
            {"QAbstractFileIconProvider", "Folder", "フォルダ"},
            {"QAbstractFileIconProvider", "Drive", "ドライブ"},
            {"QAbstractFileIconProvider", "File", "ファイル"},
            {"QAbstractFileIconProvider", "%1 File", "%1 ファイル"},
            {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
            {"QAbstractFileIconProvider", "Alias", "エイリアス"},
            {"QAbstractFileIconProvider", "Unknown", "不明"},
            {"QPrintSettingsOutput", "Pages", "ページ指定"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by "
             "a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "ページまたは範囲をカンマで区切って指定します。範囲は二つの数をハイフンでつなぎます。"
             "例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
            {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
            {"QPrintSettingsOutput", "Off", "しない"},
            {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
            {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
            // The printer's properties window (the print dialog's プロパティ): its tabs.
            {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
            {"QPrintPropertiesWidget", "Job Options", "ジョブのオプション"},
        };
        if (!context || !source)
            return {};
        for (const Text& t : texts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.japanese);
        return {};
    }
};
} // namespace

void prepare_application() {
    draw::share_fontconfig();
    // Qt's own dialogs (the print dialog above all) speak the suite's language where it is Japanese. The
    // translator lives as long as the application: it is installed once.
    QLocale locale = suite_locale();
    QLocale::setDefault(locale);
    static QTranslator* translator = nullptr;
    if (!translator && locale.language() == QLocale::Japanese) {
        translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            std::fprintf(stderr, "Qt's Japanese translations are not installed (qt6-translations-l10n)\n");
        // Installed last, asked first: it answers only for the texts the catalogue misses.
        QCoreApplication::installTranslator(new MissedTranslations(QCoreApplication::instance()));
    }
    if (QStyle* style = make_suite_style())
        QApplication::setStyle(style);
    QPalette pal;
    const QColor face(212, 208, 200);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    pal.setColor(QPalette::Highlight, QColor(10, 36, 106));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(232, 230, 226));
    pal.setColor(QPalette::Mid, QColor(160, 160, 160));
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    pal.setColor(QPalette::Shadow, QColor(64, 64, 64));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    QApplication::setPalette(pal);
    QApplication::setFont(widget_font(ui::FontChoice{}));
}

bool display_available() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("QT_QPA_PLATFORM")) {
        std::string p = std::getenv("QT_QPA_PLATFORM");
        p = p.substr(0, p.find(':'));
        if (p != "xcb" && p.rfind("wayland", 0) != 0)
            return true;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

QtBackend::QtBackend() : set_(true) {}

QtBackend::~QtBackend() {
    timers_.clear();
    if (wait_cursor_)
        QGuiApplication::restoreOverrideCursor();
}

FormView* QtBackend::view_of(const ui::Form& form) const {
    return set_.find(&form);
}

void QtBackend::end_if_ended() {
    if (app_ && app_->ended())
        throw ui::EndProgram{};
}

// --- events ------------------------------------------------------------------------------------------------

void QtBackend::run_until(const std::function<bool()>& done) {
    ++depth_;
    struct Leave {
        int& d;
        ~Leave() { --d; }
    } leave{depth_};
    for (;;) {
        if (done())
            return;
        if (app_ && app_->should_stop())
            throw ui::EndProgram{};
        set_.apply_modality();
        set_.sync_all();
        // The program waits for its user again: a file named in the print dialog took this run's documents,
        // and the next print asks for its own.
        if (!file_run_.empty()) {
            file_run_.clear();
            printer_chosen_ = false;
        }
        declined_run_ = false;
        // Widgets dropped by the program's top-level code go now; nothing of theirs is on the stack here.
        if (depth_ == 1)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (depth_ == 1 && start_probe_wanted() && start_probe_ready())
            start_probe_report();
        set_.deliver_held_clicks();
        if (done())
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void QtBackend::do_events() {
    // The windows show what the work has done so far before the driver's hook looks at them.
    set_.apply_modality();
    set_.sync_all();
    if (on_yield) {
        auto f = std::move(on_yield);
        on_yield = nullptr;
        f();
    }
    // The clicks held while a dialog of the work's was up come first: they were made before what is pending.
    set_.deliver_held_clicks();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (after_yield) {
        auto f = std::move(after_yield);
        after_yield = nullptr;
        f();
    }
    if (app_ && app_->should_stop())
        throw ui::EndProgram{};
}

void QtBackend::program_ended() {
    for (auto& [c, t] : timers_)
        t->stop();
    due_.clear();
    set_.close_modals();
    for (FormView* v : set_.views())
        if (QWidget* w = v->window())
            w->hide();
}

std::unique_ptr<ui::FormPeer> QtBackend::create_peer(ui::Form& form) {
    return std::make_unique<FormView>(form, set_);
}

void QtBackend::popup_menu(ui::Form&, ui::Control& menu) {
    set_.sync_all();
    QMenu m;
    std::unordered_map<QAction*, ui::Control*> chosen_of;
    std::function<void(QMenu&, ui::Control*)> fill = [&](QMenu& into, ui::Control* parent) {
        for (ui::Control* c : parent->form().controls()) {
            if (c->kind() != ui::Kind::Menu || c->menu_parent() != parent || !c->state().visible)
                continue;
            const auto& s = c->state();
            if (s.caption == "-") {
                into.addSeparator();
                continue;
            }
            bool has_children = false;
            for (ui::Control* k : parent->form().controls())
                has_children = has_children || (k->kind() == ui::Kind::Menu && k->menu_parent() == c);
            if (has_children) {
                QMenu* sub = into.addMenu(qstr(s.caption));
                sub->setEnabled(s.enabled);
                fill(*sub, c);
                continue;
            }
            QAction* a = into.addAction(qstr(s.caption));
            a->setEnabled(s.enabled);
            a->setCheckable(s.checked);
            a->setChecked(s.checked);
            chosen_of[a] = c;
        }
    };
    fill(m, &menu);
    if (m.isEmpty())
        return;
    QAction* chosen = nullptr;
    QObject::connect(&m, &QMenu::triggered, &m, [&chosen](QAction* a) { chosen = a; });
    set_.push_modal(&m);
    ui::Control* outer = set_.popup_on_show;
    set_.popup_on_show = &menu;
    if (QAction* a = m.exec(QCursor::pos()))
        chosen = a;
    set_.popup_on_show = outer;
    set_.pop_modal(&m);
    end_if_ended();
    auto it = chosen_of.find(chosen);
    if (it != chosen_of.end())
        it->second->user_click(); // inside the program's own handler: its errors are its own
}

// --- dialogs -----------------------------------------------------------------------------------------------

int QtBackend::msgbox(const ui::MsgBoxRequest& r) {
    int answer = message_box(set_, r);
    end_if_ended();
    return answer;
}

std::optional<std::string> QtBackend::inputbox(const std::string& prompt, const std::string& title,
                                               const std::string& def) {
    auto answer = input_box(set_, prompt, title, def);
    end_if_ended();
    return answer;
}

ui::FileDialogAnswer QtBackend::file_dialog(const ui::FileDialogRequest& r) {
    auto answer = qt::file_dialog(set_, r);
    end_if_ended();
    return answer;
}

QPrinter& QtBackend::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

ui::PrinterDialogAnswer QtBackend::printer_dialog(int copies) {
    set_.sync_all();
    QPrinter& p = printer();
    p.setCopyCount(std::max(1, copies));
    QPrintDialog d(&p, dialog_parent(set_));
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setWindowModality(Qt::ApplicationModal);
    style_box(d);
    WindowSet::BoxOnShow what;
    what.kind = WindowSet::BoxOnShow::PrinterDialog;
    what.copies = copies;
    int r = run_dialog(set_, d, what);
    end_if_ended();
    ui::PrinterDialogAnswer a;
    if (r != QDialog::Accepted)
        return a;
    printer_chosen_ = true;
    file_run_.clear();
    a.cancelled = false;
    a.copies = p.copyCount();
    if (p.outputFormat() == QPrinter::NativeFormat)
        a.printer = utf8(p.printerName());
    return a;
}

void QtBackend::forget_print_target() {
    pdf_path_.clear();
    QPrinter& p = printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString());
    printer_chosen_ = false;
}

bool QtBackend::has_print_target() {
    QPrinter& p = printer();
    return p.outputFormat() == QPrinter::PdfFormat ? !p.outputFileName().isEmpty() && printer_chosen_
                                                   : !p.printerName().isEmpty();
}

bool QtBackend::ask_print_target() {
    // No printer here: the print dialog lets the user print to a PDF file instead.
    QPrinter& p = printer();
    QPrintDialog d(&p, dialog_parent(set_));
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setWindowModality(Qt::ApplicationModal);
    style_box(d);
    WindowSet::BoxOnShow what;
    what.kind = WindowSet::BoxOnShow::PrinterDialog;
    what.copies = p.copyCount();
    int r = run_dialog(set_, d, what);
    end_if_ended();
    if (r != QDialog::Accepted)
        return false;
    printer_chosen_ = true;
    file_run_.clear();
    return true;
}

bool QtBackend::print_target_ready() {
    if (!pdf_path_.empty() || has_print_target())
        return true;
    // The user said no for this run: its further documents are not asked for again.
    if (declined_run_)
        return false;
    set_.sync_all();
    declined_run_ = !ask_print_target();
    return !declined_run_;
}

void QtBackend::print_document(draw::Document&& doc) {
    set_.sync_all();
    if (on_printed)
        on_printed(doc);
    if (!pdf_path_.empty()) {
        print_into_file({&doc}, pdf_path_);
        ++printed_;
        return;
    }
    QPrinter& p = printer();
    // A target chosen at the document's start and lost since (a queue removed) is asked for again.
    if (!has_print_target() && !ask_print_target())
        throw ui::Error(ui::err::PrinterError, "nothing was printed: the print dialog was cancelled");
    std::string reason;
    bool sent = false;
    if (p.outputFormat() == QPrinter::PdfFormat) {
        // A print into a file needs no queue. Every document of the run goes into the one file named for it
        // (a record printed as one job a page comes out as one file of all its pages).
        file_run_.push_back(doc);
        std::vector<const draw::Document*> run;
        for (const draw::Document& d : file_run_)
            run.push_back(&d);
        try {
            print_into_file(run, utf8(p.outputFileName()));
        } catch (const ui::Error&) {
            file_run_.clear();
            printer_chosen_ = false;
            throw;
        }
        sent = true;
    } else {
        sent = send_to_queue(doc, p, reason);
    }
    if (!sent) {
        // The program says so in its own words; the reason is for whoever reads the terminal.
        std::fprintf(stderr, "printing: %s\n", reason.c_str());
        throw ui::Error(ui::err::PrinterError, reason);
    }
    ++printed_;
}

void QtBackend::print_into_file(const std::vector<const draw::Document*>& run, const std::string& path) {
    QByteArray bytes;
    std::string reason;
    if (!pdf_bytes(run, bytes, reason)) {
        std::fprintf(stderr, "printing: %s\n", reason.c_str());
        throw ui::Error(ui::err::PrinterError, reason);
    }
    if (write_whole(bytes, path, reason))
        return;
    // The user's earlier file of that name is whole; the user learns which file failed and why, and the
    // program learns it as the toolkit's printer error, so that it says no word of a print that went out.
    ui::MsgBoxRequest box;
    box.prompt = "PDF ファイルに印刷できませんでした。\r\n" + reason;
    box.title = app() ? app()->title() : utf8(QCoreApplication::applicationName());
    box.style = ui::mb::OK + ui::mb::Critical;
    msgbox(box);
    throw ui::ToldPrinterError(ui::err::PrinterError, reason);
}

bool QtBackend::send_to_queue(const draw::Document& doc, QPrinter& chosen, std::string& reason) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/suite-print-XXXXXX.pdf"));
    if (!file.open()) {
        reason = "cannot write a print file in " + utf8(QDir::tempPath());
        return false;
    }
    file.close();
    QPrinter out(QPrinter::HighResolution);
    out.setOutputFormat(QPrinter::PdfFormat);
    out.setOutputFileName(file.fileName());
    // The sheet is drawn from the queue's printable area, which the printer does not cut.
    if (!qt::print_document(doc, out, queue_origin(utf8(chosen.printerName()), doc))) {
        reason = "cannot write " + utf8(file.fileName());
        return false;
    }
    CupsJob job;
    job.queue = utf8(chosen.printerName());
    job.title = doc.title.empty() ? "document" : doc.title;
    job.media = utf8(out.pageLayout().pageSize().key());
    // The program's own count wins over the dialog's, as with the old printer object.
    job.copies = doc.copies > 1 ? doc.copies : std::max(1, chosen.copyCount());
    job.collate = chosen.collateCopies();
    switch (chosen.duplex()) {
    case QPrinter::DuplexLongSide:
        job.sides = Sides::LongEdge;
        break;
    case QPrinter::DuplexShortSide:
        job.sides = Sides::ShortEdge;
        break;
    case QPrinter::DuplexAuto:
        job.sides = doc.orientation == draw::orientation::Landscape ? Sides::ShortEdge : Sides::LongEdge;
        break;
    default:
        job.sides = Sides::OneSided;
        break;
    }
    return submit_to_cups(utf8(file.fileName()), job, reason) > 0;
}

std::vector<std::string> QtBackend::printers() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        names.push_back(utf8(n));
    return names;
}

std::string QtBackend::current_printer() {
    if (printer_ && printer_->outputFormat() == QPrinter::NativeFormat)
        return utf8(printer_->printerName());
    return utf8(QPrinterInfo::defaultPrinterName());
}

void QtBackend::set_current_printer(const std::string& name) {
    QPrinter& p = printer();
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(qstr(name));
}

void QtBackend::set_print_file(const std::string& path) {
    QPrinter& p = printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(qstr(path));
    // As if named in the print dialog: the next run goes into this file without asking again.
    printer_chosen_ = true;
    file_run_.clear();
}

std::string QtBackend::print_file() {
    if (!printer_ || printer_->outputFormat() != QPrinter::PdfFormat || !printer_chosen_)
        return {};
    return utf8(printer_->outputFileName());
}

// --- services ----------------------------------------------------------------------------------------------

void QtBackend::clipboard_clear() {
    QGuiApplication::clipboard()->clear();
}

void QtBackend::clipboard_set_text(const std::string& s) {
    QGuiApplication::clipboard()->setText(qstr(s));
}

std::string QtBackend::clipboard_text() {
    return utf8(QGuiApplication::clipboard()->text());
}

void QtBackend::clipboard_set_picture(const draw::Surface& s, int w, int h) {
    QGuiApplication::clipboard()->setImage(surface_image(s, w, h));
}

void QtBackend::use_driver_clock() {
    clock_day_ = now();
    clock_ms_ = static_cast<long>(clock_day_.seconds * 1000);
    driver_clock_ = true;
    for (auto& [c, t] : timers_)
        t->stop();
}

bool QtBackend::advance_clock_to(long target) {
    auto next = due_.end();
    for (auto it = due_.begin(); it != due_.end(); ++it)
        if (it->second <= target && (next == due_.end() || it->second < next->second))
            next = it;
    if (next == due_.end()) {
        clock_ms_ = std::max(clock_ms_, target);
        return false;
    }
    ui::Control* t = next->first;
    clock_ms_ = std::max(clock_ms_, next->second);
    next->second += std::max(1, t->state().interval);
    // The tick runs from the event loop, as a real timer's does: it may show a box and wait there.
    QTimer::singleShot(0, set_.context(), [this, t] {
        if (due_.count(t))
            fire_timer(t);
    });
    return true;
}

ui::ClockTime QtBackend::now() {
    if (driver_clock_) {
        // A program that polls the clock in a busy wait sees it move, so that its wait passes at once.
        ++clock_ms_;
        ui::ClockTime c = clock_day_;
        c.seconds = static_cast<double>(clock_ms_ % (24L * 3600 * 1000)) / 1000.0;
        return c;
    }
    // The local time costs a look at the time zone a reading, and the programs' busy waits read the clock
    // thousands of times: the wall clock is read once a second, and the monotonic clock carries it between.
    // The coarse monotonic clock (a few milliseconds a step, finer than the single-precision seconds since
    // midnight the programs compare) is read without the time counter: a splash's 20 000 readings take a
    // fifth of the time.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    const auto at = std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    ui::ClockTime c;
    if (clock_base_ && at - clock_base_->at < std::chrono::seconds(1)) {
        c = clock_base_->time;
        c.seconds += std::chrono::duration<double>(at - clock_base_->at).count();
    }
    if (!clock_base_ || at - clock_base_->at >= std::chrono::seconds(1) || c.seconds >= 86400) {
        QDateTime t = QDateTime::currentDateTime();
        c.year = t.date().year();
        c.month = t.date().month();
        c.day = t.date().day();
        c.seconds = t.time().msecsSinceStartOfDay() / 1000.0;
        const bool same_day = clock_base_ && clock_base_->time.day == c.day &&
                              clock_base_->time.month == c.month && clock_base_->time.year == c.year;
        clock_base_ = ClockBase{at, c};
        // The wall clock's milliseconds may lie a little behind the monotonic clock's carry: within a day the
        // reading never goes back by that little.
        if (same_day && c.seconds < last_seconds_ && last_seconds_ - c.seconds < 0.01)
            c.seconds = clock_base_->time.seconds = last_seconds_;
    }
    last_seconds_ = c.seconds;
    return c;
}

void QtBackend::beep() {
    QApplication::beep();
}

QString QtBackend::program_file(const std::string& command) const {
    QString exe = qstr(command);
    exe.replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto runnable = [](const QString& p) {
        QFileInfo f(p);
        return f.isFile() && f.isExecutable();
    };
    QStringList candidates{exe};
    // The programs name their siblings as they were named on the old system.
    if (exe.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        candidates << exe.left(exe.size() - 4);
    for (const QString& c : candidates) {
        if (c.contains(QLatin1Char('/'))) {
            if (runnable(c))
                return c;
        } else {
            QString here = app_ ? qstr(app_->path()) + QLatin1Char('/') + c : QString();
            if (!here.isEmpty() && runnable(here))
                return here;
            QString found = QStandardPaths::findExecutable(c);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

int QtBackend::start_program(const std::vector<std::string>& argv, int window_style) {
    // A start that cannot be made fails the same with a driver's hook as without it.
    QString program = program_file(argv.front());
    if (program.isEmpty())
        return ui::err::FileNotFound;
    if (start_hook)
        return start_hook(argv, window_style);
    QStringList args;
    for (std::size_t i = 1; i < argv.size(); ++i)
        args << qstr(argv[i]);
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A program of the suite shows its first window as asked (normal, minimised, maximised).
    env.insert(QStringLiteral("SUITE_START_STYLE"), QString::number(window_style));
    p.setProcessEnvironment(env);
    if (!p.startDetached())
        return ui::err::FileNotFound;
    return 0;
}

void QtBackend::screen_size_twips(int& width, int& height) {
    QScreen* s = QGuiApplication::primaryScreen();
    QSize size = s ? s->geometry().size() : QSize(1280, 1024);
    width = set_.twips(size.width());
    height = set_.twips(size.height());
}

void QtBackend::screen_available_twips(int& width, int& height) {
    QScreen* s = QGuiApplication::primaryScreen();
    QSize size = s ? s->availableGeometry().size() : QSize(1280, 1024);
    width = set_.twips(size.width());
    height = set_.twips(size.height());
}

void QtBackend::set_mouse_pointer(int pointer) {
    bool wait = pointer == ui::pointer::Hourglass;
    if (wait == wait_cursor_)
        return;
    wait_cursor_ = wait;
    if (wait)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtBackend::timer_changed(ui::Control& t) {
    if (driver_clock_) {
        const auto& s = t.state();
        if (s.enabled && s.interval > 0 && t.form().loaded())
            due_[&t] = clock_ms_ + s.interval;
        else
            due_.erase(&t);
        return;
    }
    auto& q = timers_[&t];
    if (!q) {
        q = std::make_unique<QTimer>();
        q->setTimerType(Qt::PreciseTimer);
        ui::Control* tp = &t;
        QObject::connect(q.get(), &QTimer::timeout, q.get(), [this, tp] { fire_timer(tp); });
    }
    const auto& s = t.state();
    if (s.enabled && s.interval > 0 && t.form().loaded())
        q->start(s.interval); // setting the interval or switching a timer on starts its count afresh
    else
        q->stop();
}

void QtBackend::fire_timer(ui::Control* t) {
    // A tick whose handler is still running (it yields to events) does not tick again inside itself.
    if (!app_ || firing_.count(t))
        return;
    firing_.insert(t);
    set_.act(*app_, [t] { t->fire_timer(); });
    firing_.erase(t);
}

bool QtBackend::save_picture(const draw::Surface& s, int w, int h, const std::string& path, bool png) {
    return save_surface(s, w, h, path, png);
}

} // namespace platform::qt
