#include "apps/hazardlog/damage_summary_edit/damage_edit_window.h"

#include "apps/hazardlog/damage_summary_edit/damage_packing.h"
#include "apps/hazardlog/program.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <vector>

namespace hazardlog {

namespace ui = platform::ui;
namespace hz = shared::hazard;
namespace text = platform::text;

namespace {

constexpr int kBoxes = 28, kLists = 6, kEntries = hz::kShortDamageEntries;

// The y of box k: three columns, the third in three groups.
int box_top(int k) {
    static const int third[10] = {840, 1320, 1800, 2400, 2880, 3360, 3960, 4440, 4920, 5400};
    return k < 18 ? 840 + 480 * (k % 9) : third[k - 18];
}

bool category_item(int code) {
    return code == 70 || code == 71;
}

// Whether the screen shows the entry (a box, or a category row that decodes it); the others are kept.
bool shown(std::int16_t code, std::int32_t value) {
    return damage_box_of(code) >= 0 || (category_item(code) && value > -999);
}

} // namespace

DamageEditWindow::DamageEditWindow(ui::App& app, HazardlogProgram& p) : EditScreen(app, "Form18", p) {
    for (int k = 0; k < kBoxes; ++k)
        Text1.add(k), Label5.add(k), Label6.add(k);
    for (int i = 0; i < kLists; ++i)
        Combo1.add(i), Combo2.add(i);
    Command2.on_click = [this] {
        save(EditRead::reread, [this] {
            higai_save_check();
            return true;
        });
    };
    Command3.on_click = [this] { unload(); };
    Command1.on_click = [this] { higai_save_check(false); };
    Timer1.on_timer = [this] {
        for (int k = 0; k < kBoxes; ++k)
            if (text::val(Text1(k).text()) <= -999)
                Text1(k).text("***");
    };
}

void DamageEditWindow::design() {
    edit_design("被害状況編集画面", 840, 1950, 12825, 8250).font("ＭＳ Ｐゴシック", 9.75);
    Label1.caption("被 害 状 況")
        .move(5280, 120, 3015, 375)
        .font("ＭＳ Ｐゴシック", 12, true)
        .back_color(ui::rgb(128, 255, 128))
        .border_style(1)
        .alignment(ui::align::Center);
    Label2.caption("被害状況を入力して下さい２５個まで入力できます").move(240, 240, 4695, 255).back_style(0);
    Label3.caption("入力数の合計").move(2400, 240, 1215, 255).visible(false);
    Label4.move(3840, 240, 615, 255).visible(false);
    for (int k = 0; k < kBoxes; ++k) {
        const DamageItem& item = kDamageItems[static_cast<std::size_t>(k)];
        int column = k < 9 ? 0 : k < 18 ? 1 : 2;
        int y = box_top(k);
        const int box_x[3] = {2280, 6480, 10680}, unit_x[3] = {3600, 7800, 12000};
        int label_x = column == 0 ? (k < 3 ? 240 : 600) : column == 1 ? 4440 : 8640;
        int label_w = column == 0 && k >= 3 ? 1575 : 1935;
        Text1(k).move(box_x[column], y, 1215, 375).font("ＭＳ Ｐゴシック", 9.75, true);
        Label5(k).caption(item.caption).move(label_x, y + 60, label_w - 120, 255).alignment(ui::align::Center).back_style(0);
        Label6(k).caption(item.unit).move(unit_x[column], y + 60, 615, 255).alignment(ui::align::Center).back_style(0);
    }
    Label12.caption("住").move(120, 2400, 255, 255).back_style(0);
    Label13.caption("宅").move(120, 2880, 255, 255).back_style(0);
    Label15.caption("耕").move(120, 4200, 255, 255).back_style(0);
    Label16.caption("地").move(120, 4680, 255, 255).back_style(0);
    Label11.move(120, 840, 255, 255).back_style(0);
    Label14.move(120, 3600, 255, 255).back_style(0);
    Label17.move(120, 5160, 255, 255).back_style(0);
    Line1.line(0, 720, 12825, 720);
    Line3.line(0, 5880, 12825, 5880);
    Line2.line(4320, 720, 4320, 5880);
    Line4.line(8520, 720, 8520, 5880);
    Line5.line(8520, 2280, 12825, 2280);
    Line6.line(8520, 3840, 12825, 3840);
    Label7.caption("交 通 障 害").move(1680, 6240, 1455, 255).back_style(0).font("ＭＳ Ｐゴシック", 9);
    Label8.caption("電力・水道障害").move(1680, 6720, 1455, 255).back_style(0).font("ＭＳ Ｐゴシック", 9);
    for (int i = 0; i < kLists; ++i) {
        Combo1(i).move(3240 + 1560 * i, 6240, 1575, 300).style(2).font("ＭＳ Ｐゴシック", 9);
        Combo2(i).move(3240 + 1560 * i, 6720, 1575, 300).style(2).font("ＭＳ Ｐゴシック", 9);
    }
    Label9.caption("被害資料の入手先").move(1680, 7260, 1455, 255).back_style(0).font("ＭＳ Ｐゴシック", 9);
    Text2.move(3240, 7200, 4095, 375).font("ＭＳ Ｐゴシック", 9);
    Label10.caption("報告刊行物").move(1680, 7740, 1455, 255).back_style(0).font("ＭＳ Ｐゴシック", 9);
    Text3.move(3240, 7680, 4095, 375).font("ＭＳ Ｐゴシック", 9);
    Command2.caption("編集結果の保存").move(120, 6240, 1455, 495).font("ＭＳ Ｐゴシック", 9);
    Command3.caption("キャンセル").move(120, 7200, 1455, 495);
    Command1.caption("入力の保存").move(240, 7680, 1215, 495).visible(false).font("ＭＳ Ｐゴシック", 9);
    Timer1.interval(500);
}

void DamageEditWindow::on_load() {
    if (!load_copy())
        return;
    Module& m = p_.module();
    const hz::CodeTables& t = m.tables;
    m.higai_error_count = 0;
    for (int i = 0; i < kLists; ++i) {
        Combo1(i).clear();
        for (int r = 0; r <= 12; ++r)
            Combo1(i).add_item(t.higai70_bunrui[static_cast<std::size_t>(r)]);
        Combo2(i).clear();
        for (int r = 0; r <= 7; ++r)
            Combo2(i).add_item(t.higai71_bunrui[static_cast<std::size_t>(r)]);
    }
    for (int k = 0; k < kBoxes; ++k)
        Text1(k).text("");
    for (std::size_t k = 1; k <= kEntries; ++k) {
        std::int16_t code = copy_.damage_code[k];
        std::int32_t value = copy_.damage_value[k];
        if (int box = damage_box_of(code); box >= 0) {
            Text1(box).text(std::to_string(value));
        } else if (category_item(code) && value > -999) {
            auto& lists = code == 70 ? Combo1 : Combo2;
            int n = 0;
            for (int position : category_positions(code, value))
                lists(n++).list_index(position);
        }
    }
    Text2.text(copy_.damage_source);
    Text3.text(copy_.report_publication);
}

void DamageEditWindow::higai_save_check(bool checks) {
    Module& m = p_.module();
    const hz::CodeTables& t = m.tables;
    auto warn = [&](const char* message) {
        app().msgbox(message, ui::mb::Exclamation, "被害状況入力");
        ++m.higai_error_count;
    };
    // What the file holds that the screen does not show goes back after the screen's own entries; an unknown
    // category value stays while its row has no choice.
    std::vector<hz::DamageEntry> kept;
    std::int32_t unknown[2] = {0, 0};
    bool has_unknown[2] = {false, false};
    for (std::size_t k = 1; k <= kEntries; ++k) {
        std::int16_t code = copy_.damage_code[k];
        std::int32_t value = copy_.damage_value[k];
        if (category_item(code) && value <= -999 && !has_unknown[code - 70])
            has_unknown[code - 70] = true, unknown[code - 70] = value;
        else if (code != 0 && !shown(code, value))
            kept.push_back({code, value});
    }
    if (checks)
        for (std::size_t k = 1; k <= kEntries; ++k)
            copy_.damage_code[k] = 0, copy_.damage_value[k] = 0;
    std::size_t n = 1;
    bool failed = false, dropped = false;
    auto put = [&](std::int16_t code, std::int32_t value) {
        if (n > kEntries) {
            dropped = true;
            return;
        }
        copy_.damage_code[n] = code;
        copy_.damage_value[n] = value;
        ++n;
    };
    for (int i = 0; i < kBoxes; ++i) {
        if (Text1(i).text() == "***")
            Text1(i).text("-999");
        auto read = text::val_checked(Text1(i).text());
        double v = read.ok() ? read.value : 0;
        if (!read.ok())
            failed = true;
        if (checks && v < 0 && v > -999)
            warn("被害状況の入力値にマイナス値が含まれています");
        if (v == 0 && read.ok())
            continue;
        auto value = text::clng(v);
        if (!value)
            failed = true;
        put(static_cast<std::int16_t>(kDamageItems[static_cast<std::size_t>(i)].code), value.value_or(0));
    }
    if (checks && failed)
        warn("被害状況の入力値に異常な値が含まれています");
    auto row = [&](ui::ControlArray<ui::ComboBox>& lists, const std::array<std::string, 21>& keys, int item) {
        std::array<int, kLists> positions{};
        for (int i = 0; i < kLists; ++i)
            positions[static_cast<std::size_t>(i)] = lists(i).list_index();
        CategoryPack pack = pack_categories(positions, keys);
        for (int i = 0; i < kLists; ++i)
            if (lists(i).list_index() != positions[static_cast<std::size_t>(i)])
                lists(i).list_index(positions[static_cast<std::size_t>(i)]);
        if (pack.any)
            put(static_cast<std::int16_t>(item), pack.value);
        else if (has_unknown[item - 70])
            put(static_cast<std::int16_t>(item), unknown[item - 70]);
    };
    row(Combo1, t.higai70_key, 70);
    row(Combo2, t.higai71_key, 71);
    for (auto& e : kept)
        put(e.item_code, e.item_value);
    if (checks && dropped)
        warn("被害状況の入力が２５個を超えています");
    copy_.damage_source = Text2.text();
    copy_.report_publication = Text3.text();
}

} // namespace hazardlog
