#include "apps/hazardlog/record_sheet_print/sheet_print.h"

#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/shortsheet/short_lines.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace hazardlog {

namespace hz = shared::hazard;
namespace text = platform::text;
using hz::name_at;
using shared::print::PrintSurface;

namespace {

constexpr const char* kFrameFace = "ＭＳ Ｐ明朝";
constexpr const char* kDataFace = "ＭＳ 明朝";
constexpr const char* kTitle = "              気    象    災    害    資    料             ";

double single(double v) {
    return static_cast<double>(static_cast<float>(v));
}

PrintState sheet_state(double scale, double sx, double sy) {
    PrintState st;
    st.print_scale = scale;
    st.cm_unit = single(scale * 567);
    st.shift_x = sx * st.cm_unit;
    st.shift_y = sy * st.cm_unit;
    st.sheet_left = st.shift_x + 2.5 * st.cm_unit;
    st.sheet_top = st.shift_y + 2.1 * st.cm_unit;
    st.sheet_bottom = st.shift_y + 23.8 * st.cm_unit;
    return st;
}

struct Caption {
    const char* text;
    double x, y, size;
};

void captions(const PrintSurface& s, const PrintState& st, const Caption* first, const Caption* last) {
    for (auto* c = first; c != last; ++c)
        s.text_at(st.x(c->x), st.y(c->y), st.size(c->size), c->text);
}

void title_and_box(const PrintSurface& s, const PrintState& st) {
    s->font_name(kFrameFace).font_bold(st.bold);
    s.text_at(single(st.shift_x + 11.5 * st.cm_unit), single(st.shift_y + 1 * st.cm_unit), st.size(14), kTitle);
    s->draw_width(3);
    s->box(single(st.sheet_left), single(st.sheet_top), single(st.sheet_right), single(st.sheet_bottom));
}

// The header band's captions, the same on both pages.
const Caption kHeaderCaptions[] = {
    {"府県区名", 0.0, -0.4, 10},
    {"担当官署名", 24.5, -0.4, 10},
    {"通年", 0.1, 0.1, 9},
    {"番号", 0.1, 0.4, 9},
    {"期 日 ・ 期 間", 1.4, 0.2, 10},
    {"気     象     現     象     名", 5.2, 0.2, 10},
    {"気     象     災     害     名", 11.7, 0.2, 10},
    {"発      生      地      域      名", 18.5, 0.2, 10},
    {"総  観  気  象  的  状  況", 26.0, 0.2, 10},
};

} // namespace

PrintState PrintState::long_sheet(double scale, double sx, double sy) {
    PrintState st = sheet_state(scale, sx, sy);
    st.sheet_right = st.shift_x + 1 * st.cm_unit + 33.3 * st.cm_unit;
    return st;
}

PrintState PrintState::short_sheet(double scale, double sx, double sy) {
    PrintState st = sheet_state(scale, sx, sy);
    st.sheet_right = st.shift_x + (2 + 33.3) * st.cm_unit;
    return st;
}

double PrintState::x(double cm) const {
    return single(sheet_left + cm * cm_unit);
}
double PrintState::y(double cm) const {
    return single(sheet_top + cm * cm_unit);
}

ShortSheetRoutines short_sheet_routines() {
    ShortSheetRoutines r;
    r.WAKU_old_PRT = [](const PrintSurface& s, PrintState& st) { hazardlog::WAKU_old_PRT(s, st); };
    r.KOUMOKU_old_PRT = [](const PrintSurface& s, PrintState& st, const SheetInput& in) {
        hazardlog::KOUMOKU_old_PRT(s, st, in);
    };
    r.IJYO_old_PRT_1 = [](const PrintSurface& s, PrintState& st, const SheetInput& in, int code) {
        hazardlog::IJYO_old_PRT_1(s, st, in, code);
    };
    r.IJYO_old_PRT_2 = [](const PrintSurface& s, PrintState& st, const SheetInput& in, int code) {
        hazardlog::IJYO_old_PRT_2(s, st, in, code);
    };
    return r;
}

std::string era_text(long y, long m, long d) {
    std::string year = std::to_string(y);
    bool showa_end = y == 1989 && m == 1 && d <= 7;
    if (y > 1988 && !showa_end)
        return y == 1989 ? year + "年（平成元年）" : year + "年（平成" + two_chars(y - 1988) + "年）";
    return year + "年（昭和" + two_chars(y - 1925) + "年）";
}

std::string following_year_text(const hz::RecordHeader& h) {
    long y = hz::year_of_word(h.word(3));
    long sm = h.word(5), sd = h.word(6), em = h.word(7), ed = h.word(8);
    if (em != 0 && ed != 0 && em * 100 + ed < sm * 100 + sd && y * 100 + em > 199003)
        return signed_text(y + 1) + "年";
    return "";
}

std::string sheet_period_text(const hz::RecordHeader& h) {
    long em = h.word(7), ed = h.word(8);
    std::string end_month = em == 0 ? "  " : signed_text(em), end_day = ed == 0 ? "  " : signed_text(ed);
    return two_chars(h.word(5)) + "月" + two_chars(h.word(6)) + "日～" + text::right(end_month, 2) + "月" +
           text::right(end_day, 2) + "日";
}

int WrappedText::last_content_line() const {
    for (std::size_t k = content.size(); k > 0; --k)
        if (content[k - 1])
            return static_cast<int>(k);
    return 0;
}

WrappedText wrap_sheet_text(const std::string& s, std::size_t max_chars, int width, int max_lines) {
    WrappedText out;
    out.lines.assign(static_cast<std::size_t>(max_lines), "");
    out.content.assign(static_cast<std::size_t>(max_lines), false);
    int n = 1, w = 0;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size() && chars < max_chars && n <= max_lines; ++chars) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::string_view ch = std::string_view(s).substr(i, len);
        i += len;
        // A CR ends the line and takes one following LF with it; an LF alone is a stored line end.
        if (ch == "\r" || ch == "\n") {
            if (ch == "\r" && i < s.size() && s[i] == '\n') {
                ++i;
                ++chars;
            }
            w = 0;
            ++n;
            continue;
        }
        char32_t c = b;
        if (len > 1) {
            c = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            for (std::size_t k = 1; k < len; ++k)
                c = c << 6 | (static_cast<unsigned char>(ch[k]) & 0x3F);
        }
        int t = (c > 30 && text::cp932_width(c) == 1) ? 1 : 2;
        w += t;
        if (w > width) {
            ++n;
            w = w == width + 1 ? 1 : t;
        }
        if (n > max_lines)
            break;
        // The character counts for the line it lands on, so an overflow onto the next page prints there.
        if (c != ' ')
            out.content[static_cast<std::size_t>(n - 1)] = true;
        out.lines[static_cast<std::size_t>(n - 1)] += ch;
    }
    return out;
}

bool needs_second_page(const hz::EventRecord& r) {
    return wrap_sheet_text(r.summary_text, 4096, 90, 50).last_content_line() >= 24 ||
           wrap_sheet_text(r.summary_text2, 4096, 90, 50).last_content_line() >= 20;
}

void damage_captions(const PrintSurface& s, const PrintState& st, double publication_y) {
    const Caption left[] = {
        {"死 者 ・ 行 方 不 明", 17.3, 3.05, 9}, {"負      傷      者", 17.3, 3.45, 9},
        {"被      災      者", 17.3, 3.85, 9},   {"住", 17.2, 4.4, 10},
        {"家", 17.2, 5.2, 10},                   {"全壊・全焼・流失", 18.0, 4.25, 9},
        {"半壊・半焼・破損", 18.0, 4.65, 9},     {"床   上   浸   水", 18.0, 5.05, 9},
        {"床   下   浸   水", 18.0, 5.45, 9},   {"耕  地", 17.15, 6.0, 10},
        {"流失・埋没", 18.5, 5.85, 9},           {"冠    水", 18.5, 6.25, 9},
        {"農    業    被    害", 17.3, 6.8, 9},  {"水   産   業   被   害", 17.3, 7.6, 9},
        {"林    業    被    害", 17.3, 8.4, 9},  {"交    通    障    害", 17.3, 9.05, 9},
        {"電 力 ・ 水 道 障 害", 17.3, 9.45, 9}, {"被害資料の入手先", 17.3, 9.85, 9},
        {"報   告   刊   行   物", 17.3, publication_y, 9},
    };
    captions(s, st, std::begin(left), std::end(left));
    static const Caption left_units[] = {
        {"人", 22.9, 3.05, 9},  {"人", 22.9, 3.45, 9},   {"人", 22.9, 3.85, 9},  {"棟", 22.9, 4.25, 9},
        {"棟", 22.9, 4.65, 9},  {"棟", 22.9, 5.05, 9},   {"棟", 22.9, 5.45, 9},  {"ha", 22.9, 5.85, 9},
        {"ha", 22.9, 6.25, 9},  {"ha", 22.9, 6.65, 9},   {"万円", 22.9, 7.05, 9}, {"隻", 22.9, 7.45, 9},
        {"万円", 22.9, 7.85, 9}, {"ｍ3", 22.9, 8.25, 9}, {"か所", 22.9, 8.65, 9},
    };
    captions(s, st, std::begin(left_units), std::end(left_units));
    static const Caption right_col[] = {
        {"道    路    損    壊", 24.2, 3.05, 9},   {"橋    の    流    失", 24.2, 3.45, 9},
        {"鉄   軌   道   被   害", 24.2, 3.85, 9}, {"山  ・  が  け  崩  れ", 24.2, 4.25, 9},
        {"堤    防    決    壊", 24.2, 4.65, 9},   {"通  信  施  設  被  害", 24.2, 5.05, 9},
        {"木    材    流    失", 24.2, 5.45, 9},   {"山    林    焼    失", 24.2, 5.85, 9},
        {"船    舶    被    害", 24.2, 6.25, 9},
    };
    captions(s, st, std::begin(right_col), std::end(right_col));
    static const Caption right_units[] = {
        {"か所", 29.6, 3.05, 9}, {"か所", 29.6, 3.45, 9}, {"か所", 29.6, 3.85, 9}, {"か所", 29.6, 4.25, 9},
        {"か所", 29.6, 4.65, 9}, {"回線", 29.6, 5.05, 9}, {"ｍ3", 29.6, 5.45, 9},  {"ha", 29.6, 5.85, 9},
        {"隻", 29.6, 6.25, 9},   {"か所", 29.6, 6.65, 9}, {"か所", 29.6, 7.45, 9}, {"ha", 29.6, 8.25, 9},
        {"万円", 29.6, 8.65, 9},
    };
    captions(s, st, std::begin(right_units), std::end(right_units));
}

void WAKU_new_PRT_1(const PrintSurface& s, const PrintState& st) {
    title_and_box(s, st);
    const double right = (st.sheet_right - st.sheet_left) / st.cm_unit;
    auto h = [&](double x1, double y, double x2, int width) { s.rule(st.x(x1), st.y(y), st.x(x2), st.y(y), width); };
    auto v = [&](double x, double y1, double y2, int width) { s.rule(st.x(x), st.y(y1), st.x(x), st.y(y2), width); };
    auto bottom = (st.sheet_bottom - st.sheet_top) / st.cm_unit;
    h(0, 0.8, right, 1);
    h(0, 2.1, right, 3);
    const std::pair<double, bool> c_lines[] = {
        {3.0, true},  {3.4, true},  {3.8, true},   {4.2, true},   {4.6, false},  {5.0, false}, {5.4, false},
        {5.8, true},  {6.2, false}, {6.6, true},   {7.0, false},  {7.4, true},   {7.8, false}, {8.2, true},
        {8.6, false}, {9.0, true},  {9.4, true},   {9.8, true},   {10.2, false}, {10.6, true}, {11.0, false},
        {11.4, true}, {11.8, false}, {12.2, true}, {12.6, false}, {13.0, false}, {13.8, false}};
    for (auto [y, full] : c_lines)
        h(0, y, full ? right : 16.9, 1);
    for (double y : {4.6, 5.0, 5.4})
        h(17.8, y, right, 1);
    h(18.4, 6.2, right, 1);
    for (double y : {7.0, 7.8, 8.6})
        h(20.9, y, right, 1);
    for (double x : {0.8, 4.0, 10.4, 16.9})
        v(x, 0.0, 2.1, 1);
    h(16.9, 11.4, right, 3);
    v(16.9, 2.1, bottom, 3);
    v(24.9, 0.0, 2.1, 1);
    for (double x : {4.0, 9.0, 12.8})
        v(x, 3.0, 13.0, 1);
    v(17.8, 4.2, 5.8, 1);
    v(18.4, 5.8, 6.6, 1);
    v(20.9, 3.0, 11.4, 1);
    v(23.8, 3.0, 6.6, 1);
    v(27.6, 3.0, 6.6, 1);
    captions(s, st, std::begin(kHeaderCaptions), std::end(kHeaderCaptions));
    static const Caption body[] = {
        {"気              象              観              測              値", 3.4, 2.4, 10},
        {"        備        考        ・        そ        の        他        ", 3.4, 13.3, 10},
        {"被                害                状                況", 19.8, 2.4, 10},
        {"観    測    種    目", 0.2, 3.05, 9},
        {"観         測         値", 5.0, 3.05, 9},
        {"起   時       期   間", 9.4, 3.05, 9},
        {"観   測   地   点", 13.2, 3.05, 9},
    };
    captions(s, st, std::begin(body), std::end(body));
    damage_captions(s, st, 10.65);
    static const Caption summary[] = {
        {"気      象      及      び      災      害      の      概      況", 18.7, 11.7, 10}};
    captions(s, st, std::begin(summary), std::end(summary));
    s->draw_width(1);
}

void WAKU_new_PRT_2(const PrintSurface& s, const PrintState& st) {
    title_and_box(s, st);
    const double right = (st.sheet_right - st.sheet_left) / st.cm_unit;
    const double bottom = (st.sheet_bottom - st.sheet_top) / st.cm_unit;
    auto h = [&](double y, int width) { s.rule(st.x(0), st.y(y), st.x(right), st.y(y), width); };
    auto v = [&](double x, double y1, double y2, int width) { s.rule(st.x(x), st.y(y1), st.x(x), st.y(y2), width); };
    h(0.8, 1);
    h(2.1, 3);
    h(3.0, 1);
    for (double x : {0.8, 4.0, 10.4, 16.9})
        v(x, 0.0, 2.1, 1);
    v(16.9, 2.1, bottom, 3);
    v(24.9, 0.0, 2.1, 1);
    captions(s, st, std::begin(kHeaderCaptions), std::end(kHeaderCaptions));
    static const Caption boxes[] = {
        {"気      象      及      び      災      害      の      概      況", 20.7, 2.4, 10},
        {"備         考         ・         そ         の         他", 5.4, 2.4, 10},
    };
    captions(s, st, std::begin(boxes), std::end(boxes));
    s->draw_width(1);
}

void header_block(const PrintSurface& s, const PrintState& st, const SheetInput& in) {
    const auto& t = in.t;
    const auto& h = in.r.header;
    long y = hz::year_of_word(h.word(3));
    auto put = [&](double x, double yy, double size, const std::string& txt) {
        s.text_at(st.x(x), st.y(yy), kFrameFace, st.size(size), txt);
    };
    put(1.6, -0.4, 10, in.area_name);
    put(26.5, -0.4, 10, in.office_name);
    put(24.5, -0.9, 10, era_text(y, h.word(5), h.word(6)));
    put(0.1, 1.3, 10, signed_text(h.word(4)));
    put(0.85, 0.9, 9, signed_text(y) + "年");
    if (std::string next = following_year_text(h); !next.empty())
        put(2.6, 0.9, 9, next);
    put(0.9, 1.3, 9, sheet_period_text(h));
    struct Name {
        int word;
        double x, y;
        std::size_t cut;
    };
    const Name anomalies[] = {{9, 4.1, 0.9, 20}, {10, 4.1, 1.3, 20}, {11, 4.1, 1.7, 20}, {12, 7.2, 0.9, 16}};
    for (auto& n : anomalies)
        if (h.word(n.word) != 0)
            put(n.x, n.y, 9, text::left(name_at(t.ijyo_name, h.word(n.word)), n.cut));
    const Name disasters[] = {{13, 10.5, 0.9, 20}, {14, 10.5, 1.3, 20}, {15, 10.5, 1.7, 20}, {16, 13.8, 0.9, 16},
                              {17, 13.8, 1.3, 16}};
    for (auto& n : disasters)
        if (n.word == 13 && h.word(13) == 0)
            put(n.x, n.y, 9, "災害なし");
        else if (h.word(n.word) != 0)
            put(n.x, n.y, 9, text::left(name_at(t.saigai_name, h.word(n.word)), n.cut));
    if (h.word(18) != 0)
        put(17.0, 0.9, 9, name_at(t.kibo_name, h.word(18)));
    const Name regions[] = {{19, 17.0, 1.3, 0}, {20, 17.0, 1.7, 0}, {21, 21.0, 1.3, 0}, {25, 21.0, 1.7, 0}};
    bool new_coding = y * 100 + h.word(5) > 199003;
    for (auto& n : regions) {
        if (n.word == 25 && (!new_coding || !in.r.is_long()))
            continue;
        if (h.word(n.word) != 0)
            put(n.x, n.y, 9, sheet_region_text(t, h, n.word));
    }
    const Name synoptic[] = {{22, 25.0, 0.9, 20}, {23, 25.0, 1.3, 20}, {24, 25.0, 1.7, 20}};
    for (auto& n : synoptic)
        if (h.word(n.word) != 0)
            put(n.x, n.y, 9, text::left(name_at(t.sokan_name, h.word(n.word)), n.cut));
}

namespace {

struct Place {
    int code;
    double x, y;
};
const Place kDamagePlaces[] = {
    {10, 21.0, 3.05},  {11, 21.0, 3.45},  {12, 21.0, 3.85},  {20, 21.0, 4.25},  {21, 21.0, 4.65},
    {23, 21.0, 5.05},  {24, 21.0, 5.45},  {30, 21.0, 5.85},  {31, 21.0, 6.25},  {40, 27.65, 3.05},
    {41, 27.65, 3.45}, {42, 27.65, 3.85}, {43, 27.65, 4.25}, {44, 27.65, 4.65}, {50, 27.65, 5.05},
    {51, 27.65, 5.45}, {52, 27.65, 5.85}, {53, 27.65, 6.25}, {60, 21.0, 6.65},  {61, 27.65, 6.65},
    {62, 21.0, 7.05},  {63, 21.0, 7.45},  {64, 27.65, 7.45}, {65, 21.0, 7.85},  {66, 21.0, 8.25},
    {67, 27.65, 8.25}, {68, 21.0, 8.65},  {69, 27.65, 8.65}, {70, 21.0, 9.05},  {71, 21.0, 9.45},
};

} // namespace

void HIGAI_PRT(const PrintSurface& s, const PrintState& st, const hz::CodeTables& t, int code, std::int32_t v) {
    s->font_name(kDataFace);
    s->font_size(st.size(9));
    for (auto& p : kDamagePlaces) {
        if (p.code != code)
            continue;
        std::string txt;
        if (code == 70 || code == 71) {
            txt = code == 70 ? damage70_text(t, v) : damage71_text(t, v);
            if (txt.empty())
                txt = "あり";
        } else {
            txt = shared::print::right_in_field(v <= -999 ? "***" : text::format_integer(v, "#########"), 11);
        }
        s.text_at(st.x(p.x), st.y(p.y), st.size(9), txt);
        return;
    }
}

std::array<hz::DamageEntry, 83> merged_damage(const hz::EventRecord& r) {
    std::array<hz::DamageEntry, 83> d{};
    struct Held {
        bool seen = false;
        std::int32_t v = 0;
    } h21, h112, h43, h128;
    for (int k = 1; k <= 80; ++k) {
        d[static_cast<std::size_t>(k)] = r.damage[static_cast<std::size_t>(k)];
        auto& e = d[static_cast<std::size_t>(k)];
        if (e.item_code == 21)
            h21 = {true, e.item_value}, e.item_code = 0;
        else if (e.item_code == 112)
            h112 = {true, e.item_value};
        else if (e.item_code == 43)
            h43 = {true, e.item_value}, e.item_code = 0;
        else if (e.item_code == 128)
            h128 = {true, e.item_value};
    }
    // A missing part (-999 or less) stays out of the sum; parts that are all missing print "***".
    auto sum = [](const Held& a, const Held& b) {
        bool any = false, missing = false;
        std::int64_t total = 0;
        for (auto* p : {&a, &b}) {
            if (!p->seen)
                continue;
            if (p->v <= -999)
                missing = true;
            else
                total += p->v, any = true;
        }
        if (missing && !any)
            return std::int32_t{-999};
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    };
    d[81] = {21, sum(h21, h112)};
    d[82] = {43, sum(h43, h128)};
    return d;
}

namespace {

void two_lines_of_30(const PrintSurface& s, const PrintState& st, const std::string& txt, double y1, double y2) {
    std::string t = text::rtrim(txt);
    s.text_at(st.x(21.0), st.y(y1), st.size(9), text::left(t, 30));
    s.text_at(st.x(21.0), st.y(y2), st.size(9), text::len(t) > 30 ? text::mid(t, 31) : "");
}

void print_lines(const PrintSurface& s, const PrintState& st, const WrappedText& w, int first, int last, double x,
                 double y0) {
    s->font_name(kFrameFace);
    for (int k = first; k <= last; ++k)
        s.text_at(st.x(x), st.y(y0 + 0.4 * (k - first)), st.size(9), w.lines[static_cast<std::size_t>(k - 1)]);
}

} // namespace

void long_sheet_page(const PrintSurface& s, PrintState& st, const SheetInput& in, int page) {
    s->font_name(kFrameFace).font_bold(st.bold);
    if (page == 1)
        WAKU_new_PRT_1(s, st);
    else
        WAKU_new_PRT_2(s, st);
    header_block(s, st, in);
    if (page == 1) {
        st.line_no = 1;
        for (st.value_index = 1; st.value_index <= hz::kLongValueEntries; ++st.value_index)
            IJYO_new_PRT(s, st, in, in.r.values[static_cast<std::size_t>(st.value_index)].element_code);
        auto damage = merged_damage(in.r);
        for (st.damage_index = 1; st.damage_index <= 82; ++st.damage_index) {
            auto& e = damage[static_cast<std::size_t>(st.damage_index)];
            HIGAI_PRT(s, st, in.t, e.item_code, e.item_value);
        }
        two_lines_of_30(s, st, in.r.damage_source, 9.85, 10.25);
        two_lines_of_30(s, st, in.r.publication, 10.65, 11.05);
    }
    auto summary = wrap_sheet_text(in.r.summary_text, 4096, 90, 50);
    auto remarks = wrap_sheet_text(in.r.summary_text2, 4096, 90, 50);
    if (page == 1) {
        print_lines(s, st, summary, 1, 23, 17.2, 12.25);
        print_lines(s, st, remarks, 1, 19, 0.8, 14.0);
    } else {
        print_lines(s, st, summary, 24, 50, 17.2, 3.35);
        print_lines(s, st, remarks, 20, 50, 0.8, 3.35);
    }
}

void short_sheet_page(const PrintSurface& s, PrintState& st, const SheetInput& in, const ShortSheetRoutines& r) {
    s->font_name(kFrameFace).font_bold(st.bold);
    r.WAKU_old_PRT(s, st);
    r.KOUMOKU_old_PRT(s, st, in);
    s->font_name(kFrameFace).font_bold(st.bold);
    st.sheet_left = st.shift_x + 2.5 * st.cm_unit;
    st.sheet_top = st.shift_y + 2.1 * st.cm_unit;
    header_block(s, st, in);
    st.extra_row = 1;
    st.code_count.fill(0);
    for (st.value_index = 1; st.value_index <= hz::kShortValueEntries; ++st.value_index) {
        int code = in.r.values[static_cast<std::size_t>(st.value_index)].element_code;
        (code >= 33 ? r.IJYO_old_PRT_2 : r.IJYO_old_PRT_1)(s, st, in, code);
    }
    for (st.damage_index = 1; st.damage_index <= hz::kShortDamageEntries; ++st.damage_index) {
        auto& e = in.r.damage[static_cast<std::size_t>(st.damage_index)];
        HIGAI_PRT(s, st, in.t, e.item_code, e.item_value);
    }
    s->font_name(kDataFace);
    s.text_at(st.x(21.0), st.y(9.85), st.size(9), text::left(in.r.damage_source, 28));
    s.text_at(st.x(21.0), st.y(10.25), st.size(9), text::left(in.r.publication, 28));
    auto summary = wrap_sheet_text(in.r.summary_text, 2048, 78, 25);
    for (int k = 1; k <= 25; ++k)
        s.text_at(st.x(17.2), st.y(11.45 + 0.4 * (k - 1)), st.size(9), summary.lines[static_cast<std::size_t>(k - 1)]);
}

} // namespace hazardlog
