/*
 * Builds the two print choice windows as designs: control positions, texts and callbacks that
 * share their state through `p.st`. on_load empties the earlier picks, on_pick rewrites the flags
 * and the sheet count, can_print refuses an empty choice, and on_print hands over to the print
 * method of a window. The station dialog knows its asking window only by print_caller, so that
 * number has to be set before its callbacks run.
 */
#include "apps/peakbook/element_tables/print_dialogs.h"

#include "apps/peakbook/program.h"

namespace peakbook {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// The label's box ends level with the shape's: with top 360 the shape reaches 975, and the label
// runs from 480 over 495 to the same 975.
void title(shared::PrintChoiceWindow& w, int top) {
    w.Shape1.move(720, top, 2175, 615);
    w.Label1.move(1080, top + 120, 1575, 495);
}
// The count row is fixed at 960 and ends at 1335, so paper_top has to lie below that; the layouts
// pass 1440 and 1560.
void counters(shared::PrintChoiceWindow& w, int paper_top) {
    w.count_caption.move(240, 960, 1695, 375);
    w.count.move(1920, 960, 975, 375);
    w.Label5.move(240, paper_top, 1695, 375);
    w.lblpaper.move(1920, paper_top, 975, 375);
}
void buttons(shared::PrintChoiceWindow& w, int cancel_left, int go_left, int top, int h) {
    w.cmdcancel.move(cancel_left, top, 1455, h);
    w.cmdgo.move(go_left, top, 1455, h);
}

void station_layout(shared::PrintChoiceWindow& w) {
    title(w, 360);
    w.Frame3.move(240, 1320, 3135, 2055);
    w.Label3.move(240, 360, 2655, 495);
    counters(w, 1440);
    w.list_frame.move(3600, 360, 2415, 4935);
    w.Label2.move(240, 360, 1935, 375).word_wrap(true).font(kPGothic, 9.75);
    w.list.move(240, 840, 1935, 3960);
    buttons(w, 240, 1920, 4680, 495);
}

void element_layout(shared::PrintChoiceWindow& w) {
    title(w, 240);
    buttons(w, 3960, 6120, 360, 375);
    w.Frame3.move(240, 1200, 3135, 2295);
    w.Label3.move(240, 360, 2655, 495);
    counters(w, 1560);
    w.list_frame.move(3600, 1200, 4095, 2295);
    w.Label2.move(240, 360, 3615, 255).font(kPGothic, 11.25);
    w.list.move(240, 600, 3735, 1425);
}
} // namespace

// The prints break their sheets at the same numbers and must change with this: station_sheets
// turns the page after 20 stations, AllStationWindow::data_print after 14 or 28. period_kind
// counts for caller 7 alone.
int stations_per_sheet(int print_caller, int period_kind) {
    if (print_caller == 7)
        return period_kind == 1 ? 14 : 28;
    return 20;
}

// The callbacks hold p by reference, so p has to outlive the design.
shared::PrintChoiceDesign station_dialog_design(Peakbook& p) {
    return {.form_name = "Form9",
            .width = 6225,
            .height = 5505,
            .layout = station_layout,
            .on_load =
                [&p](shared::PrintChoiceWindow& w) {
                    State& st = p.st;
                    const int per = stations_per_sheet(st.print_caller, st.period_kind);
                    w.Label3.caption(per == 20   ? "用紙１枚に２０地点まで印刷できます。"
                                     : per == 14 ? "用紙１枚に１４地点まで印刷できます。"
                                                 : "用紙１枚に２８地点まで印刷できます。");
                    // A fresh opening starts from nothing picked, as its labels say.
                    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
                    flags = {};
                    st.print_chiten_count = 0;
                    st.print_sheets = 0;
                },
            .on_pick =
                [&p](shared::PrintChoiceWindow& w) {
                    State& st = p.st;
                    // For caller 7 the stations are grid columns, for the others grid rows, and
                    // each kind has its own flag array. on_load clears by the same test, so the
                    // two tests must agree or old picks would survive.
                    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
                    const int c = pick_flags(w.list, st.print_list_count, flags);
                    const int s = sheets_for(c, stations_per_sheet(st.print_caller, st.period_kind));
                    st.print_chiten_count = c;
                    st.print_sheets = s;
                    return std::pair{c, s};
                },
            .can_print =
                [&p](shared::PrintChoiceWindow& w) {
                    // The count is 0 from on_load until a pick raises it, so going straight to
                    // print ends in the message.
                    if (p.st.print_chiten_count != 0)
                        return true;
                    w.app().msgbox("印刷する地点が選ばれていません。地点を選んでください。",
                                   ui::mb::Exclamation, "印刷");
                    return false;
                },
            .on_print =
                [&p] {
                    // Any other caller number prints nothing.
                    if (p.st.print_caller == 1)
                        p.Form1.data_print();
                    else if (p.st.print_caller == 6)
                        p.Form6.data_print();
                    else if (p.st.print_caller == 7)
                        p.Form7.data_print();
                }};
}

// print_form7_sel flags element columns here, while the station dialog keeps stations in it for
// caller 7. Clearing it on load keeps one dialog's picks from being printed as the other's.
// print_caller plays no part in this dialog.
shared::PrintChoiceDesign element_dialog_design(Peakbook& p) {
    return {.form_name = "Form10",
            .width = 7965,
            .height = 3780,
            .count_caption_name = "Label6",
            .count_name = "lblyososhu",
            .list_frame_name = "Frame1",
            .list_name = "lstyoso",
            .buttons_first = true,
            .count_caption = "選択要素数",
            .list_frame_caption = "要素選択",
            .hint = "「+Ctrl」 と 「+Shift」 は使えません",
            .note = "用紙１枚に２要素まで印刷できます。",
            .multi_select = 1,
            .layout = element_layout,
            .on_load =
                [&p](shared::PrintChoiceWindow&) {
                    p.st.print_form7_sel = {};
                    p.st.print_sheets = 0;
                },
            .on_pick =
                [&p](shared::PrintChoiceWindow& w) {
                    State& st = p.st;
                    const int c = pick_flags(w.list, st.print_yoso_list_count, st.print_form7_sel);
                    // The 2 must match data_print2, which turns the page after every second
                    // element.
                    st.print_sheets = sheets_for(c, 2);
                    return std::pair{c, st.print_sheets};
                },
            .can_print =
                [&p](shared::PrintChoiceWindow& w) {
                    // The number of picks goes back to the window but is not kept in st, so the
                    // sheet count serves as the test for an empty choice.
                    if (p.st.print_sheets != 0)
                        return true;
                    w.app().msgbox("印刷する要素が選ばれていません。要素を選んでください。",
                                   ui::mb::Exclamation, "印刷");
                    return false;
                },
            .on_print = [&p] { p.Form7.data_print2(); }};
}

} // namespace peakbook
