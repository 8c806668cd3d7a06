#include "apps/hazardlog/value_rows/value_edit_window.h"

#include "apps/hazardlog/edit_checks_save/value_store.h"
#include "apps/hazardlog/program.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace hz = shared::hazard;
namespace text = platform::text;

namespace {

constexpr int kRows = 12;
const ui::Color kCyan = ui::rgb(128, 255, 255), kGreen = ui::rgb(128, 255, 128);
const char* const kRowNumbers[kRows] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０", "１１", "１２"};

int box(int row, int k) {
    return 11 * row + k;
}

} // namespace

ValueEditWindow::ValueEditWindow(ui::App& app, HazardlogProgram& p) : EditScreen(app, "Form17", p) {
    for (int i = 0; i < 144; ++i)
        Text1.add(i);
    for (int r = 0; r < kRows; ++r)
        Label8.add(r), Label22.add(r), Line1.add(r), Combo1.add(r);
    // What the user types marks the row; what the screen writes itself (fill, revert, timer) does not.
    Text1.on_change = [this](int i) {
        if (filling_)
            return;
        std::size_t r = static_cast<std::size_t>(i < 132 ? i / 11 : i - 132);
        typed_[r] = true;
        if (i < 132 && i % 11 == 9)
            site_typed_[r] = true;
        if (i < 132 && i % 11 == 10)
            name_typed_[r] = true;
    };
    Combo1.on_click = [this](int r) {
        if (!filling_)
            typed_[static_cast<std::size_t>(r)] = true;
    };
    Combo13.on_click = [this] { Combo13_Click(); };
    Command2.on_click = [this] {
        save(EditRead::keep_values, [this] {
            kishouchi_save_check();
            return true;
        });
    };
    Command4.on_click = [this] { unload(); };
    Command1.on_click = [this] { value_pass(Pass::row_store); };
    Command3.on_click = [this] { revert(); };
    Timer1.on_timer = [this] { site_names(); };
}

void ValueEditWindow::design() {
    edit_design("異常気象値編集画面", 1200, 1875, 12855, 7875);
    auto heading = [](ui::Control& c, const char* caption, int x, int y, int w, int h) -> ui::Control& {
        return c.caption(caption).move(x, y, w, h).alignment(ui::align::Center).back_style(0);
    };
    heading(Label1, "種類の選択", 240, 120, 1575, 255);
    Combo13.move(1800, 120, 2655, 300).style(2);
    heading(Label19, "異常気象値", 5040, 0, 3015, 375)
        .border_style(1)
        .back_style(1)
        .back_color(kGreen)
        .font("ＭＳ Ｐゴシック", 12, true);
    heading(Label20, " ﾌｨｰﾙﾄﾞ 番号", 120, 720, 612, 372).word_wrap(true);
    heading(Label3, "起   日", 5760, 480, 1815, 375).back_style(1).back_color(kCyan).font("ＭＳ Ｐゴシック", 11.25);
    heading(Label4, "終日", 8520, 240, 1095, 375);
    heading(Label2, "風   向", 960, 840, 615, 375).back_style(1).back_color(kCyan).visible(false);
    heading(Label5, "", 1800, 840, 855, 375).back_style(1).back_color(kCyan);
    heading(Label18, "平年差℃", 2760, 840, 735, 375).back_style(1).back_color(kCyan);
    heading(Label6, "月", 3960, 840, 255, 375);
    heading(Label7, "日", 4680, 840, 255, 375);
    heading(Label9, "時", 5400, 840, 255, 375);
    heading(Label10, "分", 6120, 840, 255, 375);
    heading(Label11, "～", 6600, 840, 375, 375);
    heading(Label12, "月", 7320, 840, 255, 375);
    heading(Label13, "日", 8040, 840, 255, 375);
    heading(Label14, "時", 8760, 840, 255, 375);
    heading(Label15, "分", 9480, 840, 255, 375);
    heading(Label17, "まで", 9720, 840, 375, 375);
    heading(Label16, "観測地点番号", 10320, 840, 855, 375).back_style(1).back_color(kCyan);
    heading(Label21, "観測地点名", 11280, 840, 1215, 375).back_style(1).back_color(kCyan);
    const int time_x[8] = {3720, 4440, 5160, 5880, 7080, 7800, 8520, 9240};
    for (int r = 0; r < kRows; ++r) {
        int y = 1200 + 480 * r;
        heading(Label8(r), kRowNumbers[r], 240, y, 375, 375);
        Combo1(r).move(720, y, 975, 315).style(2).font("ＭＳ Ｐゴシック", 9.75, true).visible(false);
        Text1(box(r, 0)).move(1800, y, 855, 375).font("ＭＳ Ｐゴシック", 11.25, true);
        Text1(132 + r).move(2760, y, 735, 375).font("ＭＳ Ｐゴシック", 9.75, true);
        for (int k = 1; k <= 8; ++k)
            Text1(box(r, k)).move(time_x[k - 1], y, 495, 375).font("ＭＳ Ｐゴシック", 11.25, true);
        Text1(box(r, 9)).move(10320, y, 855, 375).font("ＭＳ Ｐゴシック", 11.25, true);
        Text1(box(r, 10)).move(11160, y, 1455, 375);
        heading(Label22(r), "", 3720, y, 2655, 375)
            .back_style(1)
            .back_color(kGreen)
            .font("ＭＳ Ｐゴシック", 9.75, true)
            .visible(false);
        Line1(r).line(240, y + 360, 12600, y + 360).border_color(ui::rgb(0, 0, 192));
    }
    // The alignments the screen's design gives, box by box.
    Text1(box(0, 0)).alignment(ui::align::Right);
    Text1(132).alignment(ui::align::Right);
    for (int r = 0; r < 5; ++r)
        Text1(box(r, 3)).alignment(ui::align::Right);
    Text1(box(4, 9)).alignment(ui::align::Right);
    Text1(box(5, 9)).alignment(ui::align::Right);
    for (int r = 5; r < 8; ++r)
        Text1(132 + r).alignment(ui::align::Right);
    Command2.caption("編集結果の保存").move(240, 7080, 1575, 495);
    Command4.caption("キャンセル").move(3480, 7080, 1575, 495);
    Command1.caption("データの保存").move(7920, 7080, 1935, 495).visible(false);
    Command3.caption("編集前に戻す").move(10680, 7080, 1815, 495).visible(false);
    Timer1.interval(500);
}

void ValueEditWindow::on_load() {
    kind_laid_out = 0;
    covered_ = typed_ = site_typed_ = name_typed_ = site_blank_ = {};
    if (!load_copy())
        return;
    Module& m = p_.module();
    const hz::CodeTables& t = m.tables;
    m.kishouchi_error_count = 0;
    for (int r = 0; r < kRows; ++r) {
        Combo1(r).clear();
        for (int p = 0; p <= t.fukou_count; ++p)
            Combo1(r).add_item(hz::name_at(t.fukou_name, hz::value_at(t.fukou_order, p)));
        Label22(r).visible(false);
    }
    // The last six kinds are those the readers map onto others: the list leaves them out.
    Combo13.clear();
    for (int p = 0; p <= t.kishouchi_count - 6; ++p)
        Combo13.add_item(hz::name_at(t.kishouchi_name, hz::value_at(t.kishouchi_order, p)));
    syurui_index = 0;
    const std::int16_t first = copy_.value_code[1];
    if (first >= 0 && first <= 100) {
        int position = t.kishouchi_place[static_cast<std::size_t>(first)];
        if (position < Combo13.list_count())
            Combo13.list_index(position);
    }
}

int ValueEditWindow::shown_code() const {
    return hz::value_at(p_.module().tables.kishouchi_order, syurui_index);
}

void ValueEditWindow::set_text(ui::Control& c, const std::string& s) {
    ++filling_;
    c.text(s);
    --filling_;
}

void ValueEditWindow::select_direction(int row, int code) {
    int position = hz::value_at(p_.module().tables.fukou_place, code);
    ++filling_;
    if (position >= 0 && position < Combo1(row).list_count())
        Combo1(row).list_index(position);
    --filling_;
}

void ValueEditWindow::clear_rows(bool reset_visibility) {
    ++filling_;
    for (int r = 0; r < kRows; ++r) {
        for (int k = 0; k <= 10; ++k)
            Text1(box(r, k)).text("");
        if (Combo1(r).list_count() > 0)
            Combo1(r).list_index(0);
        Text1(132 + r).text("");
        if (reset_visibility) {
            Label22(r).visible(false);
            Text1(box(r, 9)).visible(true);
            Text1(box(r, 10)).visible(true);
            covered_[static_cast<std::size_t>(r)] = false;
        }
    }
    --filling_;
    typed_ = site_typed_ = name_typed_ = site_blank_ = {};
}

void ValueEditWindow::apply_layout(const RowLayout& l) {
    for (int r = 0; r < kRows; ++r)
        Combo1(r).visible(l.direction);
    Label2.visible(l.direction);
    for (int r = 0; r < kRows; ++r)
        Text1(132 + r).visible(l.departure);
    Label18.visible(l.departure_heading);
    Label3.visible(true);
    Label4.visible(false);
    ui::Control* headings[8] = {&Label6, &Label7, &Label9, &Label10, &Label12, &Label13, &Label14, &Label15};
    for (std::size_t i = 0; i < 8; ++i)
        headings[i]->visible(l.times[i]);
    Label11.visible(l.tilde);
    Label17.visible(l.until);
    for (int r = 0; r < kRows; ++r) {
        Text1(box(r, 0)).visible(true);
        for (int k = 1; k <= 8; ++k)
            Text1(box(r, k)).visible(l.times[static_cast<std::size_t>(k - 1)]);
    }
}

void ValueEditWindow::kishouchi_row_cover(int r) {
    const hz::CodeTables& t = p_.module().tables;
    // A code outside the tables still covers its row, with an empty label.
    Label22(r).caption(hz::name_at(t.kishouchi_name, copy_.value_code[static_cast<std::size_t>(r + 1)])).visible(true);
    for (int k = 0; k <= 10; ++k)
        Text1(box(r, k)).visible(false);
    Text1(132 + r).visible(true);
    set_text(Text1(132 + r), "使用中");
    Combo1(r).visible(false);
    covered_[static_cast<std::size_t>(r)] = true;
}

void ValueEditWindow::fill_rows(int code, bool reverting) {
    const hz::CodeTables& t = p_.module().tables;
    for (int r = 0; r < kRows; ++r) {
        const std::size_t k = static_cast<std::size_t>(r + 1);
        if (copy_.value_code[k] != code) {
            if (copy_.value_code[k] != 0)
                kishouchi_row_cover(r);
            continue;
        }
        const auto& words = copy_.value_words[k];
        RowTexts texts = reverting ? revert_texts(t, code, copy_.value_data[k], words, copy_.value_site_name[k])
                                   : fill_texts(code, copy_.value_data[k], words, copy_.value_site_name[k]);
        for (int i = 0; i < 8; ++i)
            set_text(Text1(box(r, i + 1)), texts.times[static_cast<std::size_t>(i)]);
        set_text(Text1(box(r, 9)), texts.site_number);
        set_text(Text1(box(r, 10)), texts.site_name);
        if (texts.direction)
            select_direction(r, *texts.direction);
        set_text(Text1(box(r, 0)), texts.value);
        if (!texts.departure.empty())
            set_text(Text1(132 + r), texts.departure);
        site_blank_[k - 1] = texts.site_number.empty();
    }
}

void ValueEditWindow::Combo13_Click() {
    const hz::CodeTables& t = p_.module().tables;
    int p = Combo13.list_index();
    if (p == syurui_index)
        return;
    if (kind_laid_out == 1)
        kishouchi_kind_check();
    clear_rows(true);
    const bool listed = p >= 0 && p <= 100;
    const int code = listed ? t.kishouchi_order[static_cast<std::size_t>(p)] : -1;
    if (listed && code >= 0 && code <= 100)
        Label5.caption(t.kishouchi_unit[static_cast<std::size_t>(code)]);
    if (auto layout = listed ? kind_layout(code) : std::nullopt) {
        apply_layout(*layout);
        fill_rows(code, false);
    }
    syurui_index = p;
    if (kind_laid_out == 0)
        kishouchi_kind_check();
    kind_laid_out = 1;
}

void ValueEditWindow::value_pass(Pass pass) {
    Module& m = p_.module();
    const hz::CodeTables& t = m.tables;
    const int code = shown_code();
    // No kind with a layout on show: the rows hold nothing of the record, so nothing is stored or cleared.
    if (!kind_layout(code))
        return;
    const bool checks = pass != Pass::row_store;
    for (int r = 0; r < kRows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r), k = i + 1;
        if (covered_[i] || !Text1(box(r, 0)).visible())
            continue;
        const double site = text::val(Text1(box(r, 9)).text());
        bool store = false;
        if (typed_[i]) {
            if (site != 0) {
                store = true;
            } else if (site_typed_[i]) {
                // The user emptied the site number: the entry goes.
                if (pass != Pass::row_store) {
                    copy_.value_code[k] = 0;
                    copy_.value_words[k] = {};
                    copy_.value_site_name[k] = std::string(16, ' ');
                    copy_.value_data[k] = 0;
                }
                continue;
            } else if (copy_.value_code[k] == code && site_blank_[i]) {
                store = true;
            } else {
                continue;
            }
        } else if (site == 0 || !checks) {
            continue;
        }
        RowInput in;
        in.value = Text1(box(r, 0)).text();
        in.departure = Text1(132 + r).text();
        for (int j = 0; j < 8; ++j)
            in.times[static_cast<std::size_t>(j)] = Text1(box(r, j + 1)).text();
        in.site_number = Text1(box(r, 9)).text();
        in.site_name = Text1(box(r, 10)).text();
        int position = Combo1(r).list_index();
        if (position >= 0)
            in.direction = hz::value_at(t.fukou_order, position);
        in.site_as_read = site == 0 && site_blank_[i] && !site_typed_[i];
        in.name_typed = name_typed_[i];
        for (const std::string& line : store_value_row(in, code, copy_, k, store, checks)) {
            app().msgbox(value_warning(r + 1, hz::name_at(t.kishouchi_name, code), line), ui::mb::Exclamation,
                         "異常気象値入力");
            if (pass == Pass::save_check && m.kishouchi_error_count < 32767)
                ++m.kishouchi_error_count;
        }
    }
}

void ValueEditWindow::revert() {
    const hz::CodeTables& t = p_.module().tables;
    clear_rows(false);
    int p = Combo13.list_index();
    const int code = hz::value_at(t.kishouchi_order, p);
    Label5.caption(hz::name_at(t.kishouchi_unit, code));
    RowLayout layout = revert_layout(code);
    apply_layout(layout);
    fill_rows(code, true);
}

void ValueEditWindow::site_names() {
    const hz::CodeTables& t = p_.module().tables;
    ++filling_;
    for (int r = 0; r < kRows; ++r) {
        ui::Control& name = Text1(box(r, 10));
        const double s = text::vb_round(text::val(Text1(box(r, 9)).text()));
        if (s >= 1 && s <= 999) {
            std::string current = name.text();
            if (current.rfind("・", 0) != 0) {
                name.text("・" + current);
                name.sel_start(current.empty() ? 1 : 2);
            }
        } else if (s > 1000) {
            for (int i = 0; i <= t.kansho_count && i < hz::CodeTables::kOfficeRows; ++i)
                if (t.kokusai_bango[static_cast<std::size_t>(i)] == s)
                    name.text(t.kansho_name[static_cast<std::size_t>(i)]);
        } else if (s == 0) {
            name.text("");
        }
        if (text::val(Text1(132 + r).text()) == 999)
            Text1(132 + r).text("---");
    }
    --filling_;
}

} // namespace hazardlog
