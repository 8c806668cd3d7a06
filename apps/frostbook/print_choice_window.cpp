#include "apps/frostbook/print_choice_window.h"

#include "apps/frostbook/program.h"
#include "apps/frostbook/sheets.h"
#include "platform/ui/grid.h"

namespace frostbook {

namespace ui = platform::ui;

PrintKind print_kind(int display_kind, int komoku_code) {
    if (display_kind == 2)
        return komoku_code >= 1 && komoku_code <= 6 ? PrintKind::dates
               : komoku_code == 10                  ? PrintKind::mountains
                                                    : PrintKind::intervals;
    if ((display_kind == 3 || display_kind == 4) && komoku_code == 0)
        return display_kind == 3 ? PrintKind::earliest : PrintKind::year;
    return PrintKind::none;
}

int print_limit(PrintKind k) {
    switch (k) {
    case PrintKind::dates:
        return 8;
    case PrintKind::intervals:
        return 4;
    case PrintKind::mountains:
        return 7;
    case PrintKind::earliest:
    case PrintKind::year:
        return kRowSheetLimit;
    case PrintKind::none:
        break;
    }
    return 0;
}

namespace {
// The limit as the window's texts write it.
std::string limit_text(int n) {
    switch (n) {
    case 8:
        return "８";
    case 7:
        return "７";
    case 4:
        return "４";
    default:
        return std::to_string(n);
    }
}
constexpr ui::Color kGreen = 0x00008000, kDarkRed = 0x000000C0;
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
} // namespace

PrintChoiceWindow::PrintChoiceWindow(ui::App& app, Frostbook& p) : Form(app, "Form4"), p_(p) {
    lstchiten.on_click = [this] { lstchiten_Click(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdcancell.on_click = [this] { unload(); };
}

void PrintChoiceWindow::design() {
    caption("地点選択").move(0, 0, 9135, 5850);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Label2.move(360, 360, 6615, 495).caption("最大40地点選択できます。").font(kPGothic, 18);
    Label1.move(360, 960, 675, 495).caption("あと").font(kPGothic, 18);
    lblcount.move(1080, 960, 915, 495).caption("").alignment(ui::align::Center).border_style(1);
    lblcount.fore_color(0x00FFFFFF).back_color(kGreen).font(kPGothic, 18);
    Label3.move(2040, 960, 3255, 495).caption("地点選択できます。").font(kPGothic, 18);
    Label4.move(5130, 1080, 1980, 315).caption("+ctrlと+shiftが使えます").alignment(ui::align::Center);
    Label4.border_style(1).fore_color(0x00FFFFFF).back_color(kDarkRed).font(kPGothic, 9);
    lstchiten.move(240, 1560, 8655, 3960).columns(8).multi_select(2).font(kPGothic, 9.75);
    cmdgo.move(7200, 600, 1695, 855).caption("選択完了");
    cmdcancell.move(7200, 120, 1695, 420).caption("キャンセル");
}

ui::Grid& PrintChoiceWindow::table_grid() {
    return p_.st.komoku_code == 10 ? p_.Form6.MSFlexGrid1 : p_.Form5.MSFlexGrid1;
}

void PrintChoiceWindow::on_load() {
    const State& st = p_.st;
    center_on_screen();
    ui::Grid& g = table_grid();
    g.redraw(false);
    lstchiten.clear();
    lstchiten.height(3960);
    list_count = 0;
    const PrintKind kind = print_kind(st.display_kind, st.komoku_code);
    const Cells cells = grid_cells(g);
    if (kind != PrintKind::none) {
        Label2.caption("最大" + limit_text(print_limit(kind)) + "地点選択できます。あと");
        lstchiten.columns(kind == PrintKind::mountains ? 5 : 8);
    }
    if (kind == PrintKind::mountains)
        lstchiten.height(4200);
    if (kind == PrintKind::dates || kind == PrintKind::intervals || kind == PrintKind::mountains) {
        for (int c = 1; c < cells.cols; ++c, ++list_count)
            lstchiten.add_item(kind == PrintKind::mountains ? cells(0, c) + "(" + cells(1, c) + ")"
                                                            : cells(0, c));
    } else if (kind != PrintKind::none) {
        for (int r = 2; r < cells.rows; ++r, ++list_count)
            lstchiten.add_item(cells(r, 0));
    }
    // The marks cover the whole grid, so that a table of as many stations as the tables hold has a mark for
    // its last one.
    print_col_sel.assign(static_cast<std::size_t>(std::max(g.cols(), list_count + 1)), 0);
    print_row_sel.assign(static_cast<std::size_t>(std::max(g.rows(), list_count + 2)), 0);
    g.redraw(true);
}

void PrintChoiceWindow::lstchiten_Click() {
    const int N = print_limit(print_kind(p_.st.display_kind, p_.st.komoku_code));
    if (N == 0)
        return;
    int n = 0;
    for (int i = 0; i < list_count && i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            ++n;
    lblcount.caption(std::to_string(N - n)).back_color(kGreen);
    if (n > N) {
        lblcount.back_color(kDarkRed);
        const std::string t = limit_text(N);
        app().msgbox(t + "地点を超える地点が選択されました。１回の印刷は" + t + "地点までにして下さい。");
    }
}

void PrintChoiceWindow::cmdgo_Click() {
    const PrintKind kind = print_kind(p_.st.display_kind, p_.st.komoku_code);
    if (kind == PrintKind::none)
        return;
    const bool by_column =
        kind == PrintKind::dates || kind == PrintKind::intervals || kind == PrintKind::mountains;
    std::vector<int>& marks = by_column ? print_col_sel : print_row_sel;
    const int offset = by_column ? 1 : 2;
    int count = 0;
    for (int i = 0; i < list_count; ++i)
        marks[static_cast<std::size_t>(i + offset)] = 0;
    for (int i = 0; i < list_count && i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i)) {
            marks[static_cast<std::size_t>(i + offset)] = 1;
            ++count;
        }
    if (count == 0) {
        app().msgbox("地点が選択されていません。");
        return;
    }
    unload();
    switch (kind) {
    case PrintKind::dates:
        fsi_8chiten_print();
        break;
    case PrintKind::intervals:
        fsi_4chiten_print();
        break;
    case PrintKind::mountains:
        yama_7chiten_print();
        break;
    case PrintKind::earliest:
        fsi_kyoku_print();
        break;
    case PrintKind::year:
        fsi_nen_print();
        break;
    case PrintKind::none:
        break;
    }
}

std::vector<int> PrintChoiceWindow::chosen(const std::vector<int>& marks, int first, int last) const {
    std::vector<int> v;
    for (int i = first; i <= last && i < static_cast<int>(marks.size()); ++i)
        if (marks[static_cast<std::size_t>(i)] == 1)
            v.push_back(i);
    return v;
}

void PrintChoiceWindow::column_print(const ColumnSheet& d) {
    ui::Grid& g = table_grid();
    const std::string title = (p_.st.komoku_code == 10 ? p_.Form6.lbltitle : p_.Form5.lbltitle).caption();
    const std::vector<int> columns = chosen(print_col_sel, 1, list_count);
    print_course(app(), g, false, "",
                 [&](const Sheet& s) { column_sheet(s, d, grid_cells(g), columns, title); });
}

void PrintChoiceWindow::row_print(const RowSheet& d) {
    ui::Grid& g = p_.Form5.MSFlexGrid1;
    const std::string title = p_.Form5.lbltitle.caption();
    const std::vector<int> rows = chosen(print_row_sel, 2, list_count + 1);
    print_course(app(), g, true, "", [&](const Sheet& s) { row_sheet(s, d, grid_cells(g), rows, title); });
}

void PrintChoiceWindow::fsi_4chiten_print() {
    column_print(kIntervalsSheet);
}

void PrintChoiceWindow::fsi_8chiten_print() {
    column_print(kDatesSheet);
}

void PrintChoiceWindow::yama_7chiten_print() {
    column_print(kMountainsSheet);
}

void PrintChoiceWindow::fsi_kyoku_print() {
    row_print(kEarliestSheet);
}

void PrintChoiceWindow::fsi_nen_print() {
    row_print(kYearSheet);
}

} // namespace frostbook
