#include "apps/hazardlog/edit/header_edit_window.h"

#include "apps/hazardlog/program.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace hz = shared::hazard;
namespace text = platform::text;

namespace {

const ui::Color kCyan = ui::rgb(128, 255, 255);

// The number a box holds, rounded half to even; nothing beyond 16 bits.
std::optional<std::int16_t> box_word(const ui::Control& box, double& number) {
    number = text::vb_round(text::val(box.text()));
    auto w = text::cint(number);
    return w ? std::optional<std::int16_t>(*w) : std::nullopt;
}

// The list position a box shows, or nothing without a selection.
std::optional<int> chosen(const ui::Control& box) {
    int i = box.list_index();
    return i >= 0 ? std::optional<int>(i) : std::nullopt;
}

// A selection only where the list has the entry; else the box stays without one.
void select(ui::Control& box, long position) {
    box.list_index(position >= 0 && position < box.list_count() ? static_cast<int>(position) : -1);
}

long floor_div(long a, long b) {
    long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Repeated names of a group: a later box showing the same entry as an earlier one gets the first entry.
// Boxes without a selection keep their word and take no part.
void clear_repeats(ui::ControlArray<ui::ComboBox>& group) {
    auto ids = group.indexes();
    for (int i : ids)
        for (int j : ids)
            if (j != i && group(i).list_index() >= 0 && group(j).list_index() == group(i).list_index())
                group(j).list_index(0);
}

} // namespace

HeaderEditWindow::HeaderEditWindow(ui::App& app, HazardlogProgram& p) : EditScreen(app, "Form16", p) {
    for (int i = 5; i <= 9; ++i)
        Label7.add(i);
    Label9.add(1);
    for (int i = 0; i <= 5; ++i)
        Text1.add(i);
    for (int i = 0; i <= 3; ++i)
        Label16.add(i), Combo1.add(i), Label18.add(i), Combo5.add(i), Combo6.add(i);
    for (int i = 0; i <= 4; ++i)
        Label15.add(i), Combo2.add(i);
    for (int i = 0; i <= 2; ++i)
        Label17.add(i), Combo3.add(i);
    Combo4.add(0);
    Command2.on_click = [this] {
        save(EditRead::reread, [this] {
            sigaimei_save_check();
            return true;
        });
    };
    Command1.on_click = [this] { sigaimei_save_check(false); };
    Command3.on_click = [this] { unload(); };
}

void HeaderEditWindow::design() {
    edit_design("気象官署名・気象災害名等の編集画面", 3090, 2220, 7725, 8040);
    auto label = [](ui::Control& c, const char* caption, int x, int y, int w, int h) -> ui::Control& {
        return c.caption(caption).move(x, y, w, h).alignment(ui::align::Center).back_style(0);
    };
    label(Label14, "気象官署・気象災害名等", 2280, 0, 3015, 375)
        .border_style(1)
        .back_style(1)
        .back_color(ui::rgb(128, 255, 128))
        .font("ＭＳ Ｐゴシック", 12, true);
    label(Label5, "担当官署名", 720, 600, 1215, 375);
    label(Label6, "", 1920, 600, 1455, 375).border_style(1);
    label(Label8, "都道府県名", 4200, 600, 1215, 375);
    label(Label10, "", 5400, 600, 1455, 375).border_style(1);
    label(Label1, "通年番号", 720, 1080, 735, 255).back_style(1).back_color(kCyan).alignment(ui::align::Left);
    label(Label2, "期間・期日", 4200, 1080, 1095, 255).back_style(1).back_color(kCyan);
    label(Label22, "", 720, 1440, 615, 375).border_style(1).font("ＭＳ Ｐゴシック", 11.25, true);
    label(Label11, "", 1680, 1440, 855, 375).border_style(1).font("ＭＳ Ｐゴシック", 11.25, true);
    const char* units[5] = {"年", "月", "日", "月", "日"};
    const int unit_x[5] = {2520, 3600, 4560, 5760, 6720};
    for (int i = 0; i < 5; ++i)
        Label7(i + 5).caption(units[i]).move(unit_x[i], 1560, 255, 255).back_style(0);
    Label9(1).caption("～").move(4680, 1560, 495, 255).back_style(0);
    const int date_x[4] = {3000, 3960, 5160, 6120};
    for (int i = 0; i < 4; ++i)
        Text1(i + 2).move(date_x[i], 1440, 615, 375).alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 11.25, true);
    Text1(0).move(2760, 7560, 615, 375).alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 11.25, true).visible(false);
    Text1(1).move(3360, 7560, 375, 375).visible(false);
    Line1.line(0, 2040, 7680, 2040);
    Line2.line(4680, 2040, 4680, 7080);
    Line3.line(0, 4440, 7680, 4440);
    Line4.line(0, 7080, 7680, 7080);
    label(Label3, "異常気象名", 1560, 2160, 1335, 255).back_style(1).back_color(kCyan);
    for (int k = 0; k <= 3; ++k) {
        label(Label16(k), std::to_string(k + 1).c_str(), 840, 2520 + 360 * k, 255, 255);
        Combo1(k).move(1080, 2520 + 360 * k, 2295, 300).style(2);
    }
    label(Label4, "災害気象名", 5520, 2160, 1335, 255).back_style(1).back_color(kCyan);
    for (int k = 0; k <= 4; ++k)
        label(Label15(k), std::to_string(k + 1).c_str(), 4920, 2520 + 360 * k, 255, 255);
    // The fourth name (word 16) stands in the row labelled "5", the fifth (word 17) in the row labelled "4".
    const int disaster_y[5] = {2520, 2880, 3240, 3960, 3600};
    for (int k = 0; k <= 4; ++k)
        Combo2(k).move(5160, disaster_y[k], 2295, 300).style(2);
    label(Label12, "発生地域名", 1680, 4560, 1335, 255).back_style(1).back_color(kCyan);
    label(Label20, "規模", 240, 4920, 375, 255);
    Combo4(0).move(600, 4920, 2295, 300).style(2);
    label(Label21, "予\r\n報\r\n区\r\n分\r\n名", 240, 5280, 255, 1335).word_wrap(true);
    for (int k = 0; k <= 3; ++k) {
        label(Label18(k), std::to_string(k + 1).c_str(), 480, 5280 + 360 * k, 135, k == 3 ? 255 : 375);
        Combo5(k).move(600, 5280 + 360 * k, 2295, 300).style(2);
        Combo6(k).move(3240, 5280 + 360 * k, 1215, 300).style(2);
    }
    label(Label19, "指\r\n定\r\n地\r\n域", 3000, 5280, 255, 1335).word_wrap(true);
    label(Label13, "総観気象的状況", 5400, 4560, 1695, 255).back_style(1).back_color(kCyan);
    for (int k = 0; k <= 2; ++k) {
        label(Label17(k), std::to_string(k + 1).c_str(), 4920, 4920 + 360 * k, 255, 255);
        Combo3(k).move(5160, 4920 + 360 * k, 2295, 300).style(2);
    }
    Command2.caption("編集結果の保存").move(240, 7320, 1575, 495);
    Command1.caption("データの保存").move(3960, 7320, 375, 495).visible(false);
    Command3.caption("キャンセル").move(6000, 7320, 1455, 495);
}

void HeaderEditWindow::on_load() {
    if (!load_copy())
        return;
    Module& m = p_.module();
    const hz::CodeTables& t = m.tables;
    const auto& w = copy_.edit_header;
    m.sigaimei_error_count = 0;
    rec_office_ = w[1];
    rec_area_ = w[2];
    rec_serial_ = w[4];
    rec_year_ = hz::year_of_word(w[3]);
    hz::RecordHeader h;
    std::copy(w.begin(), w.end(), h.w.begin());
    auto names = office_names(t, h);
    if (!names.office.empty() || !names.area.empty())
        rec_office_name_ = names.office, rec_pref_name_ = names.area;
    Label6.caption(rec_office_name_);
    Label10.caption(rec_pref_name_);
    Label11.caption(std::to_string(rec_year_));
    Text1(0).text(text::str(w[4]));
    Label22.caption(text::str(w[4]));
    Text1(1).text(text::str(w[3]));
    for (int i = 0; i < 4; ++i)
        Text1(i + 2).text(w[5 + i] == 0 ? std::string() : text::str(w[5 + i]));

    auto fill_coded = [](ui::Control& box, const std::array<std::string, 101>& names,
                         const std::array<std::int16_t, 101>& order, int count) {
        box.clear();
        for (int p = 0; p <= count; ++p)
            box.add_item(hz::name_at(names, p == 0 ? 0 : hz::value_at(order, p)));
    };
    for (int k : Combo1.indexes())
        fill_coded(Combo1(k), t.ijyo_name, t.ijyo_order, t.ijyo_count);
    for (int k : Combo2.indexes())
        fill_coded(Combo2(k), t.saigai_name, t.saigai_order, t.saigai_count);
    Combo4(0).clear();
    for (int c = 0; c <= t.kibo_count; ++c)
        Combo4(0).add_item(hz::name_at(t.kibo_name, c));
    rec_yyyymm_ = 100 * rec_year_ + w[5];
    const bool new_coding = rec_yyyymm_ >= 199004;
    for (int k = 0; k <= 2; ++k) {
        Combo6(k).clear();
        if (new_coding)
            for (int c = 0; c <= t.chiiki_sub_count; ++c)
                Combo6(k).add_item(hz::name_at(t.chiiki_sub_name, c));
        else
            for (int c = 0; c <= t.kyu_chiiki_sub_count; ++c)
                Combo6(k).add_item(hz::name_at(t.kyu_chiiki_sub_name, c));
        Combo5(k).clear();
        if (!new_coding)
            for (int c = 0; c <= t.kyu_chiiki_count; ++c)
                Combo5(k).add_item(hz::name_at(t.kyu_chiiki_name, c));
        else if (rec_area_ >= 0 && rec_area_ <= 100)
            for (int d = 0; d <= 13; ++d)
                Combo5(k).add_item(t.chiiki_name[static_cast<std::size_t>(rec_area_)][static_cast<std::size_t>(d)]);
    }
    for (int k : Combo3.indexes())
        fill_coded(Combo3(k), t.sokan_name, t.sokan_order, t.sokan_count);

    // Code 0 is no name, the list's first entry; a code the list does not hold leaves the box without a
    // selection, so that the save writes the word back as it was read.
    auto position = [](const std::array<std::int16_t, 101>& place, long code) -> long {
        if (code == 0)
            return 0;
        long p = hz::value_at(place, code);
        return p > 0 ? p : -1;
    };
    for (int k = 0; k <= 3; ++k)
        select(Combo1(k), position(t.ijyo_place, w[9 + k]));
    for (int k = 0; k <= 4; ++k)
        select(Combo2(k), position(t.saigai_place, w[13 + k]));
    select(Combo4(0), w[18]);
    const long unit = new_coding ? 100 : 10;
    for (int k = 0; k <= 2; ++k) {
        long district = floor_div(w[19 + k], unit);
        select(Combo5(k), district);
        select(Combo6(k), w[19 + k] - unit * district);
    }
    for (int k = 0; k <= 2; ++k)
        select(Combo3(k), position(t.sokan_place, w[22 + k]));
}

void HeaderEditWindow::sigaimei_save_check(bool checks) {
    Module& m = p_.module();
    const hz::CodeTables& t = m.tables;
    auto& w = copy_.edit_header;
    w[1] = rec_office_;
    w[2] = rec_area_;
    double number = 0;
    if (auto v = box_word(Text1(1), number))
        w[3] = static_cast<std::int16_t>(*v > 99 ? *v % 100 : *v);
    if (auto v = box_word(Text1(0), number))
        w[4] = *v;
    if (rec_serial_ != w[4]) {
        int answer = app().msgbox("通年番号がファイル名と異なっています\rファイル名を変更しますか\r"
                                  "変更する場合は「ＯＫ」をクリックして下さい\rなおキャンセルした場合は入力した番号を変更します",
                                  ui::mb::OKCancel + ui::mb::Critical, "通年番号");
        if (answer == ui::mb::IDOK)
            rec_serial_ = w[4];
        else
            w[4] = rec_serial_;
    }
    clear_repeats(Combo1);
    clear_repeats(Combo2);
    clear_repeats(Combo3);
    // Words 5 to 8; a number beyond 16 bits keeps the word and fails its check below.
    double dates[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (auto v = box_word(Text1(2 + i), dates[i]))
            w[5 + i] = *v;
    }
    if (checks) {
        const double start_month = dates[0], start_day = dates[1], end_month = dates[2], end_day = dates[3];
        struct Check {
            bool failed;
            const char *first, *second;
        };
        const Check table[] = {
            {start_month < 1 || start_month > 12, "月の入力をもう一度確認して下さい", "１から１２の間を超えています"},
            {end_month < 0 || end_month > 12, "月の入力をもう一度確認して下さい", "０から１２の間を超えています"},
            {start_day < 1 || start_day > 31, "日の入力をもう一度確認して下さい", "１から３１の間を超えています"},
            {end_day < 0 || end_day > 31, "日の入力をもう一度確認して下さい", "０から３１の間を超えています"},
            {end_month == 0 && end_day != 0, "月の入力がなくて、日の入力をあります", "もう一度確認して下さい"},
            {end_day == 0 && end_month != 0, "日の入力がなくて、月の入力があります", "もう一度確認して下さい"},
        };
        for (const Check& c : table) {
            if (!c.failed)
                continue;
            app().msgbox(std::string(c.first) + "\r" + c.second, ui::mb::Exclamation, "気象官署・気象被害名入力");
            ++m.sigaimei_error_count;
        }
    }
    // A box without a selection (its code lay outside its list) writes back the word as read.
    auto coded = [](const ui::Control& box, const std::array<std::int16_t, 101>& order, std::int16_t& word) {
        if (auto p = chosen(box))
            word = *p == 0 ? 0 : hz::value_at(order, *p);
    };
    for (int k = 0; k <= 3; ++k)
        coded(Combo1(k), t.ijyo_order, w[9 + k]);
    for (int k = 0; k <= 4; ++k)
        coded(Combo2(k), t.saigai_order, w[13 + k]);
    if (auto p = chosen(Combo4(0)))
        w[18] = static_cast<std::int16_t>(*p);
    const long unit = rec_yyyymm_ >= 199004 ? 100 : 10;
    for (int k = 0; k <= 2; ++k) {
        long district = floor_div(w[19 + k], unit), area = w[19 + k] - unit * district;
        district = chosen(Combo5(k)).value_or(static_cast<int>(district));
        area = chosen(Combo6(k)).value_or(static_cast<int>(area));
        w[19 + k] = static_cast<std::int16_t>(unit * district + area);
    }
    for (int k = 0; k <= 2; ++k)
        coded(Combo3(k), t.sokan_order, w[22 + k]);
}

} // namespace hazardlog
