/*
 * Shows the menu and starts the programs its table lists. Each activation reads the table afresh
 * into captions_ and commands_, and a click on a button looks up the command under the same index.
 * Storing and closing in the editor therefore reaches the buttons through the next activation. The
 * editor and the backdrop belong to the shared NormshubState, which this window reaches through
 * st_.
 */
#include "apps/normshub/menu_window.h"

#include "apps/normshub/program.h"
#include "platform/files/io.h"
#include "shared/environment/launch_command.h"
#include "shared/formats/file_limit.h"

namespace normshub {

namespace {
constexpr Color kGrey = rgb(192, 192, 192);
constexpr const char* kStartFailure = "プログラムが登録されていないか、ファイル名が間違っています.";
constexpr const char* kTitle = "メニュープログラム";
} // namespace

void MenuWindow::design() {
    caption("").move(0, 0, 10080, 7185).back_color(rgb(255, 255, 255)).border_style(border::FixedSingle);
    control_box(false).min_button(false).max_button(false);

    Label5.caption("平 年 値").move(240, 360, 6375, 975).alignment(align::Center).back_style(0);
    Label5.fore_color(rgb(0, 128, 128)).font("ＭＳ Ｐゴシック", 36);
    Shape1.move(240, 1320, 6375, 855)
        .fill_style(0)
        .fill_color(rgb(128, 128, 255))
        .border_color(rgb(128, 128, 255));
    Label1.caption("１９７１～２０００年").move(480, 1440, 5895, 495).alignment(align::Center).back_style(0);
    Label1.fore_color(rgb(255, 255, 255)).font("ＭＳ Ｐゴシック", 24);

    // A null file places the image without a picture.
    auto picture = [&](Image& image, const char* file, int left, int top, int width, int height) {
        image.move(left, top, width, height).stretch(true);
        if (file)
            image.picture(app().path() + "/pictures/" + file);
    };
    picture(Image3, "image3.png", 240, 2280, 3135, 2295);
    picture(Image5, "image5.png", 3480, 2280, 3135, 2295);
    picture(Image7, "image7.png", 6720, 240, 3135, 4335);
    picture(Image2, "image2.png", 240, 4680, 3135, 2295);
    // Image4 covers exactly the rectangle of Image2 and is hidden.
    picture(Image4, nullptr, 240, 4680, 3135, 2295);
    Image4.visible(false);
    // With its left edge at 10320, this image lies beyond the form's width of 10080.
    picture(Image1, nullptr, 10320, 240, 1575, 1095);

    struct Place {
        int n, left, top;
        const char* caption;
    };
    // The first number is the index into Command1 and so the record the button takes; the order of
    // the rows is that of the layout. Record 5 therefore sits at the foot of the left column and
    // record 4 at the top of the right one.
    const Place places[] = {
        {0, 3480, 4680, "地上気象観測        "},
        {1, 3480, 5160, "地域気象観測(zazi)   "},
        {2, 3480, 5640, "地域気象観測(委託積雪) "},
        {3, 3480, 6120, "高層・気象ロケット観測 "},
        {5, 3480, 6600, "梅雨入り・梅雨明け"},
        {4, 6720, 4680, "生物季節観測"},
        {7, 6720, 5160, "解説"},
        {6, 6720, 5640, "環境設定"},
    };
    for (const Place& p : places) {
        auto& b = Command1.add(p.n);
        b.caption(p.caption).move(p.left, p.top, 3135, 375).style(1).back_color(kGrey);
        b.font(p.n == 0 ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック", 12);
    }
    Command3.caption("終了")
        .move(6720, 6120, 3135, 375)
        .style(1)
        .back_color(kGrey)
        .font("ＭＳ Ｐゴシック", 12);
    Command2.caption("登録")
        .move(1920, 6600, 1455, 375)
        .style(1)
        .back_color(kGrey)
        .font("ＭＳ Ｐゴシック", 12);
    Command2.visible(false);
}

MenuWindow::MenuWindow(App& app, NormshubState& st) : Form(app, "Form1"), st_(st) {
    Command1.on_click = [this](int n) { Command1_Click(n); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
}

// Runs after design(), so the font sizes set here replace the 24 and 36 points given there.
void MenuWindow::on_load() {
    st_.Form3.show();
    Label1.font_size(28);
    Label5.font_size(45);
    center_on_screen();
}

// Uses i first as the count of records taken, at most kMenuButtons, then as the bound for setting
// captions. When the table could not be opened it holds no records, so no caption changes.
void MenuWindow::on_activate() {
    i = 0;
    const std::string path = app().path() + "\\data_r.cfg";
    MenuTable table = read_menu_table(path);
    if (table.error != platform::files::FileError::none) {
        // A table that is there but cannot be read is named with its reason, not told as missing.
        const std::string what = "メニューの登録ファイル data_r.cfg";
        responce = app().msgbox(table.error == platform::files::FileError::too_large
                                    ? shared::read_failure_text(what, path, table.error, kMaxMenuTableBytes)
                                    : shared::open_failure_text(what + " が見つかりません。", what, path),
                                mb::OK, kTitle);
        app().end();
    } else if (auto bytes = platform::files::read_file(path, kMaxMenuTableBytes);
               bytes && !shared::text_damage(*bytes).empty()) {
        // A garbled table still gives the buttons it holds; the user learns which file it was and why. A
        // last record without its line end is whole: the table is read item by item to its end.
        app().msgbox("メニューの登録ファイル data_r.cfg "
                     "の内容が正しくありません。読み込めた行のボタンを表示します。\r" +
                         shared::text_file_line(path),
                     mb::OK, kTitle);
    }
    // Both arrays are emptied first, so a table that has become shorter leaves no earlier command
    // behind a button.
    captions_ = {};
    commands_ = {};
    for (const auto& r : table.records) {
        if (i == kMenuButtons)
            break;
        captions_[static_cast<std::size_t>(i)] = r.caption;
        commands_[static_cast<std::size_t>(i)] = r.command;
        ++i;
    }
    // A short table: the buttons of the records read take their captions, the others keep theirs.
    for (int n = 0; n < i; ++n)
        Command1(n).caption(captions_[static_cast<std::size_t>(n)]);
}

// The button stays hidden and the pointer an hourglass until the start has returned and a failure
// message, if there is one, has been answered. An index past the records read has an empty
// command, which ends in that failure message.
void MenuWindow::Command1_Click(int index) {
    app().mouse_pointer(pointer::Hourglass);
    Command1(index).visible(false);
    auto argv = shared::launch_argv(app().path(), commands_[static_cast<std::size_t>(index)]);
    if (app().start_program(argv, start_style::MaximizedFocus) != 0)
        app().msgbox(kStartFailure, mb::Critical + mb::DefaultButton2, kTitle);
    app().mouse_pointer(pointer::Default);
    Command1(index).visible(true);
}

void MenuWindow::Command2_Click() {
    // Shown modally, so the call returns once the editor has closed and the focus below comes
    // after its write.
    st_.Form2.show(true);
    // The menu reads its table again when it becomes the active window once the editor has closed.
    set_focus();
}

void MenuWindow::Command3_Click() {
    app().end();
}

} // namespace normshub
