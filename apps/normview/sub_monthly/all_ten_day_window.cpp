#include "apps/normview/sub_monthly/all_ten_day_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
int dekad_col(int m, int d) {
    return 4 * (m - 1) + d;
}
} // namespace

void keep_all_jun_lines(const std::vector<std::string>& lines, int code, KeyedStore<JunCells>& store) {
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, 36);
        int key = record_key(r);
        if (r.kind != "12" || r.element != code || key == 0)
            continue;
        JunCells& t = store[key];
        t[13][1] = r.years;
        t[13][2] = r.first_year;
        t[13][3] = r.last_year;
        for (int n = 0; n < 36; ++n) {
            const nr::NormalsCell& c = r.cells[static_cast<std::size_t>(n)];
            t[static_cast<std::size_t>(n / 3 + 1)][static_cast<std::size_t>(n % 3 + 1)] =
                c.flag == nr::NormalsFlag::present ? c.value : nr::kNotApplicable;
        }
    }
}

std::string all_jun_text(int code, std::int32_t v) {
    if (v == nr::kNotApplicable)
        return "";
    if (code == 2000 || code == 6000 || code == 6100 || code == 6200)
        return std::to_string(v);
    return text::format_number(static_cast<double>(v) / 10, "##0.0");
}

AllTenDayWindow::AllTenDayWindow(ui::App& app, Normview& p) : ElementTableWindow(app, p, "Form11") {}

void AllTenDayWindow::design() {
    design_table({"旬別値（要素別表示）", 10455, 8295,
                  "【印刷する場合、印刷する行をドラッグして反転（青色表示）させたのち、「印刷」をクリックしてください】",
                  2, 51});
}

void AllTenDayWindow::build_and_read() {
    grid_make();
    jun_chiten_read();
}

void AllTenDayWindow::on_unload(bool&) {
    p_.Form20.opener_unloading(*this);
}

void AllTenDayWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    last_col = 50;
    GridScale s = begin_grid(*this, g, &st.grid_font, st.grid_color, st.chiten_count + 2, last_col + 1, 1800, 20,
                             29, 12, 20);
    g.fixed_rows(2).fixed_cols(1);
    const double u = s.f * s.u, v = s.f * s.h;
    for (int c = 0; c <= last_col; ++c) {
        double w = c == 0 ? u + 1130 : c >= 49 ? u + 350 : c % 4 == 0 ? u / 10 : u + 200;
        g.col_width(c, round_twips(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_twips(v));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    put(1, 49, "統計期間", ui::grid_align::CenterCenter);
    put(1, 50, "資料年数", ui::grid_align::CenterCenter);
    const char* dekads[3] = {"上旬", "中旬", "下旬"};
    for (int m = 1; m <= 12; ++m) {
        put(0, dekad_col(m, 1), st.month_label[static_cast<std::size_t>(m)], ui::grid_align::LeftCenter);
        for (int d = 1; d <= 3; ++d)
            put(1, dekad_col(m, d), dekads[d - 1], ui::grid_align::CenterCenter);
    }
    for (int r = 2; r <= st.chiten_count + 1; ++r)
        put(r, 0, st.chiten_list[static_cast<std::size_t>(r - 1)], ui::grid_align::LeftCenter);
    Label3.left(width() - 8800);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AllTenDayWindow::jun_chiten_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin(st.yoso_name + "の旬別データを全地点分読み込み中", 165, shared::ProgressWindow::Work::reading);
    auto store = std::make_unique<KeyedStore<JunCells>>();
    JunCells blank;
    for (auto& m : blank)
        m.fill(nr::kNotApplicable);
    store->fill(blank);
    MissingStations missing;
    for (int i = 1; i <= st.chiten_count; ++i) {
        const std::string& entry = st.chiten_list[static_cast<std::size_t>(i)];
        st.chiten_title = entry;
        progress.step(i);
        auto lines = nr::read_normals_lines(normals_path(st.data_path, k10DayFolder, k10DayPrefix, text::left(entry, 5)));
        if (!lines) {
            missing.add(entry);
            continue;
        }
        keep_all_jun_lines(*lines, st.yoso_code, *store);
    }
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int r = 2; r <= st.chiten_count + 1; ++r) {
        int key = entry_key(st.chiten_list[static_cast<std::size_t>(r - 1)]);
        const JunCells& t = key ? (*store)[key] : blank;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 3; ++d) {
                int c = dekad_col(m, d);
                g.text_matrix(r, c, all_jun_text(st.yoso_code, t[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)]));
                g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        g.text_matrix(r, 49, period_text(t[13][1], t[13][2], t[13][3]));
        g.row(r).col(49).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(r, 50, years_text(t[13][1]));
        g.row(r).col(50).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    progress.unload();
    app().mouse_pointer(ui::pointer::Default);
    missing.warn(app());
}

void AllTenDayWindow::copy() {
    copy_all_rows(app(), MSFlexGrid1, "地上気象観測旬別平年値	" + lbltitle.caption(), [](int c) { return c <= 48 && c % 4 == 0; });
}

void AllTenDayWindow::print_menu() {
    RowRange range = p_.Form20.open_from(*this, MSFlexGrid1, 2, [this] { all_jun_print(); });
    print_row_start = range.start;
    print_row_end = range.end;
}

void AllTenDayWindow::all_jun_print() {
    ui::Grid& g = MSFlexGrid1;
    const int sheets = sheet_count(p_.st.chitenshu);
    const std::string title = lbltitle.caption();
    all_station_print(app(), p_.form9, g, sheets, g.rows(), [&](const PrintSurface& out) {
        float x[41] = {0, 2, 3.1f, 3.55f};
        for (int i = 4; i <= 39; ++i)
            x[i] = 3.55f + 0.67f * static_cast<float>(i - 3);
        auto at = [&](double cx, double cy, const char* face, double size, const std::string& s) {
            out.text_at((0.8 + cx) * 567, (1.9 + cy) * 567, face, size, s);
        };
        auto rule = [&](double x1, double y1, double x2, double y2, int w) {
            out.rule((0.8 + x1) * 567, (1.9 + y1) * 567, (0.8 + x2) * 567, (1.9 + y2) * 567, w);
        };
        auto grid_col = [](int j) { return dekad_col((j - 1) / 3 + 1, (j - 1) % 3 + 1); };
        auto frame = [&](int sheet, int due) {
            at(12, -1, kMincho, 9, "地上気象観測旬別平年値");
            at(0, -0.1, kGothic, 15, title);
            if (sheets == 2)
                at(25.5, 0.1, kGothic, 8, " (その" + std::to_string(sheet) + ")");
            for (int j = 1; j <= 36; ++j) {
                std::string month = g.row(0).col(grid_col(j)).text();
                if (!month.empty())
                    at(x[j + 2] + 0.57, 0.62, kGothic, 8.5, month);
            }
            at(0.05, 0.85, kGothic, 6, " 地点番号･名");
            at(2, 0.85, kGothic, 6, "統計期間");
            const char* years[4] = {"資", "料", "年", "数"};
            for (int i = 0; i < 4; ++i)
                at(3.12, 0.55 + 0.2 * i, kGothic, 6, years[i]);
            for (int j = 1; j <= 36; ++j)
                at(x[j + 2], 1.1, kGothic, 6, g.row(1).col(grid_col(j)).text());
            const double bottom = 1 + 0.39 * (due + 1);
            rule(0, 0.5, 27.6, 0.5, 2);
            rule(3.45, 1, 27.6, 1, 2);
            rule(0, 1.4, 27.6, 1.4, 2);
            for (double vx : {1.9, 3.0, 3.45})
                rule(vx, 0.5, vx, bottom, 2);
            for (int k = 1; k <= 11; ++k)
                rule(3.45 + 2.01 * k, 0.5, 3.45 + 2.01 * k, bottom, 1);
        };
        station_rows(out, p_.form9, print_row_start, print_row_end, frame, [&](int line, int r) {
            const double y = 1.1 + 0.39 * line;
            at(0.05, y, kGothic, 5.5, g.row(r).col(0).text());
            at(2, y, kGothic, 5.5, shared::print::right_in_field(g.row(r).col(49).text(), 9));
            at(3.12, y, kGothic, 5.5, shared::print::right_in_field(g.row(r).col(50).text(), 2));
            for (int j = 1; j <= 36; ++j)
                at(x[j + 2] - 0.02, y, kMincho, 5, shared::print::right_in_field(g.row(r).col(grid_col(j)).text(), 6));
        });
    });
}

} // namespace normview
