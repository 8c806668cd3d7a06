/*
 * Lays out the launcher's window, fills its buttons from the launch table and starts the program
 * of a clicked button. Loading reads the three files into the controls and then runs the list's
 * click handler, which decides from CdromType and table_ which buttons and pictures show. A click
 * starts a program only while responce is set; a start clears it and the one-second timer sets it
 * again. The end button and the unloading of the window both lead to one routine that writes the
 * chosen kind back and ends the program.
 */
#include "apps/launchpad/launch_window.h"
#include "shared/formats/file_limit.h"

#include "shared/environment/launch_command.h"

namespace launchpad {

namespace {
constexpr Color kGrey = rgb(192, 192, 192);
constexpr Color kOrange = rgb(255, 128, 0);
constexpr Color kMagenta = rgb(255, 0, 255);
constexpr Color kCyan = rgb(0, 255, 255);
constexpr Color kGreen = rgb(0, 192, 0);
constexpr Color kDarkBlue = rgb(0, 0, 128);

// The position here is the kind's number everywhere: the list row, the flag's place in a table
// record, the picture set and the number saved in cdrom_type. Another order would give saved
// choices and existing tables another meaning.
constexpr const char* kKindCaptions[kKinds] = {
    "地上気象観測 月報ディスク",
    "地上気象観測 年報ディスク",
    "地域気象観測 年報ディスク",
    "高層気象観測 年報ディスク",
    "すべてのデータ",
};

constexpr const char* kStartFailure = "プログラムが登録されていないか、ファイル名が間違っています.";
constexpr const char* kTitle = "プログラムランチャ";
} // namespace

void LaunchWindow::design() {
    caption("").move(0, 0, 10935, 8295).border_style(border::FixedSingle).control_box(false);
    min_button(false).max_button(false).back_color(kGrey);
    // No close box, yet the window manager's close (Alt+F4, a taskbar's) unloads it, and so ends the program.
    close_request_unloads(true);

    Label2.caption("CD-ROM種類選択")
        .move(360, 240, 3015, 375)
        .fore_color(kDarkBlue)
        .font("ＭＳ Ｐゴシック", 18);
    List1.move(3360, 120, 3255, 600).font("ＭＳ ゴシック", 9);
    Command3.caption("終 了").move(8040, 120, 2655, 525).style(1).font("ＭＳ ゴシック", 11.25);

    // Each group: a coloured band with its heading on it and a bar of the same colour under it.
    struct Group {
        Label& heading;
        Shape& band;
        Shape& bar;
        const char* text;
        Color color;
        int left, top;
    };
    // Shape7 is a control array, so its member has to be added before the group table can hold a
    // reference to it.
    Shape& upper_band = Shape7.add(0);
    const Group groups[] = {
        {Label4, Shape5, Shape2, "地上気象(気象台・測候所)観測", kOrange, 360, 960},
        {Label5, Shape6, Shape1, "地域気象（zazi）観測", kMagenta, 5760, 960},
        {Label3, upper_band, Shape8, "高層気象観測", kCyan, 360, 4920},
        {Label1, Shape4, Shape3, "その他", kGreen, 5760, 4920},
    };
    for (const Group& g : groups) {
        g.band.move(g.left, g.top, 5000, 375).fill_style(0).fill_color(g.color).border_color(g.color);
        g.heading.caption(g.text)
            .move(g.left + 360, g.top + 45, 4280, 285)
            .alignment(align::Center)
            .back_color(kGrey);
        g.heading.font("ＭＳ Ｐゴシック", 11.25, true);
        g.bar.move(g.left, g.top + 405, 5000, 45).fill_style(0).fill_color(g.color).border_color(g.color);
    }

    // n is also the index of the button's record in data_r.cfg. The place on the window is free,
    // the number is not: button 19 stands below 20 and 21.
    auto button = [&](int n, int left, int top) {
        Command1.add(n).move(left, top, 5000, 400).style(1).font("ＭＳ ゴシック", 11.25);
    };
    for (int n = 0; n <= 7; ++n)
        button(n, 360, 1440 + 480 * n);
    for (int n = 8; n <= 15; ++n)
        button(n, 5760, 1440 + 480 * (n - 8));
    button(16, 360, 5520);
    button(17, 360, 6000);
    button(18, 360, 6480);
    button(20, 5760, 5520);
    button(21, 5760, 6000);
    button(19, 5760, 6480);

    // Three places for pictures; each kind shows one picture in each place.
    Image* pictures[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9};
    // Left edges of Image1 to Image9. Several pictures share a place, so a kind's set must take
    // one from each: Image4, Image8 and Image1 stand at 360, 2040 and 3720.
    const int places[] = {3720, 2040, 360, 360, 2040, 3720, 360, 2040, 3720};
    for (int i = 0; i < 9; ++i) {
        pictures[i]->move(places[i], 7080, 1575, 1095).stretch(true);
        pictures[i]->picture(app().path() + "/pictures/image" + std::to_string(i + 1) + ".png");
    }

    Label7.move(5640, 7200, 5055, 375).fore_color(rgb(255, 0, 0)).alignment(align::Center);
    Label7.font("ＭＳ Ｐゴシック", 18);
    Timer1.enabled(false);
}

LaunchWindow::LaunchWindow(App& app) : Form(app, "Form1") {
    List1.on_click = [this] { List1_Click(); };
    Command1.on_click = [this](int i) { Command1_Click(i); };
    Command3.on_click = [this] { Command3_Click(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
}

std::string LaunchWindow::file_path(const char* name) const {
    return app().path() + "\\" + name;
}

void LaunchWindow::on_load() {
    Timer1.interval(1000);
    // Set before any click can come, or the first one would be passed over.
    responce = true;

    CdromType = read_cdrom_type(file_path("cdrom_type"));
    for (const char* k : kKindCaptions)
        List1.add_item(k);
    List1.list_index(CdromType);

    table_ = read_launch_table(file_path("data_r.cfg"));
    for (int n = 0; n < kButtons; ++n)
        Command1(n).caption(table_.records[static_cast<std::size_t>(n)].caption);

    VerInfo = read_verinfo(file_path("verinfo"));
    Label7.caption(VerInfo);

    center_on_screen();

    MenuLightColor = MenuDarkColor = BackLightColor = rgb(192, 192, 192);
    back_color(BackLightColor);
    for (Label* l : {&Label1, &Label2, &Label3, &Label4, &Label7})
        l->back_color(BackLightColor);
    Command3.back_color(MenuLightColor);

    // Called only once table_ and the colours are set, since it takes the flags from the one and
    // paints the buttons with the other.
    List1_Click();

    // Without its table the launcher has no buttons: say why instead of showing an empty window.
    // The table named as it lies on the disc, with why it could not be read or what is wrong with its text.
    const std::string table_path = file_path("data_r.cfg");
    // The order matters: a table that could not be read has no usable records either, and a cut
    // one may have none. The more basic reason is tested first, and one message at most appears.
    if (table_.error != platform::files::FileError::none)
        app().msgbox("起動するプログラムの一覧（data_r.cfg）が見つからないか、読み込めませんでした。\r\n" +
                         shared::unreadable_file_line(table_path),
                     mb::OK + mb::Exclamation, kTitle);
    else if (usable_records(table_) == 0)
        app().msgbox("起動するプログラムの一覧（data_r.cfg）に、ボタンにできる行がありませんでした。\r\n" +
                         shared::text_file_line(table_path),
                     mb::OK + mb::Exclamation, kTitle);
    else if (table_.cut)
        app().msgbox("起動するプログラムの一覧（data_r."
                     "cfg）が途中で切れています。読み込めた行のボタンだけを表示します。\r\n" +
                         shared::unreadable_file_line(table_path),
                     mb::OK + mb::Exclamation, kTitle);
}

void LaunchWindow::List1_Click() {
    // An index below 0, no row chosen, becomes 4, all data. This keeps CdromType from 0 to 4, as
    // the lookup in shown below needs.
    CdromType = List1.list_index() < 0 ? kAllKinds : List1.list_index();
    for (int n = 0; n < kButtons; ++n) {
        bool on = shown_for_kind(table_.records[static_cast<std::size_t>(n)], CdromType);
        Command1(n).visible(on).enabled(on).back_color(on ? MenuLightColor : MenuDarkColor);
    }
    // Left, middle and right picture of each kind.
    Image* shown[kKinds][3] = {
        {&Image4, &Image8, &Image1}, {&Image3, &Image2, &Image1}, {&Image4, &Image5, &Image6},
        {&Image7, &Image8, &Image9}, {&Image4, &Image8, &Image1},
    };
    for (Image* i : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9}) {
        const auto& set = shown[CdromType];
        i->visible(i == set[0] || i == set[1] || i == set[2]);
    }
    refresh();
}

void LaunchWindow::Command1_Click(int index) {
    // Started before the test, so that a click that is passed over also leaves the timer running
    // and responce gets set again.
    Timer1.enabled(true);
    if (!responce)
        return;
    app().mouse_pointer(pointer::Hourglass);
    CommandButton& button = Command1(index);
    button.enabled(false).back_color(MenuDarkColor);
    button.refresh();

    auto argv = shared::launch_argv(app().path(), table_.records[static_cast<std::size_t>(index)].command);
    if (app().start_program(argv, start_style::NormalFocus) != 0)
        app().msgbox(kStartFailure, mb::Critical + mb::DefaultButton2, kTitle);

    app().mouse_pointer(pointer::Default);
    button.enabled(true).back_color(MenuLightColor);
    refresh();
    // Cleared after the start attempt, failed or not, so that further clicks start nothing until
    // the timer fires.
    responce = false;
}

void LaunchWindow::Timer1_Timer() {
    responce = true;
    Timer1.enabled(false);
}

void LaunchWindow::Command3_Click() {
    save_kind_and_end();
}

void LaunchWindow::on_unload(bool&) {
    save_kind_and_end();
}

void LaunchWindow::save_kind_and_end() {
    // A failed save is reported but does not keep the program open: end() follows either way, and
    // the next start finds whatever kind the file then holds, or all data.
    if (write_cdrom_type(file_path("cdrom_type"), CdromType) != platform::files::FileError::none)
        app().msgbox(shared::save_failure_text("選んだCD-ROMの種類を保存できませんでした（cdrom_type）。",
                                               file_path("cdrom_type")),
                     mb::OK + mb::Exclamation, kTitle);
    app().end();
}

} // namespace launchpad
