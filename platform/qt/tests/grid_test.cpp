// The grid on Qt's model/view: fixed parts that stay, whole rows and columns however it scrolls, sizes,
// alignments, colours, the redraw switch, clicks, keys and drags.
#include "helpers.h"
#include "platform/qt/backend.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/text_fit.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using namespace platform;
using qt::GridModel;

class GridForm : public ui::Form {
  public:
    explicit GridForm(ui::App& app) : Form(app, "Form4") {}
    ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};

  protected:
    void design() override {
        move(0, 0, 12000, 9000);
        MSFlexGrid1.move(0, 0, 9000, 6000);
    }
};

class QtGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<ui::App>(backend, "表", "/tmp");
        form = std::make_unique<GridForm>(*app);
        form->show();
    }
    void TearDown() override {
        form.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::Grid& grid() { return form->MSFlexGrid1; }
    qt::GridView& view() {
        auto* v = backend.view_of(*form)->grid_of(grid());
        EXPECT_NE(v, nullptr);
        return *v;
    }
    void sync() {
        backend.windows().sync_all();
        qt::testing::pump();
    }
    // The grid's cell as its part's model shows it.
    QVariant cell(int r, int c, int role) {
        int fr = grid().fixed_rows(), fc = grid().fixed_cols();
        auto part = r < fr ? (c < fc ? GridModel::Corner : GridModel::Top)
                           : (c < fc ? GridModel::Left : GridModel::Body);
        GridModel& m = view().model_of(part);
        return m.data(m.index(r - m.first_row(), c - m.first_col()), role);
    }

    qt::QtBackend backend;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<GridForm> form;
};

void fill(ui::Grid& g, int rows, int cols) {
    g.redraw(false);
    g.rows(rows).cols(cols);
    g.fixed_rows(2).fixed_cols(1);
    for (int r = 0; r < rows; ++r)
        g.text_matrix(r, 0, std::to_string(r) + "日");
    for (int c = 0; c < cols; ++c)
        g.text_matrix(0, c, "要素" + std::to_string(c));
    for (int r = 2; r < rows; ++r)
        for (int c = 1; c < cols; c += 37)
            g.text_matrix(r, c, std::to_string(r * 1000 + c));
    g.redraw(true);
}

TEST_F(QtGrid, FixedRowsAndColumnsStayWhileTheRestScrolls) {
    fill(grid(), 1000, 400);
    sync();
    EXPECT_EQ(view().model_of(GridModel::Corner).rowCount(), 2);
    EXPECT_EQ(view().model_of(GridModel::Corner).columnCount(), 1);
    EXPECT_EQ(view().model_of(GridModel::Top).columnCount(), 399);
    EXPECT_EQ(view().model_of(GridModel::Left).rowCount(), 998);
    EXPECT_EQ(view().model_of(GridModel::Body).rowCount(), 998);
    QRect head = view().cell_rect(0, 1), first = view().cell_rect(2, 1);
    ASSERT_FALSE(head.isEmpty());
    ASSERT_FALSE(first.isEmpty());
    // A user scrolls down 100 rows and right 37 columns.
    view().verticalScrollBar()->setValue(100);
    view().horizontalScrollBar()->setValue(37);
    sync();
    EXPECT_EQ(grid().top_row(), 102);
    EXPECT_EQ(grid().left_col(), 38);
    EXPECT_TRUE(view().cell_rect(2, 1).isEmpty()) << "scrolled away";
    EXPECT_EQ(view().cell_rect(102, 38), first) << "the first row on show sits under the fixed rows";
    EXPECT_EQ(view().cell_rect(0, 38), head) << "the fixed rows stay, showing the columns on show";
    EXPECT_EQ(view().cell_rect(102, 0).left(), view().cell_rect(0, 0).left()) << "the fixed column stays";
    // The program scrolls.
    grid().top_row(500);
    sync();
    EXPECT_EQ(view().verticalScrollBar()->value(), 498);
    EXPECT_EQ(cell(500, 38, Qt::DisplayRole).toString().toStdString(), "500038");
}

// The first scrollable row and column on show start at the body's top-left corner, are the model's TopRow and
// LeftCol, and at the end of the range the last row and column are whole on show.
void expect_whole(qt::GridView& v, ui::Grid& g, const std::string& how) {
    SCOPED_TRACE(how);
    QWidget* vp = v.viewport();
    QRect body(vp->mapTo(&v, QPoint(0, 0)), vp->size());
    int fr = g.fixed_rows(), fc = g.fixed_cols();
    QRect first = v.cell_rect(g.top_row(), g.left_col(), false);
    EXPECT_EQ(first.top(), body.top()) << "top row " << g.top_row() << " cut";
    EXPECT_EQ(first.left(), body.left()) << "left column " << g.left_col() << " cut";
    EXPECT_EQ(g.top_row(),
              fr + qt::WholeLinesView::line_of_value(v.verticalHeader(), v.verticalScrollBar()->value()));
    EXPECT_EQ(g.left_col(),
              fc + qt::WholeLinesView::line_of_value(v.horizontalHeader(), v.horizontalScrollBar()->value()));
    // The fixed parts show the same rows and columns.
    EXPECT_EQ(v.cell_rect(0, g.left_col(), false).left(), body.left());
    EXPECT_EQ(v.cell_rect(g.top_row(), 0, false).top(), body.top());
    if (v.verticalScrollBar()->value() == v.verticalScrollBar()->maximum()) {
        QRect last = v.cell_rect(g.rows() - 1, g.left_col(), false);
        EXPECT_LE(last.bottom(), body.bottom()) << "the last row is whole at the end";
        QRect before = v.cell_rect(g.top_row() - 1, g.left_col(), false);
        if (g.top_row() > fr) {
            EXPECT_GT(last.bottom() + before.height(), body.bottom())
                << "the range ends no later than it must";
        }
    }
    if (v.horizontalScrollBar()->value() == v.horizontalScrollBar()->maximum()) {
        QRect last = v.cell_rect(g.top_row(), g.cols() - 1, false);
        EXPECT_LE(last.right(), body.right()) << "the last column is whole at the end";
    }
}

void wheel_over(QWidget* w, QPoint delta) {
    QPoint at = w->rect().center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(QtGrid, EveryWayOfScrollingLeavesWholeRowsAndColumns) {
    // Rows and columns that never fill the view evenly, some taller and wider than the rest, one column
    // hidden.
    struct Shape {
        const char* name;
        std::function<void(ui::Grid&)> size;
    } shapes[] = {
        {"even", [](ui::Grid&) {}},
        {"uneven",
         [](ui::Grid& g) {
             for (int r = 2; r < g.rows(); r += 3)
                 g.row_height(r, 420);
             for (int c = 1; c < g.cols(); c += 4)
                 g.col_width(c, 1700);
             g.col_width(g.cols() - 3, 0);
         }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        grid().redraw(false);
        grid().rows(60).cols(20).fixed_rows(2).fixed_cols(1);
        grid().row_height(-1, -1).col_width(-1, 1000);
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 20; ++c)
                grid().text_matrix(r, c, std::to_string(r * 100 + c));
        shape.size(grid());
        grid().top_row(2).left_col(1);
        grid().redraw(true);
        grid().move(0, 0, 6010, 4010);
        sync();
        qt::GridView& v = view();
        QScrollBar* vbar = v.verticalScrollBar();
        QScrollBar* hbar = v.horizontalScrollBar();
        expect_whole(v, grid(), "at the start");
        wheel_over(v.viewport(), QPoint(0, -120));
        sync();
        EXPECT_EQ(grid().top_row(), 5);
        expect_whole(v, grid(), "a wheel notch");
        wheel_over(v.viewport(), QPoint(-120, 0));
        sync();
        expect_whole(v, grid(), "a sideways notch");
        for (auto [action, name] : {std::pair{QAbstractSlider::SliderSingleStepAdd, "an arrow"},
                                    std::pair{QAbstractSlider::SliderPageStepAdd, "a page"},
                                    std::pair{QAbstractSlider::SliderToMaximum, "the end"},
                                    std::pair{QAbstractSlider::SliderPageStepSub, "a page back"}}) {
            vbar->triggerAction(action);
            hbar->triggerAction(action);
            sync();
            expect_whole(v, grid(), name);
        }
        // The thumb dragged to its end, and the wheel past it.
        vbar->setSliderPosition(vbar->maximum());
        hbar->setSliderPosition(hbar->maximum());
        sync();
        expect_whole(v, grid(), "the thumb at the end");
        wheel_over(v.viewport(), QPoint(0, -360));
        sync();
        expect_whole(v, grid(), "the wheel past the end");
        // Keys: the first cell, the last, a page down from the first.
        v.setFocus();
        QTest::keyClick(&v, Qt::Key_Home, Qt::ControlModifier);
        sync();
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(grid().col(), 1);
        EXPECT_EQ(grid().top_row(), 2);
        EXPECT_EQ(grid().left_col(), 1);
        expect_whole(v, grid(), "Ctrl+Home");
        QTest::keyClick(&v, Qt::Key_PageDown);
        sync();
        expect_whole(v, grid(), "Page Down");
        QTest::keyClick(&v, Qt::Key_End, Qt::ControlModifier);
        sync();
        EXPECT_EQ(grid().row(), 59) << "Ctrl+End: the last row";
        EXPECT_EQ(grid().col(), 19) << "and the last column";
        EXPECT_FALSE(v.cell_rect(59, 19).isEmpty());
        expect_whole(v, grid(), "Ctrl+End");
        // The program scrolls.
        grid().top_row(30).left_col(4);
        sync();
        expect_whole(v, grid(), "TopRow set by the program");
    }
}

TEST_F(QtGrid, ADragHeldPastTheEdgeScrollsWhileTheSelectionGrows) {
    fill(grid(), 60, 20);
    grid().move(0, 0, 6000, 4000);
    int clicks = 0;
    grid().on_click = [&] { ++clicks; };
    sync();
    qt::GridView& v = view();
    QWidget* vp = v.viewport();
    auto mouse = [&](QEvent::Type type, QPoint local, Qt::MouseButtons held) {
        QMouseEvent e(type, local, vp->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &e);
    };
    QPoint start = v.cell_rect(3, 2).center() - vp->mapTo(&v, QPoint(0, 0));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Below the grid's bottom edge, then held there.
    mouse(QEvent::MouseMove, QPoint(start.x(), vp->height() + 30), Qt::LeftButton);
    int top = grid().top_row();
    ASSERT_TRUE(qt::testing::pump_until([&] { return grid().top_row() >= top + 5; }, 3000))
        << "the grid scrolls while the pointer is held past its edge";
    EXPECT_EQ(clicks, 0) << "nothing is clicked before the release";
    QRect vp_rect(vp->mapTo(&v, QPoint(0, 0)), vp->size());
    expect_whole(v, grid(), "scrolled by the drag");
    mouse(QEvent::MouseButtonRelease, QPoint(start.x(), vp->height() + 30), Qt::NoButton);
    int reached = grid().row_sel();
    EXPECT_GE(reached, top + 5);
    EXPECT_EQ(grid().row(), 3) << "the current cell is the one pressed";
    EXPECT_EQ(grid().col_sel(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(vp_rect.intersects(v.cell_rect(reached, 2))) << "the cell the selection reached is on show";
    int after = grid().top_row();
    qt::testing::pump_until([] { return false; }, 200);
    EXPECT_EQ(grid().top_row(), after) << "the release stops the scrolling";
    // Back up past the top edge, into the fixed rows.
    mouse(QEvent::MouseButtonPress, v.cell_rect(after + 1, 3).center() - vp_rect.topLeft(), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(start.x(), -10), Qt::LeftButton);
    ASSERT_TRUE(qt::testing::pump_until([&] { return grid().top_row() == 2; }, 5000));
    mouse(QEvent::MouseButtonRelease, QPoint(start.x(), -10), Qt::NoButton);
    EXPECT_EQ(grid().row_sel(), 2) << "the first scrollable row, not a heading";
    EXPECT_EQ(grid().row(), after + 1);
}

TEST_F(QtGrid, UnsizedRowsFollowTheFont) {
    grid().rows(6).cols(3).fixed_rows(1).fixed_cols(1);
    grid().row_height(1, 300);
    sync();
    QHeaderView* rows = view().view_of(GridModel::Body)->verticalHeader();
    EXPECT_EQ(rows->sectionSize(1), 16) << "a 9-point font's row: the old default";
    grid().font("ＭＳ 明朝", 13.5);
    sync();
    EXPECT_EQ(grid().row_height(2), 330);
    EXPECT_EQ(rows->sectionSize(0), 20) << "a row the program sized keeps its height";
    EXPECT_EQ(rows->sectionSize(1), 22);
    EXPECT_GE(rows->sectionSize(1), QFontMetrics(cell(2, 2, Qt::FontRole).value<QFont>()).height())
        << "the font is never larger than its row";
    grid().row_height(1, -1);
    sync();
    EXPECT_EQ(view().view_of(GridModel::Body)->verticalHeader()->sectionSize(0), 22)
        << "-1: the default again";
}

TEST_F(QtGrid, SizesInTwipsBecomePixelsAndZeroHides) {
    grid().rows(4).cols(4);
    grid().col_width(1, 1500).col_width(2, 0).row_height(1, 450);
    sync();
    QHeaderView* cols = view().view_of(GridModel::Body)->horizontalHeader();
    QHeaderView* rows = view().view_of(GridModel::Body)->verticalHeader();
    EXPECT_EQ(cols->sectionSize(0), 100);
    EXPECT_TRUE(cols->isSectionHidden(1));
    EXPECT_EQ(cols->sectionSize(2), 64);
    EXPECT_EQ(rows->sectionSize(0), 30);
    EXPECT_EQ(rows->sectionSize(1), 16);
    EXPECT_EQ(view().view_of(GridModel::Top)->horizontalHeader()->sectionSize(0), 100)
        << "the fixed rows follow";
    EXPECT_EQ(view().view_of(GridModel::Corner)->width(), 64);
}

TEST_F(QtGrid, AlignmentCodes) {
    grid().rows(3).cols(3);
    grid().text_matrix(1, 1, "12.5").text_matrix(1, 2, "東京").text_matrix(2, 1, "-3").text_matrix(2, 2, "");
    sync();
    struct Case {
        int code;
        Qt::Alignment a;
    } cases[] = {{ui::grid_align::LeftTop, Qt::AlignLeft | Qt::AlignTop},
                 {ui::grid_align::CenterCenter, Qt::AlignHCenter | Qt::AlignVCenter},
                 {ui::grid_align::RightBottom, Qt::AlignRight | Qt::AlignBottom},
                 {ui::grid_align::RightCenter, Qt::AlignRight | Qt::AlignVCenter}};
    for (auto c : cases) {
        grid().col_alignment(1, c.code);
        EXPECT_EQ(cell(1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(), c.a) << c.code;
    }
    // General: numbers right, words left.
    grid().col_alignment(-1, ui::grid_align::General);
    EXPECT_EQ(cell(1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(cell(2, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(cell(1, 2, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    // A fixed alignment rules the fixed cells only; a cell's own alignment rules it.
    grid().fixed_alignment(1, ui::grid_align::CenterCenter);
    EXPECT_EQ(cell(0, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(cell(1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    grid().row(1).col(2).cell_alignment(ui::grid_align::RightTop);
    EXPECT_EQ(cell(1, 2, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignTop);
}

TEST_F(QtGrid, ColoursOfFixedSelectedAndFormattedCells) {
    grid().rows(4).cols(4);
    grid().back_color_fixed(ui::rgb(0, 128, 255)).back_color_sel(ui::rgb(10, 20, 30));
    sync();
    EXPECT_EQ(cell(0, 2, Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 255));
    EXPECT_EQ(cell(2, 0, Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 255));
    EXPECT_EQ(cell(2, 2, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    // A selection of several cells is highlighted, except the current cell.
    grid().row(1).col(1);
    grid().row_sel(2).col_sel(2);
    EXPECT_EQ(cell(2, 2, Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(cell(1, 1, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(cell(3, 3, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    grid().row(3).col(3).cell_back_color(ui::rgb(200, 0, 0)).cell_font_bold(true);
    EXPECT_EQ(cell(3, 3, Qt::BackgroundRole).value<QColor>(), QColor(200, 0, 0));
    EXPECT_TRUE(cell(3, 3, Qt::FontRole).value<QFont>().bold());
    grid().font("ＭＳ ゴシック", 10);
    sync();
    EXPECT_EQ(cell(2, 2, Qt::FontRole).value<QFont>().families().front().toStdString(), "IPAGothic");
}

TEST_F(QtGrid, NothingIsRedrawnWhileRedrawIsOff) {
    grid().rows(3).cols(3);
    sync();
    grid().redraw(false);
    grid().rows(50).cols(10);
    grid().text_matrix(40, 5, "後で");
    sync();
    EXPECT_FALSE(view().viewport()->updatesEnabled());
    // The cells freeze, the scroll bars do not: a box over the grid meanwhile leaves them standing.
    EXPECT_TRUE(view().verticalScrollBar()->updatesEnabled());
    EXPECT_TRUE(view().horizontalScrollBar()->updatesEnabled());
    EXPECT_EQ(view().model_of(GridModel::Body).rowCount(), 2) << "the old shape stays on show";
    grid().redraw(true);
    sync();
    EXPECT_TRUE(view().viewport()->updatesEnabled());
    EXPECT_EQ(view().model_of(GridModel::Body).rowCount(), 49);
    EXPECT_EQ(cell(40, 5, Qt::DisplayRole).toString().toStdString(), "後で");
}

TEST_F(QtGrid, ClicksSetTheMouseCellAndTheCurrentCell) {
    grid().rows(6).cols(5);
    std::vector<std::string> events;
    grid().on_click = [&] {
        events.push_back("click " + std::to_string(grid().mouse_row()) + "," +
                         std::to_string(grid().mouse_col()));
    };
    grid().on_mouse_down = [&](int button, int, double, double) {
        events.push_back("down " + std::to_string(button));
    };
    sync();
    auto click = [&](int r, int c, Qt::MouseButton b) {
        QRect rc = view().cell_rect(r, c);
        ASSERT_FALSE(rc.isEmpty());
        QPoint centre = rc.center();
        // The cell's part: the view under that point.
        QWidget* target = view().childAt(centre);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, b, {}, target->mapFrom(&view(), centre));
    };
    click(3, 2, Qt::LeftButton);
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 2);
    click(0, 4, Qt::LeftButton);
    EXPECT_EQ(grid().col_sel(), 4) << "a heading's click ends the selection in its column";
    EXPECT_EQ(grid().row_sel(), 0);
    EXPECT_EQ(grid().col(), 4);
    EXPECT_EQ(grid().row(), 1) << "a fixed cell is never current: the first row below the headings is";
    click(4, 1, Qt::RightButton);
    EXPECT_EQ(grid().mouse_row(), 4);
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "click 3,2", "down 1", "click 0,4", "down 2"}));
    // Arrow keys move the current cell.
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(grid().row(), 2);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&view(), Qt::Key_Left);
    EXPECT_EQ(grid().col(), 1) << "stops at the fixed column";
}

} // namespace

namespace {

// How wide the text ink (dark pixels) in a cell's rectangle spreads, in pixels.
int ink_width(const QImage& img, QRect r) {
    int left = -1, right = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y < r.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                left = left < 0 ? x : left;
                right = x;
            }
    return left < 0 ? 0 : right - left + 1;
}

int ink_height(const QImage& img, QRect r) {
    int top = -1, bottom = -1;
    for (int y = r.top(); y < r.bottom(); ++y)
        for (int x = r.left(); x < r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

// The grid's values stand in one face: where one of them ("-10.1 ") needs a smaller face than the rest to
// show whole, the other values ("-9.8 "), of its column and of every other, are set in it too, not each
// column in a face of its own (a cold month's columns would read as a patch of other data).
TEST_F(QtGrid, TheGridsValuesStandInOneFace) {
    grid().rows(5).cols(3).fixed_rows(1).fixed_cols(1);
    grid().font("ＭＳ 明朝", 13.5);
    grid().col_width(1, 700).col_width(2, 3000);
    const char* texts[] = {"-9.8 ", "-10.1 ", "-8.4 "};
    for (int r = 1; r <= 3; ++r)
        for (int col : {1, 2})
            grid().row(r).col(col).cell_alignment(ui::grid_align::RightCenter).text(texts[r - 1]);
    // The current cell, with its mark, out of the way.
    grid().row(4).col(2);
    sync();
    const QImage img = view().grab().toImage();
    // The digits' ink, a pixel apart at most from one digit to another in one face.
    const int first = ink_height(img, view().cell_rect(1, 1));
    ASSERT_GT(first, 0);
    for (int r = 2; r <= 3; ++r)
        EXPECT_NEAR(ink_height(img, view().cell_rect(r, 1)), first, 1) << texts[r - 1];
    // The wide column's values would need no narrowing: they stand in the narrow column's face all the same.
    for (int r = 1; r <= 3; ++r)
        EXPECT_NEAR(ink_width(img, view().cell_rect(r, 2)), ink_width(img, view().cell_rect(r, 1)), 1)
            << texts[r - 1];
}

TEST_F(QtGrid, ATextWiderThanItsColumnIsSetNarrowerOrSmallerAndOnlyOneTooWideForTheLeastSizeIsCut) {
    // Five characters of the fixed-pitch face in a column of 700 twips fit the designed face and run a few
    // pixels over in ours: the whole text shows, at most a tenth narrower than in a wide column. Six do not
    // fit even so: they are set smaller (and as narrow as that), as the old prints set a heading too long for
    // its cell ("風向・風速"), and show whole. Twelve do not fit at the least size either: they are cut
    // there. Each stands in a narrow column of a grid of its own and in a wide column beside it, which takes
    // the narrow one's face (the grid's values share one face).
    enum class Shown { narrower, smaller, cut };
    struct Case {
        int row;
        const char* text;
        Shown shown;
    } cases[] = {
        {1, "0.33#", Shown::narrower}, {1, "000000", Shown::smaller}, {1, "000000000000", Shown::cut}};
    for (const Case& c : cases) {
        grid().clear();
        grid().rows(3).cols(3).fixed_rows(1).fixed_cols(1);
        grid().font("ＭＳ 明朝", 13.5);
        grid().col_width(1, 700).col_width(2, 3000);
        for (int col : {1, 2})
            grid().row(1).col(col).cell_alignment(ui::grid_align::RightCenter).text(c.text);
        grid().row(2).col(2);
        sync();
        const QImage img = view().grab().toImage();
        const int narrow = ink_width(img, view().cell_rect(1, 1));
        const int wide = ink_width(img, view().cell_rect(1, 2));
        ASSERT_GT(wide, 0) << c.text;
        const int room = view().cell_rect(1, 1).width() - 5;
        const QFont own = cell(1, 1, Qt::FontRole).value<QFont>();
        const QFont face = qt::GridDelegate::fitted_face(QString::fromUtf8(c.text), own, room);
        const int own_px = QFontInfo(own).pixelSize(), px = QFontInfo(face).pixelSize();
        const double advance = QFontMetricsF(face).horizontalAdvance(QString::fromUtf8(c.text));
        switch (c.shown) {
        case Shown::narrower:
            EXPECT_EQ(px, own_px) << c.text;
            EXPECT_LT(face.stretch(), 100) << c.text;
            EXPECT_GE(face.stretch(), qt::kLeastStretch) << c.text;
            EXPECT_LE(advance, room) << c.text;
            EXPECT_GE(narrow, wide - 1) << c.text << ": whole on show";
            break;
        case Shown::smaller:
            EXPECT_LT(px, own_px) << c.text;
            EXPECT_GE(px, qt::GridDelegate::kLeastCellPixels) << c.text;
            EXPECT_LE(advance, room) << c.text;
            EXPECT_GE(face.stretch(), qt::kLeastStretch) << c.text;
            EXPECT_GE(narrow, wide - 1) << c.text << ": whole on show";
            break;
        case Shown::cut:
            EXPECT_EQ(px, qt::GridDelegate::kLeastCellPixels) << c.text;
            EXPECT_GT(advance, room) << c.text;
            EXPECT_LT(narrow, wide - 1) << c.text << ": cut at the cell's edge";
            break;
        }
    }
}
