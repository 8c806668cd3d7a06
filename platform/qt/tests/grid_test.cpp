// The grid on Qt's model/view: fixed parts that stay, sizes, alignments, colours, the redraw switch, clicks.
#include "helpers.h"
#include "platform/qt/backend.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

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
    EXPECT_FALSE(view().updatesEnabled());
    EXPECT_EQ(view().model_of(GridModel::Body).rowCount(), 2) << "the old shape stays on show";
    grid().redraw(true);
    sync();
    EXPECT_TRUE(view().updatesEnabled());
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
