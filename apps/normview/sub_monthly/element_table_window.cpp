#include "apps/normview/sub_monthly/element_table_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/strings.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;

ElementTableWindow::ElementTableWindow(ui::App& app, Normview& p, const char* form_name, const Look& look)
    : Form(app, form_name), p_(p), look_(look) {
    mnu_clip.on_click = [this] { copy(); };
    mnu_print.on_click = [this] { print_menu(); };
    mnu_close.on_click = [this] {
        p_.Form2.table_closed();
        unload();
    };
}

void ElementTableWindow::design() {
    const Look& look = look_;
    caption(look.caption).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, look.title_width, 495).fore_color(0x00008000).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    Label3.move(4000, 720, look.note_width, 255)
        .fore_color(0x00FF0000)
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 9.75);
    Label3.caption(look.note);
    MSFlexGrid1.move(240, 960, 11295, 6615);
    MSFlexGrid1.rows(look.fixed_rows + 1).cols(look.cols).fixed_rows(look.fixed_rows).fixed_cols(1);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("メニューに戻る");
}

void ElementTableWindow::on_load() {
    cover_screen(*this);
    app().mouse_pointer(ui::pointer::Hourglass);
    print_row_start = print_row_end = 0;
    grid_make();
    read_table();
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.yoso_name);
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void ElementTableWindow::on_unload(bool&) {
    p_.Form20.opener_unloading(*this);
}

GridScale ElementTableWindow::begin_table_grid(const std::function<double(int c, double u)>& width) {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    GridScale s = begin_grid(*this, g, &st.grid_font, st.grid_color, st.chiten_count + look_.fixed_rows,
                             look_.cols, 1800, 20, 29, 12, 20);
    g.fixed_rows(look_.fixed_rows).fixed_cols(1);
    for (int c = 0; c < look_.cols; ++c)
        g.col_width(c, round_twips(width(c, s.f * s.u)));
    size_rows(s);
    return s;
}

shared::ProgressWindow& ElementTableWindow::begin_editing() {
    p_.form9.begin("データを表形式に編集中", 12, shared::ProgressWindow::Work::reading);
    MSFlexGrid1.redraw(false);
    return p_.form9;
}

void ElementTableWindow::size_rows(const GridScale& s) {
    ui::Grid& g = MSFlexGrid1;
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_twips(s.f * s.h));
}

void ElementTableWindow::put_cell(int r, int c, const std::string& t, int align) {
    MSFlexGrid1.text_matrix(r, c, t);
    MSFlexGrid1.row(r).col(c).cell_alignment(align);
}

void ElementTableWindow::end_grid(bool station_head, int head_row, int period_col, int note_from_right) {
    const State& st = p_.st;
    if (station_head)
        put_cell(0, 0, "地点番号・名", ui::grid_align::CenterCenter);
    put_cell(head_row, period_col, "統計期間", ui::grid_align::CenterCenter);
    put_cell(head_row, period_col + 1, "資料年数", ui::grid_align::CenterCenter);
    for (int i = 1; i <= st.chiten_count; ++i)
        put_cell(head_row + i, 0, st.chiten_list[static_cast<std::size_t>(i)], ui::grid_align::LeftCenter);
    Label3.left(width() - note_from_right);
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void ElementTableWindow::read_stations(const std::string& message, int bar_max, const char* folder,
                                       const char* prefix, const std::function<void(std::string_view)>& keep,
                                       MissingStations& missing) {
    namespace nr = shared::normals;
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin(message, bar_max, shared::ProgressWindow::Work::reading);
    // One buffer for all the stations' files.
    nr::NormalsFileBuffer buffer;
    for (int i = 1; i <= st.chiten_count; ++i) {
        const std::string& entry = st.chiten_list[static_cast<std::size_t>(i)];
        st.chiten_title = entry;
        progress.step(i);
        const std::string station = platform::text::left(entry, 5);
        const std::string path = normals_path(st.data_path, folder, prefix, station);
        auto damage = nr::each_normals_line(path, buffer, keep);
        if (!damage) {
            missing.add(entry);
            continue;
        }
        if (!damage->empty())
            missing.add_damaged(shared::damaged_file_line(path, *damage));
    }
}

void ElementTableWindow::end_read(const MissingStations& missing) {
    MSFlexGrid1.redraw(true);
    p_.form9.unload();
    app().mouse_pointer(ui::pointer::Default);
    missing.warn(app());
}

void ElementTableWindow::SheetPen::at(double cx, double cy, const char* face, double size,
                                      const std::string& s) const {
    out.text_at((0.8 + cx) * 567, (1.9 + cy) * 567, face, size, s);
}

void ElementTableWindow::SheetPen::rule(double x1, double y1, double x2, double y2, int w) const {
    out.rule((0.8 + x1) * 567, (1.9 + y1) * 567, (0.8 + x2) * 567, (1.9 + y2) * 567, w);
}

void ElementTableWindow::SheetPen::head_rules(double width, const std::array<double, 3>& columns,
                                              double bottom) const {
    rule(0, 0.5, width, 0.5, 2);
    rule(columns[2], 1, width, 1, 2);
    rule(0, 1.4, width, 1.4, 2);
    for (double x : columns)
        rule(x, 0.5, x, bottom, 2);
}

void ElementTableWindow::SheetPen::years_head(double x, double y) const {
    const char* years[4] = {"資", "料", "年", "数"};
    for (int i = 0; i < 4; ++i)
        at(x, y + 0.2 * i, "ＭＳ ゴシック", 6, years[i]);
}

} // namespace normview
