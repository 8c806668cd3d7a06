#include "apps/hazardlog/sheet/record_sheet_window.h"

#include "apps/hazardlog/program.h"
#include "apps/hazardlog/sheet/csv_file.h"
#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "shared/formats/bad_content.h"

#include <iterator>

namespace hazardlog {

namespace ui = platform::ui;
namespace hz = shared::hazard;
namespace text = platform::text;
using hz::name_at;

namespace {

constexpr int kValueRows = 18;
constexpr int kPictureHeight = 9615;
constexpr const char* kPages[4][2] = {{"sigaimei", "気象災害名"},
                                      {"kishouchi", "異常気象値"},
                                      {"higai", "被害状況"},
                                      {"gaikyou", "気象及び災害の概況"}};

// The header's rules (x1, y1, x2, y2 on Frame1(0)), drawn as the printed sheet's header band is: each
// caption in a box with its values, a rule between the caption and the values. The district and office sit
// in a band of four boxes at the top right; below, the six captions each head a row as deep as its values.
constexpr int kRowRules[] = {720, 1440, 2280, 3480, 5040, 6480, 7560};
constexpr int kTableLeft = 120, kValuesLeft = 3300, kTableRight = 9720, kBandTop = 120, kBandBottom = 600;
constexpr int kBandRules[] = {kValuesLeft, 4620, 6000, 7380, kTableRight};
constexpr int kHeaderRules = static_cast<int>(std::size(kRowRules) + 3 + 2 + std::size(kBandRules));

// The lines of the summary the picture shows at once.
int visible_lines() {
    return static_cast<int>((kPictureHeight - 538.65) / 226.8) + 1;
}

} // namespace

RecordSheetWindow::RecordSheetWindow(ui::App& app, HazardlogProgram& p, int slot)
    : Form(app, "Form9"), p_(p), slot_(slot) {
    make_mdi_child(p.frame());
    for (int i = 0; i < 4; ++i)
        Frame1.add(i);
    for (int i = 0; i <= 5; ++i)
        Label1.add(i);
    for (int i = 0; i <= 2; ++i)
        Label2.add(i);
    for (int i = 0; i <= 3; ++i)
        Label3.add(i), Label4.add(i), Label7.add(i);
    for (int i = 0; i <= 5; ++i)
        Label5.add(i);
    for (int i = 0; i < kHeaderRules; ++i)
        Line1.add(i);
    for (int i = 0; i <= 4; ++i)
        Label6.add(i), Label8.add(i);
    for (int r = 0; r < kValueRows; ++r)
        Label9.add(r), Label10.add(r), Label11.add(r + kValueRows), Label13.add(r);
    for (int i = 0; i <= 3; ++i)
        Label15.add(i);
    for (int r = 0; r <= 24; ++r)
        Label16.add(r), Label21.add(r);
    TabStrip1.on_click = [this] { show_page(TabStrip1.list_index()); };
    VScroll1.on_change = [this] { fill_values(VScroll1.value()); };
    VScroll1.on_scroll = VScroll1.on_change;
    VScroll2.on_change = [this] { draw_summary(VScroll2.value()); };
    VScroll2.on_scroll = VScroll2.on_change;
    dispken.on_click = [this] { p_.search().show_in_front(); };
    proend.on_click = [this] {
        // A running search is stopped before the program ends.
        p_.search().request_stop();
        p_.end_program();
    };
    enddisp.on_click = [this] { unload(); };
    inpre.on_click = [this] { inpre_Click(); };
    printg.on_click = [this] { printg_Click(); };
    winsei.on_click = [this] { p_.frame().arrange(0); };
    // Hidden and disabled: nothing offers it.
    reload.on_click = [this] {
        std::string kept = caption();
        unload();
        show();
        caption(kept);
    };
}

void RecordSheetWindow::design() {
    caption(kSheetTitle)
        .move(1560, 1905, 10725, 10170)
        .border_style(ui::border::FixedSingle)
        .max_button(false);
    // The tab strip and its pages fill the client area (the design reached 45 twips past its foot).
    TabStrip1.move(0, 0, 10695, 10170);
    for (int i = 0; i < 4; ++i)
        Frame1(i).move(0, 360, 10695, 9810).border_style(0).back_color(ui::kWindowBack).visible(i == 0);
    // Header.
    Label2(0)
        .caption(kSheetTitle)
        .move(240, 120, 3015, 375)
        .back_color(ui::rgb(192, 192, 192))
        .font("ＭＳ Ｐゴシック", 11.25);
    Label2(1).caption("府県区名").move(3480, 240, 1095, 255).font("ＭＳ Ｐゴシック", 11.25);
    Label2(2).caption("担当官署名").move(6120, 240, 1215, 255).font("ＭＳ Ｐゴシック", 9.75);
    const char* captions[6] = {"通年番号",   "期間・期日", "異常気象名",
                               "気象災害名", "発生地域名", "総観気象的状況"};
    const int caption_y[6] = {840, 1680, 2520, 3720, 5280, 6600};
    for (int i = 0; i < 6; ++i)
        Label1(i)
            .caption(captions[i])
            .move(240, caption_y[i], 2895, 375)
            .font("ＭＳ Ｐゴシック", i == 0 ? 15.75 : 14.25);
    const int value3[4][4] = {
        {4680, 240, 1215, 255}, {7440, 240, 2175, 255}, {3480, 840, 2895, 375}, {3480, 1680, 6015, 375}};
    for (int i = 0; i < 4; ++i)
        Label3(i)
            .move(value3[i][0], value3[i][1], value3[i][2], value3[i][3])
            .font("ＭＳ Ｐゴシック", i < 2 ? 9.75 : 14.25);
    const int l4[4][2] = {{3480, 2520}, {3480, 2880}, {6600, 2520}, {6600, 2880}};
    for (int i = 0; i < 4; ++i)
        Label4(i).move(l4[i][0], l4[i][1], 2895, 375).font("ＭＳ Ｐゴシック", 14.25);
    const int l5[6][2] = {{3480, 3720}, {3480, 4080}, {3480, 4440}, {6600, 3720}, {6600, 4080}, {6600, 4440}};
    for (int i = 0; i < 6; ++i)
        Label5(i).move(l5[i][0], l5[i][1], 2895, 375).font("ＭＳ Ｐゴシック", 14.25);
    const int l6[5][2] = {{3480, 5280}, {3480, 5640}, {3480, 6000}, {6600, 5640}, {6600, 6000}};
    for (int i = 0; i < 5; ++i)
        Label6(i).move(l6[i][0], l6[i][1], 2895, 375).font("ＭＳ Ｐゴシック", 12);
    const int l7[4][2] = {{3480, 6600}, {6600, 6600}, {3480, 7080}, {6600, 7080}};
    for (int i = 0; i < 4; ++i)
        Label7(i).move(l7[i][0], l7[i][1], 2895, 375).font("ＭＳ Ｐゴシック", 12);
    int rule = 0;
    auto ruled = [&](int x1, int y1, int x2, int y2) { Line1(rule++).line(x1, y1, x2, y2).in(Frame1(0)); };
    for (int y : kRowRules)
        ruled(kTableLeft, y, kTableRight, y);
    for (int x : {kTableLeft, kValuesLeft, kTableRight})
        ruled(x, kRowRules[0], x, kRowRules[std::size(kRowRules) - 1]);
    for (int y : {kBandTop, kBandBottom})
        ruled(kValuesLeft, y, kTableRight, y);
    for (int x : kBandRules)
        ruled(x, kBandTop, x, kBandBottom);
    auto page = [&](ui::Control& c, int i) {
        c.in(Frame1(i));
        if (c.kind() == ui::Kind::Label)
            c.alignment(ui::align::Center).back_style(0);
    };
    for (ui::ControlArray<ui::Label>* a : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7})
        for (int i : a->indexes())
            page((*a)(i), 0);
    // Values.
    Label8(0).caption("異常気象値").move(3840, 120, 2535, 375).font("ＭＳ Ｐゴシック", 14.25);
    const char* heads[4] = {"観　測　種　目", "観　　　測　　　値", "起　時　　　期　間", "観　測　地　点"};
    const int lefts[4] = {240, 2280, 5160, 7800}, widths[4] = {1815, 2655, 2415, 1815};
    for (int i = 0; i < 4; ++i)
        Label8(i + 1).caption(heads[i]).move(lefts[i], 720, widths[i], 255).font("ＭＳ Ｐゴシック", 12);
    for (int r = 0; r < kValueRows; ++r) {
        int y = 1200 + 480 * r;
        Label9(r).move(lefts[0], y, widths[0], 255).back_style(1).back_color(ui::kButtonFace);
        Label10(r).move(lefts[1], y, widths[1], 255);
        Label11(r + kValueRows).move(lefts[2], y, widths[2], 255);
        Label13(r).move(lefts[3], y, widths[3], 255).font("ＭＳ Ｐゴシック", 9.75);
    }
    for (ui::ControlArray<ui::Label>* a : {&Label8, &Label9, &Label10, &Label11, &Label13})
        for (int i : a->indexes()) {
            (*a)(i).in(Frame1(1)).alignment(ui::align::Center);
            if (a != &Label9)
                (*a)(i).back_style(0);
        }
    VScroll1.in(Frame1(1)).move(9720, 1080, 255, 8640).visible(false);
    // Damage.
    Label14.caption("被　害　状　況").move(3840, 120, 2535, 375).font("ＭＳ Ｐゴシック", 14.25).in(Frame1(2));
    const char* dheads[4] = {"被　害　項　目", "被　　　害", "被　害　項　目", "被　　　害"};
    const int dx[4] = {360, 2760, 5160, 7560};
    for (int i = 0; i < 4; ++i)
        Label15(i).caption(dheads[i]).move(dx[i], 480, 1935, 255).in(Frame1(2)).alignment(ui::align::Center);
    for (int r = 0; r <= 24; ++r) {
        int x = r < 12   ? 360
                : r < 24 ? 5160
                         : 360,
            y = r < 12   ? 960 + 480 * r
                : r < 24 ? 960 + 480 * (r - 12)
                         : 6720;
        Label16(r)
            .move(x, y, 1935, 255)
            .font("ＭＳ Ｐゴシック", 9.75)
            .alignment(ui::align::Center)
            .in(Frame1(2));
        Label21(r)
            .move(x + 2400, y, r == 24 ? 6735 : 1935, 255)
            .alignment(r == 24 ? ui::align::Left : ui::align::Right);
        Label21(r).in(Frame1(2));
    }
    Label17.caption("被害資料の入手先  ：").move(120, 7200, 1935, 255).font("ＭＳ ゴシック", 9).in(Frame1(2));
    Label18.caption("報　告　刊　行　物：").move(120, 7440, 1935, 255).font("ＭＳ ゴシック", 9).in(Frame1(2));
    Label19.move(2040, 7200, 7695, 255).in(Frame1(2));
    Label20.move(2040, 7440, 7695, 255).in(Frame1(2));
    // Summary.
    Picture1.move(0, 120, 10575, kPictureHeight).back_color(ui::kWindowBack).border_style(0).in(Frame1(3));
    Picture1.auto_redraw(true);
    Label22.caption("気象及び災害の概況")
        .move(3480, 60, 3255, 375)
        .font("ＭＳ Ｐゴシック", 14.25)
        .in(Picture1);
    Label22.alignment(ui::align::Center).back_style(0);
    VScroll2.in(Frame1(3)).move(10335, 600, 255, 9015).visible(false);
    // Menus.
    file.caption("ファイル");
    reload.caption("ファイル再読込").under(file).visible(false).enabled(false);
    dispken.caption("検索画面表示").under(file);
    lin1.caption("-").under(file);
    proend.caption("プログラム終了").under(file);
    enddisp.caption("資料表示終了");
    genpri.caption("資料印刷");
    inpre.caption("印刷プレビュー").under(genpri);
    printg.caption("印刷実行").under(genpri);
    winsei.caption("重ねて表示");
}

void RecordSheetWindow::inpre_Click() {
    RecordPreviewWindow& preview = p_.preview();
    if (preview.loaded())
        preview.unload();
    Module& m = p_.module();
    m.sg_file = record_path_;
    m.preview_caption = caption();
    preview.show();
    // A record that cannot be read leaves no empty sheet on show.
    if (preview.loaded() && preview.record_missing())
        preview.unload();
}

void RecordSheetWindow::open_edit(EditScreen& screen) {
    p_.module().sg_file = record_path_;
    // Setting the caption loads the screen, which reads the record; one it refused is not shown.
    screen.caption(caption());
    if (screen.refused())
        screen.unload();
    else
        screen.show();
}

void RecordSheetWindow::gaikyou_edit_show() {
    p_.summary_edit().unload();
    open_edit(p_.summary_edit());
}

void RecordSheetWindow::higai_edit_show() {
    p_.damage_edit().unload();
    open_edit(p_.damage_edit());
}

void RecordSheetWindow::kishouchi_edit_show() {
    p_.value_edit().unload();
    open_edit(p_.value_edit());
}

void RecordSheetWindow::edit_show_all() {
    std::vector<EditScreen*> screens = {&p_.header_edit(), &p_.value_edit(), &p_.damage_edit(),
                                        &p_.summary_edit()};
    for (auto* s : screens)
        s->unload();
    for (auto* s : screens)
        open_edit(*s);
}

void RecordSheetWindow::edit_show_all_reverse() {
    std::vector<EditScreen*> screens = {&p_.header_edit(), &p_.value_edit(), &p_.damage_edit(),
                                        &p_.summary_edit()};
    for (auto* s : screens)
        s->unload();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        open_edit(**it);
}

void RecordSheetWindow::show_page(int page) {
    for (int i = 0; i < 4; ++i)
        Frame1(i).visible(i == page);
}

void RecordSheetWindow::on_load() {
    TabStrip1.clear();
    for (auto& page : kPages)
        TabStrip1.add_item(page[1]);
    show_page(0);
    // Every load starts from an empty copy.
    record_ = hz::EventRecord{};
    office_name_.clear();
    district_name_.clear();
    value_rows_.clear();
    summary_.clear();
    Module& m = p_.module();
    record_path_ = m.sg_file;
    m.sg_not_found = 0;
    auto r = read_told_record(app(), record_path_);
    missing_ = !r;
    if (!r) {
        m.sg_not_found = 1;
        return;
    }
    record_ = std::move(*r);
    const auto& t = m.tables;
    auto names = office_names(t, record_.header);
    office_name_ = names.office;
    district_name_ = names.area;
    fill_header();
    bool shown = times_shown(record_);
    for (int k = 1; k <= record_.value_count(); ++k)
        if (auto row = value_row(t, record_.values[static_cast<std::size_t>(k)], shown))
            value_rows_.push_back({row->caption, row->value, row->time, row->site});
    int extra = static_cast<int>(value_rows_.size()) - kValueRows;
    VScroll1.visible(extra > 0).min(0).max(extra > 0 ? extra : 0).value(0);
    fill_values(0);
    fill_damage();
    summary_ = summary_lines(record_.summary_text, record_.is_long() ? 90 : 78);
    int hidden = static_cast<int>(summary_.size()) - visible_lines();
    VScroll2.visible(hidden > 0).min(0).max(hidden > 0 ? hidden : 0).value(0);
    draw_summary(0);
}

void RecordSheetWindow::on_unload(bool&) {
    if (slot_ > 0 && static_cast<std::size_t>(slot_) <= p_.sheet_free.size())
        p_.sheet_free[static_cast<std::size_t>(slot_ - 1)].free = 1;
}

void RecordSheetWindow::fill_header() {
    const auto& t = p_.module().tables;
    const auto& h = record_.header;
    Label3(0).caption(district_name_);
    Label3(1).caption(office_name_);
    Label3(2).caption((h.word(4) < 0 ? "" : " ") + std::to_string(h.word(4)));
    Label3(3).caption(period_text(h));
    for (int k = 0; k < 4; ++k)
        if (h.word(9 + k) != 0)
            Label4(k).caption(text::left(name_at(t.ijyo_name, h.word(9 + k)), k == 3 ? 16 : 20));
    for (int k = 0; k < 5; ++k)
        if (h.word(13 + k) != 0)
            Label5(k).caption(text::left(name_at(t.saigai_name, h.word(13 + k)), k >= 3 ? 16 : 20));
    if (h.word(13) == 0)
        Label5(0).caption("災害なし");
    if (h.word(18) != 0)
        Label6(0).caption(name_at(t.kibo_name, h.word(18)));
    bool old = hz::year_of_word(h.word(3)) * 100L + h.word(5) < 199004;
    const int words[4] = {19, 20, 21, 25};
    for (int k = 0; k < (old ? 3 : 4); ++k)
        if (h.word(words[k]) != 0)
            Label6(k + 1).caption(sheet_region_text(t, h, words[k]));
    for (int k = 0; k < 3; ++k)
        if (h.word(22 + k) != 0)
            Label7(k).caption(text::left(name_at(t.sokan_name, h.word(22 + k)), 20));
}

void RecordSheetWindow::fill_values(int first) {
    for (int r = 0; r < kValueRows; ++r) {
        std::size_t i = static_cast<std::size_t>(first + r);
        const Row empty;
        const Row& row = i < value_rows_.size() ? value_rows_[i] : empty;
        Label9(r).caption(row.caption);
        Label10(r).caption(row.value);
        Label11(r + kValueRows).caption(row.time);
        Label13(r).caption(row.site);
    }
}

void RecordSheetWindow::fill_damage() {
    const auto& t = p_.module().tables;
    auto rows = damage_rows(t, record_);
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        const auto& row = rows.rows[r];
        Label16(static_cast<int>(r)).caption(row.name);
        ui::Label& value = Label21(static_cast<int>(r));
        value.caption(row.value);
        if (row.wide)
            value.auto_size(true).alignment(ui::align::Left);
    }
    if (rows.item70) {
        Label16(24).caption(rows.item70->name);
        Label21(24).caption(rows.item70->value);
    }
    Label19.caption(text::left(record_.damage_source, 100));
    Label20.caption(text::left(record_.publication, 100));
}

std::string RecordSheetWindow::rec_csv_line() const {
    const auto& h = record_.header;
    CsvLineHead head{district_name_, office_name_, signed_text(hz::year_of_word(h.word(3))),
                     signed_text(h.word(4))};
    return record_csv_line(p_.module().tables, record_, head);
}

void RecordSheetWindow::rec_csv_clip() {
    app().clipboard_clear();
    app().clipboard_set_text(csv_heads() + "\r" + rec_csv_line());
}

void RecordSheetWindow::rec_csv_file() {
    export_csv_file(app(), p_.frame().CommonDialog3,
                    [this] { return csv_heads() + "\r\n" + rec_csv_line() + "\r\n"; });
}

void RecordSheetWindow::draw_summary(int first) {
    Picture1.cls();
    auto& s = Picture1.surface();
    s.font_name("ＭＳ Ｐ明朝").font_bold(false).font_size(10.5);
    s.draw_width(2);
    s.box(226.8, 510.3, 9695.7, 0.99 * kPictureHeight);
    for (std::size_t k = static_cast<std::size_t>(first); k < summary_.size(); ++k) {
        s.current_x(283.5);
        s.current_y(538.65 + 226.8 * static_cast<double>(k - static_cast<std::size_t>(first)));
        s.print(summary_[k]);
    }
}

} // namespace hazardlog
