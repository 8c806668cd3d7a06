// The twin of a program's first picture: plain Qt 6 widgets showing what the program showed at its start
// probe (the file SUITE_START_TWIN had it write: see platform/qt/start_twin.h), each window at its place and
// size, maximised where it was, each control as a widget of its kind with its caption or texts, face, size,
// colours and picture. None of the program's code runs; it ends at its first rest as the programs do under
// the probe, so that the start benchmark can time a program against what its picture costs Qt alone.
#include "platform/qt/start_probe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// Rebuilds windows from a tab-separated description with stock Qt widgets. main reads the file
// line by line: a W line makes a top-level window and files it under its number, a C line has make
// build one control inside the window it names. Lines are split at tabs first and unescape runs on
// single fields afterwards, so an escaped tab in a caption can't shift the columns. Windows are
// shown only once the whole file is read, and the probe, if wanted, is set up after that.
QString unescape(const QString& s) {
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        // The pre-increment consumes both characters, so a doubled backslash yields one. A lone
        // backslash at the very end has nothing to escape and is kept.
        if (s[i] == '\\' && i + 1 < s.size()) {
            QChar n = s[++i];
            out += n == 't' ? QChar('\t') : n == 'n' ? QChar('\n') : n == 'r' ? QChar('\r') : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A dash leaves that palette entry as the widget has it. The roles come from the caller because
// buttons draw with ButtonText and Button where labels use WindowText and Window. A back colour
// also turns on autoFillBackground, as a plain child widget otherwise lets its parent show
// through.
void colours(QWidget* w, const QString& fore, const QString& back, QPalette::ColorRole text_role,
             QPalette::ColorRole back_role) {
    QPalette p = w->palette();
    if (fore != "-")
        p.setColor(text_role, QColor(fore));
    if (back != "-") {
        p.setColor(back_role, QColor(back));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// Fields 3 to 6 are place and size, 7 to 9 face, point size and bold, 10 to 12 colours and
// picture. The list must hold at least 13 fields, which main checks; the text in field 13 may be
// absent, and value() then gives an empty string. The parent owns the widget returned.
QWidget* make(const QStringList& f, QWidget* parent) {
    const QString kind = f[2];
    const QString text = unescape(f.value(13));
    const QString fore = f[10], back = f[11], picture = unescape(f[12]);
    QWidget* w = nullptr;
    if (kind == "label") {
        auto* l = new QLabel(text, parent);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        colours(w, fore, back, QPalette::WindowText, QPalette::Window);
    } else if (kind == "picture" || kind == "canvas") {
        auto* l = new QLabel(parent);
        if (picture != "-") {
            QPixmap pm(picture);
            if (!pm.isNull())
                l->setPixmap(
                    pm.scaled(f[5].toInt(), f[6].toInt(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        w = l;
        colours(w, "-", back, QPalette::WindowText, QPalette::Window);
    } else if (kind == "box") {
        auto* fr = new QFrame(parent);
        fr->setFrameShape(QFrame::Box);
        w = fr;
        colours(w, fore, back, QPalette::WindowText, QPalette::Window);
    } else if (kind == "frame") {
        w = new QGroupBox(text, parent);
        colours(w, fore, back, QPalette::WindowText, QPalette::Window);
    } else if (kind == "button") {
        w = new QPushButton(text, parent);
        colours(w, fore, back, QPalette::ButtonText, QPalette::Button);
    } else if (kind == "check") {
        w = new QCheckBox(text, parent);
    } else if (kind == "option") {
        w = new QRadioButton(text, parent);
    } else if (kind == "edit") {
        w = new QLineEdit(text, parent);
    } else if (kind == "text") {
        w = new QPlainTextEdit(text, parent);
    } else if (kind == "combo") {
        auto* c = new QComboBox(parent);
        // 0x1d parts the current text from the items and 0x1f parts the items: A, 0x1d, A, 0x1f, B
        // gives a list of A and B with A current. The items go in first because setCurrentText on
        // a combo that isn't editable can only choose an existing one.
        const QStringList parts = text.split(QChar(0x1d));
        c->addItems(parts.value(1).split(QChar(0x1f), Qt::SkipEmptyParts));
        c->setCurrentText(parts.value(0));
        w = c;
    } else if (kind == "list") {
        auto* l = new QListWidget(parent);
        l->addItems(text.split(QChar(0x1f)));
        w = l;
    } else if (kind == "grid") {
        const QStringList parts = text.split(QChar(0x1d));
        const int rows = parts.value(0).toInt(), cols = parts.value(1).toInt();
        auto* t = new QTableWidget(rows, cols, parent);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        const QStringList lines = parts.value(2).split(QChar(0x1e));
        // Rows are parted by 0x1e and cells by 0x1f. Both loops stop at the smaller of the
        // declared size and the cells given, so short data leaves blank cells and surplus data is
        // dropped.
        for (int r = 0; r < rows && r < lines.size(); ++r) {
            const QStringList cells = lines[r].split(QChar(0x1f));
            for (int c = 0; c < cols && c < cells.size(); ++c)
                if (!cells[c].isEmpty())
                    t->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        w = t;
    } else if (kind == "hscroll" || kind == "vscroll") {
        w = new QScrollBar(kind == "hscroll" ? Qt::Horizontal : Qt::Vertical, parent);
    } else if (kind == "progress") {
        auto* p = new QProgressBar(parent);
        p->setValue(text.toInt());
        w = p;
    } else if (kind == "tabs") {
        auto* t = new QTabBar(parent);
        for (const QString& s : text.split(QChar(0x1f)))
            t->addTab(s);
        w = t;
    } else if (kind == "menubar") {
        auto* m = new QMenuBar(parent);
        for (const QString& s : text.split(QChar(0x1f), Qt::SkipEmptyParts))
            m->addMenu(s);
        w = m;
    } else { // "mdi" and whatever else: its background
        w = new QWidget(parent);
        colours(w, "-", back, QPalette::WindowText, QPalette::Window);
    }
    QFont font(f[7]);
    // Qt takes only point sizes above zero, so a missing or zero size falls back to 9.
    font.setPointSizeF(f[8].toDouble() > 0 ? f[8].toDouble() : 9);
    font.setBold(f[9] == "1");
    w->setFont(font);
    w->setGeometry(f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt());
    return w;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: start_twin FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "start_twin: cannot read %s\n", argv[1]);
        return 2;
    }
    QTextStream in(&file);
    std::map<int, QWidget*> windows;
    // Keeps the windows in file order for showing; the map serves only the lookup by C lines.
    std::vector<std::pair<QWidget*, bool>> order;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split('\t');
        if (f.value(0) == "W" && f.size() >= 9) {
            auto* w = new QWidget;
            w->setWindowTitle(unescape(f[8]));
            w->setGeometry(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
            if (f[7] != "-") {
                QPalette p = w->palette();
                p.setColor(QPalette::Window, QColor(f[7]));
                w->setPalette(p);
            }
            windows[f[1].toInt()] = w;
            order.emplace_back(w, f[6] == "1");
        } else if (f.value(0) == "C" && f.size() >= 13) {
            // A control is dropped if its window's W line hasn't come before it.
            auto it = windows.find(f[1].toInt());
            if (it != windows.end())
                make(f, it->second);
        }
    }
    if (order.empty()) {
        std::fprintf(stderr, "start_twin: %s names no window\n", argv[1]);
        return 2;
    }
    // Child widgets become visible with their parent, so showing comes after the controls are
    // made; a child added to a visible window would need a show of its own.
    for (auto& [w, maximised] : order)
        maximised ? w->showMaximized() : w->show();
    if (platform::qt::start_probe_wanted())
        platform::qt::start_probe_when_ready();
    return QApplication::exec();
}
