#include "apps/hazardlog/search/condition_dialog.h"

#include "apps/hazardlog/program.h"
#include "platform/text/val.h"

namespace hazardlog {

namespace ui = platform::ui;

namespace {
constexpr ui::Color kTeal = ui::rgb(0, 192, 192);
constexpr ui::Color kWhite = ui::rgb(255, 255, 255);
} // namespace

// The controls of one target (t = 1 or 2).
struct ConditionDialog::Side {
    ui::CheckBox& target;
    ui::CheckBox& lower_box;
    ui::CheckBox& upper_box;
    ui::ListBox& elements;
    ui::ListBox& items;
    ui::Label& kind;
    int i; // index of the arrays
};

ConditionDialog::Side ConditionDialog::side(int t) {
    if (t == 1)
        return {Check1, Check2, Check3, List1, List2, Label8, 0};
    return {Check4, Check5, Check6, List3, List4, Label9, 1};
}

ConditionDialog::ConditionDialog(ui::App& app, HazardlogProgram& p) : Form(app, "Form3"), p_(p) {
    for (int i = 0; i <= 3; ++i)
        Label5.add(i);
    for (int i = 0; i <= 1; ++i) {
        Text1.add(i), Text2.add(i), Label2.add(i), Label3.add(i), Label4.add(i), Label6.add(i), Label7.add(i);
    }
    Check1.on_click = [this] { target_box(1); };
    Check4.on_click = [this] { target_box(2); };
    Check2.on_click = Check3.on_click = [this] { bound_boxes(1); };
    Check5.on_click = Check6.on_click = [this] { bound_boxes(2); };
    List1.on_click = [this] { list_click(1, List1, true); };
    List2.on_click = [this] { list_click(1, List2, false); };
    List3.on_click = [this] { list_click(2, List3, true); };
    List4.on_click = [this] { list_click(2, List4, false); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] {
        p_.module().joken_cancel = 1;
        unload();
    };
}

void ConditionDialog::design() {
    caption("２次検索画面").move(0, 0, 9105, 7200).back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).max_button(false).min_button(false);
    Label1.caption("詳細検索").move(3840, 0, 1335, 255).font("ＭＳ Ｐゴシック", 12, true);
    Label1.back_color(ui::rgb(255, 255, 128)).alignment(ui::align::Center);
    Shape1.move(240, 600, 4215, 5895);
    Shape2.move(4680, 600, 4215, 5895);
    for (int t = 1; t <= 2; ++t) {
        Side s = side(t);
        int dx = t == 1 ? 0 : 4440;
        s.target.caption(t == 1 ? "検索対象１" : "検索対象２").move(1680 + dx, 240, 1455, 255).back_color(kTeal);
        for (int j = 0; j < 2; ++j) {
            ui::Label& caption = Label5(2 * s.i + j);
            caption.caption(j == 0 ? "異常気象値" : "被害状況").move(1680 + dx, j == 0 ? 720 : 3000, 1335, 285);
            caption.back_color(kWhite).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 11.25).enabled(false);
        }
        s.elements.move(1200 + dx, 1080, 2295, 1680).enabled(false);
        s.items.move(1200 + dx, 3360, 2295, 1680).enabled(false);
        s.lower_box.caption("以上").move(960 + dx, 5280, 735, 255).back_color(kTeal).enabled(false);
        s.kind.caption("").move(1800 + dx, 5280, 1455, 255).back_color(kWhite).alignment(ui::align::Center);
        s.kind.enabled(false);
        s.upper_box.caption("以下").move(3360 + dx, 5280, 735, 255).back_color(kTeal).enabled(false);
        Text1(s.i).move(360 + dx, 5640, 615, 285).enabled(false).visible(false);
        Label2(s.i).caption("≦").move(960 + dx, 5640, 315, 285).font("ＭＳ Ｐゴシック", 14.25, true).visible(false);
        Label4(s.i).caption("").move(1320 + dx, 5640, 1935, 285).back_color(kWhite).alignment(ui::align::Center);
        Label4(s.i).enabled(false);
        Label3(s.i).caption("≦").move(3360 + dx, 5640, 315, 285).font("ＭＳ Ｐゴシック", 14.25, true).visible(false);
        Text2(s.i).move(3720 + dx, 5640, 615, 285).enabled(false).visible(false);
        Label6(s.i).caption("").move(360 + dx, 6120, 615, 255).back_color(kWhite).alignment(ui::align::Right);
        Label6(s.i).enabled(false).visible(false);
        Label7(s.i).caption("").move(3720 + dx, 6120, 615, 255).back_color(kWhite).alignment(ui::align::Right);
        Label7(s.i).enabled(false).visible(false);
    }
    Option1.caption("AND検索").move(4680, 6600, 1335, 255).enabled(false);
    Option2.caption("OR検索").move(4680, 6840, 1335, 255).enabled(false);
    Command1.caption("検索開始").move(360, 6600, 1455, 495);
    Command2.caption("キャンセル").move(2160, 6600, 1455, 495);
}

void ConditionDialog::on_load() {
    Option1.value(true);
    p_.module().condition.clear();
    const auto& c = p_.module().tables;
    for (ui::ListBox* l : {&List1, &List3})
        for (int k = 1; k <= 100; ++k) {
            int code = c.kishouchi_order[static_cast<std::size_t>(k)];
            if (!shared::hazard::name_at(c.kishouchi_name, code).empty()) {
                l->add_item(c.kishouchi_name[static_cast<std::size_t>(code)]);
                l->item_data(l->list_count() - 1, code);
            }
        }
    for (ui::ListBox* l : {&List2, &List4})
        for (int k = 1; k <= 100; ++k) {
            int code = c.higai_order[static_cast<std::size_t>(k)];
            if (code < 70 && !shared::hazard::name_at(c.higai_name, code).empty()) {
                l->add_item(c.higai_name[static_cast<std::size_t>(code)]);
                l->item_data(l->list_count() - 1, code);
            }
        }
}

void ConditionDialog::target_box(int t) {
    Side s = side(t);
    bool on = s.target.value() == 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &s.lower_box, &s.upper_box, &Text1(s.i), &Text2(s.i), &s.elements, &s.items, &Label4(s.i), &Label6(s.i),
             &Label7(s.i), &Label5(2 * s.i), &Label5(2 * s.i + 1), &s.kind})
        c->enabled(on);
    bool both = Check1.value() == 1 && Check4.value() == 1;
    Option1.enabled(both);
    Option2.enabled(both);
}

void ConditionDialog::bound_boxes(int t) {
    Side s = side(t);
    bool lower = s.lower_box.value() == 1, upper = s.upper_box.value() == 1;
    Label2(s.i).visible(lower);
    Text1(s.i).visible(lower);
    Label6(s.i).visible(lower);
    Label3(s.i).visible(upper);
    Text2(s.i).visible(upper);
    Label7(s.i).visible(upper);
}

void ConditionDialog::list_click(int t, ui::ListBox& list, bool element) {
    int at = list.list_index();
    if (at < 0)
        return;
    Side s = side(t);
    int code = static_cast<int>(list.item_data(at));
    const auto& c = p_.module().tables;
    Label4(s.i).caption(element ? c.kishouchi_name[static_cast<std::size_t>(code)]
                                : c.higai_name[static_cast<std::size_t>(code)]);
    const std::string& unit = element ? c.kishouchi_unit[static_cast<std::size_t>(code)]
                                      : c.higai_unit[static_cast<std::size_t>(code)];
    Label6(s.i).caption(unit);
    Label7(s.i).caption(unit);
    s.kind.caption(element ? "異常気象値" : "被害状況");
    auto& cell = p_.module().condition.cell[static_cast<std::size_t>(t)];
    cell[1] = element ? 1 : 2;
    cell[2] = code;
}

void ConditionDialog::Command1_Click() {
    if (Check2.value() != 1 && Check3.value() != 1 && Check5.value() != 1 && Check6.value() != 1)
        return;
    if (Check1.value() != 1 && Check4.value() != 1)
        return;
    SearchCondition& sc = p_.module().condition;
    for (int t = 1; t <= 2; ++t) {
        Side s = side(t);
        auto& cell = sc.cell[static_cast<std::size_t>(t)];
        if (s.target.value() != 1) {
            cell = {};
            sc.lower_text[static_cast<std::size_t>(t)].clear();
            sc.upper_text[static_cast<std::size_t>(t)].clear();
            continue;
        }
        if (cell[1] != 0) {
            sc.lower_text[static_cast<std::size_t>(t)] = Text1(s.i).text();
            sc.upper_text[static_cast<std::size_t>(t)] = Text2(s.i).text();
            cell[3] = platform::text::val(Text1(s.i).text());
            cell[4] = platform::text::val(Text2(s.i).text());
        }
        bool lower = s.lower_box.value() == 1, upper = s.upper_box.value() == 1;
        cell[0] = lower && upper ? 3 : lower ? 1 : upper ? 2 : 0;
    }
    bool both = Check1.value() == 1 && Check4.value() == 1;
    sc.cell[0][0] = both ? (Option1.value() != 0 ? 1 : 2) : 0;
    unload();
}

} // namespace hazardlog
