#include "platform/qt/dialogs.h"

#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/window_frame.h"
#include "platform/ui/app.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

namespace mb = ui::mb;

} // namespace

// The window a box belongs to: the active one, unless the program has just closed it (the window manager has
// not moved the focus yet), where a box transient for a withdrawn window stays off the screen until the
// window manager gives up on it; then the window of the program's active form. A dialog window of the
// program's own on show (a progress message, shown without the focus) stands above every window of the
// program: a box transient for another window would come up behind it, so the box belongs to it.
QWidget* dialog_parent(WindowSet& set) {
    QWidget* w = QApplication::activeWindow();
    if (!w || !w->isVisible()) {
        w = nullptr;
        for (FormView* v : set.views())
            if (QWidget* top = v->window() ? v->window()->window() : nullptr;
                top && top->isVisible() && v->form().app().active_form() == &v->form())
                w = top;
    }
    for (FormView* v : set.views())
        if (QWidget* top = v->window(); top && top != w && top->isWindow() && top->isVisible() &&
                                        !top->parentWidget() && top->windowType() == Qt::Dialog &&
                                        !v->form().modal())
            return top;
    return w;
}

namespace {

// A message box as wide as its title needs, up to the screen's width, as the old toolkit's boxes are: Qt
// sizes a box by its text and buttons alone, and the window manager cuts a longer title.
class TitledBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    void set_title(const QString& title) {
        title_ = title;
        setWindowTitle(title);
    }

  protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e); // sizes the box to its text
        // A text that Qt breaks into lines takes its lines from the suite's line breaker instead, at the
        // width Qt gave it.
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && label->wordWrap()) {
            const int width = label->contentsRect().width();
            label->setWordWrap(false);
            label->setText(broken_caption(label->text(), label->font(), width));
            label->setMinimumWidth(label->width());
            adjustSize();
        }
        int want = title_width(title_, windowFlags());
        if (QScreen* s = screen())
            want = std::min(want, s->availableGeometry().width() - 8);
        // Qt sizes the box again whenever its layout asks: the text's label is made that much wider.
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && width() < want) {
            label->setMinimumWidth(label->width() + want - width());
            setFixedSize(want, height());
        }
        setWindowTitle(fitted_title(title_, width(), windowFlags()));
    }

  private:
    QString title_;
};

} // namespace

int run_dialog(WindowSet& set, QDialog& d, WindowSet::BoxOnShow what) {
    set.hold_pending_clicks();
    set.dialog_coming(&d);
    if (set.before_dialog) {
        auto f = std::move(set.before_dialog);
        set.before_dialog = nullptr;
        f();
    }
    set.sync_all();
    set.push_modal(&d);
    what.dialog = &d;
    set.boxes_on_show.push_back(std::move(what));
    struct Leave {
        WindowSet& set;
        ~Leave() { set.boxes_on_show.pop_back(); }
    } leave{set};
    QPointer<QWidget> owner = d.parentWidget() ? d.parentWidget()->window() : nullptr;
    int r = d.exec();
    set.dialog_coming(nullptr);
    set.pop_modal(&d);
    // The window the dialog belonged to comes back to the front with the keyboard, where the program still
    // works in it: the window manager gives the focus back as it likes (to the window under a modal one,
    // which Qt then blocks, so that the program looks hung).
    if (owner && owner->isVisible())
        for (FormView* v : set.views())
            if (v->window() == owner && v->form().app().active_form() == &v->form())
                set.request_active(owner);
    return r;
}

std::vector<BoxButton> box_buttons(int style) {
    const BoxButton ok{QStringLiteral("OK"), mb::IDOK}, cancel{QStringLiteral("キャンセル"), mb::IDCANCEL},
        abort{QStringLiteral("中止(&A)"), mb::IDABORT}, retry{QStringLiteral("再試行(&R)"), mb::IDRETRY},
        ignore{QStringLiteral("無視(&I)"), mb::IDIGNORE}, yes{QStringLiteral("はい(&Y)"), mb::IDYES},
        no{QStringLiteral("いいえ(&N)"), mb::IDNO};
    switch (style & 7) {
    case mb::OKCancel:
        return {ok, cancel};
    case mb::AbortRetryIgnore:
        return {abort, retry, ignore};
    case mb::YesNoCancel:
        return {yes, no, cancel};
    case mb::YesNo:
        return {yes, no};
    case mb::RetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

int box_escape_answer(int style) {
    switch (style & 7) {
    case mb::OK:
        return mb::IDOK;
    case mb::OKCancel:
    case mb::YesNoCancel:
    case mb::RetryCancel:
        return mb::IDCANCEL;
    default:
        return 0;
    }
}

int message_box(WindowSet& set, const ui::MsgBoxRequest& r) {
    TitledBox box(dialog_parent(set));
    style_box(box);
    box.set_title(qstr(r.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(from_crlf(r.prompt));
    switch (r.style & 0x70) {
    case mb::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    std::vector<BoxButton> buttons = box_buttons(r.style);
    std::vector<std::pair<QPushButton*, int>> made;
    int escape = box_escape_answer(r.style);
    for (const BoxButton& b : buttons) {
        auto role = b.answer == mb::IDCANCEL || b.answer == mb::IDNO ? QMessageBox::RejectRole
                                                                     : QMessageBox::AcceptRole;
        QPushButton* p = box.addButton(b.text, role);
        made.emplace_back(p, b.answer);
        if (b.answer == escape)
            box.setEscapeButton(p);
    }
    std::size_t def = static_cast<std::size_t>((r.style & 0x300) >> 8);
    if (def >= made.size())
        def = 0;
    box.setDefaultButton(made[def].first);
    if (r.style & mb::SystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    WindowSet::BoxOnShow what;
    what.msg = r;
    if (set.on_shown)
        set.on_shown(r);
    run_dialog(set, box, what);
    QAbstractButton* clicked = box.clickedButton();
    int answer = 0;
    for (auto& [p, a] : made)
        if (p == clicked)
            answer = a;
    // Closed without a button (Esc, the close box, or the program's end).
    if (!answer)
        answer = escape ? escape : made.back().second;
    if (set.on_answered)
        set.on_answered(r, answer);
    return answer;
}

std::optional<std::string> input_box(WindowSet& set, const std::string& prompt, const std::string& title,
                                     const std::string& def) {
    QInputDialog d(dialog_parent(set));
    style_box(d);
    d.setWindowTitle(qstr(title));
    d.setLabelText(from_crlf(prompt));
    d.setTextValue(qstr(def));
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("キャンセル"));
    d.setWindowModality(Qt::ApplicationModal);
    WindowSet::BoxOnShow what;
    what.kind = WindowSet::BoxOnShow::InputBox;
    what.prompt = prompt;
    what.title = title;
    what.def = def;
    if (run_dialog(set, d, what) != QDialog::Accepted)
        return std::nullopt;
    return utf8(d.textValue());
}

QStringList name_filters(const std::string& filter) {
    QStringList parts = qstr(filter).split(QLatin1Char('|'));
    QStringList out;
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that names its patterns already shows them once.
        name.remove(trailing);
        if (patterns.isEmpty())
            patterns = QStringLiteral("*");
        out << (name.isEmpty() ? patterns : name) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (parts.size() == 1 && !parts[0].trimmed().isEmpty())
        out << parts[0].trimmed();
    return out;
}

namespace {

// The file dialog's sizes and dates in the suite's language, as its other texts are: Qt writes them in the
// locale of the C library, which a session with no locale of its own leaves in English. Sizes in whole
// kilobytes and dates to the minute, as the old dialogs showed them.
class SuiteLocaleFiles : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    enum Column { Name = 0, Size = 1, Type = 2, Modified = 3 };

    static QString size_text(qint64 bytes) {
        return QLocale().toString(static_cast<qint64>(std::ceil(static_cast<double>(bytes) / 1024))) +
               QStringLiteral(" KB");
    }
    static QString date_text(const QDateTime& t) {
        return QLocale().toString(t, QStringLiteral("yyyy/MM/dd H:mm"));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != Size && index.column() != Modified))
            return QIdentityProxyModel::data(index, role);
        QModelIndex at = mapToSource(index);
        if (index.column() == Modified)
            return date_text(files->lastModified(at));
        return files->isDir(at) ? QString() : size_text(files->size(at));
    }
};

// The columns of sizes and dates wide enough for what they show.
void widen_columns(QFileDialog& d) {
    auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree)
        return;
    QHeaderView* h = tree->header();
    const QFontMetrics fm = tree->fontMetrics();
    const int pad = 3 * fm.averageCharWidth();
    auto at_least = [h](int column, int width) {
        if (column < h->count() && h->sectionSize(column) < width)
            h->resizeSection(column, width);
    };
    at_least(SuiteLocaleFiles::Size, fm.horizontalAdvance(SuiteLocaleFiles::size_text(999999 * 1024)) + pad);
    at_least(SuiteLocaleFiles::Modified, fm.horizontalAdvance(SuiteLocaleFiles::date_text(
                                             QDateTime(QDate(2000, 12, 28), QTime(23, 59)))) +
                                             pad);
}

// A name in a folder that does not exist is refused where it was typed: the dialog says so over itself and
// stays on show with the name for the user to mend, as the old common dialog did. Qt's own dialog would hand it
// to the program, which then fails to write it, or asks to overwrite the name it held before.
class NamesInFolders : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            QFileInfo chosen(files.front());
            QString folder = QDir::toNativeSeparators(chosen.path());
            if (!chosen.isDir() && !QFileInfo(chosen.path()).isDir()) {
                QMessageBox box(QMessageBox::Warning, windowTitle(),
                                QStringLiteral("%1\nフォルダーが見つかりません。フォルダー名を確かめてください。")
                                    .arg(folder),
                                QMessageBox::Ok, this);
                box.setObjectName(QStringLiteral("folderMissing"));
                box.exec();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

ui::FileDialogAnswer file_dialog(WindowSet& set, const ui::FileDialogRequest& r) {
    NamesInFolders d(dialog_parent(set));
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setProxyModel(new SuiteLocaleFiles(&d));
    widen_columns(d);
    d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(!r.save && (r.flags & file_flags::FileMustExist) ? QFileDialog::ExistingFile
                                                                   : QFileDialog::AnyFile);
    // The overwrite question of the prompt flag is the window model's (CommonDialog), asked once the dialog has
    // answered, the same in every backend; the programs ask their own where they want one.
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    d.setWindowTitle(r.title.empty() ? (r.save ? QStringLiteral("名前を付けて保存") : QStringLiteral("開く"))
                                     : qstr(r.title));
    QStringList filters = name_filters(r.filter);
    if (!filters.isEmpty()) {
        d.setNameFilters(filters);
        int index = std::clamp(r.filter_index, 1, static_cast<int>(filters.size()));
        d.selectNameFilter(filters[index - 1]);
    }
    QString name = qstr(r.file_name);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString dir = qstr(r.init_dir);
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!dir.isEmpty())
        d.setDirectory(dir);
    if (!name.isEmpty())
        d.selectFile(name);
    if (!r.default_ext.empty()) {
        QString ext = qstr(r.default_ext);
        while (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        d.setDefaultSuffix(ext);
    }
    d.setWindowModality(Qt::ApplicationModal);
    ui::FileDialogAnswer a;
    a.filter_index = r.filter_index;
    WindowSet::BoxOnShow what;
    what.kind = WindowSet::BoxOnShow::FileDialog;
    what.file = r;
    if (run_dialog(set, d, what) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return a;
    a.cancelled = false;
    a.file_name = utf8(d.selectedFiles().front());
    qsizetype chosen = filters.indexOf(d.selectedNameFilter());
    if (chosen >= 0)
        a.filter_index = static_cast<int>(chosen) + 1;
    return a;
}

} // namespace platform::qt
