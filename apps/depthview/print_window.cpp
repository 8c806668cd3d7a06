#include "apps/depthview/program.h"

#include "shared/print/print_surface.h"

#include <algorithm>

namespace depthview {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr int kPerSheet = 15;
} // namespace

PrintChoiceWindow::PrintChoiceWindow(ui::App& app, Depthview& p) : Form(app, "Form3"), p_(p) {
    lstselect.on_click = [this] { lstselect_Click(); };
    cmdcancel.on_click = [this] { unload(); };
    cmdprint.on_click = [this] { cmdprint_Click(); };
}

void PrintChoiceWindow::design() {
    caption("地点の選択").move(0, 0, 8250, 4485);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Label1.move(360, 360, 6135, 375).caption("１枚の用紙に１５地点まで印刷できます。地点を選択して下さい。");
    Label1.fore_color(0x00FFFFFF).back_color(0x00008000).border_style(1).font(kPGothic, 11.25);
    lstselect.move(360, 840, 6135, 3435).columns(3).multi_select(1).back_color(ui::rgb(221, 224, 192));
    lstselect.font(kPGothic, 11.25);
    cmdcancel.move(6720, 360, 1215, 495).caption("キャンセル").back_color(ui::rgb(255, 192, 192)).style(1);
    cmdcancel.font(kPGothic, 9.75);
    auto head = [](ui::Label& l, const char* text, int top) {
        l.move(6720, top, 1215, 375).caption(text).alignment(ui::align::Center).border_style(1);
        l.fore_color(0x00FFFFFF).back_color(0x00008000).font(kPGothic, 14.25);
    };
    auto count = [](ui::Label& l, int top) {
        l.move(6720, top, 1215, 495).caption("").alignment(ui::align::Center).border_style(1);
        l.fore_color(0x00000000).back_color(0x00FFFFFF).font(kPGothic, 20.25);
    };
    head(Label3, "地点数", 1440);
    count(Label2, 1800);
    head(Label4, "用紙数", 2520);
    count(Label5, 2880);
    cmdprint.move(6720, 3720, 1215, 495).caption(" 印刷開始").back_color(ui::rgb(192, 192, 255)).style(1);
    cmdprint.font(kPGothic, 11.25);
}

void PrintChoiceWindow::on_load() {
    center_on_screen();
    lstselect.clear();
    const State& st = p_.st;
    for (int i = 1; i <= st.chiten_count && i <= kMaxColumns; ++i)
        lstselect.add_item(std::to_string(st.chiten_no[i]) + st.chiten_name[i]);
}

void PrintChoiceWindow::open_for(int table) {
    // The list is the columns of the table it was loaded for; another table's menu starts afresh.
    if (loaded() && table_ != table)
        unload();
    table_ = table;
    show();
}

void PrintChoiceWindow::table_changed(int table) {
    if (loaded() && table_ == table)
        unload();
}

void PrintChoiceWindow::lstselect_Click() {
    int c = 0;
    for (int i = 0; i < lstselect.list_count(); ++i)
        if (lstselect.selected(i))
            ++c;
    Label2.caption(std::to_string(c));
    Label5.caption(std::to_string(c == 0 ? 0 : (c - 1) / kPerSheet + 1));
}

void PrintChoiceWindow::cmdprint_Click() {
    print_chiten_count = 0;
    for (int i = 0; i < lstselect.list_count() && i < kMaxColumns; ++i)
        if (lstselect.selected(i))
            print_chiten_sel[++print_chiten_count] = i + 1;
    if (print_chiten_count == 0) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("地点が選択されていません", ui::mb::Exclamation);
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    const int sheets = (print_chiten_count + kPerSheet - 1) / kPerSheet;
    if (app().msgbox(std::to_string(sheets) + " 枚印刷されます。印刷を続けますか？", ui::mb::Exclamation | ui::mb::YesNo,
                     "印刷確認") != ui::mb::IDYES) {
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    TableWindow& w = table_ == 2 ? static_cast<TableWindow&>(p_.Form5) : static_cast<TableWindow&>(p_.Form2);
    std::vector<int> columns(print_chiten_sel.begin() + 1, print_chiten_sel.begin() + 1 + print_chiten_count);
    const auto pr = shared::print::PrintSurface::printer(app());
    const bool sent =
        snowdepth_print(pr, app(), w.lbltitle, w.MSFlexGrid1, table_, columns, p_.st.month_days, p_.Form4);
    // Nothing that went out, and nothing the user declined, leaves the choice for another try.
    if (sent && !pr.declined())
        unload();
    shared::print::report_finished(app(), pr, sent,
                                   shared::print::FinishNotice{.done = "印刷出力しました",
                                                               .done_style = ui::mb::Exclamation,
                                                               .done_title = "印刷終了",
                                                               .failed_style = ui::mb::Exclamation});
}

namespace {

constexpr double kCm = 567;

struct Layout {
    int last_row;
    double T, h, U, B;
};

void frame(const shared::print::PrintSurface& pr, const Layout& L, int table, const std::string& title,
           int month_days) {
    auto at = [](double cm) { return cm * kCm; };
    auto hline = [&](double x1, double x2, double y, int w) { pr.rule(at(x1), at(y), at(x2), at(y), w); };
    auto vline = [&](double x, double y1, double y2, int w) { pr.rule(at(x), at(y1), at(x), at(y2), w); };
    auto gothic = [&](double x, double y, const std::string& t) { pr.text_at(at(x), at(y), "ＭＳ ゴシック", 8, t); };
    auto mincho = [&](double x, double y, const std::string& t) { pr.text_at(at(x), at(y), "ＭＳ 明朝", 8, t); };
    pr.text_at(at(2.0), at(L.T - 0.5), "ＭＳ ゴシック", 12, title);
    hline(2.0, 28.0, L.T, 5);
    hline(2.0, 28.0, L.T + 0.7, 5);
    gothic(2.07, L.T + 0.1, "観測所番号");
    gothic(2.07, L.T + 0.4, "観測所名");
    mincho(2.07, L.T + 3.0, "日");
    mincho(2.07, L.T + 9.0, "付");
    for (int d = 1; d <= month_days && d <= 31; ++d) {
        mincho(3.2, L.T + 0.8 + (d - 1) * L.h, (d < 10 ? " " : "") + std::to_string(d));
        if (d % 5 == 0 && d <= 25)
            hline(2.4, 28.0, L.T + 0.75 + d * L.h, 2);
    }
    hline(2.0, 28.0, L.U, 5);
    static const char* kClasses[7] = {"　 0㎝以上", "　 5㎝以上", "　10㎝以上", "　20㎝以上",
                                      "  50cm以上", " 100cm以上", " 200cm以上"};
    static const char* kVertical[5] = {"階", "級", "別", "日", "数"};
    if (table == 1) {
        mincho(2.4, 15.28, "  月 最 大");
        mincho(2.4, 15.66, "  同 起 日");
        hline(2.0, 28.0, 16.00, 2);
        for (int i = 0; i < 7; ++i)
            mincho(2.43, 16.08 + 0.4 * i, kClasses[i]);
        hline(2.0, 28.0, 18.88, 5);
        for (int i = 0; i < 5; ++i)
            mincho(2.07, 16.48 + 0.4 * i, kVertical[i]);
        vline(2.4, 2.70, 15.20, 2);
        vline(2.4, 16.00, 18.88, 2);
    } else {
        const char* periods[3] = {"  上　　旬", "  中　　旬", "  下　　旬"};
        for (int i = 0; i < 3; ++i)
            mincho(2.4, 14.14 + 0.38 * i, periods[i]);
        hline(2.4, 28.0, 15.25, 2);
        mincho(2.4, 15.28, "     月");
        hline(2.0, 28.0, 15.63, 2);
        mincho(2.4, 15.66, "  月 最 大");
        mincho(2.4, 16.04, "  同 起 日");
        hline(2.0, 28.0, 16.39, 2);
        for (int i = 0; i < 7; ++i)
            mincho(2.4, 16.42 + 0.38 * i, kClasses[i]);
        hline(2.0, 28.0, 19.08, 5);
        const char* sums[3] = {"合", "計", "値"};
        for (int i = 0; i < 3; ++i)
            mincho(2.07, 14.35 + 0.38 * i, sums[i]);
        for (int i = 0; i < 5; ++i)
            mincho(2.07, 16.82 + 0.38 * i, kVertical[i]);
        vline(2.4, 2.20, 14.08, 2);
        vline(2.4, 14.08, 15.63, 2);
        vline(2.4, 16.39, 19.08, 2);
    }
    vline(2.0, L.T, L.B, 5);
    for (int j = 1; j <= 16; ++j)
        vline(4.0 + 1.6 * (j - 1), L.T, L.B, j == 1 || j == 16 ? 5 : 2);
}

} // namespace

bool snowdepth_print(const shared::print::PrintSurface& pr, ui::App& app, const ui::Label& title,
                     ui::Grid& grid, int table, const std::vector<int>& columns, int month_days,
                     shared::ProgressWindow& progress) {
    pr->font_bold(false);
    pr.landscape_a4();
    const Layout L = table == 2 ? Layout{51, 1.5, 0.38, 14.08, 19.08} : Layout{45, 2.0, 0.40, 15.20, 18.88};
    progress.begin("印刷出力中です", static_cast<int>(columns.size()), shared::ProgressWindow::Work::printing);
    grid.redraw(false);
    const int count = static_cast<int>(columns.size());
    for (int n = 1; n <= count; ++n) {
        progress.step(n);
        const int k = (n - 1) % kPerSheet + 1;
        if (k == 1)
            frame(pr, L, table, title.caption(), month_days);
        const int c = columns[static_cast<std::size_t>(n - 1)];
        // A column the grid no longer has prints nothing.
        if (c >= 1 && c < grid.cols()) {
            const double x = (4.1 + 1.6 * (k - 1)) * kCm;
            pr.text_at(x, (L.T + 0.1) * kCm, "ＭＳ ゴシック", 8, grid.text_matrix(0, c));
            pr.text_at(x, (L.T + 0.4) * kCm, "ＭＳ ゴシック", 8, grid.text_matrix(1, c));
            pr->font_name("ＭＳ 明朝");
            int m = 0;
            for (int r = 2; r <= L.last_row && r < grid.rows(); ++r) {
                if (grid.text_matrix(r, 0).empty())
                    continue;
                ++m;
                const double y = L.T + 0.8 + (m - 1) * L.h + (m >= 32 ? 0.05 : 0.0);
                pr.text_at(x, y * kCm, 8, shared::print::right_in_field(grid.text_matrix(r, c), 7));
            }
            grid.row(std::min(L.last_row, grid.rows() - 1)).col(c);
        }
        if (k == kPerSheet && n < count)
            pr->new_page();
    }
    grid.redraw(true);
    const bool sent = pr.finish();
    app.mouse_pointer(ui::pointer::Arrow);
    if (progress.loaded())
        progress.unload();
    return sent;
}

} // namespace depthview
