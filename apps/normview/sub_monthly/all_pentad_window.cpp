#include "apps/normview/sub_monthly/all_pentad_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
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
const char* const kHanjunLabel[10] = {"",        " 1- 5日", " 6-10日", "11-15日", "16-20日",
                                      "21-25日", "26-28日", "26-29日", "26-30日", "26-31日"};
int pentads(int m) {
    return m == 2 ? 7 : 6;
}
bool separator(int c) {
    return c == 7 || (c >= 15 && c <= 85 && (c - 15) % 7 == 0);
}
} // namespace

int hanjun_col(int m) {
    return m == 1 ? 1 : m == 2 ? 8 : 16 + 7 * (m - 3);
}

int hanjun_print_index(int m) {
    static const int first[13] = {0, 3, 9, 16, 22, 3, 9, 15, 21, 3, 9, 15, 21};
    return m >= 1 && m <= 12 ? first[m] : 0;
}

void keep_all_hanjun_lines(const std::vector<std::string>& lines, int code, KeyedStore<HanjunCells>& store) {
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, 73);
        int key = record_key(r);
        if (r.kind != "14" || r.element != code || key == 0)
            continue;
        HanjunCells& t = store[key];
        t[10][7] = r.years;
        t[11][7] = r.first_year;
        t[12][7] = r.last_year;
        for (int n = 0; n <= 72; ++n) {
            std::int32_t v = 0;
            if (!flagged_value(r.cells[static_cast<std::size_t>(n)], v))
                continue;
            if (n == 72)
                t[2][7] = v;
            else
                t[static_cast<std::size_t>(n / 6 + 1)][static_cast<std::size_t>(n % 6 + 1)] = v;
        }
    }
}

AllPentadWindow::AllPentadWindow(ui::App& app, Normview& p) : ElementTableWindow(app, p, "Form18") {}

void AllPentadWindow::design() {
    design_table({"暦日半旬別値(要素別)", 9975, 8295,
                  "【印刷する場合、印刷する行をドラッグして反転（青色表示）させたのち、「印刷」をクリックしてください】",
                  2, 88});
}

void AllPentadWindow::build_and_read() {
    grid_make();
    all_hanjun_data_read();
}

void AllPentadWindow::on_unload(bool&) {
    p_.Form20.opener_unloading(*this);
}

void AllPentadWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    last_col = 87;
    GridScale s = begin_grid(*this, g, &st.grid_font, st.grid_color, st.chiten_count + 2, last_col + 1, 1800, 20,
                             29, 12, 20);
    g.fixed_rows(2).fixed_cols(1);
    const double u = s.f * s.u, v = s.f * s.h;
    for (int c = 0; c <= last_col; ++c) {
        double w = c == 0 ? u + 1150 : c >= 86 ? u + 350 : separator(c) ? u / 15 : u + 200;
        g.col_width(c, round_twips(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_twips(v));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    put(0, 0, "地点番号・名", ui::grid_align::CenterCenter);
    put(1, 86, "統計期間", ui::grid_align::CenterCenter);
    put(1, 87, "資料年数", ui::grid_align::CenterCenter);
    for (int m = 1; m <= 12; ++m) {
        const int c = hanjun_col(m);
        put(0, c, std::to_string(m) + "月", ui::grid_align::CenterCenter);
        for (int p = 1; p <= pentads(m); ++p) {
            int label = p <= 5 || m == 2 ? p : (m == 4 || m == 6 || m == 9 || m == 11) ? 8 : 9;
            put(1, c + p - 1, kHanjunLabel[label], ui::grid_align::CenterCenter);
        }
    }
    for (int r = 2; r <= st.chiten_count + 1; ++r)
        put(r, 0, st.chiten_list[static_cast<std::size_t>(r - 1)], ui::grid_align::LeftCenter);
    Label3.left(width() - 8800);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AllPentadWindow::all_hanjun_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin("全地点の半旬別値を読み込み中", st.chiten_count + 1, shared::ProgressWindow::Work::reading);
    auto store = std::make_unique<KeyedStore<HanjunCells>>();
    HanjunCells blank;
    for (auto& m : blank)
        m.fill(nr::kMissing);
    store->fill(blank);
    MissingStations missing;
    for (int i = 1; i <= st.chiten_count; ++i) {
        const std::string& entry = st.chiten_list[static_cast<std::size_t>(i)];
        st.chiten_title = entry;
        progress.step(i);
        auto lines = nr::read_normals_lines(normals_path(st.data_path, kPentadFolder, kPentadPrefix, text::left(entry, 5)));
        if (!lines) {
            missing.add(entry);
            continue;
        }
        keep_all_hanjun_lines(*lines, st.yoso_code, *store);
    }
    progress.begin("データを表形式に編集中", 12, shared::ProgressWindow::Work::reading);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int s = 1; s <= st.chiten_count; ++s) {
        int key = entry_key(st.chiten_list[static_cast<std::size_t>(s)]);
        const HanjunCells& t = key ? (*store)[key] : blank;
        for (int m = 1; m <= 12; ++m)
            for (int p = 1; p <= pentads(m); ++p) {
                int c = hanjun_col(m) + p - 1;
                g.text_matrix(s + 1, c, normals_text(t[static_cast<std::size_t>(m)][static_cast<std::size_t>(p)], true, "###0.0"));
                g.row(s + 1).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        g.text_matrix(s + 1, 86, period_text(t[10][7], t[11][7], t[12][7]));
        g.row(s + 1).col(86).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(s + 1, 87, years_text(t[10][7], "##"));
        g.row(s + 1).col(87).cell_alignment(ui::grid_align::CenterCenter);
    }
    for (int m = 1; m <= 12; ++m)
        progress.step(m);
    g.redraw(true);
    progress.unload();
    app().mouse_pointer(ui::pointer::Default);
    missing.warn(app());
}

void AllPentadWindow::copy() {
    copy_all_rows(app(), MSFlexGrid1, "地上気象観測半旬別平年値	" + lbltitle.caption(), [](int c) { return separator(c); });
}

void AllPentadWindow::print_menu() {
    RowRange range = p_.Form20.open_from(*this, MSFlexGrid1, 3, [this] { all_hanjun_print(); });
    print_row_start = range.start;
    print_row_end = range.end;
}

void AllPentadWindow::all_hanjun_print() {
    ui::Grid& g = MSFlexGrid1;
    const int chitenshu = p_.st.chitenshu;
    const int per_group = sheet_count(chitenshu);
    const int sheets = 3 * per_group;
    const std::string title = lbltitle.caption();
    all_station_print(app(), p_.form9, g, sheets, sheets, [&](const PrintSurface& out) {
        constexpr double kBase = 6.2;
        float x[41] = {0, 2.0f, 3.2f, 3.6f};
        for (int k = 4; k <= 31; ++k)
            x[k] = 3.6f + 0.94f * static_cast<float>(k - 3);
        auto at = [&](double cx, double cy, const char* face, double size, const std::string& s) {
            out.text_at((0.8 + cx) * 567, (1.9 + cy) * 567, face, size, s);
        };
        auto rule = [&](double x1, double y1, double x2, double y2) {
            out.rule((0.8 + x1) * 567, (1.9 + y1) * 567, (0.8 + x2) * 567, (1.9 + y2) * 567, 2);
        };
        int sheet = 0;
        for (int group = 1; group <= 3; ++group) {
            const int first_month = 4 * group - 3;
            const double w = group == 1 ? 27 : 26;
            // The month and pentad headings stand once on every sheet, where the station loop would draw them
            // again for each row at the same place.
            auto head = [&](int due) {
                ++sheet;
                at(10.7, -1, kMincho, 9, "地上気象観測暦日半旬別平年値");
                at(0, -0.1, kGothic, 15, title);
                at(sheet == 1 ? 25.5 : 24.5, 0.1, kGothic, 9, " (その" + std::to_string(sheet) + ")");
                const double bottom = 1 + 0.4 * (due + 1);
                rule(0, 0.5, w, 0.5);
                rule(3.5, 1, w, 1);
                rule(0, 1.4, w, 1.4);
                for (double vx : {1.9, 3.1, 3.5})
                    rule(vx, 0.5, vx, bottom);
                for (int m = first_month + 1; m < first_month + 4; ++m) {
                    double vx = x[hanjun_print_index(m)] - 0.1;
                    rule(vx, 0.5, vx, bottom);
                }
                at(0, 0.85, kGothic, kBase, " 地点番号･名");
                at(2.0, 0.85, kGothic, kBase, " 統計期間");
                const char* years[4] = {"資", "料", "年", "数"};
                for (int i = 0; i < 4; ++i)
                    at(3.21, 0.55 + 0.2 * i, kGothic, 6, years[i]);
                for (int m = first_month; m < first_month + 4; ++m) {
                    const int f = hanjun_print_index(m);
                    std::string label = (m == 2 ? "   " : m < 10 ? " " : "") + std::to_string(m) + "月";
                    at(x[f + 2] + 0.5, 0.6, kGothic, kBase + 3, label);
                    for (int j = 1; j <= pentads(m); ++j)
                        at(x[f + j - 1], 1.1, kGothic, kBase, g.row(1).col(hanjun_col(m) + j - 1).text());
                }
            };
            int line = 0, on_group = 0;
            for (int r = print_row_start; r <= print_row_end; ++r) {
                if (line == 0)
                    head(std::min(40, chitenshu - 40 * (on_group / 40)));
                ++line;
                ++on_group;
                const double y = 1.1 + 0.4 * line;
                at(0.05, y, kGothic, kBase, g.row(r).col(0).text());
                at(2.0, y, kGothic, 6, shared::print::right_in_field(g.row(r).col(86).text(), 9));
                at(3.2, y, kGothic, kBase, shared::print::right_in_field(g.row(r).col(87).text(), 2));
                for (int m = first_month; m < first_month + 4; ++m) {
                    const int f = hanjun_print_index(m);
                    for (int j = 1; j <= pentads(m); ++j)
                        at(x[f + j - 1], y, kMincho, kBase + 0.5,
                           shared::print::right_in_field(g.row(r).col(hanjun_col(m) + j - 1).text(), 6));
                }
                p_.form9.step(sheet);
                if (line == 40) {
                    out->new_page();
                    line = 0;
                }
            }
            if (line != 0)
                out->new_page();
        }
    });
}

} // namespace normview
