#include "apps/hazardlog/search/search_window.h"

#include "apps/hazardlog/program.h"
#include "apps/hazardlog/search/second_search.h"
#include "apps/hazardlog/sheet/record_csv.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/hazard/search_table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <memory>
#include <tuple>

namespace hazardlog {

namespace ui = platform::ui;
namespace files = platform::files;
namespace hz = shared::hazard;
using platform::text::format_integer;

namespace {

constexpr ui::Color kBlue = ui::rgb(0, 0, 255);
constexpr ui::Color kTeal = ui::rgb(0, 192, 192);
constexpr ui::Color kRed = ui::rgb(255, 0, 0);
constexpr ui::Color kButtonText = ui::kWindowText;

// A whole number read back from such a text (blanks skipped); nothing for any other text.
std::optional<long> whole_number(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size())
        return std::nullopt;
    return v;
}

// The last column holds the area number the list is ordered by first: a key for the sort, with a one-blank
// heading and a sliver of width, not a column to read.
const char* const kHeads[8] = {"府県区", "年", "番号", "期日・期間", "異常気象名", "気象災害名", "総観気象的状況", " "};
const int kWidths[8] = {800, 350, 300, 1200, 2000, 2500, 2000, 200};

// The first search's conditions, read once per search.
struct Conditions {
    bool year = false, year_period = false, empty_period = false, month = false, month_period = false;
    long start_year = 0, end_year = 0, start_month = 0, end_month = 0;
    bool area = false, ijyo = false, saigai = false, sokan = false;
    std::vector<long> areas, ijyo_codes, saigai_codes, sokan_codes;
};

bool any_of_words(const hz::RecordHeader& h, int from, int to, const std::vector<long>& codes) {
    for (long c : codes)
        for (int w = from; w <= to; ++w)
            if (h.word(w) == c)
                return true;
    return false;
}

bool holds(const Conditions& c, const hz::RecordHeader& h, long year) {
    if (c.year) {
        if (!c.year_period) {
            if (year != c.start_year)
                return false;
        } else if (c.empty_period || year < c.start_year || year > c.end_year) {
            return false;
        }
    }
    if (c.month) {
        long m = h.word(5);
        if (!c.month_period) {
            if (m != c.start_month)
                return false;
        } else if (c.start_month == 0 || c.end_month == 0) {
            return false;
        } else if (c.start_month <= c.end_month
                       ? (m < c.start_month || m > c.end_month)
                       : !((m >= 1 && m <= c.end_month) || (m >= c.start_month && m <= 12))) {
            return false;
        }
    }
    if (c.area && !any_of_words(h, 2, 2, c.areas))
        return false;
    if (c.ijyo && !any_of_words(h, 9, 12, c.ijyo_codes))
        return false;
    if (c.saigai && !any_of_words(h, 13, 17, c.saigai_codes))
        return false;
    if (c.sokan && !any_of_words(h, 22, 24, c.sokan_codes))
        return false;
    return true;
}

// Whether every code of the three name lists lies inside its table.
bool names_known(const hz::RecordHeader& h) {
    for (auto [from, to] : {std::pair{9, 12}, std::pair{13, 17}, std::pair{22, 24}})
        for (int w = from; w <= to; ++w)
            if (h.word(w) < 0 || h.word(w) > 100)
                return false;
    return true;
}

const platform::text::NumberPattern& two_digits() {
    static const platform::text::NumberPattern two("00");
    return two;
}

// The texts of the small whole numbers that fill most cells of a result list (days, months, serials, area
// numbers, years), each made once a search by its writer; others are made each time. A writer never writes
// an empty text, so an empty one is one not made yet.
class NumberTexts {
  public:
    using Writer = void (*)(std::string&, long);
    explicit NumberTexts(Writer write) : write_(write), texts_(kCount) {}

    const std::string& operator()(long v) {
        std::string& text = v >= 0 && v < kCount ? texts_[static_cast<std::size_t>(v)] : other_;
        if (text.empty() || &text == &other_) {
            text.clear();
            write_(text, v);
        }
        return text;
    }

  private:
    static constexpr long kCount = 2200;
    Writer write_;
    std::vector<std::string> texts_;
    std::string other_;
};

void write_signed(std::string& out, long v) {
    append_signed_text(out, v);
}
void write_two_digits(std::string& out, long v) {
    two_digits().append_integer(out, v);
}

// The name lists of header words from..to (their names joined by two blanks), kept by their codes: a search
// meets the same few events again and again. The codes have been checked (names_known).
class NameLists {
  public:
    NameLists(const std::array<std::string, 101>& names, int from, int to)
        : names_(names), from_(from), to_(to) {}

    const std::string& operator()(const hz::RecordHeader& h) {
        std::uint64_t codes = 0;
        for (int w = from_; w <= to_; ++w)
            codes = codes << 7 | static_cast<std::uint64_t>(h.word(w));
        Slot& slot = slots_[(codes * 0x9E3779B97F4A7C15ull) >> 54];
        if (!slot.made || slot.codes != codes) {
            slot.text.clear();
            for (int w = from_; w <= to_; ++w) {
                if (w > from_)
                    slot.text += "  ";
                slot.text += names_[static_cast<std::size_t>(h.word(w))];
            }
            slot.codes = codes;
            slot.made = true;
        }
        return slot.text;
    }

  private:
    struct Slot {
        std::uint64_t codes = 0;
        bool made = false;
        std::string text;
    };
    const std::array<std::string, 101>& names_;
    int from_, to_;
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
};

// The texts of one result list's rows. The rows come sorted by area, so the office of the row before is
// nearly always the office of the next, and the table of offices is searched only when the area changes.
class ResultRows {
  public:
    explicit ResultRows(const hz::CodeTables& t) : t_(t) {}

    // The texts of the three columns the list is ordered by: the area number and the year signed, the serial
    // in two digits.
    const std::string& signed_number(long v) { return signed_(v); }
    const std::string& two_digit_number(long v) { return two_(v); }
    const std::string& area_number(const hz::RecordHeader& h) { return signed_(h.word(2)); }
    const std::string& year(const hz::RecordHeader& h) { return signed_(hz::year_of_word(h.word(3))); }
    const std::string& serial(const hz::RecordHeader& h) { return two_(h.word(4)); }

    // A row written over the room of a row of the list before: the area's name, the year, the serial number,
    // the period, the three name lists and the area number.
    void fill(ui::ListView::Item& row, const hz::RecordHeader& h) {
        if (h.word(2) != area_) {
            area_ = h.word(2);
            office_ = t_.office_row_of_area(area_);
        }
        if (office_ < 0)
            row.text.clear();
        else
            row.text = t_.fuken_name[static_cast<std::size_t>(office_)];
        row.key.clear();
        row.tag.clear();
        row.selected = false;
        row.sub_items.resize(7);
        auto& col = row.sub_items; // col[k - 1] is column k
        col[0] = year(h);
        col[1] = serial(h);
        std::string& period = col[2];
        period = two_(h.word(5));
        period += '/';
        period += two_(h.word(6));
        period += "～";
        period += two_(h.word(7));
        period += '/';
        period += two_(h.word(8));
        col[3] = ijyo_(h);
        col[4] = saigai_(h);
        col[5] = sokan_(h);
        col[6] = area_number(h);
    }

  private:
    const hz::CodeTables& t_;
    long area_ = 0;
    int office_ = -1;
    NumberTexts signed_{write_signed}, two_{write_two_digits};
    NameLists ijyo_{t_.ijyo_name, 9, 12}, saigai_{t_.saigai_name, 13, 17}, sokan_{t_.sokan_name, 22, 24};
};

// A text of a whole number as the list writes it turned into a number that orders as the text does, so that
// the three texts of a row make one key of 63 bits. Such a text is a blank, a sign or a digit, then up to
// five digits (a header word of at most five digits, a year of at most five), so its first character is one
// of 13 (the end of the text, blank, "-", ten digits) and each later one of 11 (the end, ten digits): a
// shorter text comes before a longer one that it begins, and 13 * 11^5 keys fit in 21 bits.
std::uint64_t text_order(std::string_view s) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        std::uint64_t d = 0;
        if (i < s.size()) {
            const char c = s[i];
            d = c == ' ' ? 1 : c == '-' ? 2 : (i == 0 ? 3 : 1) + static_cast<std::uint64_t>(c - '0');
        }
        k = k * (i == 0 ? 1 : 11) + d;
    }
    return k;
}

// The hits in the list's order, by the texts of the area number, then the year, then the serial: what sorting
// by each key in turn (serial, year, area) does with a stable sort. A column holds few numbers (areas, years,
// serials), so each number met is given its rank among them by its text once a search, and a hit's key is its
// three ranks, a few bits each. A radix sort of the keys, a byte at a time from the lowest, keeps hits of one
// key in the order found, as the stable sorts did.
// `keys`, `room` and `ranks` are the sort's rooms, kept by the caller; `ranks` is all 0 between sorts.
void sort_hits(std::vector<std::uint32_t>& hits, const std::vector<hz::RecordHeader>& entries,
               ResultRows& texts, std::vector<SortKey>& keys, std::vector<SortKey>& room,
               std::vector<std::uint32_t>& ranks) {
    using Key = SortKey;
    if (hits.empty())
        return;
    // A column's number, a 16-bit word or a year made of one, is at most 16 bits from -32768.
    constexpr std::size_t kSpan = 1 << 16;
    constexpr long kLow = -32768;
    ranks.resize(3 * kSpan);
    keys.resize(hits.size());
    room.resize(hits.size());
    std::vector<long> met[3];
    auto slot = [&](int column, long v) -> std::uint32_t& {
        return ranks[static_cast<std::size_t>(column) * kSpan + static_cast<std::size_t>(v - kLow)];
    };
    // The three numbers first, 16 bits each, while the entries are read in file order.
    for (std::size_t k = 0; k < hits.size(); ++k) {
        const hz::RecordHeader& h = entries[hits[k]];
        const long v[3] = {h.word(2), hz::year_of_word(h.word(3)), h.word(4)};
        std::uint64_t packed = 0;
        for (int c = 0; c < 3; ++c) {
            std::uint32_t& r = slot(c, v[c]);
            if (r == 0) {
                r = 1;
                met[c].push_back(v[c]);
            }
            packed = packed << 16 | static_cast<std::uint64_t>(v[c] - kLow);
        }
        keys[k] = {packed, hits[k]};
    }
    int bits[3];
    for (int c = 0; c < 3; ++c) {
        std::vector<std::pair<std::uint64_t, long>> order;
        order.reserve(met[c].size());
        for (long v : met[c])
            order.emplace_back(text_order(c == 2 ? texts.two_digit_number(v) : texts.signed_number(v)), v);
        std::sort(order.begin(), order.end());
        for (std::size_t r = 0; r < order.size(); ++r)
            slot(c, order[r].second) = static_cast<std::uint32_t>(r);
        bits[c] = std::bit_width(order.size() - 1);
    }
    for (Key& k : keys) {
        std::uint64_t key = 0;
        for (int c = 0; c < 3; ++c)
            key = key << bits[c] | slot(c, static_cast<long>(k.key >> (16 * (2 - c)) & 0xFFFF) + kLow);
        k.key = key;
    }
    for (int c = 0; c < 3; ++c)
        for (long v : met[c])
            slot(c, v) = 0;
    // Eleven bits a pass: a list's three ranks seldom take more than 22 bits, so two passes over the hits; a
    // pass whose hits all share their digit would leave them in their order and is left out.
    constexpr int kDigit = 11;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kDigit) - 1;
    std::vector<std::size_t> at(kMask + 2);
    for (int shift = 0; shift < bits[0] + bits[1] + bits[2]; shift += kDigit) {
        std::fill(at.begin(), at.end(), 0);
        for (const Key& k : keys)
            ++at[(k.key >> shift & kMask) + 1];
        if (std::find(at.begin(), at.end(), keys.size()) != at.end())
            continue;
        for (std::size_t b = 1; b < at.size(); ++b)
            at[b] += at[b - 1];
        for (const Key& k : keys)
            room[at[k.key >> shift & kMask]++] = k;
        keys.swap(room);
    }
    for (std::size_t k = 0; k < hits.size(); ++k)
        hits[k] = keys[k].entry;
}

} // namespace

std::optional<std::string> record_path_of_row(const Module& m, const std::string& area_name,
                                              const std::string& year_text, const std::string& serial_text) {
    const auto& t = m.tables;
    int row = t.office_row_of_area_name(area_name);
    auto year = whole_number(year_text);
    auto serial = whole_number(serial_text);
    if (row < 0 || !year || !serial)
        return std::nullopt;
    auto r = static_cast<std::size_t>(row);
    std::string station = std::to_string(t.kokusai_bango[r]);
    return m.data_dir + "\\fuken" + format_integer(t.kansho_fuken[r], "00") + "\\sg" + std::to_string(*year) +
           format_integer(*serial, "00") + "." +
           (station.size() > 3 ? station.substr(station.size() - 3) : station);
}

SearchWindow::SearchWindow(ui::App& app, HazardlogProgram& p) : Form(app, "Form8"), p_(p) {
    for (int i = 0; i <= 5; ++i)
        Check2.add(i);
    Check1.add(0), Check1.add(1);
    for (int i = 0; i <= 3; ++i)
        Combo1.add(i), List1.add(i);
    for (int i = 0; i <= 7; ++i)
        Label1.add(i);
    for (int i = 0; i <= 4; ++i)
        Line1.add(i);
    Check2.on_click = [this](int) { enabling(); };
    Check1.on_click = [this](int) {
        Combo1(1).enabled(Check2(0).value() == 1 && Check1(0).value() == 1);
        Combo1(3).enabled(Check2(1).value() == 1 && Check1(1).value() == 1);
    };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command5.on_click = [this] { Command5_Click(); };
    Command6.on_click = [this] { Command6_Click(); };
    Command7.on_click = [this] { Command7_Click(); };
    ListView1.on_dblclick = [this] { open_row(ListView1); };
    ListView2.on_dblclick = [this] { open_row(ListView2); };
}

void SearchWindow::design() {
    caption("資料検索").move(0, 0, 11595, 7890).border_style(ui::border::FixedSingle).max_button(false);
    Shape1.move(240, 480, 11175, 2775);
    const int lefts[6] = {360, 1680, 3000, 4680, 6960, 9480};
    const int rights[6] = {1560, 2880, 4560, 6840, 9360, 11295};
    for (int i = 0; i < 5; ++i)
        Line1(i).line(lefts[i + 1] - 60, 480, lefts[i + 1] - 60, 3255);
    const char* tips[6] = {"年", "月", "府県区名", "異常気象名", "気象災害名", "総観気象的状況"};
    for (int i = 0; i < 6; ++i) {
        Check2(i).caption("検索対象").move(lefts[i], 600, 1095, 255).fore_color(kBlue);
        Check2(i).tooltip(std::string(tips[i]) +
                          "で検索したい場合は、このチェックボックスをオンにして下さい");
    }
    auto heading = [&](int i, const char* text, int left, int top, int width) {
        Label1(i).caption(text).move(left, top, width, 255).alignment(ui::align::Center);
        Label1(i).font("ＭＳ Ｐゴシック", 11.25, true).back_color(kTeal);
    };
    heading(0, "開始年", 360, 960, 1200);
    heading(1, "終了年", 360, 1680, 1200);
    heading(2, "開始月", 1680, 960, 1200);
    heading(3, "終了月", 1680, 1680, 1200);
    heading(4, "府県区名", 3000, 960, 1560);
    heading(5, "異常気象名", 4680, 960, 2160);
    heading(6, "気象災害名", 6960, 960, 2400);
    heading(7, "総観気象的状況", 9480, 960, 1815);
    for (int i = 0; i < 4; ++i) {
        int left = i < 2 ? 360 : 1680;
        Combo1(i).move(left, i % 2 == 0 ? 1260 : 1980, 1200, 300).style(2).font("ＭＳ Ｐゴシック", 9.75);
    }
    for (int i = 0; i < 2; ++i) {
        Check1(i).caption("期間検索").move(lefts[i], 2520, 1095, 255);
        Check1(i).tooltip("期間を指定したい場合は、このチェックボックスをオンにして下さい");
    }
    for (int i = 0; i < 4; ++i) {
        List1(i).move(lefts[i + 2], 1260, rights[i + 2] - lefts[i + 2], 1875).style(1).multi_select(1);
        List1(i).tooltip("選択したい" + std::string(tips[i + 2]) +
                         "をクリックし、チェックボックスをオンにして下さい");
    }
    struct Button {
        ui::CommandButton& b;
        const char* caption;
        ui::Color colour;
        int left;
        const char* tip;
    };
    Button buttons[] = {
        {Command1, "検索", ui::rgb(255, 192, 192), 240, "上の条件から検索を開始します"},
        {Command2, "リスト印刷", ui::rgb(128, 255, 255), 1680, "結果を印刷します"},
        {Command3, "２次検索", ui::rgb(128, 255, 128), 3120,
         "検索されたファイルの中から異常気象値と被害状況をキーに検索を行います"},
        {Command5, "検索に戻る", ui::rgb(255, 192, 128), 4560,
         "２次検索の結果を消去し検索結果表示に戻します"},
        {Command6, "CSVﾌｧｲﾙ出力", ui::rgb(255, 255, 128), 6000,
         "検索結果の個々の資料の内容をファイルにＣＳＶ形式で出力します"},
        {Command7, "消去", ui::rgb(192, 255, 255), 10680, "検索結果を消去します"},
    };
    for (auto& b : buttons)
        b.b.caption(b.caption)
            .move(b.left, 3480, b.left == 10680 ? 735 : 1335, 495)
            .style(1)
            .back_color(b.colour)
            .tooltip(b.tip);
    ProgressBar1.move(7680, 3600, 2535, 255);
    Label7.caption("０％").move(7680, 3360, 495, 255);
    Label9.caption("検索状況")
        .move(8400, 3360, 1095, 255)
        .alignment(ui::align::Center)
        .fore_color(kButtonText);
    Label8.caption("１００％").move(9720, 3360, 615, 255);
    Label5.caption("検索結果").move(4560, 4080, 1095, 255);
    Label3.caption("検索件数").move(8760, 4080, 855, 255);
    for (ui::Label* l : {&Label4, &Label10})
        l->move(9720, 4020, 1095, 285)
            .border_style(1)
            .back_color(ui::kWindowBack)
            .alignment(ui::align::Center);
    Label10.visible(false);
    for (ui::ListView* l : {&ListView1, &ListView2})
        l->move(240, 4320, 11175, 3375).tooltip("表示したい原簿の先頭部分(府県区）をクリックして下さい");
    ListView2.visible(false);
}

void SearchWindow::on_load() {
    for (ui::ListView* l : {&ListView1, &ListView2}) {
        l->clear_columns();
        for (int c = 0; c < 8; ++c)
            l->add_column(kHeads[c], kWidths[c]);
    }
    for (int y = 1971; y <= 2050; ++y)
        Combo1(0).add_item(std::to_string(y)), Combo1(1).add_item(std::to_string(y));
    for (int m = 1; m <= 12; ++m)
        Combo1(2).add_item(std::to_string(m)), Combo1(3).add_item(std::to_string(m));
    const auto& t = p_.module().tables;
    for (int r = 1; r <= hz::CodeTables::kLastListedOffice; ++r)
        if (t.kansho_fuken[static_cast<std::size_t>(r)] != 0)
            List1(0).add_item(t.fuken_name[static_cast<std::size_t>(r)]);
    const std::array<std::string, 101>* names[] = {&t.ijyo_name, &t.saigai_name, &t.sokan_name};
    for (int k = 0; k < 3; ++k)
        for (int code = 1; code <= 100; ++code)
            if (!(*names[k])[static_cast<std::size_t>(code)].empty())
                List1(k + 1).add_item((*names[k])[static_cast<std::size_t>(code)]);
    for (int i = 0; i < 4; ++i)
        Combo1(i).enabled(false), List1(i).enabled(false);
}

void SearchWindow::on_query_unload(bool& cancel, int) {
    // Closing while a search runs stops the search; the window stays.
    if (searching()) {
        cancel = true;
        request_stop();
    }
}

void SearchWindow::show_in_front() {
    show();
    zorder(0);
}

void SearchWindow::enabling() {
    Combo1(0).enabled(Check2(0).value() == 1);
    Combo1(1).enabled(Check2(0).value() == 1 && Check1(0).value() == 1);
    Combo1(2).enabled(Check2(1).value() == 1);
    Combo1(3).enabled(Check2(1).value() == 1 && Check1(1).value() == 1);
    for (int k = 0; k < 4; ++k)
        List1(k).enabled(Check2(k + 2).value() == 1);
}

void SearchWindow::reset() {
    kensaku_chu = 0;
    Command1.caption("検索");
    app().mouse_pointer(ui::pointer::Default);
    ProgressBar1.value(ProgressBar1.min());
    Label9.caption("検索状況").fore_color(kButtonText);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command3, &Command5, &Command6,
                                                              &Command7, &ListView1})
        c->enabled(true);
    p_.frame().work_menus(true);
}

void SearchWindow::Command1_Click() {
    if (kensaku_chu != 0) {
        // The running search takes this at its next yield.
        kensaku_chu = 0;
        return;
    }
    first_search();
}

void SearchWindow::first_search() {
    bool any = false;
    for (int i = 0; i <= 5; ++i)
        any = any || Check2(i).value() == 1;
    if (!any) {
        app().msgbox("検索対象が設定されていません", ui::mb::OK, "注意");
        return reset();
    }
    if (app().msgbox("検索を開始しますか", ui::mb::OKCancel, "確認") != ui::mb::IDOK)
        return reset();
    kensaku_chu = -1;
    Label9.caption("検索中").fore_color(kRed);
    Command1.caption("検索中止");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command3, &Command5, &Command6,
                                                              &Command7, &ListView1})
        c->enabled(false);
    p_.frame().work_menus(false);
    refresh();
    ListView1.visible(true);
    ListView2.clear_items();
    ListView2.visible(false);
    Label10.caption("検索中止").visible(false);
    Label4.enabled(true).visible(true);

    auto message_a = [this] {
        app().msgbox("検索用のテーブルファイルが見つかりません\rメニューからテーブルファイル作成を選択し実行"
                     "して下さい",
                     ui::mb::Critical, "警告");
    };
    auto message_b = [this] {
        app().msgbox(
            "検索用テーブルファイルがありません\r「ファイル」メニューから「データドライブ変更」を選択し\r"
            "テーブルファイル名を確認してください",
            ui::mb::Exclamation, "ファイルエラー");
    };
    auto message_c = [this] {
        app().msgbox("検索を中止しました\r検索件数は計算されていません", ui::mb::Exclamation, "検索中止");
    };

    Label4.caption("");
    long listed = 0;
    app().mouse_pointer(ui::pointer::Hourglass);
    const std::string table_path = p_.module().table_file;
    // A table that is there but cannot be read is named with why; one that is not there has the search's
    // own words, as has an empty path (a settings file that could not be read, or of one line), which names
    // no file.
    auto table_failed = [&](files::FileError error, std::uint64_t length) {
        if (std::string text = table_path.empty() ? std::string()
                                                  : hz::search_table_failure_text("検索用テーブルファイル",
                                                                                  table_path, error, length);
            !text.empty())
            app().msgbox(text, ui::mb::Exclamation, "ファイルエラー");
        else
            message_b();
    };
    // A table whose length cannot be read (above all one that does not exist) is the table file's fault.
    auto length = files::file_length(table_path);
    if (!length) {
        table_failed(length.error(), 0);
        return reset();
    }
    ProgressBar1.min(0).max(static_cast<int>(
        std::min<std::uint64_t>((*length + hz::kHeaderBytes / 2) / hz::kHeaderBytes, 0x7FFFFFFF)));
    ProgressBar1.value(0);

    Conditions c;
    c.year = Check2(0).value() == 1;
    if (c.year) {
        c.start_year = static_cast<long>(platform::text::val(Combo1(0).text()));
        if ((c.year_period = Check1(0).value() == 1))
            c.end_year = static_cast<long>(platform::text::val(Combo1(1).text()));
        // Exchanged once for the whole search; an empty end year then leaves a start of 0, which finds
        // nothing, while an empty start year runs the period from 0.
        if (c.year_period && c.end_year < c.start_year) {
            std::swap(c.start_year, c.end_year);
            c.empty_period = c.start_year == 0;
        }
    }
    c.month = Check2(1).value() == 1;
    if (c.month) {
        c.start_month = static_cast<long>(platform::text::val(Combo1(2).text()));
        if ((c.month_period = Check1(1).value() == 1))
            c.end_month = static_cast<long>(platform::text::val(Combo1(3).text()));
    }
    const auto& t = p_.module().tables;
    auto chosen = [&](int list, auto&& codes_of) {
        std::vector<long> codes;
        ui::ListBox& l = List1(list);
        for (int i = 0; i < l.list_count(); ++i)
            if (l.selected(i))
                codes_of(l.list(i), codes);
        return codes;
    };
    auto by_name = [](const std::array<std::string, 101>& names) {
        return [&names](const std::string& text, std::vector<long>& codes) {
            for (int code = 0; code <= 100; ++code)
                if (names[static_cast<std::size_t>(code)] == text)
                    codes.push_back(code);
        };
    };
    if ((c.area = Check2(2).value() == 1))
        c.areas = chosen(0, [&](const std::string& text, std::vector<long>& codes) {
            for (int r = 0; r <= hz::CodeTables::kLastListedOffice; ++r)
                if (t.fuken_name[static_cast<std::size_t>(r)] == text &&
                    t.kansho_fuken[static_cast<std::size_t>(r)] != 0)
                    codes.push_back(t.kansho_fuken[static_cast<std::size_t>(r)]);
        });
    if ((c.ijyo = Check2(3).value() == 1))
        c.ijyo_codes = chosen(1, by_name(t.ijyo_name));
    if ((c.saigai = Check2(4).value() == 1))
        c.saigai_codes = chosen(2, by_name(t.saigai_name));
    if ((c.sokan = Check2(5).value() == 1))
        c.sokan_codes = chosen(3, by_name(t.sokan_name));

    // A file that a listing does not show (a hidden one) is the table that the user has yet to build.
    auto entry = files::entry_of(table_path);
    if (!entry || entry->hidden) {
        message_a();
        return reset();
    }
    // Read into the spare room: the list on show makes its rows from the table before until it is cleared.
    std::uint64_t table_length = 0;
    // A folder in the table's place is named as one too.
    const files::FileError table_read = hz::read_search_table(table_path, spare_entries_, table_length);
    if (table_read != files::FileError::none) {
        table_failed(table_read, table_length);
        return reset();
    }
    // Bytes of no format give entries of areas that no table holds, most of them: such a table is named, and
    // the list keeps what it held. A table with a few such entries is searched for the others, and named.
    const std::size_t foreign = hz::foreign_entry_count(spare_entries_);
    if (hz::no_search_table(foreign, spare_entries_.size())) {
        app().msgbox(shared::bad_files_text("検索用テーブルファイル", {table_path}), ui::mb::Exclamation,
                     "ファイルエラー");
        return reset();
    }
    if (foreign != 0)
        app().msgbox(hz::foreign_entries_text(table_path, foreign), ui::mb::Exclamation, "ファイルエラー");
    ListView1.clear_items();
    entries_.swap(spare_entries_);
    const std::vector<hz::RecordHeader>* entries = &entries_;
    ListView2.clear_items();
    ListView2.visible(false);

    // The hits are gathered as entry numbers, sorted at the end of the search, as found after a stop. A row's
    // texts are made when the list first shows or reads it: of a list of hundreds of thousands of rows, most
    // are never looked at.
    std::vector<std::uint32_t>& hits = hits_;
    hits.clear();
    hits.reserve(entries->size());
    auto put_rows = [&](bool sorted) {
        auto texts = std::make_shared<ResultRows>(t);
        if (sorted)
            sort_hits(hits, *entries, *texts, sort_keys_, sort_room_, sort_ranks_);
        ListView1.set_rows(hits.size(), [this, texts](std::size_t k, ui::ListView::Item& row) {
            texts->fill(row, entries_[hits_[k]]);
        });
    };
    long read = 0;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const hz::RecordHeader& h = (*entries)[i];
        long year = hz::year_of_word(h.word(3));
        if (!hz::foreign_entry(h) && holds(c, h, year) && h.word(2) != 0 && h.word(4) != 0) {
            if (!names_known(h)) {
                put_rows(false);
                message_c();
                return reset();
            }
            hits.push_back(static_cast<std::uint32_t>(i));
            ++listed;
        }
        if (++read % 500 == 0) {
            ProgressBar1.value(static_cast<int>(std::min<long>(read, ProgressBar1.max())));
            app().do_events();
            if (kensaku_chu == 0) {
                put_rows(false);
                message_c();
                return reset();
            }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    Label4.caption(signed_text(listed));
    put_rows(true);
    reset();
}

void SearchWindow::Command7_Click() {
    Label4.caption("");
    Label10.caption("");
    ListView1.clear_items();
    ListView2.clear_items();
}

void SearchWindow::open_row(ui::ListView& list) {
    Module& m = p_.module();
    m.sg_file.clear();
    int row = list.selected_item();
    if (row < 0)
        return;
    auto col = [&](int c) { return c == 0 ? list.item(row).text : list.sub_item(row, c); };
    std::string prompt = "選択された資料ファイル\r\r府県区名：" + col(0) + "\r期間： " + col(1) + "年" +
                         col(3) + "\r通年番号： " + col(2) + "\r異常気象名： " + col(4) + "\r気象災害名： " +
                         col(5) + "\r総観気象的状況： " + col(6) + "\r\rこれでよろしいですか";
    if (app().msgbox(prompt, ui::mb::YesNo, "資料ファイル表示") != ui::mb::IDYES)
        return;
    auto path = record_path_of_row(p_.module(), col(0), col(1), col(2));
    if (path)
        m.sg_file = *path;
    if (!path || !files::file_exists(*path)) {
        // A record that is there but cannot be reached (a folder in its place, a link in a loop, its folder
        // closed) is named with its reason, not sent to look for another drive.
        if (path && files::read_refusal(*path).there) {
            tell_record_not_opened(app(), *path);
            return;
        }
        app().msgbox(
            "選択された資料ファイルが見つかりません\r「ファイル」メニューから「データドライブ変更」を選択し\r"
            "データドライブ名を確認してください" +
                (path ? "\r" + shared::unreadable_file_line(*path) : std::string()),
            ui::mb::Exclamation, " ");
        return;
    }
    RecordSheetWindow& sheet = p_.new_sheet();
    sheet.show();
    // A record that could not be read is not shown as if it were one: the reader has said so.
    if (sheet.record_missing()) {
        sheet.unload();
        return;
    }
    sheet.caption(col(0) + " " + col(1) + "年  " + "番号：" + col(2) + "  " + col(3) + "  異常気象名：" +
                  col(4));
}

void SearchWindow::sg_data_reread(ui::ListView& list, int row) {
    Module& m = p_.module();
    m.sg_file.clear();
    m.sg_not_found = 0;
    reread_ = hz::EventRecord{};
    app().mouse_pointer(ui::pointer::Hourglass);
    if (row < 1 || row > list.count()) {
        m.sg_not_found = 1;
        return;
    }
    const auto& item = list.item(row - 1);
    auto path =
        record_path_of_row(p_.module(), item.text, list.sub_item(row - 1, 1), list.sub_item(row - 1, 2));
    if (path) {
        m.sg_file = *path;
        reread_office_row_ = m.tables.office_row_of_area_name(item.text);
    }
    // No figure of a damaged record is taken for one.
    auto record = path ? hz::read_whole_record(*path) : std::nullopt;
    if (!record) {
        if (path && files::read_refusal(*path).there)
            not_read_.push_back(*path);
        m.sg_not_found = 1;
        return;
    }
    reread_ = std::move(*record);
}

void SearchWindow::Command3_Click() {
    Module& m = p_.module();
    if (niji_kensaku_chu != 0) {
        app().msgbox("検索を中止しました\r検索件数は正しくありません\r正しく検索したい場合はもう一度２次検索"
                     "を行ってください",
                     ui::mb::Exclamation, "検索中止");
        niji_kensaku_chu = 0;
        return;
    }
    auto finish = [&] {
        Label9.fore_color(kButtonText).caption("検索状況");
        Command3.caption("２次検索");
        m.condition.clear();
    };
    if (platform::text::val(Label4.caption()) == 0) {
        app().msgbox(
            "検索対象ファイルがありません\r一度検索をおこない、検索結果の欄に資料が表示されている状態で\r"
            "このボタンをクリックして下さい",
            ui::mb::OK, "注意");
        return finish();
    }
    m.joken_cancel = 0;
    ConditionDialog& dialog = p_.conditions();
    dialog.center_on_screen();
    dialog.show_modal();
    if (m.joken_cancel != 0)
        return finish();
    Label9.fore_color(kRed).caption("検索中");
    if (app().msgbox("検索を開始します", ui::mb::OKCancel, "確認") != ui::mb::IDOK)
        return finish();
    if (m.condition.cell[1][1] == 0 && m.condition.cell[2][1] == 0)
        return finish();
    ListView2.clear_items();
    Label10.caption("");
    ListView2.enabled(true).visible(true);
    ListView1.enabled(false).visible(false);
    Label10.enabled(true).visible(true);
    Label4.enabled(false).visible(false);
    second_search();
    finish();
}

void SearchWindow::second_search() {
    Module& m = p_.module();
    const SearchCondition& sc = m.condition;
    Target targets[3];
    for (int t = 1; t <= 2; ++t) {
        const auto& cell = sc.cell[static_cast<std::size_t>(t)];
        auto& target = targets[t];
        target.mode = static_cast<int>(cell[0]);
        target.kind = static_cast<int>(cell[1]);
        target.code = static_cast<int>(cell[2]);
        target.lower = hz::ExactDecimal::parse(sc.lower_text[static_cast<std::size_t>(t)]);
        target.upper = hz::ExactDecimal::parse(sc.upper_text[static_cast<std::size_t>(t)]);
    }
    int combination = static_cast<int>(sc.cell[0][0]);
    long rows = static_cast<long>(platform::text::val(Label4.caption()));
    app().mouse_pointer(ui::pointer::Hourglass);
    ProgressBar1.min(0).max(static_cast<int>(std::min<long>(rows, 0x7FFFFFFF))).value(0);
    Label9.fore_color(kRed).caption("検索中");
    Label4.visible(false);
    refresh();
    Command3.caption("検索中止");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command1, &Command5, &Command6,
                                                              &Command7, &ListView2})
        c->enabled(false);
    p_.frame().work_menus(false);
    niji_kensaku_chu = -1;
    not_read_.clear();
    long hits = 0;
    // Only rows the list holds are read, whatever the count label says.
    long last = std::min<long>(rows, ListView1.count());
    for (long r = 1; r <= last; ++r) {
        ProgressBar1.value(static_cast<int>(r));
        sg_data_reread(ListView1, static_cast<int>(r));
        if (m.sg_not_found == 0 && record_qualifies(combination, targets[1], targets[2], reread_)) {
            ++hits;
            const auto& src = ListView1.item(static_cast<int>(r - 1));
            int i = ListView2.add_item(src.text);
            for (int c = 1; c <= 7; ++c)
                ListView2.sub_item(i, c, ListView1.sub_item(static_cast<int>(r - 1), c));
        }
        app().do_events();
        if (niji_kensaku_chu == 0)
            break;
    }
    niji_kensaku_chu = 0;
    // After a stop the count is that of the rows listed so far.
    Label10.visible(true).caption(signed_text(hits));
    app().mouse_pointer(ui::pointer::Default);
    ProgressBar1.value(ProgressBar1.min());
    Label9.fore_color(kButtonText).caption("検索状況");
    Command3.caption("２次検索");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command1, &Command5, &Command6,
                                                              &Command7, &ListView2})
        c->enabled(true);
    p_.frame().work_menus(true);
    // The records that were there but could not be read were no hits: they are named with why.
    tell_records_not_read(app(), not_read_);
}

void SearchWindow::Command5_Click() {
    ListView1.enabled(true).visible(true);
    ListView2.clear_items();
    Label10.caption("");
    ListView2.visible(false);
    Label10.visible(false);
    Label4.enabled(true).visible(true);
}

} // namespace hazardlog
