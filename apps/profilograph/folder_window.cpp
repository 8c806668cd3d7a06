#include "apps/profilograph/folder_window.h"

#include "apps/profilograph/main_window.h"
#include "platform/files/separators.h"
#include "platform/files/drives.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/windows/path_dialog.h"

#include <filesystem>

namespace profilograph {

namespace ui = platform::ui;
namespace files = platform::files;
namespace text = platform::text;

bool is_year_month_folder(const std::string& t) {
    const std::string r = text::right(t, 7);
    const double ym = text::val(text::right(t, 6));
    // Folders chosen on this system are written with slashes: they separate as backslashes do.
    const std::string first = text::left(r, 1);
    return (first == "\\" || first == "/") && ym >= 200104 && ym <= 210012;
}

DataFolderWindow::DataFolderWindow(ui::App& app, DiagramWindow& main) : Form(app, "Form2"), main_(main) {
    Option3.on_click = [this] {
        main_.settings.ComputerKind = 1;
        lists(true);
        refresh();
    };
    Option4.on_click = [this] {
        main_.settings.ComputerKind = 2;
        lists(false);
        refresh();
    };
    Drive1.on_change = [this] {
        if (!placing_)
            shared::change_drive(this->app(), Drive1, Dir1, "ドライブの準備ができていません。ディスクを確認してください。",
                                 ui::mb::OK + ui::mb::Exclamation);
    };
    Dir1.on_change = [this] {
        if (placing_)
            return;
        std::string shown = std::filesystem::path(Dir1.path()).lexically_normal().string();
        while (shown.size() > 1 && shown.back() == '/')
            shown.pop_back();
        Text1.text(shown);
    };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { unload(); };
}

void DataFolderWindow::design() {
    caption("データファイルの指定").move(0, 0, 6405, 4905);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    font("ＭＳ Ｐゴシック", 9);
    Frame2.move(420, 240, 5595, 3735).caption("データファイルの格納先（フォルダ）");
    Option3.in(Frame2).move(360, 300, 3255, 375).caption("マイコンピュータ");
    Option4.in(Frame2).move(360, 600, 3675, 375).caption("ネットワークコンピュータ");
    // The lists and the text box lie over the frame, at its inside's places.
    Drive1.in(Frame2).move(420, 1020, 4815, 300);
    Dir1.in(Frame2).move(420, 1380, 4815, 930);
    Text1.in(Frame2).move(420, 2400, 4830, 270);
    Label1.in(Frame2).move(240, 2820, 5175, 255).fore_color(0x000000FF).alignment(ui::align::Center);
    Label1.font("ＭＳ Ｐゴシック", 11.25);
    Label2.in(Frame2).move(300, 3240, 5055, 375).fore_color(0x000000FF).alignment(ui::align::Center);
    Label2.font("ＭＳ Ｐゴシック", 11.25).caption("***年月フォルダの指定は不要です***");
    Command1.move(1020, 4200, 1995, 495).caption("OK");
    Command2.move(3300, 4200, 1995, 495).caption("ｷｬﾝｾﾙ");
}

void DataFolderWindow::lists(bool enabled) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Drive1), static_cast<ui::Control*>(&Dir1)}) {
        c->enabled(enabled);
        c->back_color(enabled ? 0x00FFFFFF : 0x00C0C0C0).fore_color(enabled ? 0x00000000 : 0x00808080);
    }
}

void DataFolderWindow::on_load() {
    const DisplaySettings& s = main_.settings;
    placing_ = true;
    Drive1.list_drives();
    const auto table = files::DriveTable::current();
    Dir1.path(files::current_folder().string());
    Text1.text(s.DataFolder);
    // The folder is named as this system writes it, as the lists above show it.
    Label1.caption(files::native_separators("データ格納フォルダ　...\\wpr　を指定してください"));
    if (s.ComputerKind == 1) {
        Option3.value(true);
        lists(true);
        auto folder = files::resolve(s.DataFolder);
        if (s.DataFolder.empty() || !folder || !std::filesystem::is_directory(*folder)) {
            Text1.text(Dir1.path());
        } else {
            Dir1.path(folder->string());
            if (const files::Drive* d = table.drive_of(*folder))
                for (int i = 0; i < Drive1.list_count(); ++i)
                    if (Drive1.list(i).rfind(std::string(1, d->letter) + ":", 0) == 0) {
                        Drive1.list_index(i);
                        Drive1.drive(Drive1.list(i));
                    }
        }
    } else {
        Option4.value(true);
        lists(false);
    }
    placing_ = false;
    move(static_cast<int>(app().screen_width() * 0.07), static_cast<int>(app().screen_height() * 0.05));
}

void DataFolderWindow::Command1_Click() {
    main_.settings.ComputerKind = Option3.value() != 0 ? 1 : 2;
    const std::string t = Text1.text();
    if (is_year_month_folder(t)) {
        // The user's own folder name too: the separator they typed before the year and month is shown as ours.
        app().msgbox(files::native_separators("･･･" + text::right(t, 7) +
                                              " は年月フォルダです。年月フォルダはデータの日付に応じてプログラムが自動的に指定しますので、"
                                              "ここでは ･･･\\wpr など、ひとつ上のフォルダを指定してください。"),
                     ui::mb::OK, kTitle);
        return;
    }
    main_.settings.DataFolder = t;
    main_.StnIdxRead();
    unload();
}

} // namespace profilograph
