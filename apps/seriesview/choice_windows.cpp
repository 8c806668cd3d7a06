// The station choice and the element choice, and the read that follows them.
#include "apps/seriesview/index_files.h"
#include "apps/seriesview/program.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include <cmath>

namespace seriesview {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// Neither list can be larger than a few KB; a bound keeps a wrong file from costing memory.
constexpr std::uint64_t kListBound = 1 << 20;

// A list beside the program, at most `limit` records; nothing when the file cannot be read.
std::optional<ListRecords> read_list(const std::string& path, int fields, std::size_t limit) {
    auto bytes = platform::files::read_file(path, kListBound);
    if (!bytes)
        return std::nullopt;
    return parse_list(*bytes, fields, limit);
}

// Element colours by option button.
ui::Color option_colour(int k) {
    auto in = [k](std::initializer_list<int> l) {
        for (int i : l)
            if (i == k)
                return true;
        return false;
    };
    if (in({3, 20, 21}))
        return 0x00008000;
    if (in({4, 15, 16, 17}))
        return 0x000000C0;
    if (in({5, 18, 19}))
        return 0x00800000;
    if (in({8, 22, 23, 24}))
        return 0x00C000C0;
    if (in({9, 10, 11, 12, 25, 26, 27, 28, 43}))
        return 0x0000FFFF;
    if (k == 13 || (k >= 29 && k <= 37))
        return 0x00FF0000;
    if (k == 14 || (k >= 38 && k <= 42) || k == 46)
        return 0x00FFFFFF;
    return ui::kWindowText;
}
} // namespace

// ---- StationChoiceWindow (frmChiten) ----

StationChoiceWindow::StationChoiceWindow(ui::App& app, Seriesview& p) : Form(app, "frmChiten"), p_(p) {
    lstStnname.on_click = [this] {
        int i = lstStnname.list_index();
        if (i >= 0 && static_cast<std::size_t>(i) < numbers_.size())
            txtStnnum.text(std::to_string(numbers_[static_cast<std::size_t>(i)]));
    };
    lstStnname.on_dblclick = [this] { cmdOk_Click(); };
    cmdOk.on_click = [this] { cmdOk_Click(); };
    cmdCancel.on_click = [this] { unload(); };
}

void StationChoiceWindow::design() {
    caption("地点の選択").move(0, 0, 4065, 4095).icon(app().path() + "/seriesview_dialog.png");
    lblstnnum.move(0, 120, 855, 255).caption("地点番号").alignment(ui::align::Center);
    txtStnnum.move(960, 120, 1695, 270);
    lstStnname.move(960, 480, 1695, 3480);
    cmdOk.move(2880, 480, 1095, 495).caption("ＯＫ");
    cmdCancel.move(2880, 1200, 1095, 495).caption("キャンセル");
}

void StationChoiceWindow::on_load() {
    center_on_screen();
    numbers_.clear();
    names_.clear();
    auto list = read_list(p_.st.app_path + "stnidx.csv", 2, kMaxStations);
    if (!list) {
        app().msgbox("地点ファイル(stnidx.csv)が読めません。\r\n" +
                         shared::bad_file_line(p_.st.app_path + "stnidx.csv"),
                     ui::mb::Exclamation, "注意");
        return;
    }
    if (list->more)
        app().msgbox("地点ファイル(stnidx.csv)の地点が180を超えています。\r\n初めの180地点を表示します。",
                     ui::mb::Exclamation, "注意");
    for (const auto& r : list->records) {
        numbers_.push_back(static_cast<long>(text::val(r[0])));
        names_.push_back(r[1]);
        lstStnname.add_item(r[1]);
    }
    if (!names_.empty())
        lstStnname.list_index(0);
    cmdOk.set_focus();
}

void StationChoiceWindow::cmdOk_Click() {
    float x = static_cast<float>(text::val(txtStnnum.text()) - 47000);
    if (!(x >= 0 && x <= 1000)) {
        app().msgbox("地点番号が正しくありません");
        return;
    }
    State& st = p_.st;
    st.choice.stn_code = static_cast<int>(std::nearbyint(x));
    int i = lstStnname.list_index();
    if (i >= 0 && static_cast<std::size_t>(i) < numbers_.size() &&
        numbers_[static_cast<std::size_t>(i)] == st.choice.stn_code + 47000)
        st.choice.stn_name = names_[static_cast<std::size_t>(i)];
    else
        st.choice.stn_name = std::to_string(st.choice.stn_code + 47000);
    unload();
    p_.vudor.show();
    p_.frame.mnuChitenVudorSub(1).enabled(true);
}

// ---- ElementChoiceWindow (frmVudor) ----

ElementChoiceWindow::ElementChoiceWindow(ui::App& app, Seriesview& p) : Form(app, "frmVudor"), p_(p) {
    for (int k = 1; k <= kMaxElements; ++k)
        Option1.add(k);
    for (int i = 0; i < 24; ++i)
        Line1.add(i);
    Option1.on_click = [this](int k) { chosen_ = k; };
    Option1.on_dblclick = [this](int k) {
        chosen_ = k;
        cmdOk_Click();
    };
    cmdOk.on_click = [this] { cmdOk_Click(); };
    cmdCancel.on_click = [this] { cmdCancel_Click(); };
}

void ElementChoiceWindow::design() {
    caption("要素の選択").back_color(0x00C0C0C0).move(0, 0, 7680, 5970);
    icon(app().path() + "/seriesview_dialog.png");
    cmdOk.move(1440, 5280, 1935, 495).caption("ＯＫ");
    cmdCancel.move(4080, 5280, 1935, 495).caption("キャンセル");
    auto place = [this](int k, int x, int y) {
        Option1(k).move(x, y, 2200, 255).caption("Option1").font(kGothic, 9).back_color(0x00C0C0C0);
        Option1(k).fore_color(option_colour(k));
    };
    const int left_upper[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
    for (int i = 0; i < 11; ++i)
        place(left_upper[i], 240, 480 + 240 * i);
    const int left_lower[] = {10, 13, 14};
    for (int i = 0; i < 3; ++i)
        place(left_lower[i], 240, 4080 + 240 * i);
    const int right1[] = {20, 21, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28};
    for (int i = 0; i < 14; ++i)
        place(right1[i], 2760, 480 + 240 * i);
    for (int k = 29; k <= 46; ++k)
        place(k, 5160, 480 + 240 * (k - 29));
    Label1.move(840, 150, 1095, 225).caption("月平均値").fore_color(0x00808000).back_color(0x00C0C0C0);
    Label1.font(kGothic, 11.25).auto_size(true);
    Label3.move(840, 3750, 1095, 225).caption("月合計値").fore_color(0x00808000).back_color(0x00C0C0C0);
    Label3.font(kPGothic, 11.25).auto_size(true);
    Label2.move(3960, 150, 2055, 225).caption("月ごとの階級別日数").fore_color(0x00808000);
    Label2.back_color(0x00C0C0C0).font(kPGothic, 11.25).auto_size(true);
    // Each group's rectangle: top and left edges white, bottom and right in the default colour, a gap in the
    // top edge under the caption label.
    struct Group {
        int l, t, r, b, gap_from, gap_to;
    };
    const Group groups[] = {{120, 240, 2520, 3360, 780, 2000},
                            {120, 3840, 2520, 5040, 780, 2000},
                            {2640, 240, 7560, 5040, 3900, 6100}};
    int n = 0;
    for (const Group& g : groups) {
        auto line = [&](int x1, int y1, int x2, int y2, bool white) {
            Line1(n).line(x1, y1, x2, y2).border_color(white ? 0x00FFFFFF : ui::kWindowText);
            ++n;
        };
        line(g.l, g.t, g.gap_from, g.t, true);
        line(g.gap_to, g.t, g.r, g.t, true);
        line(g.l, g.t, g.l, g.b, true);
        line(g.l, g.b, g.r, g.b, false);
        line(g.r, g.t, g.r, g.b, false);
    }
    for (; n < 24; ++n)
        Line1(n).visible(false);
}

void ElementChoiceWindow::on_load() {
    center_on_screen();
    elements_.clear();
    auto list = read_list(p_.st.app_path + "yousoidx.csv", 5, kMaxElements);
    if (!list) {
        app().msgbox("要素ファイル(yousoidx.csv)が読めません。\r\n" +
                         shared::bad_file_line(p_.st.app_path + "yousoidx.csv"),
                     ui::mb::Exclamation, "注意");
    } else {
        if (list->more)
            app().msgbox("要素ファイル(yousoidx.csv)の要素が46を超えています。\r\n初めの46要素を表示します。",
                         ui::mb::Exclamation, "注意");
        for (const auto& r : list->records) {
            Element e;
            e.vudor_code = text::val_integer<std::int16_t>(r[0]);
            e.vudor_name = r[1];
            e.vudor_kind = text::val_integer<std::int16_t>(r[2]);
            e.vudor_unit = r[3];
            e.vudor_factor = static_cast<float>(text::val(r[4]));
            elements_.push_back(e);
        }
    }
    for (std::size_t k = 1; k <= elements_.size(); ++k)
        Option1(static_cast<int>(k)).caption(elements_[k - 1].vudor_name);
    chosen_ = 1;
    Option1(1).value(true);
}

void ElementChoiceWindow::cmdOk_Click() {
    State& st = p_.st;
    // A button the list does not reach stands for an element with code 0 and no name.
    st.choice.el = chosen_ >= 1 && static_cast<std::size_t>(chosen_) <= elements_.size()
                       ? elements_[static_cast<std::size_t>(chosen_ - 1)]
                       : Element{};
    unload();
    app().mouse_pointer(ui::pointer::Hourglass);
    bool cut = false;
    ReadResult r = series_read(st.series_path, st.choice.el.vudor_code, st.choice.stn_code, st.series, &cut);
    app().mouse_pointer(ui::pointer::Default);
    if (r != ReadResult::found) {
        p_.choice_done(false);
        if (r == ReadResult::not_found && cut)
            app().msgbox(cut_text(st.series_path, false), ui::mb::Exclamation, "データ読み込み");
        else if (r == ReadResult::not_found)
            app().msgbox("目的のデータがありません", ui::mb::Information, "データ読み込み");
        else
            app().msgbox(read_failure_text(r, st.series_path), ui::mb::Exclamation, "データ読み込み");
        return;
    }
    // The series read from the whole records is shown; the user learns that the file ends in a cut.
    if (cut)
        app().msgbox(cut_text(st.series_path, true), ui::mb::Exclamation, "データ読み込み");
    p_.choice_done(true);
    p_.frame.mnuHyoji.enabled(true);
    p_.hyoji_select.show();
    p_.hyoji_select.center_on_screen();
}

void ElementChoiceWindow::cmdCancel_Click() {
    p_.choice_done(false);
    unload();
}

} // namespace seriesview
