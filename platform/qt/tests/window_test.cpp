// The desktop backend's windows: widgets where the model puts them, kept in step with it, and a user's
// actions reaching the program as its events.
#include "all_kinds.h"
#include "helpers.h"
#include "platform/files/drives.h"
#include "platform/qt/backend.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_frame.h"
#include "platform/qt/window_set.h"
#include "platform/ui/list_columns.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <filesystem>

void register_sample();

namespace {

using namespace platform;
using namespace platform::qt::testing;

class QtDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(write_map_picture(dir.file("map.png")));
        app = std::make_unique<ui::App>(backend, "テスト", dir.file(""));
    }
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qt::FormView& view(ui::Form& f) {
        qt::FormView* v = backend.view_of(f);
        EXPECT_NE(v, nullptr);
        return *v;
    }
    template <class W> W* widget(ui::Form& f, ui::Control& c) {
        auto* w = dynamic_cast<W*>(view(f).widget_of(c));
        EXPECT_NE(w, nullptr) << c.qualified_name();
        return w;
    }
    QWidget* widget(ui::Form& f, ui::Control& c) { return view(f).widget_of(c); }

    TempDir dir;
    qt::QtBackend backend;
    std::unique_ptr<ui::App> app;
};

TEST_F(QtDesktop, ControlsStandWhereTheModelPutsThem) {
    AllKinds f(*app);
    f.show();
    pump();
    // Twips to pixels at 15 twips a pixel.
    EXPECT_EQ(widget(f, f.cmdgo)->geometry(), QRect(8, 32, 80, 28));
    EXPECT_EQ(view(f).canvas()->size(), QSize(f.scale_width() / 15, f.scale_height() / 15));
    // Containers hold their controls, in their own coordinates.
    EXPECT_EQ(widget(f, f.lblin)->parentWidget(), widget(f, f.fraarea));
    EXPECT_EQ(widget(f, f.lblin)->pos(), QPoint(8, 24));
    QWidget* pic = widget(f, f.picgraph);
    EXPECT_EQ(widget(f, f.lblonpic)->parentWidget(), pic);
    EXPECT_EQ(widget(f, f.lblonpic)->pos(), QPoint(8 + 2, 8 + 2)) << "inside the picture box's border";
    // The station label is on top of the map although the map comes later: a click on it reaches the label.
    QWidget* station = widget(f, f.lblchiten(662));
    QPoint centre = station->geometry().center();
    EXPECT_EQ(view(f).canvas()->childAt(centre), station);
    // A label loaded at run time lands above the map too.
    ASSERT_EQ(f.lblchiten.load(663), 0);
    f.lblchiten(663).move(8400, 900, 600, 240).visible(true);
    QWidget* loaded = widget(f, f.lblchiten(663));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_EQ(view(f).canvas()->childAt(loaded->geometry().center()), loaded);
    ASSERT_EQ(f.lblchiten.unload(663), 0);
    EXPECT_EQ(view(f).widget_of(f.cmdgo) != nullptr, true);
}

TEST_F(QtDesktop, WidgetsFollowTheModel) {
    AllKinds f(*app);
    f.show();
    f.cmdgo.caption("開始");
    EXPECT_EQ(widget<QAbstractButton>(f, f.cmdgo)->text().toStdString(), "開始");
    f.cmdgo.enabled(false);
    EXPECT_FALSE(widget(f, f.cmdgo)->isEnabled());
    f.cmdgo.visible(false);
    EXPECT_FALSE(widget(f, f.cmdgo)->isVisible());
    f.cmdgo.move(240, 240, 1500, 450);
    EXPECT_EQ(widget(f, f.cmdgo)->geometry(), QRect(16, 16, 100, 30));
    f.txtname.text("札幌");
    EXPECT_EQ(widget<QLineEdit>(f, f.txtname)->text().toStdString(), "札幌");
    f.txtnote.text("一行目\r\n二行目");
    EXPECT_EQ(widget<QPlainTextEdit>(f, f.txtnote)->toPlainText().toStdString(), "一行目\n二行目");
    f.lstyear.list_index(1);
    EXPECT_EQ(widget<QListWidget>(f, f.lstyear)->currentRow(), 1);
    // A list's items are filled in once, before Qt next looks at the list (as a grid's cells are).
    f.lstyear.add_item("1998");
    backend.windows().sync_all();
    EXPECT_EQ(widget<QListWidget>(f, f.lstyear)->count(), 4);
    f.cmbmonth.list_index(2);
    EXPECT_EQ(widget<QComboBox>(f, f.cmbmonth)->currentText().toStdString(), "3");
    f.prgwork.value(75);
    EXPECT_EQ(widget<QProgressBar>(f, f.prgwork)->value(), 75);
    f.optkind(1).value(true);
    EXPECT_TRUE(widget<QRadioButton>(f, f.optkind(1))->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(f, f.optkind(0))->isChecked());
    // A text box that becomes multi-line gets a multi-line widget.
    f.txtname.multi_line(true);
    EXPECT_NE(dynamic_cast<QPlainTextEdit*>(widget(f, f.txtname)), nullptr);
    EXPECT_EQ(dynamic_cast<QPlainTextEdit*>(widget(f, f.txtname))->toPlainText().toStdString(), "札幌");
    f.caption("新しい題");
    EXPECT_EQ(view(f).window()->windowTitle().toStdString(), "新しい題");
}

TEST_F(QtDesktop, ClicksReachTheProgram) {
    AllKinds f(*app);
    int go = 0, station = 0, station_dbl = 0;
    std::vector<int> mouse;
    f.cmdgo.on_click = [&] { ++go; };
    f.lblchiten.on_click = [&](int i) { station += i; };
    f.lblchiten.on_dblclick = [&](int) { ++station_dbl; };
    f.lblchiten.on_mouse_down = [&](int, int button, int, double, double) { mouse.push_back(button); };
    f.show();
    pump();
    QTest::mouseClick(widget(f, f.cmdgo), Qt::LeftButton);
    EXPECT_EQ(go, 1);
    f.cmdgo.enabled(false);
    QTest::mouseClick(widget(f, f.cmdgo), Qt::LeftButton);
    EXPECT_EQ(go, 1) << "a disabled button takes no clicks";
    QWidget* label = widget(f, f.lblchiten(662));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(station, 662);
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_EQ(station, 662) << "a right button does not click";
    EXPECT_EQ(mouse, (std::vector<int>{1, 2}));
    // A double click: one Click, one DblClick.
    station = 0;
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_EQ(station_dbl, 1);
    EXPECT_LE(station, 662);
    // The window's own background clicks the form; a control's click is the control's alone.
    EXPECT_EQ(f.background_clicks, 0);
    platform::qt::Canvas* canvas = view(f).canvas();
    QPoint empty(canvas->width() - 2, canvas->height() - 2);
    ASSERT_EQ(canvas->childAt(empty), nullptr);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, empty);
    EXPECT_EQ(f.background_clicks, 1);
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, empty);
    EXPECT_EQ(f.background_dblclicks, 1);
}

TEST_F(QtDesktop, OptionsAndCheckBoxesShowWhatTheModelKeeps) {
    AllKinds f(*app);
    int clicks = 0;
    f.chkbold.on_click = [&] {
        ++clicks;
        f.chkbold.value(0); // the program refuses the tick
    };
    f.show();
    auto* opt0 = widget<QRadioButton>(f, f.optkind(0));
    auto* opt1 = widget<QRadioButton>(f, f.optkind(1));
    QTest::mouseClick(opt0, Qt::LeftButton);
    EXPECT_EQ(f.optkind(0).value(), 1);
    QTest::mouseClick(opt1, Qt::LeftButton);
    EXPECT_EQ(f.optkind(0).value(), 0);
    EXPECT_EQ(f.optkind(1).value(), 1);
    EXPECT_FALSE(opt0->isChecked());
    // Clicking the option that is on keeps it on.
    QTest::mouseClick(opt1, Qt::LeftButton);
    EXPECT_TRUE(opt1->isChecked());
    EXPECT_EQ(f.optkind(1).value(), 1);
    auto* chk = widget<QCheckBox>(f, f.chkbold);
    QTest::mouseClick(chk, Qt::LeftButton);
    EXPECT_GE(clicks, 1);
    EXPECT_EQ(f.chkbold.value(), 0);
    EXPECT_FALSE(chk->isChecked());
}

TEST_F(QtDesktop, TypingGoesThroughTheProgramsKeyHandler) {
    AllKinds f(*app);
    int changes = 0;
    f.txtname.on_change = [&] { ++changes; };
    f.txtname.on_key_press = [](int& k) {
        if (k >= '0' && k <= '9')
            k = 0; // no digits
        else if (k >= 'a' && k <= 'z')
            k = k - 'a' + 'A'; // capitals only
    };
    f.show();
    auto* edit = widget<QLineEdit>(f, f.txtname);
    edit->setFocus();
    QTest::keyClicks(edit, "ab1c");
    EXPECT_EQ(f.txtname.text(), "ABC");
    EXPECT_EQ(edit->text().toStdString(), "ABC");
    EXPECT_EQ(changes, 3);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.txtname.text(), "AB");
    // Multi-line boxes keep CR LF in the model.
    auto* note = widget<QPlainTextEdit>(f, f.txtnote);
    note->setFocus();
    QTest::keyClicks(note, "x");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "y");
    EXPECT_EQ(f.txtnote.text(), "x\r\ny");
}

TEST_F(QtDesktop, APressInAMultiLineBoxsSelectionStartsANewSelectionNotADrag) {
    AllKinds f(*app);
    f.txtnote.text("札幌の平年値\r\n東京の平年値");
    f.show();
    auto* note = widget<QPlainTextEdit>(f, f.txtnote);
    note->selectAll();
    QTextCursor third(note->document());
    third.setPosition(2);
    const QPoint inside = note->cursorRect(third).center();
    QTest::mousePress(note->viewport(), Qt::LeftButton, {}, inside);
    // The selection is gone, the caret where the press was: moving now selects anew, as the old boxes did.
    EXPECT_FALSE(note->textCursor().hasSelection());
    EXPECT_EQ(note->textCursor().position(), note->cursorForPosition(inside).position());
    QTest::mouseRelease(note->viewport(), Qt::LeftButton, {}, inside);
    // A shifted press still extends the selection.
    note->selectAll();
    QTest::mousePress(note->viewport(), Qt::LeftButton, Qt::ShiftModifier, inside);
    EXPECT_TRUE(note->textCursor().hasSelection());
    QTest::mouseRelease(note->viewport(), Qt::LeftButton, Qt::ShiftModifier, inside);
}

TEST_F(QtDesktop, ListsAndCombosPick) {
    AllKinds f(*app);
    std::vector<std::string> picked;
    f.lstyear.on_click = [&] { picked.push_back(f.lstyear.text()); };
    f.cmbmonth.on_click = [&] { picked.push_back("月" + f.cmbmonth.text()); };
    f.tabpage.on_click = [&] { picked.push_back("tab" + std::to_string(f.tabpage.list_index())); };
    f.show();
    pump();
    auto* list = widget<QListWidget>(f, f.lstyear);
    QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(picked, (std::vector<std::string>{"1996", "1996"}))
        << "a second click on the chosen item clicks";
    EXPECT_EQ(f.lstyear.list_index(), 1);
    auto* combo = widget<QComboBox>(f, f.cmbmonth);
    Q_EMIT combo->activated(4);
    EXPECT_EQ(f.cmbmonth.list_index(), 4);
    EXPECT_EQ(picked.back(), "月5");
}

// Every list's item shows the ink of its text whole: a folder or file list's rows hold the face's whole line
// (the underscore of "normal_baiu" below the em), and a list box's rows of one em set the em box from the
// row's top, so that the first row's characters stay below the frame.
TEST_F(QtDesktop, AListsItemsShowTheirTextsInkWhole) {
    class Lists : public ui::Form {
      public:
        explicit Lists(ui::App& app) : Form(app, "frmrows") {}
        ui::ListBox lstbox{*this, "lstbox"};
        ui::DirListBox dirbox{*this, "dirbox"};
        ui::FileListBox filbox{*this, "filbox"};

      protected:
        void design() override { move(0, 0, 9000, 3000); }
    } f(*app);
    const std::string root = dir.file("rows");
    std::filesystem::create_directories(root + "/normal_baiu");
    std::ofstream(root + "/rank_jp.txt") << "x";
    struct Case {
        ui::Control* list;
        const char* face;
        double size;
        std::string item;
    };
    const Case cases[] = {
        {&f.dirbox, "ＭＳ Ｐゴシック", 9, "normal_baiu"},
        {&f.dirbox, "ＭＳ ゴシック", 11.25, "normal_baiu"},
        {&f.filbox, "ＭＳ Ｐゴシック", 9, "rank_jp.txt"},
        {&f.lstbox, "ＭＳ ゴシック", 11.25, "01 初霜"},
        {&f.lstbox, "ＭＳ Ｐゴシック", 9.75, "霜・雪・結氷"},
    };
    f.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list->name()) + " " + c.face + " " + std::to_string(c.size));
        c.list->move(120, 120, 3000, 1410).font(c.face, c.size);
        f.lstbox.clear();
        f.lstbox.add_item("01 初霜");
        f.lstbox.add_item("霜・雪・結氷");
        f.lstbox.list_index(-1);
        f.dirbox.path(root);
        f.filbox.path(root);
        f.lstbox.visible(c.list == &f.lstbox);
        f.dirbox.visible(c.list == &f.dirbox);
        f.filbox.visible(c.list == &f.filbox);
        pump();
        auto* w = widget<QListWidget>(f, *c.list);
        const auto found = w->findItems(QString::fromStdString(c.item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ASSERT_FALSE(found[0]->isSelected());
        const QRect row = w->visualItemRect(found[0]);
        const QFontMetricsF m(w->font());
        if (c.list != &f.lstbox) {
            EXPECT_GE(row.height(), std::floor(m.ascent() + m.descent())) << "a row lower than the face's line";
        }
        // The text's ink, drawn whole, against the ink the row shows: as many pixel rows of it.
        auto ink_rows = [](const QImage& img, QRect r) {
            int rows = 0;
            for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y) {
                bool ink = false;
                for (int x = r.left(); x <= r.right() && !ink; ++x)
                    ink = qGray(img.pixel(x, y)) < 170;
                rows += ink;
            }
            return rows;
        };
        QImage whole(row.width(), 4 * row.height(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setFont(w->font());
            p.setPen(Qt::black);
            p.drawText(QPointF(4, row.height() + m.ascent()), QString::fromStdString(c.item));
        }
        const QImage shown = w->viewport()->grab().toImage();
        // The text area only: the rows' ends hold no text.
        const QRect text_area(row.left() + 2, row.top(), std::min(row.width(), w->viewport()->width()) - 4,
                              row.height());
        EXPECT_EQ(ink_rows(shown, text_area), ink_rows(whole, whole.rect())) << c.item;
        // The first row's characters stand below the frame: no ink in the list's first pixel row.
        if (w->row(found[0]) == 0) {
            EXPECT_EQ(ink_rows(shown, QRect(text_area.left(), 0, text_area.width(), 1)), 0) << c.item;
        }
    }
}

TEST_F(QtDesktop, AListKeepsItsDesignedHeightAndShowsWholeItems) {
    // Designed heights that hold some and a half of the face's lines, and one that holds them whole: filled
    // or empty, the list stands as high as designed, and its rows on show are whole ones.
    class Lists : public ui::Form {
      public:
        explicit Lists(ui::App& app) : Form(app, "frmlists") {}
        ui::ListBox lst1{*this, "lst1"}, lst2{*this, "lst2"}, lst3{*this, "lst3"},
            lstempty{*this, "lstempty"};

      protected:
        void design() override {
            move(0, 0, 9000, 4000);
            lst1.move(120, 120, 2400, 780).font("ＭＳ Ｐゴシック", 9);
            lst2.move(2640, 120, 2400, 1110).font("ＭＳ Ｐゴシック", 9);
            lst3.move(5160, 120, 2400, 2000).font("ＭＳ ゴシック", 14.25);
            lstempty.move(120, 2400, 2400, 780);
        }
        void on_load() override {
            for (ui::ListBox* l : {&lst1, &lst2, &lst3})
                for (const char* n :
                     {"台風", "温帯低気圧", "前線", "梅雨前線", "冬型の気圧配置", "寒気の流入", "日照時間"})
                    l->add_item(n);
        }
    } f(*app);
    f.show();
    pump();
    // Every list is 2400 twips wide: its width gives the twips of a pixel.
    const double tpp = 2400.0 / widget<QListWidget>(f, f.lstempty)->width();
    for (ui::ListBox* l : {&f.lst1, &f.lst2, &f.lst3}) {
        auto* w = widget<QListWidget>(f, *l);
        const int item = w->sizeHintForRow(0), frame = 2 * w->frameWidth();
        const int designed = static_cast<int>(std::lround(l->height() / tpp));
        EXPECT_EQ(w->height(), designed) << l->name();
        EXPECT_EQ(w->viewport()->height() % item, 0)
            << l->name() << " " << w->viewport()->height() << " item " << item;
        EXPECT_GT(w->viewport()->height(), w->height() - frame - item) << l->name();
        QRect last = w->visualItemRect(w->item(std::min(w->count() - 1, w->viewport()->height() / item - 1)));
        EXPECT_LE(last.bottom(), w->viewport()->height() - 1)
            << l->name() << ": the last item on show is whole";
    }
    EXPECT_EQ(widget<QListWidget>(f, f.lstempty)->height(), static_cast<int>(std::lround(780 / tpp)));
}

TEST_F(QtDesktop, AnItemALittleWiderThanItsListIsSetNarrowerNotCut) {
    // The list is made as wide as leaves the item a few per cent more than the room its scroll bar leaves it:
    // the item's last character stands whole, clear of the scroll bar, where it would run under it.
    class Lists : public ui::Form {
      public:
        explicit Lists(ui::App& app) : Form(app, "frmlists") {}
        ui::ListBox lst1{*this, "lst1"};

      protected:
        void design() override {
            move(0, 0, 6000, 3000);
            lst1.move(120, 120, 2400, 780).font("ＭＳ Ｐゴシック", 9).style(1);
        }
        void on_load() override {
            for (const char* n : {"台風", "冬型の気圧配置", "寒気の流入", "高気圧", "前線", "梅雨前線"})
                lst1.add_item(n);
        }
    } f(*app);
    f.show();
    pump();
    auto* w = widget<QListWidget>(f, f.lst1);
    const QString text = w->item(1)->text();
    const double advance = QFontMetricsF(w->font()).horizontalAdvance(text);
    const QRect item = w->visualItemRect(w->item(1));
    const double tpp = 2400.0 / w->width();
    // Where the text starts (past the check box), and so how wide the list must be to leave it 95 % of its
    // width.
    int text_left = 0;
    const QImage probe = w->viewport()->grab().toImage();
    for (int x = item.left() + 18; x < probe.width() && !text_left; ++x)
        for (int y = item.top(); y <= item.bottom() && !text_left; ++y)
            if (qGray(probe.pixel(x, y)) < 100)
                text_left = x;
    ASSERT_GT(text_left, 0);
    const int room = static_cast<int>(advance * 0.95);
    const int extra = w->width() - w->viewport()->width();
    f.lst1.width(static_cast<int>(std::lround((text_left + room + extra) * tpp)));
    pump();
    const QImage img = w->viewport()->grab().toImage();
    const QRect row = w->visualItemRect(w->item(1)).intersected(w->viewport()->rect());
    int right = -1;
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 100)
                right = x;
    EXPECT_LT(right, img.width() - 2) << "the item's text ends clear of the list's edge";
    EXPECT_GT(right, text_left + room * 3 / 4) << "the text is on show";
}

TEST_F(QtDesktop, AListOfItemsFarWiderThanItHasNoScrollBarAcross) {
    // Names twice as wide as the list: they are cut at its edge, and the list shows the whole lines its
    // designed height holds, none given up to a scroll bar across.
    class Lists : public ui::Form {
      public:
        explicit Lists(ui::App& app) : Form(app, "frmlists") {}
        ui::ListBox lstkomoku{*this, "lstkomoku"};

      protected:
        void design() override {
            move(0, 0, 6000, 3000);
            lstkomoku.move(120, 120, 2655, 870).font("ＭＳ ゴシック", 9);
        }
        void on_load() override {
            for (const char* n :
                 {"06 日最高気温の高い方から", "07 日最低気温の低い方から", "28 日最高気温0℃未満寒候年間日数",
                  "29 日最高気温25℃以上年間日数", "30 日最高気温30℃以上年間日数",
                  "31 日最高気温35℃以上年間日数", "32 日最低気温0℃未満寒候年間日数の平年との比較（百分率）"})
                lstkomoku.add_item(n);
        }
    } f(*app);
    f.show();
    pump();
    auto* w = widget<QListWidget>(f, f.lstkomoku);
    EXPECT_FALSE(w->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(w->verticalScrollBar()->isVisible());
    const int item = w->sizeHintForRow(0), frame = 2 * w->frameWidth();
    const double tpp = 2655.0 / w->width();
    const int designed = static_cast<int>(std::lround(870 / tpp));
    EXPECT_EQ((w->height() - frame) / item, (designed - frame) / item) << "every line the height holds";
}

TEST_F(QtDesktop, AListThatGetsTheFocusPicksNothing) {
    AllKinds f(*app);
    int clicks = 0;
    f.lstyear.on_click = [&] { ++clicks; };
    f.show();
    pump();
    auto* list = widget<QListWidget>(f, f.lstyear);
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
        list->clearFocus();
        list->setFocus(reason);
        pump();
        EXPECT_EQ(clicks, 0) << "focus reason " << reason;
        EXPECT_EQ(f.lstyear.list_index(), -1) << "focus reason " << reason;
    }
    QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.lstyear.list_index(), 0);
}

TEST_F(QtDesktop, ADoubleClickOnAFolderTheListsEdgeCutsOpensThatFolder) {
    AllKinds f(*app);
    std::string root = dir.file("folders");
    for (int k = 0; k < 12; ++k)
        std::filesystem::create_directories(root + "/f" + std::to_string(10 + k));
    f.show();
    f.dirlist.path(root);
    pump();
    auto* list = widget<QListWidget>(f, f.dirlist);
    // The list's height cuts an item in half, whatever the font's height.
    int row_px = list->visualItemRect(list->item(0)).height();
    int frame_px = list->height() - list->viewport()->height();
    f.dirlist.height((4 * row_px + row_px / 2 + frame_px) * 15);
    pump();
    QRect view = list->viewport()->rect();
    int cut = -1;
    for (int i = 0; i < list->count() && cut < 0; ++i) {
        QRect r = list->visualItemRect(list->item(i));
        if (r.top() < view.bottom() && r.bottom() > view.bottom())
            cut = i;
    }
    ASSERT_GE(cut, 0) << "no item cut by the list's edge";
    ASSERT_GE(cut, f.dirlist.state().dir_ancestors) << "the cut item is a folder below the path";
    std::string name = list->item(cut)->text().toStdString();
    QPoint at(view.center().x(), list->visualItemRect(list->item(cut)).top() + 2);
    int scrolled = list->verticalScrollBar()->value();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled) << "the click scrolled the list";
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    pump();
    EXPECT_EQ(std::filesystem::path(f.dirlist.path()), std::filesystem::path(root) / name);
    // The keys still bring the choice into view.
    f.dirlist.path(root);
    pump();
    list->setFocus();
    for (int i = 0; i < list->count(); ++i)
        QTest::keyClick(list, Qt::Key_Down);
    pump();
    EXPECT_EQ(f.dirlist.list_index(), list->count() - 1);
    EXPECT_TRUE(view.contains(list->visualItemRect(list->item(list->count() - 1))));
}

TEST_F(QtDesktop, ADriveListShowsWhereEachDriveIsMountedAndTheProgramReadsItsLetter) {
    platform::files::DriveTable table;
    table.set({'c', "/", platform::files::DriveKind::fixed, true, ""});
    table.set({'d', "/media/cdrom", platform::files::DriveKind::optical, true, "NORMALS"});
    table.set({'e', "/media/user/STICK", platform::files::DriveKind::removable, true, "STICK"});
    platform::files::DriveTable::set_current(table);
    AllKinds f(*app);
    std::string changed;
    f.drvlist.on_change = [&] { changed = f.drvlist.drive(); };
    f.show();
    f.drvlist.list_drives();
    pump();
    auto* box = widget<QComboBox>(f, f.drvlist);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0).toStdString(), "/");
    EXPECT_EQ(box->itemText(1).toStdString(), "/media/cdrom [NORMALS]");
    EXPECT_EQ(box->itemText(2).toStdString(), "/media/user/STICK");
    box->setCurrentIndex(1);
    box->activated(1);
    pump();
    EXPECT_EQ(changed, "d:");
    EXPECT_EQ(f.drvlist.list(1), "d:");
    platform::files::DriveTable::use_system();
}

TEST_F(QtDesktop, MenusShowTheModelAndClick) {
    AllKinds f(*app);
    int copies = 0, file_opened = 0;
    f.mnu_copy.on_click = [&] { ++copies; };
    f.mnufile.on_click = [&] { ++file_opened; };
    f.show();
    backend.windows().sync_all();
    QMenuBar* bar = view(f).menu_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_FALSE(bar->actions()[1]->isVisible()) << "the popup menu is hidden";
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "ファイル(&F)");
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    auto items = file->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[1]->isSeparator());
    // A separator is a line only: a caption beside it would show its "-".
    EXPECT_TRUE(items[1]->text().isEmpty());
    EXPECT_FALSE(items[2]->isVisible());
    EXPECT_TRUE(items[3]->isChecked());
    items[0]->trigger();
    EXPECT_EQ(copies, 1);
    // Opening the menu clicks its title, where programs tick their items.
    f.mnufile.on_click = [&] {
        ++file_opened;
        f.mnu_check.checked(false);
    };
    Q_EMIT file->aboutToShow();
    EXPECT_EQ(file_opened, 1);
    EXPECT_FALSE(items[3]->isChecked());
    // A checkable item does not tick itself: the program decides.
    items[3]->trigger();
    EXPECT_FALSE(items[3]->isChecked());
    f.mnu_copy.caption("写す").enabled(false);
    backend.windows().sync_all();
    EXPECT_EQ(items[0]->text().toStdString(), "写す");
    EXPECT_FALSE(items[0]->isEnabled());
}

// A drop-down and a command side by side on the menu bar, rows in a frame that a scroll bar moves, and a long
// list of several choices.
class ScrollingParts : public ui::Form {
  public:
    explicit ScrollingParts(ui::App& app) : Form(app, "Form9") {}
    ui::Menu mnuview{*this, "mnuview"};
    ui::Menu mnuview_a{*this, "mnuview_a"};
    ui::Menu mnurun{*this, "mnurun"};
    ui::Frame frarows{*this, "frarows"};
    ui::Label lblrow{*this, "lblrow"};
    ui::VScrollBar vsbrows{*this, "vsbrows"};
    ui::PictureBox picrows{*this, "picrows"};
    ui::VScrollBar vsbpic{*this, "vsbpic"};
    ui::ListBox lstmonths{*this, "lstmonths"};

  protected:
    void design() override {
        move(0, 0, 9000, 6000);
        mnuview.caption("表示(&V)");
        mnuview_a.caption("先頭へ").under(mnuview);
        mnurun.caption("実行(&R)");
        frarows.move(120, 120, 2400, 1800).caption("行");
        lblrow.in(frarows).move(120, 240, 1800, 255);
        vsbrows.in(frarows).move(2040, 240, 255, 1440).max(20);
        picrows.move(2700, 120, 2400, 1800);
        vsbpic.move(5100, 120, 255, 1800).max(20);
        lstmonths.move(5600, 120, 1800, 1200).multi_select(2);
    }
};

TEST_F(QtDesktop, ACommandOfTheMenuBarRunsOnTheFirstClickWithADropDownOpen) {
    ScrollingParts f(*app);
    int runs = 0;
    f.mnurun.on_click = [&] { ++runs; };
    f.show();
    pump();
    QMenuBar* bar = view(f).menu_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    QAction* run = bar->actions()[1];
    bar->setActiveAction(bar->actions()[0]);
    ASSERT_TRUE(pump_until([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* popup = QApplication::activePopupWidget();
    QPoint at = bar->mapToGlobal(bar->actionGeometry(run).center());
    QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(at));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(at));
    pump_until([&] { return runs > 0; }, 1000);
    pump();
    EXPECT_EQ(runs, 1) << "the first click runs the command, and only once";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the drop-down closed";
}

TEST_F(QtDesktop, TheWheelOverAFrameOrPictureTurnsTheScrollBarThatScrollsIt) {
    ScrollingParts f(*app);
    int changes = 0;
    f.vsbrows.on_change = [&] { ++changes; };
    f.show();
    pump();
    auto wheel = [](QWidget* w) {
        QPointF at = QRectF(w->rect()).center();
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
        pump();
    };
    // (Over a label in the frame the desktop's own wheel event goes on to the frame, as every wheel event a
    // control leaves does.)
    wheel(widget(f, f.frarows));
    EXPECT_GT(f.vsbrows.value(), 0) << "over the frame";
    EXPECT_EQ(changes, 1);
    wheel(widget(f, f.picrows));
    EXPECT_GT(f.vsbpic.value(), 0) << "over a picture box, the bar against its edge";
    f.vsbrows.visible(false);
    pump();
    int hidden_at = f.vsbrows.value();
    wheel(widget(f, f.frarows));
    EXPECT_EQ(f.vsbrows.value(), hidden_at) << "a hidden bar is not turned";
}

TEST_F(QtDesktop, AClickInAScrolledListOfSeveralChoicesLeavesItWhereItIs) {
    ScrollingParts f(*app);
    for (int m = 3; m <= 14; ++m)
        f.lstmonths.add_item(std::to_string((m - 1) % 12 + 1) + "月");
    f.show();
    pump();
    auto* list = widget<QListWidget>(f, f.lstmonths);
    ASSERT_NE(list, nullptr);
    list->verticalScrollBar()->setValue(4);
    pump();
    EXPECT_EQ(f.lstmonths.top_index(), 4) << "the model follows the user's scrolling";
    int scrolled = list->verticalScrollBar()->value();
    QListWidgetItem* sept = list->item(6);
    QRect r = list->visualItemRect(sept);
    ASSERT_TRUE(list->viewport()->rect().intersects(r));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    pump();
    EXPECT_TRUE(f.lstmonths.selected(6));
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled) << "the list jumped";
    // The program still scrolls it.
    f.lstmonths.top_index(0);
    pump();
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

TEST_F(QtDesktop, MenuArraysGrowAndShrinkAtRunTime) {
    AllKinds f(*app);
    std::vector<int> clicked;
    f.mnurecent.on_click = [&](int i) { clicked.push_back(i); };
    f.show();
    auto file_items = [&] {
        backend.windows().sync_all();
        QMenuBar* bar = view(f).menu_bar();
        return bar->actions()[0]->menu()->actions();
    };
    ASSERT_EQ(f.mnurecent.load(1), 0);
    f.mnurecent(1).caption("最近 2").visible(true);
    auto items = file_items();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[5]->text().toStdString(), "最近 2");
    items[5]->trigger();
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    ASSERT_EQ(f.mnurecent.unload(1), 0);
    EXPECT_EQ(file_items().size(), 5);
}

TEST_F(QtDesktop, PopupMenuReturnsAfterTheChosenItemClicked) {
    AllKinds f(*app);
    int popped = 0;
    f.mnupop_a.on_click = [&] { ++popped; };
    f.show();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text().toStdString(), "ポップ項目");
        menu->actions()[0]->trigger();
        menu->close();
    });
    app->dispatch([&] { f.popup_menu(f.mnupop); });
    EXPECT_EQ(popped, 1);
}

TEST_F(QtDesktop, TimersTickOnTheEventLoop) {
    AllKinds f(*app);
    int ticks = 0;
    f.tmrtick.on_timer = [&] {
        if (++ticks == 2)
            f.tmrtick.enabled(false);
    };
    f.show();
    f.tmrtick.interval(5);
    EXPECT_TRUE(pump_until([&] { return ticks >= 2; }));
    pump();
    QTest::qWait(30);
    EXPECT_EQ(ticks, 2) << "a disabled timer stays quiet";
}

TEST_F(QtDesktop, ModalFormsBlockTheRestUntilHidden) {
    AllKinds main(*app);
    class Dialog : public ui::Form {
      public:
        explicit Dialog(ui::App& a) : Form(a, "frmdialog") {}
        ui::CommandButton cmdok{*this, "cmdok"};
    } dialog(*app);
    main.show();
    bool was_modal = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = backend.view_of(dialog)->window();
        was_modal = w->isVisible() && w->windowModality() == Qt::ApplicationModal;
        dialog.hide();
    });
    dialog.show(true);
    EXPECT_TRUE(was_modal);
    EXPECT_FALSE(backend.view_of(dialog)->window()->isVisible());
    EXPECT_EQ(backend.view_of(dialog)->window()->windowModality(), Qt::NonModal);
}

TEST_F(QtDesktop, TheProgramsEndUnwindsTheRunLoop) {
    AllKinds f(*app);
    f.cmdgo.on_click = [&] { app->end(); };
    f.show();
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget(f, f.cmdgo), Qt::LeftButton); });
    EXPECT_THROW(backend.run_until([] { return false; }), ui::EndProgram);
    EXPECT_TRUE(app->ended());
}

TEST_F(QtDesktop, AnErrorOfTheProgramEndsItWithItsMessage) {
    AllKinds f(*app);
    f.cmdgo.on_click = [&] { throw ui::Error(53, "File not found"); };
    f.show();
    QTest::mouseClick(widget(f, f.cmdgo), Qt::LeftButton);
    EXPECT_TRUE(app->ended());
    EXPECT_EQ(app->failure(), "Run-time error '53': File not found");
}

TEST_F(QtDesktop, TheCloseBoxAsksTheProgram) {
    class Closing : public ui::Form {
      public:
        explicit Closing(ui::App& a) : Form(a, "frmclose") {}
        bool keep = true;
        int asked = 0;

      protected:
        void on_query_unload(bool& cancel, int mode) override {
            ++asked;
            EXPECT_EQ(mode, ui::unload_mode::FormControlMenu);
            cancel = keep;
        }
    } f(*app);
    f.show();
    QWidget* w = backend.view_of(f)->window();
    w->close();
    EXPECT_EQ(f.asked, 1);
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(w->isVisible());
    f.keep = false;
    w->close();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(backend.view_of(f), nullptr);
}

// A disabled control is drawn disabled whatever its fore colour: its caption greyed, its back colour kept.
TEST_F(QtDesktop, ADisabledControlIsDrawnDisabled) {
    AllKinds f(*app);
    f.show();
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    struct Case {
        ui::Control* c;
        QPalette::ColorRole text;
    };
    for (Case k : {Case{&f.cmdgo, QPalette::ButtonText}, Case{&f.cmdcolour, QPalette::ButtonText},
                   Case{&f.optkind(0), QPalette::WindowText}, Case{&f.optkind(1), QPalette::ButtonText}}) {
        SCOPED_TRACE(k.c->qualified_name());
        k.c->fore_color(ui::rgb(255, 0, 0));
        QWidget* w = widget(f, *k.c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->palette().color(QPalette::Active, k.text), QColor(255, 0, 0));
        k.c->enabled(false);
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->palette().color(QPalette::Disabled, k.text), grey);
        EXPECT_NE(grey, QColor(255, 0, 0));
        k.c->enabled(true);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(w->palette().color(QPalette::Active, k.text), QColor(255, 0, 0));
    }
    // The button's own face stays in both states, as the old toolkit kept its BackColor.
    f.cmdcolour.enabled(false);
    QWidget* b = widget(f, f.cmdcolour);
    EXPECT_EQ(b->palette().color(QPalette::Disabled, QPalette::Button),
              b->palette().color(QPalette::Active, QPalette::Button));
}

// A window whose design has no control box asks the window manager for no close function (Qt's hints would
// give it every function, and a manager would draw a close box that does nothing).
TEST_F(QtDesktop, AWindowWithoutAControlBoxHasNoCloseFunction) {
    struct Case {
        bool control_box, min, max;
        bool withheld;
    };
    for (Case k : {Case{false, false, false, true}, Case{false, true, true, true},
                   Case{true, false, false, false}, Case{true, true, true, false}}) {
        SCOPED_TRACE(std::to_string(k.control_box) + std::to_string(k.min) + std::to_string(k.max));
        ui::FormState s;
        s.caption = "設定メニュー";
        s.border_style = ui::border::FixedSingle;
        s.control_box = k.control_box;
        s.min_button = k.min;
        s.max_button = k.max;
        const Qt::WindowFlags flags = qt::top_level_flags(s);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), k.control_box);
        auto functions = qt::withheld_functions(flags);
        ASSERT_EQ(functions.has_value(), k.withheld);
        if (functions) {
            EXPECT_EQ(*functions & (1u << 5), 0u);               // no close
            EXPECT_EQ(*functions & ((1u << 3) | (1u << 4)), 0u); // no minimise or maximise
            EXPECT_NE(*functions & (1u << 2), 0u);               // but it moves
        }
    }
}

// A start that asks for a maximised window maximises the program's first window, unless its load set the
// window's state itself: a window that sets the normal state stays at its size.
TEST_F(QtDesktop, AStartsMaximisedStyleGivesWayToTheStateTheLoadSets) {
    class Own : public ui::Form {
      public:
        Own(ui::App& a, const char* name, bool normal) : Form(a, name), normal_(normal) {}

      protected:
        void design() override { move(0, 0, 6000, 4500); }
        void on_load() override {
            center_on_screen();
            if (normal_)
                window_state(ui::window_state::Normal);
        }

      private:
        bool normal_;
    };
    for (bool normal : {true, false}) {
        qt::QtBackend b;
        b.windows().start_style = ui::start_style::MaximizedFocus;
        ui::App a(b, "テスト", dir.file(""));
        Own f(a, "frmown", normal);
        f.show();
        QWidget* w = b.view_of(f)->window();
        EXPECT_EQ(w->isMaximized(), !normal) << normal;
        if (normal) {
            EXPECT_EQ(f.left(), (a.screen_width() - f.width()) / 2);
        }
        f.unload();
    }
}

// A graphical button's caption whose designed blanks keep it clear of a picture at the button's left: our
// face, wider than the designed one, would push the text onto a line of its own, centred under the picture;
// set as narrow as the designed face runs, the line keeps its blanks and starts right of the picture.
TEST_F(QtDesktop, AButtonsCaptionKeepsItsDesignedBlanksOnItsLine) {
    struct Search : public ui::Form {
        explicit Search(ui::App& a) : Form(a, "Form3") {}
        ui::CommandButton cmdidokeido{*this, "cmdidokeido"};

      protected:
        void design() override {
            move(0, 0, 4000, 1500);
            cmdidokeido.move(360, 360, 3255, 735)
                .style(1)
                .back_color(0x00FFFFFF)
                .font("ＭＳ Ｐゴシック", 9.75);
            cmdidokeido.caption("          緯度・経度からの地点検索ボタン　　　　　　　　　　（全地点）");
        }
    } f(*app);
    f.show();
    pump();
    QImage img = widget(f, f.cmdidokeido)->grab().toImage();
    // The picture of the design covers the button's left from 8 to 41 pixels.
    int leftmost = img.width();
    // Inside the border and the focus's dotted frame.
    for (int y = 6; y < img.height() - 6; ++y)
        for (int x = 6; x < img.width() - 6; ++x)
            if (qGray(img.pixel(x, y)) < 128)
                leftmost = std::min(leftmost, x);
    EXPECT_GT(leftmost, 41);
}

TEST_F(QtDesktop, AUsersResizeReachesTheForm) {
    AllKinds f(*app);
    int resized = 0;
    class Sized : public ui::Form {
      public:
        Sized(ui::App& a, int& n) : Form(a, "frmsized"), n_(n) {}

      protected:
        void on_resize() override { ++n_; }

      private:
        int& n_;
    } s(*app, resized);
    s.show();
    pump();
    auto* top = static_cast<QMainWindow*>(backend.view_of(s)->window());
    top->resize(400, 300);
    pump();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(s.scale_width(), 400 * 15);
    EXPECT_EQ(s.scale_height(), 300 * 15);
}

TEST_F(QtDesktop, FrameWindowsHoldTheirChildrenAndShowTheActiveChildsMenus) {
    class Frame : public ui::Form {
      public:
        explicit Frame(ui::App& a) : Form(a, "MDIForm1") { make_mdi_frame(); }
        ui::Menu mnuwindow{*this, "mnuwindow"};

      protected:
        void design() override {
            move(0, 0, 9000, 7000);
            mnuwindow.caption("ウィンドウ(&W)");
        }
    } frame(*app);
    class Child : public ui::Form {
      public:
        Child(ui::App& a, ui::Form& frame) : Form(a, "frmchild") { make_mdi_child(frame); }
        ui::Menu mnuedit{*this, "mnuedit"};
        ui::Label lbl{*this, "lbl"};

      protected:
        void design() override {
            move(300, 300, 4000, 3000);
            mnuedit.caption("編集(&E)");
            lbl.caption("子");
        }
    } child(*app, frame);
    child.show(); // shows its frame first
    pump();
    ASSERT_NE(backend.view_of(frame), nullptr);
    QMdiArea* area = backend.view_of(frame)->mdi_area();
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList()[0]->widget(), backend.view_of(child)->canvas());
    area->setActiveSubWindow(area->subWindowList()[0]);
    pump();
    QMenuBar* bar = backend.view_of(frame)->menu_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "編集(&E)");
    child.unload();
    pump();
    ASSERT_FALSE(bar->actions().isEmpty());
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "ウィンドウ(&W)");
}

// The stacking the model keeps: a zorder in the design (before any view exists) or at load, shown by the
// window's view and by a view made afterwards (as a shot makes one); lightweight controls stay under the
// windowed ones whatever zorder said.
TEST_F(QtDesktop, ControlsStackAsTheModelKeepsThem) {
    class Stacked : public ui::Form {
      public:
        explicit Stacked(ui::App& a) : Form(a, "frmstack") {}
        ui::Label lblsmall{*this, "lblsmall"};
        ui::Label lblbig{*this, "lblbig"};
        ui::PictureBox picnote{*this, "picnote"};
        ui::CommandButton cmdnote{*this, "cmdnote"};
        ui::Label lblover{*this, "lblover"};

      protected:
        void design() override {
            move(0, 0, 6000, 3000);
            lblsmall.caption("かなり").move(120, 120, 600, 240);
            lblbig.caption("少ない").move(120, 120, 2400, 480).border_style(1);
            // The small label is drawn over the large one.
            lblsmall.zorder(0);
            picnote.move(3000, 120, 1200, 480);
            cmdnote.caption("注").move(3000, 120, 1200, 480);
            lblover.caption("上").move(3300, 300, 600, 240); // over the button, and still under it
            lblover.zorder(0);
        }
        void on_load() override { picnote.zorder(0); }
    } f(*app);
    f.show();
    pump();
    auto top_at = [&](qt::FormView& v, ui::Control& c) {
        QWidget* w = v.widget_of(c);
        return w ? v.canvas()->childAt(w->geometry().center()) : nullptr;
    };
    auto check = [&](qt::FormView& v, const char* which) {
        EXPECT_EQ(top_at(v, f.lblsmall), v.widget_of(f.lblsmall)) << which;
        EXPECT_EQ(top_at(v, f.cmdnote), v.widget_of(f.picnote)) << which;
        EXPECT_EQ(top_at(v, f.lblover), v.widget_of(f.picnote))
            << which << ": a label stays under windowed controls";
    };
    check(view(f), "the window's view");
    {
        qt::WindowSet set(false);
        qt::FormView later(f, set);
        later.show();
        pump();
        check(later, "a view made later");
    }
    // At run time: behind everything.
    f.lblsmall.zorder(1);
    f.picnote.zorder(1);
    EXPECT_EQ(top_at(view(f), f.lblsmall), widget(f, f.lblbig));
    EXPECT_EQ(top_at(view(f), f.cmdnote), widget(f, f.cmdnote));
}

// A list set to columns lays its items out as the model's rule says: down a column, then the next, each
// column a share of the width, a horizontal scroll bar only when the items fill more columns than are shown.
TEST_F(QtDesktop, AListInColumnsFillsThemTopToBottom) {
    AllKinds f(*app);
    f.show();
    pump();
    f.lstyear.clear();
    f.lstyear.columns(3);
    auto* list = widget<QListWidget>(f, f.lstyear);
    for (int n : {5, 40}) {
        f.lstyear.clear();
        for (int i = 0; i < n; ++i)
            f.lstyear.add_item(std::to_string(1990 + i));
        pump();
        list->horizontalScrollBar()->setValue(0);
        QSize client = list->contentsRect().size();
        // Items one em apart, as the old lists set them.
        int item = qRound(list->font().pointSizeF() * list->logicalDpiY() / 72.0);
        ui::ListColumns rule = ui::list_columns(3, n, client.width(), client.height(), item,
                                                list->horizontalScrollBar()->sizeHint().height());
        EXPECT_EQ(list->horizontalScrollBarPolicy(),
                  rule.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff)
            << n;
        EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << n;
        EXPECT_EQ(rule.scrolls, n == 40);
        for (int i : {0, 1, rule.rows - 1, rule.rows, n - 1}) {
            if (i >= n)
                continue;
            QRect r = list->visualItemRect(list->item(i));
            EXPECT_EQ(r.left(), rule.column_of(i) * rule.column_width) << n << " items, item " << i;
            EXPECT_EQ(r.top(), rule.row_of(i) * item) << n << " items, item " << i;
        }
    }
    // A pick works as in any list, and a list without columns is one column again.
    f.lstyear.list_index(7);
    EXPECT_EQ(list->currentRow(), 7);
    f.lstyear.columns(0);
    pump();
    EXPECT_FALSE(list->isWrapping());
    EXPECT_EQ(list->visualItemRect(list->item(1)).left(), list->visualItemRect(list->item(0)).left());
}

// A month list of six columns designed for three rows of its face (13 months in 645 twips at 9.75 pt) shows
// every month at once, as the old list did, with no bar across: its rows are the face's lines.
TEST_F(QtDesktop, AListInColumnsShowsTheRowsItsHeightHolds) {
    AllKinds f(*app);
    f.show();
    pump();
    f.lstyear.clear();
    f.lstyear.move(120, 120, 4095, 645).columns(6).font("ＭＳ Ｐゴシック", 9.75);
    for (int m = 1; m <= 13; ++m)
        f.lstyear.add_item(m == 13 ? std::string("全年") : (m < 10 ? " " : "") + std::to_string(m) + "月");
    pump();
    auto* list = widget<QListWidget>(f, f.lstyear);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(i)))) << "item " << i;
}

// A caption wider than its option button or check box wraps beside the mark; one that fits stays on one line.
TEST_F(QtDesktop, OptionAndCheckCaptionsWrap) {
    AllKinds f(*app);
    f.show();
    pump();
    // The rows of the caption area that hold ink, counted as bands of text lines.
    auto text_lines = [&](ui::Control& c) {
        QWidget* w = widget(f, c);
        QImage img = w->grab().toImage();
        int lines = 0;
        bool inked = false;
        for (int y = 0; y < img.height(); ++y) {
            bool any = false;
            for (int x = 20; x < img.width() && !any; ++x)
                any = qGray(img.pixel(x, y)) < 100;
            if (any && !inked)
                ++lines;
            inked = any;
        }
        return lines;
    };
    f.optkind(0).move(2760, 480, 2400, 600).caption("観測所の月別値");
    f.chkbold.move(5160, 480, 2400, 600).caption("太字");
    EXPECT_EQ(text_lines(f.optkind(0)), 1);
    EXPECT_EQ(text_lines(f.chkbold), 1);
    // A caption without blanks is not broken inside: it stands on one line, narrowed to fit. One with blanks
    // breaks at them where the control holds its lines, and stays on one line, narrowed, where it holds one
    // only (hazardstats' damage option: the lines our faces take would be cut off at its top and bottom).
    f.optkind(0).caption("観測所の月・年別値を表示する");
    f.chkbold.caption("被害　　　　　　（人・棟など）数");
    EXPECT_EQ(text_lines(f.optkind(0)), 1);
    EXPECT_EQ(text_lines(f.chkbold), 2);
    f.optkind(1)
        .move(2760, 1200, 3240, 375)
        .font("ＭＳ Ｐゴシック", 11.25)
        .caption("被害　　　　　　（人・棟など）数");
    pump();
    EXPECT_EQ(text_lines(f.optkind(1)), 1);
    // The wrapped one still clicks and shows its value.
    QTest::mouseClick(widget(f, f.chkbold), Qt::LeftButton);
    EXPECT_EQ(f.chkbold.value(), 1);
    EXPECT_TRUE(widget<QCheckBox>(f, f.chkbold)->isChecked());
}

// A combo box sized for four digits in the proportional gothic at 9 pt shows them whole: the text takes the
// field from the frame on, and no digit scrolls away.
TEST_F(QtDesktop, ACombosTextStartsAtItsFrame) {
    AllKinds f(*app);
    f.cmbmonth.style(0).move(1740, 1440, 795, 300).font("ＭＳ Ｐゴシック", 9);
    f.show();
    f.cmbmonth.text("2005");
    pump();
    auto* combo = widget<QComboBox>(f, f.cmbmonth);
    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    QMargins m = edit->textMargins();
    // The line edit keeps two pixels of its own on either side of its margins.
    int room = edit->contentsRect().width() - m.left() - m.right() - 4;
    EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("2005")), room);
}

// The terminal face at 13.5 pt: 78 half-width columns fill a line of a text box 9450 twips wide, the 79th
// wraps.
TEST_F(QtDesktop, TheTerminalFaceFitsItsColumns) {
    AllKinds f(*app);
    f.show();
    f.txtnote.move(120, 1020, 9450, 3000).font("Terminal", 13.5);
    pump();
    auto* edit = widget<QPlainTextEdit>(f, f.txtnote);
    QFontMetrics fm(edit->font());
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("x")), 8);
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("年")), 16);
    auto lines_of = [&](const std::string& text) {
        f.txtnote.text(text);
        pump();
        return edit->document()->firstBlock().layout()->lineCount();
    };
    EXPECT_EQ(lines_of(std::string(78, 'x')), 1);
    EXPECT_EQ(lines_of(std::string(79, 'x')), 2);
}

TEST_F(QtDesktop, FramesShowTheBoxesTheirDesignsGiveAndNoQtLogo) {
    class Frame : public ui::Form {
      public:
        explicit Frame(ui::App& a) : Form(a, "MDIForm1") { make_mdi_frame(); }

      protected:
        void design() override { move(0, 0, 12000, 9000).back_color(0x00808000); }
    } frame(*app);
    // A child's design: its border, control box and buttons, and its client area.
    struct Child : public ui::Form {
        Child(ui::App& a, ui::Form& frame, std::string name, int border, bool box, bool min, bool max,
              int w = 4000, int h = 3000)
            : Form(a, std::move(name)), border(border), box(box), min(min), max(max), w(w), h(h) {
            make_mdi_child(frame);
        }
        int border;
        bool box, min, max;
        int w, h;

      protected:
        void design() override {
            caption("表")
                .move(6000, 6000, w, h)
                .border_style(border)
                .control_box(box)
                .min_button(min)
                .max_button(max);
        }
    };
    Child plain(*app, frame, "frmplain", ui::border::Sizable, true, true, true);
    Child table(*app, frame, "frmtable", ui::border::FixedSingle, true, false, false);
    Child menu(*app, frame, "Form2", ui::border::FixedSingle, false, false, false);
    Child big(*app, frame, "frmbig", ui::border::FixedSingle, true, false, false, 10725, 10170);
    frame.show();
    pump();
    for (Child* c : {&plain, &table, &menu, &big})
        c->show();
    pump();
    QMdiArea* area = view(frame).mdi_area();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->background().color(), QColor(0, 128, 128)) << "the frame's own back colour";
    const QImage qt_logo =
        area->style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(16, 16).toImage();
    auto sub_of = [&](ui::Form& f) { return qobject_cast<QMdiSubWindow*>(view(f).window()); };
    struct Want {
        Child* child;
        bool system_menu, min, max, fixed;
    } wants[] = {
        {&plain, true, true, true, false},
        {&table, true, false, false, true},
        {&menu, false, false, false, true},
        {&big, true, false, false, true},
    };
    for (const Want& w : wants) {
        QMdiSubWindow* sub = sub_of(*w.child);
        ASSERT_NE(sub, nullptr) << w.child->name();
        Qt::WindowFlags f = sub->windowFlags();
        EXPECT_EQ(bool(f & Qt::WindowSystemMenuHint), w.system_menu) << w.child->name();
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), w.system_menu) << w.child->name();
        EXPECT_EQ(bool(f & Qt::WindowMinimizeButtonHint), w.min) << w.child->name();
        EXPECT_EQ(bool(f & Qt::WindowMaximizeButtonHint), w.max) << w.child->name();
        EXPECT_EQ(sub->minimumSize() == sub->maximumSize(), w.fixed) << w.child->name();
        EXPECT_NE(sub->windowIcon().pixmap(16, 16).toImage(), qt_logo) << w.child->name();
        // Whole inside the frame, also where the design places it lower or makes it larger.
        EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
            << w.child->name() << " " << sub->geometry().x() << "," << sub->geometry().y() << " "
            << sub->width() << "x" << sub->height() << " in " << area->viewport()->width() << "x"
            << area->viewport()->height();
    }
    EXPECT_LT(big.display_scale(), 1.0);
    EXPECT_EQ(plain.display_scale(), 1.0);
    // A window without a control box has no close box: a close request from outside leaves it open.
    sub_of(menu)->close();
    pump();
    EXPECT_TRUE(menu.visible());
    sub_of(table)->close();
    pump();
    EXPECT_FALSE(table.loaded());
}

TEST_F(QtDesktop, TopLevelWindowsAskTheWindowManagerForTheBoxesTheirDesignsGive) {
    struct Top : public ui::Form {
        Top(ui::App& a, std::string name, int border, bool box, bool min, bool max)
            : Form(a, std::move(name)), border(border), box(box), min(min), max(max) {}
        int border;
        bool box, min, max;

      protected:
        void design() override {
            caption("設定メニュー").move(0, 0, 6000, 4000).border_style(border).control_box(box);
            min_button(min).max_button(max);
        }
    };
    Top settings(*app, "Form2", ui::border::FixedSingle, false, false, false);
    Top day(*app, "Form6", ui::border::FixedSingle, true, false, false);
    Top main(*app, "Form1", ui::border::Sizable, true, true, true);
    for (Top* t : {&settings, &day, &main})
        t->show();
    pump();
    struct Want {
        Top* top;
        bool close, min, max;
    } wants[] = {{&settings, false, false, false}, {&day, true, false, false}, {&main, true, true, true}};
    for (const Want& w : wants) {
        QWidget* win = view(*w.top).window();
        Qt::WindowFlags f = win->windowFlags();
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), w.close) << w.top->name();
        EXPECT_EQ(bool(f & Qt::WindowMinimizeButtonHint), w.min) << w.top->name();
        EXPECT_EQ(bool(f & Qt::WindowMaximizeButtonHint), w.max) << w.top->name();
    }
    view(settings).window()->close();
    pump();
    EXPECT_TRUE(settings.visible()) << "no close box: nothing closes it but its own menus";
    // One that the window manager's close unloads all the same.
    settings.close_request_unloads(true);
    view(settings).window()->close();
    pump();
    EXPECT_FALSE(settings.loaded());
}

// A top-level window's title: the design's caption whole where the frame holds it (also a small one's, where
// the window manager's label has room), else cut at its end; an
// empty caption an empty title (not the program's name); a window whose design gives no icon a plain one.
TEST_F(QtDesktop, TitlesShowTheirCaptionsAndNoProgramName) {
    struct Top : public ui::Form {
        Top(ui::App& a, std::string name, std::string caption, int width)
            : Form(a, std::move(name)), caption_(std::move(caption)), width_(width) {}
        std::string caption_;
        int width_;

      protected:
        void design() override { caption(caption_).move(0, 0, width_, 3000); }
    };
    const std::string long_caption = "霜・雪・結氷の初終日と初冠雪";
    Top plain(*app, "Form4", "", 6000), wide(*app, "Form1", long_caption, 12000),
        narrow(*app, "frmVudor", long_caption, 2400);
    // Small windows whose titles their frames just hold beside the window manager's icon and boxes.
    Top choice(*app, "frmHyojiSelect", "表示選択", 2400),
        usage(*app, "frmHelpUse", "seriesviewの使い方", 3450);
    for (Top* t : {&plain, &wide, &narrow, &choice, &usage})
        t->show();
    pump();
    EXPECT_EQ(view(choice).window()->windowTitle().toStdString(), "表示選択");
    EXPECT_EQ(view(usage).window()->windowTitle().toStdString(), "seriesviewの使い方");
    const QImage qt_logo =
        QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(16, 16).toImage();
    EXPECT_EQ(view(plain).window()->windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(view(wide).window()->windowTitle().toStdString(), long_caption);
    const QString cut = view(narrow).window()->windowTitle();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(QString::fromStdString(long_caption).startsWith(cut.chopped(1))) << cut.toStdString();
    for (Top* t : {&plain, &wide, &narrow})
        EXPECT_NE(view(*t).window()->windowIcon().pixmap(16, 16).toImage(), qt_logo) << t->name();
}

TEST_F(QtDesktop, ServicesOfTheDesktop) {
    backend.clipboard_set_text("年\t月\r\n1995\t1");
    EXPECT_EQ(backend.clipboard_text(), "年\t月\r\n1995\t1");
    EXPECT_EQ(app->start_program({dir.file("no-such-program")}), ui::err::FileNotFound);
    EXPECT_EQ(app->start_program({"/bin/true", "--flag"}), 0);
    int w = 0, h = 0;
    backend.screen_size_twips(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    ui::ClockTime t = backend.now();
    EXPECT_GE(t.year, 2024);
    EXPECT_GE(t.seconds, 0);
    EXPECT_LT(t.seconds, 86400);
    backend.set_mouse_pointer(ui::pointer::Hourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    backend.set_mouse_pointer(ui::pointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtDesktop, TheSampleRunsFromItsStartToItsEnd) {
    if (!ui::find_program("sample"))
        register_sample();
    const ui::ProgramInfo* info = ui::find_program("sample");
    ASSERT_NE(info, nullptr);
    ui::App run(backend, info->title, dir.file(""));
    auto program = info->make(run);
    // A user's steps, each when the windows are ready for it.
    int step = 0;
    std::string greeting;
    bool dialog_was_modal = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        ui::Form* main = run.find_form("frmmain");
        ui::Form* dialog = run.find_form("frmdialog");
        auto widget_of = [&](ui::Form* f, const char* name) -> QWidget* {
            qt::FormView* v = f ? backend.view_of(*f) : nullptr;
            ui::Control* c = f ? f->find_control(name) : nullptr;
            return v && c ? v->widget_of(*c) : nullptr;
        };
        switch (step) {
        case 0:
            if (QWidget* b = widget_of(main, "cmdname"); b && b->isVisible()) {
                ++step;
                // The click runs the modal dialog inside it: out of this timer's tick, which does not come
                // again while it runs.
                QTimer::singleShot(0, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            }
            break;
        case 1:
            if (QWidget* e = widget_of(dialog, "txtname"); e && e->isVisible()) {
                dialog_was_modal =
                    backend.view_of(*dialog)->window()->windowModality() == Qt::ApplicationModal;
                QTest::keyClicks(e, "yamada");
                ++step;
                QTest::mouseClick(widget_of(dialog, "cmdok"), Qt::LeftButton);
            }
            break;
        case 2:
            greeting = main->find_control("lblmsg")->state().caption;
            ++step;
            QTest::mouseClick(widget_of(main, "cmdend"), Qt::LeftButton);
            break;
        default:
            break;
        }
    });
    user.start(5);
    EXPECT_EQ(run.run(*program), 0);
    user.stop();
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(dialog_was_modal);
    EXPECT_EQ(greeting, "こんにちは yamada");
    EXPECT_TRUE(run.ended());
    program.reset();
}

TEST(QtDisplay, AProgramNeedsADisplayOrAPlatformWithoutOne) {
    struct Case {
        const char *display, *wayland, *platform;
        bool available;
    } cases[] = {{nullptr, nullptr, nullptr, false},
                 {":0", nullptr, nullptr, true},
                 {nullptr, "wayland-0", nullptr, true},
                 {nullptr, nullptr, "offscreen", true},
                 {nullptr, nullptr, "minimal", true},
                 {nullptr, nullptr, "xcb", false},
                 {"", "", nullptr, false}};
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto display = keep("DISPLAY"), wayland = keep("WAYLAND_DISPLAY"), platform = keep("QT_QPA_PLATFORM");
    auto put = [](const char* name, const char* v) {
        if (v)
            setenv(name, v, 1);
        else
            unsetenv(name);
    };
    for (auto c : cases) {
        put("DISPLAY", c.display);
        put("WAYLAND_DISPLAY", c.wayland);
        put("QT_QPA_PLATFORM", c.platform);
        EXPECT_EQ(qt::display_available(), c.available)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.platform ? c.platform : "-");
    }
    put("DISPLAY", display ? display->c_str() : nullptr);
    put("WAYLAND_DISPLAY", wayland ? wayland->c_str() : nullptr);
    put("QT_QPA_PLATFORM", platform ? platform->c_str() : nullptr);
}

TEST_F(QtDesktop, PrintingToAPdfFileKeepsThePages) {
    std::string path = dir.file("out.pdf");
    backend.set_print_to_pdf(path);
    auto& p = app->printer();
    p.font_name("ＭＳ ゴシック");
    p.print("印刷の試験");
    p.end_doc();
    EXPECT_EQ(backend.documents_printed(), 1);
    EXPECT_NE(pdf_text(path).find("印刷の試験"), std::string::npos);
}

} // namespace
