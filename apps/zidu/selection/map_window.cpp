// Form5, the map window: station or ship, observation time and data kind; its display button reads the
// station-month and fills the table window.
#include "apps/zidu/program.h"
#include "apps/zidu/readers/cell_texts.h"
#include "apps/zidu/selection/map_layout.h"
#include "apps/zidu/selection/windows.h"
#include "apps/zidu/tables/layouts.h"

#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "shared/formats/file_limit.h"

namespace zidu {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {
constexpr const char* kTimeCaptions[] = {"", "03h", "09h", "15h", "21h", "09,21h", "03,09,15,21h"};
constexpr const char* kKindCaptions[] = {"指定気圧面", "月統計値", "観測点(温度湿度)", "観測点(風)",
                                         "付属情報"};
} // namespace

void MapWindow::design() {
    caption("観測地点と観測時間帯の選択").move(0, 0, 11640, 8190);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(kBlack);
    Image1.move(0, 0, kMapWidth, kMapHeight).stretch(true);
    Image1.picture(shared::program_picture(app(), "zidu_map.png"));
    Image2.move(120, 120, 1455, 975).stretch(true);
    Image2.picture(shared::program_picture(app(), "zidu_mark.png"));
    for (const MapLabel& l : map_labels()) {
        int w = 60 + 200 * static_cast<int>(platform::text::len(l.caption));
        auto& lab = Label1.add(l.index);
        bool ship = l.index >= 995;
        lab.move(ship ? l.x + 60 : l.x + 90, l.y - 120, w, 240).caption(l.caption);
        lab.alignment(ui::align::Center).back_color(kBlue).fore_color(kWhite).font("ＭＳ Ｐゴシック", 9);
        if (ship)
            Picture1.add(l.index).move(l.x - 360, l.y - 150, 390, 300).border_style(0).back_color(kBlack);
    }
    for (int i = 995; i <= 999; ++i)
        Picture1(i).picture(shared::program_picture(app(), "zidu_ship.png"));
    lblmsg.move(9855, 120, 1695, 1575).back_color(0x00808000).fore_color(kWhite).word_wrap(true);
    lblmsg.font("ＭＳ Ｐゴシック", 10.5);
    lblyearmonth.move(9855, 1800, 1695, 375)
        .alignment(ui::align::Center)
        .back_color(kBlack)
        .fore_color(kWhite);
    lblyearmonth.font("ＭＳ Ｐゴシック", 12, true);
    Frame1.move(9855, 2280, 1695, 2415).caption("観測時間帯の選択").back_color(kBlack).fore_color(kWhite);
    for (int i = 1; i <= 6; ++i)
        Option1.add(i).in(Frame1).move(120, 240 + 345 * (i - 1), 1455, 300).caption(kTimeCaptions[i]);
    Frame2.move(9855, 4800, 1695, 2055).caption("データの種類").back_color(kBlack).fore_color(kWhite);
    ui::OptionButton* kinds[] = {&Option2, &Option3, &Option4, &Option5, &Option6};
    for (int k = 0; k < 5; ++k)
        kinds[k]
            ->in(Frame2)
            .move(60, 240 + 345 * k, 1575, 300)
            .caption(kKindCaptions[k])
            .font("ＭＳ Ｐゴシック", 8.25);
    cmdclose.move(9855, 7020, 795, 495).caption("ｷｬﾝｾﾙ");
    cmdgo.move(10710, 7020, 840, 495).caption("データ表示").font("ＭＳ Ｐゴシック", 8.25, true);
}

MapWindow::MapWindow(ui::App& app, Zidu& p) : Form(app, "Form5"), p_(p) {
    Label1.on_click = [this](int i) { Label1_Click(i); };
    Option1.on_click = [this](int i) { Option1_Click(i); };
    ui::OptionButton* kinds[] = {&Option2, &Option3, &Option4, &Option5, &Option6};
    for (int k = 0; k < 5; ++k)
        kinds[k]->on_click = [this, k] { kind_Click(k); };
    cmdclose.on_click = [this] {
        unload();
        p_.form7.show();
    };
    cmdgo.on_click = [this] { cmdgo_Click(); };
}

ui::OptionButton& MapWindow::kind_option(int k) {
    ui::OptionButton* kinds[] = {&Option2, &Option3, &Option4, &Option5, &Option6};
    return *kinds[k];
}

int MapWindow::chosen_kind() {
    for (int k = 0; k < 5; ++k)
        if (kind_option(k).value() != 0)
            return k;
    return p_.m.sel_kind;
}

int MapWindow::chosen_time() {
    for (int i = 1; i <= 6; ++i)
        if (Option1(i).value() != 0)
            return i;
    return p_.m.obs_time;
}

void MapWindow::on_load() {
    Module& m = p_.m;
    center_on_screen();
    lblyearmonth.caption(std::to_string(m.sel_year) + "年" + std::to_string(m.sel_month) + "月");
    int k = m.sel_kind >= 0 && m.sel_kind <= 4 ? m.sel_kind : kind::mon;
    for (int i = 0; i < 5; ++i)
        kind_option(i).back_color(kWhite);
    {
        auto handler = std::move(kind_option(k).on_click);
        kind_option(k).value(1);
        kind_option(k).on_click = std::move(handler);
    }
    kind_option(k).back_color(kRed);
    Option1(5).visible(k == kind::spl);
    Option1(6).visible(k == kind::spl);
    for (int i = 1; i <= 6; ++i)
        Option1(i).back_color(kWhite);
    auto select_time = [&](int i) {
        auto handler = std::move(Option1.on_click);
        Option1(i).value(1);
        Option1.on_click = std::move(handler);
        for (int j = 1; j <= 6; ++j)
            Option1(j).back_color(j == i ? kRed : kWhite);
    };
    if (m.obs_time >= 1 && m.obs_time <= 6)
        select_time(m.obs_time);
    if (m.read_obs_time >= 1 && m.read_obs_time <= 4)
        select_time(m.read_obs_time);
    else if ((m.read_obs_time == 5 || m.read_obs_time == 6) && m.sel_kind == kind::spl)
        select_time(m.read_obs_time);

    cmdgo.visible(false);
    Image1.visible(true);
    m.station_name.clear();
    m.station_no = 0;
    for (int i : Label1.indexes()) {
        ui::Label& lab = Label1(i);
        if (i == 532) {
            // From 2006 the Antarctic station's data lie in the land files.
            bool on =
                m.sel_year > 2005 ? m.avail(1, m.sel_year, m.sel_month) : m.avail(7, m.sel_year, m.sel_month);
            lab.visible(on).back_color(kBlue);
        } else if (i >= 995 && i <= 999) {
            bool on = m.avail(i - 995 + 2, m.sel_year, m.sel_month);
            lab.visible(on).back_color(on ? kBlue : kBlack);
            Picture1(i).visible(on);
        } else {
            lab.visible(m.avail(1, m.sel_year, m.sel_month)).back_color(kBlue);
        }
    }
}

void MapWindow::Label1_Click(int index) {
    Module& m = p_.m;
    for (int i : Label1.indexes())
        Label1(i).back_color(kBlue);
    Label1(index).back_color(kRed);
    m.station_name = Label1(index).caption();
    m.station_no = index;
    lblmsg.caption(m.station_name + "のデータを表示します。\r\n観測時間帯とデータの種類を確認して下さい。");
    cmdgo.visible(true);
}

void MapWindow::Option1_Click(int index) {
    for (int i = 1; i <= 6; ++i)
        Option1(i).back_color(i == index ? kRed : kWhite);
}

void MapWindow::kind_Click(int k) {
    for (int i = 0; i < 5; ++i)
        kind_option(i).back_color(i == k ? kRed : kWhite);
    p_.m.sel_kind = k;
    if (k == kind::spl) {
        Option1(5).visible(true);
        Option1(6).visible(true);
        return;
    }
    if (Option1(5).value() != 0 || Option1(6).value() != 0) {
        Option1(4).value(1);
        Option1_Click(4);
    }
    Option1(5).visible(false);
    Option1(6).visible(false);
}

// ---- The read

namespace {

constexpr const char* kRepri[] = {
    "選択範囲(青色反転部分)を印刷…Ａ４用紙１枚に、最大４指定気圧面を印刷",
    "選択範囲(青色反転部分)を印刷…Ａ４用紙１枚に、最大31日×５指定気圧面を印刷",
    "選択範囲(青色反転部分)を印刷…Ａ４用紙１枚に、最大32観測点×５日分を印刷",
    "選択範囲(青色反転部分)を印刷…Ａ４用紙１枚に、最大32観測点×５日分を印刷",
    "選択範囲(青色反転部分)を印刷…Ａ４用紙１枚に、最大31日×21要素分を印刷",
};
constexpr const char* kSplpri[] = {
    "印刷………………全データをＡ４ヨコ用紙７枚に印刷", "印刷………………全データをＡ４ヨコ用紙３枚に印刷",
    "印刷………………１日分をＡ４タテ用紙１枚に印刷",   "印刷………………１日分をＡ４タテ用紙１枚に印刷",
    "印刷………………全データをＡ４ヨコ用紙１枚に印刷",
};
constexpr const char* kCaptions[] = {"指定気圧面資料", "月統計値資料", "気温・湿度観測点資料", "風観測点資料",
                                     "付属情報"};
constexpr const char* kKeys[] = {"２－３", "２－４", "）「気", "）「風", "２－６"};

// A file cut inside the station's block still gives the days before the cut: the read goes on with them and
// the cut is told once the table stands. Every other problem stops the read.
bool stops(ReadError& e, MonthRead& r) {
    if (e.problem != Problem::cut_short)
        return static_cast<bool>(e);
    bool told = false;
    for (const ReadError& c : r.cuts)
        told = told || c.file == e.file;
    if (!told)
        r.cuts.push_back(e);
    return false;
}

// Days past a cut read as days without an observation.
template <class T> void pad(std::vector<T>& v, int days, const T& blank) {
    if (static_cast<int>(v.size()) < days)
        v.resize(static_cast<std::size_t>(days), blank);
}

// Reads everything the table needs; nothing of the program's state changes here.
ReadError gather(const Module& m, int kind_code, int t, MonthRead& r) {
    const std::string& def_file = r.files[5];
    if (auto e = read_def(def_file, r.def))
        return e;
    r.month_index = month_index_of(m.sel_year, m.sel_month);
    r.days = r.def.days[static_cast<std::size_t>(r.month_index)];
    if (r.days < 28 || r.days > 31)
        return {Problem::bad_days, def_file};
    r.entry = find_station_entry(r.def, m.station_name);
    if (r.entry == 0)
        return {Problem::no_station, def_file};
    const int station = r.def.station_numbers[static_cast<std::size_t>(r.entry)];
    if (auto e = read_ind(r.files[4], r.entry, station, r.days, r.ind); stops(e, r))
        return e;
    IndDay no_index;
    no_index.words.fill(kMissing);
    pad(r.ind, r.days, no_index);
    for (const auto& d : r.ind)
        r.date.take(Words{d.words[0], d.words[1], d.words[2]});
    auto take_dates = [&](const std::vector<Words>& recs) {
        for (const auto& w : recs)
            r.date.take(w);
    };
    if (t == 5 || t == 6) {
        r.slots = t == 5 ? std::vector<int>{2, 4} : std::vector<int>{1, 2, 3, 4};
        for (int slot : r.slots) {
            std::vector<Words> recs;
            if (auto err = read_day_records(r.files[0], r.entry, kSplBlock, kSplRecord, 4, slot, r.days,
                                            station, kSplRecord / 2, recs);
                stops(err, r))
                return err;
            pad(recs, r.days, Words{});
            take_dates(recs);
            r.slot_records.push_back(std::move(recs));
        }
        return {};
    }
    switch (kind_code) {
    case kind::spl:
        if (auto err = read_day_records(r.files[0], r.entry, kSplBlock, kSplRecord, 4, t, r.days, station,
                                        kSplRecord / 2, r.records);
            stops(err, r))
            return err;
        break;
    case kind::mon:
        if (auto err = read_day_records(r.files[1], r.entry, kMonBlock, kMonRecord, 4, t, 1, station,
                                        kMonRecord / 2, r.records);
            stops(err, r))
            return err;
        break;
    case kind::tem: {
        auto length = files::file_length(r.files[2]);
        if (!length)
            return {shared::absent(r.files[2], length.error()) ? Problem::missing : Problem::unreadable,
                    r.files[2]};
        r.tem = tem_layout_for(static_cast<std::int64_t>(*length), m.station_no);
        const int rb = r.tem.tem_record_bytes;
        if (auto err = read_day_records(r.files[2], r.entry, kTemBlockRecords * rb, rb, 4, t, r.days, station,
                                        rb / 2, r.records);
            stops(err, r))
            return err;
        break;
    }
    case kind::win:
        if (auto err = read_day_records(r.files[3], r.entry, kWinBlock, kWinRecord, 4, t, r.days, station,
                                        kWinRecord / 2, r.records);
            stops(err, r))
            return err;
        break;
    default:
        break;
    }
    if (kind_code != kind::ind)
        pad(r.records, kind_code == kind::mon ? 1 : r.days, Words{});
    take_dates(r.records);
    return {};
}

} // namespace

void MapWindow::cmdgo_Click() {
    Module& m = p_.m;
    // The table window first, as the read always did: it stands (empty or with its table) behind any message.
    TableWindow& w = p_.table_form(m.current_form);
    w.window_state(ui::window_state::Maximized);
    w.show();
    if (m.station_name.empty()) {
        app().msgbox("観測地点が選択されていません", ui::mb::Exclamation, "注意");
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    m.explanation_file = app().path() + "\\" + kCommentaryFile;
    const int kind_code = chosen_kind();
    m.sel_kind = kind_code;

    MonthRead r;
    auto names = station_month_files(m.data_dirs, m.station_no, m.sel_year, m.sel_month);
    std::copy(names.begin(), names.end(), r.files.begin());
    p_.frame.caption(kTitle);
    for (int k = 0; k <= 4; ++k)
        if (r.files[static_cast<std::size_t>(k)].empty()) {
            app().mouse_pointer(ui::pointer::Default);
            app().msgbox("資料が正しく選択されていません\r観測データの年月を選んで下さい",
                         ui::mb::Exclamation, "注意");
            return;
        }
    m.shori_name = m.station_name;
    lblmsg.caption(m.shori_name + "のデータを処理中");
    const int t = chosen_time();

    // Check first: every file is read whole before the table on show is touched.
    if (ReadError e = gather(m, kind_code, t, r)) {
        app().mouse_pointer(ui::pointer::Default);
        app().msgbox(problem_text(e, m.station_name), ui::mb::Exclamation, "注意");
        lblmsg.caption("地点名または船名をクリックして下さい");
        return;
    }

    // Commit: the shared state of the table, then the table itself.
    m.obs_time = t;
    m.read_obs_time = t;
    m.sel_kind = kind_code;
    for (std::size_t k = 0; k < 6; ++k) {
        m.data_files[k] = r.files[k];
        m.window_files[k] = r.files[k];
    }
    m.def_days = r.def.days;
    m.month_index = r.month_index;
    m.level_captions = r.def.level_captions;
    m.def_station_names = r.def.station_names;
    m.def_station_numbers = r.def.station_numbers;
    m.def_hours = r.def.hours;
    m.station_entry = r.entry;
    if (r.date.found) {
        m.rec_year = r.date.year;
        m.rec_monthday = r.date.monthday;
    }
    w.own_files = m.window_files;

    ui::Grid& g = w.MSFlexGrid1;
    w.lbltitle.caption("");
    g.redraw(false);
    const bool multi = t == 5 || t == 6;
    const int table = multi ? kind::spl : kind_code;
    m.table_kind = table;
    m.table_caption = kCaptions[table];
    m.section_key = Module::key6(kKeys[table]);
    if (!multi)
        g.visible(false);
    if (table == kind::tem)
        m.tem = r.tem;
    switch (multi ? -1 : table) {
    case -1:
        lay_multi(g, r);
        break;
    case kind::spl:
        lay_spl(g, r, t);
        break;
    case kind::mon:
        lay_mon(g, r);
        break;
    case kind::tem:
        lay_tem(g, r);
        break;
    case kind::win:
        lay_win(g, r, t);
        break;
    default:
        lay_ind(g, r, t);
        break;
    }
    if (!multi) {
        m.grid_cols = g.cols();
        m.grid_rows = g.rows();
        m.grid_fixed = {2, 1};
        m.col_count = g.cols();
        m.row_count = g.rows();
    }
    g.visible(true);
    std::string station = m.def_station_names[static_cast<std::size_t>(r.entry)];
    std::string caption;
    if (multi) {
        // The year and month of this read's records, else of the month chosen.
        if (r.date.found) {
            m.caption_year = texts::number(r.date.year);
            std::string md = texts::number(r.date.monthday);
            m.caption_month = platform::text::left(md, r.date.monthday > 1000 ? 3 : 2);
        } else {
            m.caption_year = texts::number(m.sel_year);
            m.caption_month = texts::number(m.sel_month);
        }
        caption = m.table_caption + "  　" + station + "　　" + m.caption_year + "年" + m.caption_month +
                  "月" + (t == 5 ? "(09h･21h)" : "(03h･09h･15h･21h)");
        w.splpri.visible(false).caption("");
        w.mnu_dummy.visible(false);
        w.repri.caption(t == 5 ? "選択範囲(青色反転部分)を印刷…最大４指定気圧面をＡ４ヨコ用紙２枚に印刷"
                               : "選択範囲(青色反転部分)を印刷…最大４指定気圧面をＡ４ヨコ用紙４枚に印刷");
    } else {
        w.splpri.visible(true).caption(kSplpri[table]);
        w.mnu_dummy.visible(true);
        w.repri.caption(kRepri[table]);
        caption = m.table_caption + "  　" + station + "　　" + std::to_string(m.sel_year) + "年" +
                  std::to_string(m.sel_month) + "月" +
                  texts::number(m.def_hours[static_cast<std::size_t>(t)]) + "h";
    }
    g.redraw(true);
    unload();
    w.caption("");
    w.caption(caption);
    w.lbltitle.caption(caption);
    if (multi) {
        g.col(1);
        g.row(2);
    }
    app().mouse_pointer(ui::pointer::Default);
    if (!r.cuts.empty()) {
        std::string text;
        for (const ReadError& c : r.cuts)
            text += (text.empty() ? "" : "\r") + problem_text(c, m.station_name);
        app().msgbox(text, ui::mb::Exclamation, "注意");
    }
}

} // namespace zidu
