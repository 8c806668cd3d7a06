/*
 * Supplies the layouts and callbacks of two modal print choices built on one shared window type.
 * For stations, ask_station_rows records which window asks and fills the list; for items the
 * design works from counts held in State. Each pick then rewrites the flags, the count and the
 * sheets in State, and printing is refused while nothing is chosen. When the window goes ahead,
 * the asking table's print starts. The caller number has to stand in State before the station
 * window loads, since its callbacks choose flags, limit and print by it.
 */
#include "apps/vorudovu/element_tables/print_choice.h"

#include "apps/vorudovu/element_tables/tables.h"
#include "apps/vorudovu/program.h"
#include "apps/vorudovu/sheet.h"
#include "shared/windows/list_picks.h"

namespace vorudovu {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// Caller 7 fits one station more on a sheet, so 21 picks need one sheet there and two for callers
// 5 and 6.
int limit_of(int caller) {
    return caller == 7 ? kBandStationsASheet : kStationsASheet;
}

void buttons(shared::PrintChoiceWindow& w, int cancel_left, int go_left, int top, int width, int height,
             double size) {
    w.cmdcancel.move(cancel_left, top, width, height).font(kPGothic, size).style(1);
    w.cmdgo.move(go_left, top, width, height).font(kPGothic, size).style(1);
}

// The places fit the form size given in station_choice_design: list_frame ends at 3600 + 2895 =
// 6495 of 6795 across and 360 + 4935 = 5295 of 5505 down. Change the two together.
void station_layout(shared::PrintChoiceWindow& w) {
    w.Shape1.move(480, 360, 2655, 615);
    w.Label1.move(1080, 480, 1695, 495).fore_color(ui::rgb(0, 0, 192));
    w.Frame3.move(240, 1320, 3135, 2055);
    w.Label3.move(240, 360, 2655, 495);
    w.count_caption.move(240, 960, 1695, 375);
    w.count.move(1920, 960, 975, 375);
    w.Label5.move(240, 1440, 1695, 375);
    w.lblpaper.move(1920, 1440, 975, 375);
    w.list_frame.move(3600, 360, 2895, 4935).font(kPGothic, 12);
    w.Label2.move(240, 360, 1935, 375).font(kPGothic, 9.75).word_wrap(true);
    w.list.move(240, 840, 2415, 3960);
    buttons(w, 240, 1920, 4680, 1455, 495, 11.25);
}

// Fits the wider, lower form of item_choice_design: list_frame ends at 3600 + 4095 = 7695 of 7965
// across and 1200 + 2295 = 3495 of 3780 down.
void item_layout(shared::PrintChoiceWindow& w) {
    w.Shape1.move(720, 240, 2175, 615);
    w.Label1.move(1080, 360, 1575, 495);
    w.Frame3.move(240, 1200, 3135, 2295);
    w.Label3.move(240, 360, 2655, 495);
    w.count_caption.move(240, 960, 1695, 375);
    w.count.move(1920, 960, 975, 375);
    w.Label5.move(240, 1560, 1695, 375);
    w.lblpaper.move(1920, 1560, 975, 375);
    w.list_frame.move(3600, 1200, 4095, 2295);
    w.Label2.move(240, 360, 3615, 255).font(kPGothic, 11.25);
    w.list.move(240, 600, 3735, 1425);
    buttons(w, 4680, 6360, 480, 1335, 375, 9.75);
}
} // namespace

void ask_station_rows(Vorudovu& p, int caller, ui::Grid& grid) {
    State& st = p.st;
    shared::PrintChoiceWindow& w = p.Form9;
    // Set before load so that on_load finds the right caller when it words the limit and clears
    // the flags.
    st.print_caller = caller;
    w.load();
    grid.redraw(false);
    w.list.clear();
    // Row 0 is the heading, so list entry 0 stands for grid row 1, entry 1 for row 2 and so on.
    for (int r = 1; r < grid.rows(); ++r)
        w.list.add_item(cell_text(grid, r, 0));
    grid.redraw(true);
    // The heading row is not counted: a grid of 71 rows gives 70 entries, the number on_pick
    // passes to pick_flags.
    st.print_list_count = grid.rows() - 1;
    w.show_modal();
}

// The callbacks hold p by reference, so p must outlive the design.
shared::PrintChoiceDesign station_choice_design(Vorudovu& p) {
    return {.form_name = "Form9",
            .caption = "印刷設定(Form9)",
            .width = 6795,
            .height = 5505,
            .fixed_border = false,
            .layout = station_layout,
            .on_load =
                [&p](shared::PrintChoiceWindow& w) {
                    State& st = p.st;
                    // The limit is written out in the text; it has to agree with what limit_of
                    // returns for the same caller.
                    w.Label3.caption(st.print_caller == 7 ? "用紙１枚に２１地点まで印刷できます。"
                                                          : "用紙１枚に２０地点まで印刷できます。");
                    // A fresh choice: nothing carries over from an earlier print.
                    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
                    // Just the asking window's flags are cleared; the other array keeps its
                    // contents.
                    flags.fill(0);
                    st.print_chiten_count = 0;
                    st.print_sheets = 0;
                },
            .on_pick =
                [&p](shared::PrintChoiceWindow& w) {
                    State& st = p.st;
                    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
                    const int count = shared::pick_flags(w.list, st.print_list_count, flags);
                    st.print_sheets = sheet_count(count, limit_of(st.print_caller));
                    // can_print judges by this count, so it must be stored at every pick.
                    st.print_chiten_count = count;
                    return std::pair{count, st.print_sheets};
                },
            .can_print =
                [&p](shared::PrintChoiceWindow& w) {
                    // Nothing picked: say so here instead of asking about 0 sheets and ending an empty job.
                    if (p.st.print_chiten_count != 0)
                        return true;
                    w.app().msgbox(kNoStationPicked, ui::mb::Exclamation);
                    // False keeps the window open, so the user can pick and try again.
                    return false;
                },
            .on_print =
                [&p] {
                    // Form7 reaches this with its by-stations print; its by-items print starts
                    // from item_choice_design. Any other caller number prints nothing.
                    switch (p.st.print_caller) {
                    case 5:
                        p.Form5.data_print();
                        break;
                    case 6:
                        p.Form6.data_print();
                        break;
                    case 7:
                        p.Form7.data_print();
                        break;
                    default:
                        break;
                    }
                }};
}

shared::PrintChoiceDesign item_choice_design(Vorudovu& p) {
    return {.form_name = "Form10",
            .caption = "印刷設定(Form10)",
            .width = 7965,
            .height = 3780,
            .fixed_border = false,
            .count_caption_name = "Label6",
            .count_name = "lblyososhu",
            .list_frame_name = "Frame1",
            .list_name = "lstyoso",
            .count_caption = "選択要素数",
            .list_frame_caption = "要素選択",
            .hint = "「+Ctrl」 と 「+Shift」 は使えません",
            .note = "用紙１枚に７要素まで印刷できます。",
            .multi_select = 1,
            .layout = item_layout,
            .on_load =
                [&p](shared::PrintChoiceWindow&) {
                    // The array is shared with the station choice of caller 7, so flags left by
                    // that choice would otherwise count as items here.
                    p.st.print_form7_sel.fill(0);
                    p.st.print_sheets = 0;
                },
            .on_pick =
                [&p](shared::PrintChoiceWindow& w) {
                    State& st = p.st;
                    const int count = shared::pick_flags(w.list, st.print_yoso_count, st.print_form7_sel);
                    // The station rows continue on further sheets past 60, so each sheet of items counts as
                    // many times.
                    st.print_sheets = sheet_count(count, kItemsASheet) *
                                      std::max(1, sheet_count(p.Form7.station_rows(), kStationRowsASheet));
                    // Eight items over 70 station rows give 2 × 2 = 4 sheets. The max keeps the
                    // factor at 1 when there are no rows.
                    return std::pair{count, st.print_sheets};
                },
            .can_print =
                [&p](shared::PrintChoiceWindow& w) {
                    // This choice does not write print_chiten_count, so the flags themselves are
                    // searched, from 1 because they are numbered from the first entry, not from 0.
                    bool any = false;
                    for (int k = 1; k <= 100; ++k)
                        any = any || p.st.print_form7_sel[static_cast<std::size_t>(k)] == 1;
                    if (any)
                        return true;
                    w.app().msgbox(kNoItemPicked, ui::mb::Exclamation);
                    return false;
                },
            .on_print = [&p] { p.Form7.data_print2(); }};
}

} // namespace vorudovu
