#include "apps/zurude/settings_window.h"

#include "shared/environment/environment_file.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include "platform/files/drives.h"
#include "platform/files/error.h"
#include "platform/files/io.h"
#include "platform/text/strings.h"

#include <array>

namespace zurude {

namespace {

struct ColourOption {
    Color swatch;
    std::uint32_t value; // written to the file; for two options it differs from the swatch
};
constexpr std::array<ColourOption, 8> kColours = {{
    {0x00C2E2EE, 12772078},
    {0x00E0E0E0, 14737632},
    {0x00FFC0C0, 16761024},
    {0x00C0FFC0, 12648384},
    {0x00FFC0FF, 15646958},
    {0x00FFFFC0, 16772800},
    {0x00C0FFFF, 12648447},
    {0x00FFDDDD, 16768477},
}};
constexpr const char* kFonts[4] = {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ 明朝"};
constexpr const char* kNoSetting = "環境設定ファイルに情報がなかったので、勝手に設定しました。";
constexpr Color kBlue = rgb(0, 0, 255);

} // namespace

void SettingsWindow::design() {
    caption("環境設定").move(0, 0, 7140, 8295).border_style(border::FixedSingle).max_button(false);

    Shape1.move(360, 240, 2295, 735)
        .shape(4)
        .fill_style(0)
        .fill_color(rgb(0, 128, 128))
        .border_color(rgb(0, 128, 128));
    Label3.caption("環境設定").move(480, 360, 2055, 495).alignment(align::Center).back_style(0);
    Label3.fore_color(rgb(255, 255, 255)).font("ＭＳ Ｐ明朝", 24, true);
    lblmsg.move(2880, 240, 2895, 735).word_wrap(true).back_style(0).fore_color(kBlue);
    lblmsg.font("ＭＳ Ｐゴシック", 11.25, true);

    Frame2.caption("データドライブ・フォルダの設定").move(360, 1200, 6375, 1935).fore_color(kBlue);
    Drive1.move(360, 360, 2775, 315).in(Frame2);
    // The drive list starts on the first drive, as it started on the system's current drive.
    Drive1.list_drives();
    if (Drive1.list_count() > 0) {
        Drive1.list_index(0);
        Drive1.drive(Drive1.list(0));
    }
    txtpath.move(360, 840, 5775, 375).in(Frame2).back_color(rgb(0, 128, 0)).fore_color(rgb(255, 255, 255));
    txtpath.font("ＭＳ ゴシック", 14.25);
    Line1.line(600, 1215, 600, 1440).in(Frame2);
    Line2.line(600, 1440, 840, 1440).in(Frame2);
    Label1.caption("フォルダ名を入力することができます。").move(840, 1320, 5295, 240).in(Frame2);
    Label1.fore_color(rgb(255, 0, 0));
    // The example in this system's own form: a path with "/", as the drive list and the viewers take it.
    Label2.caption("例 /media/cdrom/data/kijunchi").move(840, 1560, 5295, 240).in(Frame2);

    Frame1.caption("表の固定型セルの背景色および文字").move(360, 3360, 6375, 3975).fore_color(kBlue);
    OptionButton* colours[] = {&Option1, &Option2, &Option3, &Option4,
                               &Option5, &Option6, &Option7, &Option8};
    for (int k = 0; k < 8; ++k) {
        int left = k < 4 ? 360 : 1680, width = k < 4 ? 1095 : 975;
        colours[k]->caption("").move(left, 480 + 480 * (k % 4), width, 375).in(Frame1);
        colours[k]->back_color(kColours[static_cast<std::size_t>(k)].swatch);
    }
    MSFlexGrid1.move(3000, 480, 3135, 1815).in(Frame1);

    Frame3.caption("文字のタイプ").move(360, 2520, 5775, 1215).in(Frame1);
    OptionButton* fonts[] = {&Option9, &Option10, &Option11, &Option12};
    for (int k = 0; k < 4; ++k)
        fonts[k]->caption(kFonts[k]).move(k % 2 ? 2040 : 240, k < 2 ? 360 : 720, 1695, 300).in(Frame3);
    Option9.value(true);
    Label6.caption("文字の大きさは、画面の領域から自動的に判断します。")
        .move(3840, 300, 1815, 735)
        .in(Frame3);
    Label6.word_wrap(true).fore_color(kBlue);

    Command1.caption("ｷｬﾝｾﾙ／閉じる").move(2880, 7680, 1695, 375);
    Command2.caption("設定完了").move(5040, 7680, 1695, 375);
}

SettingsWindow::SettingsWindow(App& app) : Form(app, "Form1") {
    Drive1.on_change = [this] { Drive1_Change(); };
    OptionButton* colours[] = {&Option1, &Option2, &Option3, &Option4,
                               &Option5, &Option6, &Option7, &Option8};
    for (int k = 0; k < 8; ++k)
        colours[k]->on_click = [this, k] { colour_click(k); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
}

void SettingsWindow::on_load() {
    center_on_screen();
    window_state(window_state::Normal);

    const std::string file = app().path() + "\\" + shared::kEnvironmentFileName;
    auto read = shared::read_environment_items(file);
    // A file that is there but cannot be read is no file without settings: the user is told which and why
    // before the defaults below are offered in its place.
    if (read.error != platform::files::FileError::none &&
        read.error != platform::files::FileError::input_past_end && !shared::absent(file, read.error))
        app().msgbox(shared::unreadable_text("環境設定ファイル", {file}), mb::Exclamation);
    else if (auto bytes = platform::files::read_file(file, platform::files::kSettingsReadBound)) {
        // A file that stops before its third item, or holds none, is a file without those settings: the
        // defaults below say so in the label. Only bytes that are no text are told, with what was read.
        if (std::string damage = shared::text_damage(*bytes); !damage.empty())
            app().msgbox("環境設定ファイルの内容が正しくありません。\r" + shared::damaged_file_line(file, damage) +
                             "\r読み込めた項目はそのまま、ほかは既定の設定で表示します。",
                         mb::Exclamation);
    }
    const std::string& colour = read.items.color;
    const std::string& path = read.items.data_path;
    const std::string& font = read.items.font;

    if (!path.empty()) {
        txtpath.text(path);
    } else {
        lblmsg.caption(kNoSetting);
        txtpath.text("d:");
    }

    OptionButton* colours[] = {&Option1, &Option2, &Option3, &Option4,
                               &Option5, &Option6, &Option7, &Option8};
    if (!colour.empty()) {
        colour_text_ = colour;
        for (int k = 0; k < 8; ++k)
            if (std::to_string(kColours[static_cast<std::size_t>(k)].value) == colour)
                colours[k]->value(true);
        preview_colour(colour);
    } else {
        lblmsg.caption(kNoSetting);
        Option1.value(true);
    }

    OptionButton* fonts[] = {&Option9, &Option10, &Option11, &Option12};
    if (!font.empty()) {
        for (int k = 0; k < 4; ++k)
            if (font == kFonts[k])
                fonts[k]->value(true);
    } else {
        lblmsg.caption(kNoSetting);
        Option9.value(true);
        preview_colour(colour_text_);
    }
}

void SettingsWindow::preview_colour(const std::string& colour_text) {
    if (auto c = shared::environment_color(colour_text))
        MSFlexGrid1.back_color_fixed(*c);
}

void SettingsWindow::Drive1_Change() {
    // The box takes the drive as the user chose it in the list: the folder it is mounted at, which the
    // viewers find as it is written. The letter ("d:") stands only for a drive the system no longer lists.
    namespace files = platform::files;
    const std::string chosen = Drive1.drive();
    const auto letter = files::drive_letter_of(chosen);
    const files::DriveTable table = files::DriveTable::current();
    const files::Drive* d = letter ? table.find(*letter) : nullptr;
    txtpath.text(d && !d->mount_point.empty() ? d->mount_point.string() : platform::text::left(chosen, 2));
}

void SettingsWindow::colour_click(int option) {
    std::uint32_t value = kColours[static_cast<std::size_t>(option)].value;
    colour_text_ = std::to_string(value);
    MSFlexGrid1.back_color_fixed(value);
}

void SettingsWindow::Command1_Click() {
    app().end();
}

void SettingsWindow::Command2_Click() {
    // An empty path would leave the normals viewers without a data root: refuse it, keep the window and the
    // file.
    if (platform::text::trim_view(txtpath.text()).empty()) {
        app().msgbox("データのドライブ・フォルダを指定してください。", mb::OK + mb::Exclamation);
        return;
    }
    path_text_ = txtpath.text();
    std::string font = kFonts[0];
    OptionButton* fonts[] = {&Option9, &Option10, &Option11, &Option12};
    for (int k = 0; k < 4; ++k)
        if (fonts[k]->value())
            font = fonts[k]->caption();
    const std::string file = app().path() + "\\" + shared::kEnvironmentFileName;
    auto error = shared::write_environment_file(file, {colour_text_, path_text_, font});
    // The settings stay on show, so that the user can change the path or close without saving.
    if (error == platform::files::FileError::bad_file_name) {
        app().msgbox("データのパスに保存できない文字（\" など）が含まれています。パスを確かめてください。",
                     mb::OK + mb::Exclamation);
        return;
    }
    if (error != platform::files::FileError::none) {
        app().msgbox(
            shared::save_failure_text("環境設定ファイル（start."
                                      "txt）を保存できませんでした。\r\nプログラムのフォルダに書き込める"
                                      "か確かめてください。",
                                      file),
            mb::OK + mb::Exclamation);
        return;
    }
    app().end();
}

} // namespace zurude
