#include "apps/seriesview/program.h"

#include "apps/seriesview/graph_window.h"
#include "apps/seriesview/list_window.h"
#include "platform/files/drives.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "platform/files/separators.h"
#include "shared/formats/file_limit.h"
#include "shared/windows/path_dialog.h"

#include <filesystem>

namespace seriesview {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr int kCdromDrive = 5;

const char* const kUsage[] = {
    "     使用法",
    "",
    "１．データファイルの選択",
    "　ＱＭＦデータ(QMF.TXT)のファイルを選択します。",
    "",
    "２．地点の選択",
    "　地点を選択します。地点番号が分かっている場合は，直接地点番号を入れることもできますが，地点名表示が地点"
    "番号と"
    "なります。",
    "",
    "３．要素の選択",
    "　要素を選択しますとデータを読み込みにいきます。読み込み後，表示選択になりますので，希望のものを選んでく"
    "ださい。"
    "直接メニューバーから選ぶことも可能です。",
    "",
    "４．表示",
    "●一覧表",
    // One line of the note, broken for the source's width alone.
    ("　全期間をグリッドで表します。表計算ソフトなどへのコピー＆ペースト，テキストファイルとして保存，印刷が"
     "で"
     "きます。"),
    "",
    "●グラフ",
    "　月の累年値，年の累年値，月毎の累年値のいずれかをグラフで表示します。また，印刷もできます。",
    "",
    "５．その他",
    "　一覧表やグラフの表示は，メモリの許す限り何個でも同時に表示することが出ます。",
};
} // namespace

std::string str_number(long v) {
    return (v >= 0 ? " " : "") + std::to_string(v);
}

std::string pad_left(const std::string& text, int n) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++chars;
    return chars >= static_cast<std::size_t>(n)
               ? text
               : std::string(static_cast<std::size_t>(n) - chars, ' ') + text;
}

// ---- the frame ----

FrameWindow::FrameWindow(ui::App& app, Seriesview& p) : Form(app, "Frmseriesview_menu"), p_(p) {
    make_mdi_frame();
    for (int i : {0, 19, 20})
        mnuFileSub.add(i);
    for (int i : {0, 1}) {
        mnuChitenVudorSub.add(i);
        mnuHyojiSub.add(i);
    }
    for (int i : {0, 1, 2})
        mnuHelpSub.add(i);
    mnuFileSub.on_click = [this](int i) {
        if (i == 0)
            p_.file_select();
        else if (i == 20)
            this->app().end();
    };
    mnuChitenVudorSub.on_click = [this](int i) { i == 0 ? p_.choose_station() : p_.choose_element(); };
    mnuHyojiSub.on_click = [this](int i) { p_.hyoji_open(*this, i); };
    mnuHelpSub.on_click = [this](int i) {
        if (i == 0)
            p_.show_help();
        else if (i == 2)
            p_.version_info();
    };
}

void FrameWindow::design() {
    caption("seriesview").back_color(0x00808080).move(0, 0, 9510, 6075);
    mnuFile.caption("ファイル(&F)");
    mnuFileSub(0).caption("ファイルの選択(&F)...").under(mnuFile);
    mnuFileSub(19).caption("-").under(mnuFile);
    mnuFileSub(20).caption("終了(&X)").under(mnuFile);
    mnuChitenVudor.caption("地点と要素(&S)").enabled(false);
    mnuChitenVudorSub(0).caption("地点(&S)...").under(mnuChitenVudor);
    mnuChitenVudorSub(1).caption("要素(&P)...").under(mnuChitenVudor).enabled(false);
    mnuHyoji.caption("表示(&V)").enabled(false);
    mnuHyojiSub(0).caption("一覧表(&T)").under(mnuHyoji);
    mnuHyojiSub(1).caption("グラフ(&G)...").under(mnuHyoji);
    mnuHelp.caption("ヘルプ(&H)");
    mnuHelpSub(0).caption("使い方(&U)...").under(mnuHelp);
    mnuHelpSub(1).caption("-").under(mnuHelp);
    mnuHelpSub(2).caption("バージョン情報(&A)...").under(mnuHelp);
}

void FrameWindow::on_load() {
    State& st = p_.st;
    st.crlf = "\r\n";
    st.app_path = app().path();
    if (st.app_path.empty() || (st.app_path.back() != '\\' && st.app_path.back() != '/'))
        st.app_path += "\\";
    // Slots 0 and 1 of both pairs; slot 0 is never handed out, so the arrays hold slot 1 on.
    p_.list_windows.resize(std::max<std::size_t>(p_.list_windows.size(), 1));
    p_.list_used.resize(p_.list_windows.size());
    p_.list_used[0].free = 1;
    p_.graph_windows.resize(std::max<std::size_t>(p_.graph_windows.size(), 1));
    p_.graph_used.resize(p_.graph_windows.size());
    p_.graph_used[0].free = 1;
    center_on_screen();
    p_.form1.show();
}

// The program ends with its frame, also while the usage window (a window of its own) is still open.
void FrameWindow::on_unload(bool&) {
    app().end();
}

// ---- DataFileChoiceWindow (Form1) ----

DataFileChoiceWindow::DataFileChoiceWindow(ui::App& app, Seriesview& p) : Form(app, "Form1"), p_(p) {
    Dir1.on_change = [this] { Dir1_Change(); };
    Drive1.on_change = [this] { shared::change_drive(this->app(), Drive1, Dir1); };
    cmdstart.on_click = [this] {
        unload();
        p_.chiten.show();
    };
    cmddrive.on_click = [this] {
        Drive1.visible(true);
        cmdstart.visible(false);
        lstyear.clear();
    };
}

void DataFileChoiceWindow::design() {
    caption("表示するデータの選択").move(45, 330, 6765, 3525);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Picture1.move(360, 240, 495, 495).back_color(0x00FF0000).border_style(0);
    Picture1.picture(app().path() + "/seriesview_icon.png");
    lblmsg.move(960, 240, 5655, 735).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lblmsg.font(kPGothic, 11.25).caption("該当するファイルがありません。");
    Drive1.move(120, 1080, 2055, 345).visible(false);
    Dir1.move(2520, 1080, 4095, 1770);
    cmdstart.move(840, 2400, 1455, 375).caption("データ表示").back_color(0x00FFC0C0).style(1);
    cmdstart.font(kPGothic, 11.25).enabled(false);
    Label1.move(240, 3000, 2055, 255)
        .caption("Ver 3.0A  2005.06")
        .back_color(0x00000000)
        .fore_color(0x00FFFFFF);
    Label1.alignment(ui::align::Center).border_style(1).font(kPGothic, 9.75);
    Label2.move(2760, 3000, 3975, 255)
        .caption(platform::files::native_separators("surface\\qmf\\qmf.txtは、プログラムで付加します。"));
    // Kept below the visible area, as the window always had them.
    lstyear.move(2280, 5280, 2295, 960).font(kPGothic, 11.25).parked(true);
    cmddrive.move(4680, 5280, 1455, 375).caption("ドライブの設定").back_color(0x00C0FFC0).style(1);
    cmddrive.visible(false).parked(true);
}

void DataFileChoiceWindow::on_load() {
    make_mdi_child(p_.frame);
    auto table = files::DriveTable::current();
    std::filesystem::path here = files::current_folder();
    if (const files::Drive* d = table.drive_of(here)) {
        std::string letter = std::string(1, d->letter) + ":";
        auto handler = std::move(Drive1.on_change);
        Drive1.list_drives();
        for (int i = 0; i < Drive1.list_count(); ++i)
            if (Drive1.list(i).rfind(letter, 0) == 0) {
                Drive1.list_index(i);
                Drive1.drive(Drive1.list(i));
            }
        Drive1.on_change = std::move(handler);
    }
    {
        auto handler = std::move(Dir1.on_change);
        Dir1.path(here.string());
        Dir1.on_change = std::move(handler);
    }
    Dir1_Change();
    bool found = false;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (table.drive_type(std::string(1, c) + ":") == kCdromDrive)
            found = true;
    if (!found)
        // Any folder on any drive will do (the rest needs only the series path): the folder choice follows
        // instead of the end that the text announces.
        app().msgbox("ＣＤＲＯＭドライブが見つかりませんでした。" + p_.st.crlf + "プログラムを終了します。");
    file_sel();
}

void DataFileChoiceWindow::file_sel() {
    Drive1.visible(true);
    lblmsg.visible(true);
    lstyear.visible(true);
    cmdstart.visible(true);
    cmddrive.visible(true);
    lstyear.clear();
}

void DataFileChoiceWindow::Dir1_Change() {
    std::string folder = Dir1.path();
    bool root = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    std::string path = folder + (root ? "" : "\\") + kSeriesSubpath;
    // The label's two lines hold its words only: the file and why it is not to be read are told when the
    // pointer rests on them.
    lblmsg.tooltip("");
    if (files::file_exists(path) && files::read_refusal(path).readable()) {
        lblmsg.caption("ファイルが見つかりました。");
        cmdstart.enabled(true);
        p_.st.series_path = path;
        return;
    }
    lblmsg.tooltip(shared::unreadable_file_line(path));
    if (const std::string reason = shared::unreadable_reason(path); files::read_refusal(path).there) {
        // There, but not to be read (a folder or a pipe in its place, a link in a loop, no leave to read it
        // or its folder): no other folder is what the user must look for.
        lblmsg.caption("qmf.txtを読み込めません。\r\n" + reason);
        cmdstart.enabled(false);
    } else {
        lblmsg.caption("該当するファイルがありません。\r\nqmf.txtのフォルダを指定して下さい。");
        cmdstart.enabled(false);
    }
}

// ---- ListOrGraphChoiceWindow (frmHyojiSelect) ----

ListOrGraphChoiceWindow::ListOrGraphChoiceWindow(ui::App& app, Seriesview& p)
    : Form(app, "frmHyojiSelect"), p_(p) {
    cmdDatalist.on_click = [this] {
        unload();
        p_.open_list();
    };
    cmdGraph.on_click = [this] {
        unload();
        p_.open_graph_menu();
    };
    cmdCancel.on_click = [this] { unload(); };
}

void ListOrGraphChoiceWindow::design() {
    caption("表示選択").min_button(false).max_button(false).move(0, 0, 1710, 1080);
    cmdDatalist.move(0, 0, 1695, 350).caption("一覧表");
    cmdGraph.move(0, 360, 1695, 350).caption("グラフ...");
    cmdCancel.move(0, 720, 1695, 350).caption("キャンセル");
}

void ListOrGraphChoiceWindow::on_load() {
    center_on_screen();
}

// ---- UsageWindow (frmHelpUse) ----

UsageWindow::UsageWindow(ui::App& app, Seriesview& p) : Form(app, "frmHelpUse"), p_(p) {}

void UsageWindow::design() {
    caption("seriesviewの使い方").move(0, 0, 3015, 3855);
    txtViewUse.move(0, 0, 3015, 3855).multi_line(true).scroll_bars(2).locked(true);
}

void UsageWindow::on_load() {
    std::string t;
    bool first = true;
    for (const char* line : kUsage) {
        t += (first ? "" : p_.st.crlf) + std::string(line);
        first = false;
    }
    txtViewUse.text(t);
}

void UsageWindow::on_resize() {
    txtViewUse.width(width() > 100 ? width() - 100 : 0);
    txtViewUse.height(height() > 400 ? height() - 400 : 0);
}

// ---- the module ----

Seriesview::Seriesview(ui::App& a)
    : app(a), frame(a, *this), form1(a, *this), hyoji_select(a, *this), help_use(a, *this), chiten(a, *this),
      vudor(a, *this) {
    // Made only when opened: a window of these names that has no object yet is simply not loaded.
    for (const char* name : {"frmDataList", "ListPartPrint", "frmGraph", "frmGraphMenu", "frmGraphPrint"})
        app.declare_form(name);
}

Seriesview::~Seriesview() = default;

void Seriesview::start() {
    frame.show();
}

int Seriesview::find_free_list() {
    return shared::find_free_index(list_windows, list_used);
}

int Seriesview::find_free_graph() {
    return shared::find_free_index(graph_windows, graph_used);
}

void Seriesview::open_list() {
    int slot = find_free_list();
    if (slot == 0)
        return;
    auto& w = list_windows[static_cast<std::size_t>(slot - 1)];
    if (!w)
        w = std::make_unique<ListWindow>(app, *this);
    w->tag(std::to_string(slot));
    w->show();
}

void Seriesview::hyoji_open(ui::Form& window, int index) {
    if (hyoji_select.loaded())
        hyoji_select.unload();
    ui::Control* menu = window.find_control("mnuHyoji");
    if (menu)
        menu->enabled(false);
    if (index == 0)
        open_list();
    else
        open_graph_menu();
    if (menu)
        menu->enabled(true);
}

void Seriesview::file_select() {
    form1.show();
    form1.zorder(0);
    form1.set_focus();
    form1.file_sel();
}

void Seriesview::version_info() {
    const std::string& c = st.crlf;
    app.msgbox(std::string("気候資料表示ソフトウェア 月別値の長期系列") + c + "　seriesview Ver3.0　2005/03" +
                   c + "気候資料表示ソフトウェア集の一本です" + c + "観測資料の月別値を年ごとに表示します",
               ui::mb::Information, "バージョン情報");
}

void Seriesview::show_help() {
    help_use.show();
}

void Seriesview::choose_station() {
    chiten.show();
}

void Seriesview::choose_element() {
    vudor.show();
}

void Seriesview::choice_done(bool read) {
    if (read) {
        st.read_choice = st.choice;
        st.has_series = true;
    } else if (st.has_series) {
        // No window may pair the new names with the series of the old choice.
        st.choice = st.read_choice;
    }
}

std::string print_target_name(ui::App& app) {
    std::string name = app.current_printer();
    return name.empty() ? std::string(ui::App::kPdfFilePrinter) : name;
}

} // namespace seriesview

void register_seriesview() {
    platform::ui::register_program(
        {"seriesview", seriesview::kTitle,
         [](platform::ui::App& a) { return std::make_unique<seriesview::Seriesview>(a); }, APP_FILES_DIR});
}
