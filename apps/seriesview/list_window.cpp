#include "apps/seriesview/list_window.h"

#include "platform/text/number_format.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"
#include "shared/print/print_surface.h"
#include "shared/windows/csv_output.h"

#include <cmath>

namespace seriesview {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kBreak = "統計切断";
constexpr const char* kSaveFilter = "テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*";

bool ends_with(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The shortest decimal form of a number (12.0 -> 12).
std::string shortest(double v) {
    return text::cstr(static_cast<float>(v));
}

// The page text as the printer gets it: every TAB replaced by blanks up to the next tab stop, a full-width
// character counting two columns. A row's year label (ten columns) stands without a TAB before it, while the
// heading reaches its first month through two TABs and the statistics break row's label through one: so the
// stops are one at column 4, which the label passes over and behind which the heading's blank label and the
// break label still end before column 16, and then one every eight columns from column 16, a value's seven
// and its TAB. Each value then stands under its heading, and the fourteen columns fit the width of an A4 sheet.
int next_tab_stop(int column) {
    if (column < 4)
        return 4;
    if (column < 16)
        return 16;
    return (column / 8 + 1) * 8;
}

std::string expand_tabs(const std::string& t) {
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < t.size();) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\t') {
            int to = next_tab_stop(column);
            out.append(static_cast<std::size_t>(to - column), ' ');
            column = to;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            out += static_cast<char>(c);
            column = 0;
            ++i;
            continue;
        }
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        n = std::min(n, t.size() - i);
        char32_t cp = c < 0x80 ? c : 0;
        if (n == 3)
            cp = static_cast<char32_t>(((c & 0x0F) << 12) | ((t[i + 1] & 0x3F) << 6) | (t[i + 2] & 0x3F));
        const bool half_kana = cp >= 0xFF61 && cp <= 0xFF9F;
        column += c < 0x80 || half_kana ? 1 : 2;
        out.append(t, i, n);
        i += n;
    }
    return out;
}

} // namespace

int row_year(const std::string& label) {
    return static_cast<int>(std::nearbyint(text::val(label)));
}

std::string kind_suffix_text(const Element& el) {
    switch (el.vudor_kind) {
    case 1: return el.vudor_name + "の月平均値";
    case 2: return el.vudor_name + "の月合計値";
    case 3: return el.vudor_name + "の日数";
    case 4: return el.vudor_name;
    default: return "";
    }
}

std::string unit_text(const Element& el) {
    if (el.vudor_code == 38)
        return "単位：1981年以降はMJ／㎡,1981年以前は10cal/c㎡";
    if (el.vudor_code == 60)
        return "年の合計値は寒候年の合計値(cm)";
    return "(" + el.vudor_unit + ")";
}

std::string legend_text(const Element& el) {
    bool none = el.vudor_code == 36 || el.vudor_code == 40 || el.vudor_code == 60;
    return std::string(none ? "×は資料なし（欠測），]付は資料不足値，)付は準完全値，－は現象無し，空欄は統計しない"
                            : "×は資料なし（欠測），]付は資料不足値，)付は準完全値，空欄は統計しない") +
           "　　統計切断をまたいで累年平均値は求めない";
}

// ---- the menus of the list and graph windows ----

WindowMenus::WindowMenus(ui::Form& f, bool with_edit)
    : mnuFile(f, "mnuFile"), mnuFileSub(f, "mnuFileSub"),
      edit(with_edit ? std::make_unique<ui::Menu>(f, "Menu_Edit") : nullptr), mnuChitenVudor(f, "mnuChitenVudor"),
      mnuChitenVudorSub(f, "mnuChitenVudorSub"), mnuHyoji(f, "mnuHyoji"), mnuHyojiSub(f, "mnuHyojiSub"),
      mnuWindow(f, "mnuWindow"), mnuWindowSub(f, "mnuWindowSub"), mnuHelp(f, "mnuHelp"), mnuHelpSub(f, "mnuHelpSub") {
    for (int i : {0, 2, 3, 4, 5, 6, 9, 10, 11, 19, 20})
        mnuFileSub.add(i);
    for (int i : {0, 1}) {
        mnuChitenVudorSub.add(i);
        mnuHyojiSub.add(i);
    }
    for (int i : {0, 1, 2}) {
        mnuWindowSub.add(i);
        mnuHelpSub.add(i);
    }
}

void WindowMenus::design(bool list) {
    mnuFile.caption("ファイル(&F)");
    auto file = [this](int i, const char* c) { mnuFileSub(i).caption(c).under(mnuFile); };
    file(0, "ファイルの選択(&F)...");
    for (int i : {2, 4, 9, 19})
        file(i, "-");
    file(3, "閉じる(&C)");
    file(5, "テキスト保存(&T)...");
    file(6, "テキスト保存（ＲＭＫ付）(&R)...");
    file(10, list ? "部分印刷(&U)..." : "印刷設定(&U)...");
    file(11, "印刷(&P)...");
    file(20, "終了(&X)");
    if (!list)
        for (int i : {5, 6})
            mnuFileSub(i).visible(false); // the graph window saves no text
    mnuChitenVudor.caption("地点と要素(&S)");
    mnuChitenVudorSub(0).caption("地点(&S)...").under(mnuChitenVudor);
    mnuChitenVudorSub(1).caption("要素(&P)...").under(mnuChitenVudor);
    mnuHyoji.caption("表示(&V)");
    mnuHyojiSub(0).caption("一覧表(&T)").under(mnuHyoji);
    mnuHyojiSub(1).caption("グラフ(&G)...").under(mnuHyoji);
    mnuWindow.caption("ウィンドウ(&W)");
    mnuWindowSub(0).caption("重ねて表示(&C)").under(mnuWindow);
    mnuWindowSub(1).caption("並べて表示(&T)").under(mnuWindow);
    mnuWindowSub(2).caption("アイコンの整理(&A)").under(mnuWindow);
    mnuHelp.caption("ヘルプ(&H)");
    mnuHelpSub(0).caption("使い方(&U)").under(mnuHelp);
    mnuHelpSub(1).caption("-").under(mnuHelp);
    mnuHelpSub(2).caption("バージョン情報(&A)").under(mnuHelp);
}

void WindowMenus::bind(Seriesview& p, ui::Form& window) {
    mnuChitenVudorSub.on_click = [&p](int i) { i == 0 ? p.choose_station() : p.choose_element(); };
    mnuHyojiSub.on_click = [&p, &window](int i) { p.hyoji_open(window, i); };
    mnuWindowSub.on_click = [&p](int i) { p.frame.arrange(i == 0 ? 0 : i == 1 ? 1 : 3); };
    mnuHelpSub.on_click = [&p](int i) {
        if (i == 0)
            p.show_help();
        else if (i == 2)
            p.version_info();
    };
}

// ---- ListWindow (frmDataList) ----

ListWindow::ListWindow(ui::App& app, Seriesview& p) : Form(app, "frmDataList"), p_(p) {
    menus.bind(p, *this);
    menus.mnuFileSub.on_click = [this](int i) {
        switch (i) {
        case 0: p_.file_select(); break;
        case 3: unload(); break;
        case 5:
            this->app().mouse_pointer(ui::pointer::Hourglass);
            TText();
            this->app().mouse_pointer(ui::pointer::Default);
            break;
        case 6: rmk_save(); break;
        case 10: List_Part_Print(); break;
        case 11: List_Print(); break;
        case 20:
            p_.frame.unload();
            this->app().end();
        default: break;
        }
    };
    mnuCopy.on_click = [this] {
        this->app().mouse_pointer(ui::pointer::Hourglass);
        CopyHL();
        this->app().mouse_pointer(ui::pointer::Default);
    };
    mnuSelectAll.on_click = [this] { select_all(); };
    Grid1.on_mouse_down = [this](int button, int, double, double) {
        if (button == 2)
            popup_menu(Menu_Edit);
    };
}

void ListWindow::design() {
    caption("一覧表").move(0, 0, 6945, 4755).icon(app().path() + "/seriesview_icon.png");
    Label1.move(120, 120, 2295, 495).font(kPGothic, 21.75);
    Label2.move(2280, 120, 2655, 255).font(kPGothic, 9.75);
    Label3.move(4920, 120, 6735, 255).font(kPGothic, 9.75);
    // Two lines where the window is narrower than the legend.
    Label4.move(2520, 360, 9735, 480).word_wrap(true);
    Grid1.move(120, 840, 5055, 3255);
    menus.design(true);
    Menu_Edit.caption("編集(&E)");
    mnuCopy.caption("コピー(&C)").under(Menu_Edit);
    mnuSelectAll.caption("すべてを選択(&L)").under(Menu_Edit);
}

void ListWindow::on_load() {
    make_mdi_child(p_.frame);
    ListData();
}

void ListWindow::on_resize() {
    Grid1.width(width() > 500 ? width() - 500 : 0);
    Grid1.height(height() > 2200 ? height() - 1200 : 0);
    // The labels keep inside the window, however narrow it is.
    for (ui::Label* l : {&Label3, &Label4}) {
        int room = scale_width() - l->left() - 60;
        int design = l == &Label3 ? 6735 : 9735;
        l->width(std::max(0, std::min(design, room)));
    }
    int room = scale_width() - Grid1.left() - 60;
    if (Grid1.width() > room)
        Grid1.width(std::max(0, room));
    int down = scale_height() - Grid1.top() - 60;
    if (Grid1.height() > down)
        Grid1.height(std::max(0, down));
}

void ListWindow::on_query_unload(bool&, int) {
    int slot = static_cast<int>(text::val(tag()));
    if (slot >= 1 && static_cast<std::size_t>(slot) <= p_.list_used.size())
        p_.list_used[static_cast<std::size_t>(slot - 1)].free = 1;
}

void ListWindow::ListData() {
    const State& st = p_.st;
    const Series& s = st.series;
    const Element& el = st.choice.el;
    app().mouse_pointer(ui::pointer::Hourglass);
    Label1.caption(st.choice.stn_name);
    Label2.caption(kind_suffix_text(el));
    Label3.caption(unit_text(el));
    Label4.caption(legend_text(el));
    caption("一覧表（" + st.choice.stn_name + "・" + Label2.caption() + "）");
    window_state(ui::window_state::Maximized);
    on_resize();

    ui::Grid& g = Grid1;
    // The breaks the series holds size the table, so that a file whose first break number says otherwise
    // never writes past the last row.
    const int years = s.years();
    g.cols(14).rows(years + 1 + s.break_count()).fixed_cols(1).fixed_rows(1);
    for (int c = 0; c < 14; ++c)
        g.col_width(c, 800);
    for (int m = 1; m <= 12; ++m)
        g.text_matrix(0, m, str_number(m) + "月");
    g.text_matrix(0, 13, "年の値");
    g.redraw(false);
    g.visible(false);
    int o = 1;
    int b = years > 0 ? s.break_no[0] : 0;
    for (int k = 0; k < years; ++k) {
        int y = s.first_year + k;
        if (s.brk(y) != b) {
            g.text_matrix(k + o, 0, kBreak);
            ++o;
            b = s.brk(y);
        }
        g.text_matrix(k + o, 0, str_number(y) + "年");
        for (std::size_t m = 1; m <= 13; ++m) {
            const SeriesCell& cell = s.year(y)[m];
            g.text_matrix(k + o, static_cast<int>(m), cell_text(cell, el.vudor_factor));
        }
    }
    for (int c = 1; c <= 13; ++c)
        g.col_alignment(c, ui::grid_align::LeftCenter);
    g.visible(true);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void ListWindow::select_all() {
    ui::Grid& g = Grid1;
    g.row(1).col(1);
    g.row_sel(g.rows() - 1).col_sel(g.cols() - 1);
}

void ListWindow::CopyHL() {
    ui::Grid& g = Grid1;
    const int r1 = g.row(), c1 = g.col(), r2 = g.row_sel(), c2 = g.col_sel();
    g.visible(false);
    // A selection made upwards or leftwards is the same range as the one made the other way.
    const int top = std::min(r1, r2), bottom = std::max(r1, r2), left = std::min(c1, c2), right = std::max(c1, c2);
    std::string t;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            t += g.text_matrix(r, c) + (c == right ? "\r" : "\t");
    g.visible(true);
    g.row(r1).col(c1);
    g.row_sel(r2).col_sel(c2);
    app().clipboard_clear();
    app().clipboard_set_text(t);
}

std::string ListWindow::text_as_shown() const {
    const ui::Grid& g = Grid1;
    std::string out = text::write_line({Label1.caption(), Label2.caption(), Label3.caption()});
    for (int r = 0; r < g.rows(); ++r) {
        std::vector<text::OutputItem> items;
        for (int c = 0; c < 14; ++c)
            items.emplace_back(g.text_matrix(r, c));
        out += text::write_line(items);
    }
    out += text::write_line({Label4.caption()});
    return out;
}

std::string ListWindow::text_with_codes() const {
    const ui::Grid& g = Grid1;
    std::string out = text::write_line({Label1.caption(), Label2.caption(), Label3.caption()});
    {
        std::vector<std::string> heads = {" "};
        for (int c = 1; c <= 13; ++c) {
            heads.push_back(g.text_matrix(0, c));
            heads.push_back("RMK");
        }
        std::vector<text::OutputItem> items(heads.begin(), heads.end());
        out += text::write_line(items);
    }
    for (int r = 1; r < g.rows(); ++r) {
        const std::string& label = g.text_matrix(r, 0);
        if (label == kBreak) {
            out += text::write_line({label});
            continue;
        }
        std::vector<std::string> texts;
        std::vector<int> codes;
        for (int c = 1; c <= 13; ++c) {
            const std::string& t = g.text_matrix(r, c);
            if (ends_with(t, ")")) {
                texts.push_back(shortest(text::val(t)));
                codes.push_back(5);
            } else if (ends_with(t, "]")) {
                // Insufficient data goes back to its own code, as ")" does.
                texts.push_back(shortest(text::val(t)));
                codes.push_back(4);
            } else if (t == "×") {
                texts.push_back("0");
                codes.push_back(1);
            } else if (t == "-") {
                texts.push_back("0");
                codes.push_back(6);
            } else if (t.empty()) {
                // Not computed (or no code): the file says so instead of passing a blank off as a value.
                texts.push_back("0");
                codes.push_back(2);
            } else {
                texts.push_back(t);
                codes.push_back(8);
            }
        }
        std::vector<text::OutputItem> items;
        items.emplace_back(label);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            items.emplace_back(texts[i]);
            items.emplace_back(codes[i]);
        }
        out += text::write_line(items);
    }
    return out;
}

void ListWindow::TText() {
    CommonDialog1.flags(4);
    shared::save_text_file(app(), CommonDialog1, kSaveFilter, [this] { return text_as_shown(); });
}

void ListWindow::rmk_save() {
    app().mouse_pointer(ui::pointer::Hourglass);
    CommonDialog1.flags(4);
    shared::save_text_file(app(), CommonDialog1, kSaveFilter, [this] { return text_with_codes(); });
    app().mouse_pointer(ui::pointer::Arrow);
}

// ---- printing ----

std::vector<std::string> ListWindow::page_texts(int first, int last) const {
    const ui::Grid& g = Grid1;
    std::vector<std::string> pages;
    if (last < first)
        return pages;
    const int count = (last - first) / 65 + 1;
    for (int k = 0; k < count; ++k) {
        const int from = first + 65 * k, to = std::min(last, from + 64);
        std::string t = "\r\r\t" + Label1.caption() + "\t" + Label2.caption() + "\t" + Label3.caption();
        if (count > 1)
            t += "\tその" + str_number(k + 1);
        t += "\r\r";
        for (int c = 0; c < 14; ++c) {
            const std::string& cell = g.text_matrix(0, c);
            if (c == 0)
                t += "\t" + pad_left(cell, 5);
            else if (c == 1)
                t += "   \t " + pad_left(cell + " ", 5);
            else if (c == 13)
                t += "\t " + pad_left(cell + " ", 3);
            else
                t += "\t" + pad_left(cell, 5);
        }
        t += "\r\r";
        for (int r = from; r <= to; ++r) {
            for (int c = 0; c < 14; ++c) {
                const std::string& cell = g.text_matrix(r, c);
                const std::string lead = c == 13 ? "\t " : "\t";
                if (ends_with(cell, ")") || ends_with(cell, "]"))
                    t += lead + pad_left(cell, 7);
                else if (ends_with(cell, "×"))
                    t += lead + pad_left(cell, 5);
                else if (ends_with(cell, "年"))
                    t += "   " + pad_left(cell, 6);
                else
                    t += lead + pad_left(cell + " ", 7);
            }
            t += "\r";
            int y = row_year(g.text_matrix(r, 0));
            if (y != 0 && y % 10 == 0)
                t += "\r";
        }
        t += "\r\t" + Label4.caption();
        pages.push_back(std::move(t));
    }
    return pages;
}

void ListWindow::print_rows(int first, int last) {
    auto target = shared::print::PrintSurface::printer(app());
    target.portrait_a4();
    auto& pr = target.surface();
    auto pages = page_texts(first, last);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        pr.print("");
        pr.font_name("ＭＳ ゴシック").font_size(9);
        pr.print(expand_tabs(pages[k]));
        if (k + 1 < pages.size())
            pr.new_page();
    }
    // No message follows a print that went out; one that could not is told.
    shared::print::report_finished(app(), target, target.finish(), "");
}

void ListWindow::List_Print() {
    app().mouse_pointer(ui::pointer::Hourglass);
    app().printer().paper_size(9).orientation(1);
    if (app().msgbox("プリンタ(" + print_target_name(app()) + ")に印刷します。", ui::mb::OKCancel, "印刷") ==
        ui::mb::IDOK)
        print_rows(1, Grid1.rows() - 1);
    app().mouse_pointer(ui::pointer::Arrow);
}

void ListWindow::List_Part_Print() {
    ui::Grid& g = Grid1;
    if (g.rows() < 2)
        return;
    PrintYearsWindow dialog(app());
    dialog.load();
    const int first = row_year(g.text_matrix(1, 0)), last = row_year(g.text_matrix(g.rows() - 1, 0));
    dialog.cboStart.text(std::to_string(first));
    for (int y = first; y <= last; ++y)
        dialog.cboStart.add_item(std::to_string(y));
    dialog.cboEnd.text(std::to_string(last));
    for (int y = last; y >= first; --y)
        dialog.cboEnd.add_item(std::to_string(y));
    int s = 0, e = 0;
    for (;;) {
        dialog.show_modal();
        s = row_year(dialog.cboStart.text());
        e = row_year(dialog.cboEnd.text());
        if (dialog.OkCancel != -1 || (s >= first && e <= last))
            break;
        app().msgbox("設定が正しくありません", ui::mb::Exclamation, "一覧表部分印刷");
    }
    if (dialog.OkCancel != -1) {
        dialog.unload();
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    app().printer().paper_size(9).orientation(1);
    int m = 1;
    while (m < g.rows() - 1 && row_year(g.text_matrix(m, 0)) < s)
        ++m;
    int l = m;
    while (l < g.rows() - 1 && row_year(g.text_matrix(l, 0)) < e)
        ++l;
    print_rows(m, l);
    dialog.unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

// ---- PrintYearsWindow (ListPartPrint) ----

PrintYearsWindow::PrintYearsWindow(ui::App& app) : Form(app, "ListPartPrint") {
    cmdOK.on_click = [this] { cmdOK_Click(); };
    cmdCancel.on_click = [this] {
        OkCancel = 0;
        hide();
    };
}

void PrintYearsWindow::design() {
    caption("一覧表部分印刷").control_box(false).move(2940, 1710, 3555, 1440);
    cboStart.move(120, 120, 855, 300);
    lblStart.move(1080, 200, 615, 255).caption("年から");
    cboEnd.move(1800, 120, 855, 300);
    lblEnd.move(2760, 200, 735, 255).caption("年までを");
    lblPrinter.move(120, 480, 3375, 375);
    cmdOK.move(120, 960, 1575, 375).caption("ＯＫ");
    cmdCancel.move(1800, 960, 1575, 375).caption("キャンセル");
}

void PrintYearsWindow::on_load() {
    lblPrinter.caption("プリンタ(" + print_target_name(app()) + ")に印刷します。");
    OkCancel = 0;
}

void PrintYearsWindow::cmdOK_Click() {
    auto s = text::cint(text::val(cboStart.text()));
    auto e = text::cint(text::val(cboEnd.text()));
    if (!s || !e || *e < *s) {
        app().msgbox("設定が正しくありません", ui::mb::Exclamation, "一覧表部分印刷");
        return;
    }
    OkCancel = -1;
    hide();
}

} // namespace seriesview
