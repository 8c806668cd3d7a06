#include "apps/zidu/tables/layouts.h"

#include "apps/zidu/readers/cell_texts.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "platform/ui/grid.h"

#include <cmath>

namespace zidu {

namespace ui = platform::ui;
namespace tx = platform::text;

namespace {

constexpr int kLeft = ui::grid_align::LeftCenter;   // 1
constexpr int kRight = ui::grid_align::RightCenter; // 7

void put(ui::Grid& g, int r, int c, const std::string& text) {
    g.row(r).col(c).text(text);
}
void put(ui::Grid& g, int r, int c, const std::string& text, int align) {
    g.row(r).col(c).cell_alignment(align).text(text);
}

// Sizes the grid whatever it held before and empties every cell.
void shape(ui::Grid& g, int rows, int cols) {
    g.fixed_rows(0).fixed_cols(0);
    g.cols(1).rows(1);
    g.cols(cols).rows(rows).fixed_rows(2).fixed_cols(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.text_matrix(r, c, "");
}

int word(const Words& w, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < w.size() ? w[static_cast<std::size_t>(i)] : kMissing;
}

bool tenth_speeds(const MonthRead& r, int d, int t) {
    return d >= 1 && static_cast<std::size_t>(d) <= r.ind.size() && r.ind[static_cast<std::size_t>(d - 1)].data(t, 18) == 31;
}

} // namespace

void spl_headings(ui::Grid& g, const std::array<std::string, 27>& captions, bool align_captions) {
    put(g, 1, 0, "Date");
    if (align_captions)
        put(g, 0, 1, "Surface", kLeft);
    else
        put(g, 0, 1, "Surface");
    const char* surface[] = {"P(hPa)", "T(ﾟC)", "RH(％)", "D(°)", "S(m/s)"};
    for (int j = 0; j < 5; ++j)
        put(g, 1, 1 + j, surface[j]);
    const char* level[] = {"  A(m)", "T(ﾟC)", "RH(％)", "D(°)", "S(m/s)"};
    for (int L = 2; L <= 26; ++L) {
        int b = 5 * (L - 1);
        put(g, 0, b + 1, captions[static_cast<std::size_t>(L)]);
        for (int j = 0; j < 5; ++j)
            put(g, 1, b + 1 + j, level[j]);
    }
}

namespace {

// One day's designated-level values into row `row`.
void spl_row(ui::Grid& g, int row, const Words& w, bool tenths) {
    for (int L = 1; L <= 26; ++L)
        for (int j = 1; j <= 5; ++j) {
            int c = 5 * (L - 1) + j;
            int v = word(w, 6 + 7 * (L - 1) + (j - 1));
            g.row(row).col(c).cell_alignment(kRight);
            if (!missing(v))
                g.text(texts::spl_cell(L, j, v, tenths));
        }
}

} // namespace

std::string time_row_label(int day, int slot) {
    static constexpr const char* kTimes[] = {"", "03h", "09h", "15h", "21h"};
    return texts::number(day) + "." + kTimes[slot];
}

void lay_spl(ui::Grid& g, const MonthRead& r, int t) {
    const int D = r.days;
    shape(g, D + 2, 142);
    for (int c = 0; c <= 130; ++c)
        g.col_width(c, 1100);
    for (int c = 1; c <= 130; ++c)
        g.col_alignment(c, kLeft);
    spl_headings(g, r.def.level_captions, true);
    for (int L = 2; L <= 26; ++L)
        g.row(0).col(5 * (L - 1) + 1).cell_alignment(kLeft);
    for (int d = 1; d <= D; ++d)
        put(g, d + 1, 0, texts::day_label(d));
    for (int d = 1; d <= D; ++d)
        spl_row(g, d + 1, r.records[static_cast<std::size_t>(d - 1)], tenth_speeds(r, d, t));
}

void lay_multi(ui::Grid& g, const MonthRead& r) {
    const int D = r.days;
    const int n = static_cast<int>(r.slots.size());
    g.fixed_rows(0).fixed_cols(0);
    g.cols(1).rows(1);
    g.cols(142).rows(n * D + 2).fixed_rows(2).fixed_cols(1);
    // The columns of the designated-level table of one time: the grid's default width cuts "1000hPa",
    // "Surface" and the day labels.
    for (int c = 0; c <= 130; ++c)
        g.col_width(c, 1100);
    for (int row = 0; row < g.rows(); ++row)
        for (int c = 0; c < g.cols(); ++c)
            g.text_matrix(row, c, "");
    for (int k = 1; k <= n; ++k) {
        int t = r.slots[static_cast<std::size_t>(k - 1)];
        const auto& recs = r.slot_records[static_cast<std::size_t>(k - 1)];
        for (int d = 1; d <= D; ++d) {
            int row = n * (d - 1) + k + 1;
            put(g, row, 0, time_row_label(d, t));
            spl_row(g, row, recs[static_cast<std::size_t>(d - 1)], tenth_speeds(r, d, t));
        }
    }
    spl_headings(g, r.def.level_captions, true);
}

void mon_headings(ui::Grid& g, const std::array<std::string, 27>& captions, bool align_captions) {
    int a = align_captions ? kLeft : -1;
    auto cap = [&](int c, const std::string& t) {
        if (a >= 0)
            put(g, 0, c, t, a);
        else
            put(g, 0, c, t);
    };
    if (!align_captions)
        put(g, 1, 0, "");
    cap(1, "Surface");
    const char* surface[] = {"P(hPa)", "T(ﾟC)", "RH(％)", "S(m/s)", "　　"};
    for (int k = 0; k < 5; ++k)
        put(g, 1, 1 + k, surface[k]);
    const char* level[] = {"A(m)", "T(ﾟC)", "RH(％)", "S(m/s)", "    "};
    const char* wind[] = {"W - E", "S - N", " W D ", " W S ", "    "};
    for (int L = 2; L <= 26; ++L) {
        int b = 5 * (L - 1);
        cap(b + 1, captions[static_cast<std::size_t>(L)]);
        for (int k = 0; k < 5; ++k)
            put(g, 1, b + 1 + k, level[k]);
        for (int k = 0; k < 5; ++k)
            put(g, 8, b + 1 + k, wind[k]);
    }
    const char* rows[] = {"観測回数", "平均値", "極大値", "極大起日", "極小値", "極小起日", "風"};
    for (int i = 0; i < 7; ++i)
        put(g, 2 + i, 0, rows[i]);
    put(g, 10, 0, "定常率");
}

void lay_mon(ui::Grid& g, const MonthRead& r) {
    shape(g, 11, 141);
    g.col_width(0, 1100);
    for (int c = 1; c <= 140; ++c)
        g.col_width(c, c % 5 == 0 ? 100 : 1100);
    mon_headings(g, r.def.level_captions, true);
    const Words& w = r.records.front();

    for (int L = 1; L <= 26; ++L) {
        std::string mean_speed, ws;
        bool ws_written = false;
        for (int s = 1; s <= 7; ++s)
            for (int k = 1; k <= 4; ++k) {
                int row = s == 7 ? 9 : s + 1;
                int c = 5 * (L - 1) + k;
                int v = word(w, 6 + 30 * (L - 1) + (k + 4 * (s - 1)) - 1);
                g.row(row).col(c).cell_alignment(kRight);
                if (missing(v))
                    continue;
                std::string t = texts::mon_cell(L, s, k, v);
                g.text(t);
                if (k == 4 && s == 2)
                    mean_speed = t;
                if (k == 4 && s == 7) {
                    ws = t;
                    ws_written = true;
                }
            }
        if (ws_written && !tx::trim(ws).empty() && !tx::trim(mean_speed).empty()) {
            float mean = static_cast<float>(tx::val(mean_speed));
            if (mean != 0) {
                float q = static_cast<float>(tx::val(ws)) / mean;
                put(g, 10, 5 * (L - 1) + 4, texts::steadiness(q), kRight);
            }
        }
    }
}

void point_headings(ui::Grid& g, int days, int points, int kind_code) {
    static const char* const kTem[5] = {"flag", "P(hPa)", "  A(m)", " T(ﾟC)", "RH(％)"};
    static const char* const kWin[5] = {"flag", "P(hPa)", "  A(m)", " D(°)", "S(m/s)"};
    const char* const* headings = kind_code == kind::tem ? kTem : kWin;
    put(g, 1, 0, "観測点");
    for (int d = 1; d <= days; ++d) {
        int k = 5 * (d - 1);
        put(g, 0, 1 + k, texts::number(d) + "日");
        for (int j = 0; j < 5; ++j)
            put(g, 1, k + 1 + j, headings[j]);
    }
    for (int p = 1; p <= points; ++p)
        put(g, p + 1, 0, texts::point_label(p));
}

namespace {

// The shared shape of the two point tables: rows of points, five columns a day.
void point_table(ui::Grid& g, int days, int points, int kind_code) {
    shape(g, points + 2, 5 * days + 1);
    g.col_width(0, 1000);
    for (int c = 1; c < g.cols(); ++c) {
        g.col_alignment(c, kLeft);
        g.col_width(c, 1000);
    }
    g.fixed_alignment(0, kLeft);
    point_headings(g, days, points, kind_code);
}

} // namespace

void lay_tem(ui::Grid& g, const MonthRead& r) {
    const int points = r.tem.tem_points;
    point_table(g, r.days, points, kind::tem);
    for (int d = 1; d <= r.days; ++d) {
        const Words& w = r.records[static_cast<std::size_t>(d - 1)];
        int k = 5 * (d - 1);
        for (int p = 1; p <= points; ++p)
            for (int j = 1; j <= 5; ++j) {
                int v = word(w, 6 + 7 * (p - 1) + (j - 1));
                g.row(p + 1).col(k + j).cell_alignment(kRight);
                if (!missing(v))
                    g.text(texts::tem_cell(p, j, v));
            }
    }
}

void lay_win(ui::Grid& g, const MonthRead& r, int t) {
    point_table(g, r.days, kWinPoints, kind::win);
    for (int d = 1; d <= r.days; ++d) {
        const Words& w = r.records[static_cast<std::size_t>(d - 1)];
        bool tenths = tenth_speeds(r, d, t);
        int k = 5 * (d - 1);
        for (int p = 1; p <= kWinPoints; ++p)
            for (int j = 1; j <= 5; ++j) {
                int v = word(w, 6 + 7 * (p - 1) + (j - 1));
                g.row(p + 1).col(k + j).cell_alignment(kRight);
                if (!missing(v))
                    g.text(texts::win_cell(p, j, v, tenths));
            }
    }
}

void lay_ind(ui::Grid& g, const MonthRead& r, int t) {
    const int D = r.days;
    shape(g, D + 2, 23);
    for (int c = 1; c <= 22; ++c)
        g.col_alignment(c, kLeft);
    g.fixed_alignment(0, kLeft);
    for (int c = 1; c <= 19; ++c)
        g.col_width(c, 1200);
    for (int c = 20; c <= 22; ++c)
        g.col_width(c, 1400);
    ind_headings(g);
    for (int d = 1; d <= D; ++d)
        put(g, d + 1, 0, texts::number(d));
    ind_values(g, r, t);
}

void ind_headings(ui::Grid& g) {
    struct Head {
        int col;
        const char* row0;
        const char* row1;
    };
    static constexpr Head kHeads[] = {
        {0, nullptr, "Date"},         {1, "付属情報", "  年"},      {2, nullptr, " 月日"},
        {3, nullptr, "緯度(ﾟ')"},     {4, nullptr, "経度(ﾟ')"},     {5, nullptr, "高度(m)"},
        {6, "観測", "時間帯"},        {7, nullptr, "観測種別"},     {8, nullptr, "開始時間"},
        {9, "終了時間", " ｿﾞﾝﾃﾞ"},    {10, "終了時間", " 風"},      {11, "現在天気", " 雲"},
        {12, "", " WW"},              {13, nullptr, "測器"},        {14, "終了理由", " ｿﾞﾝﾃﾞ"},
        {15, "終了理由", " 風"},      {16, "終了高度", " ｿﾞﾝﾃﾞ"},   {17, "  (m)  ", " 風"},
        {18, "終了気圧", " ｿﾞﾝﾃﾞ"},   {19, " (hPa)", " 風"},        {20, "気圧面", "ﾚｺｰﾄﾞ"},
        {21, "気温観測", "点ﾚｺｰﾄﾞ"},  {22, "風観測点", "ﾚｺｰﾄﾞ"},
    };
    for (const auto& h : kHeads) {
        if (h.row0)
            put(g, 0, h.col, h.row0);
        put(g, 1, h.col, h.row1);
    }
}

void ind_values(ui::Grid& g, const MonthRead& r, int t) {
    const int D = r.days;
    auto value = [&](int row, int col, int v, auto&& text_of) {
        g.row(row).col(col).cell_alignment(kRight);
        if (!missing(v) && v != 32767)
            g.text(text_of(v));
    };
    auto plain = [](int v) { return texts::number(v); };
    for (int d = 1; d <= D; ++d) {
        const IndDay& day = r.ind[static_cast<std::size_t>(d - 1)];
        int row = d + 1;
        for (int j = 2; j <= 6; ++j) {
            int col = j - 1;
            int v = day.data(t, j);
            if (col == 3 || col == 4)
                value(row, col, v, [](int x) { return texts::degrees_minutes(x); });
            else if (col == 5)
                value(row, col, v, [](int x) { return texts::tenths(x); });
            else
                value(row, col, v, plain);
        }
        for (int j = 9; j <= 13; ++j)
            value(row, j - 3, day.data(t, j), plain);
        put(g, row, 11, day.marks[static_cast<std::size_t>(t - 1)], kRight);
        for (int j = 17; j <= 27; ++j) {
            int v = day.data(t, j);
            if (j == 17)
                value(row, j - 5, v, [](int x) { return texts::weather_code(x); });
            else if (j == 21 || j == 22)
                value(row, j - 5, v, [](int x) { return texts::end_height(x); });
            else if (j == 23 || j == 24)
                value(row, j - 5, v, [](int x) { return texts::tenths(x); });
            else
                value(row, j - 5, v, plain);
        }
    }
}

} // namespace zidu
