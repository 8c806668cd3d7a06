#include "apps/profilograph/image_window.h"
#include "shared/formats/file_limit.h"

#include "apps/profilograph/main_window.h"
#include "platform/text/strings.h"
#include "platform/ui/app.h"


namespace profilograph {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr int kTwipsPerPixel = 15;

// The platform writes the picture as every file a user owns is written (beside its place, then renamed over
// it): a failed write or a kill leaves an old file of that name as it was, and the failure's reason is the
// platform's writer's.
bool save_whole(ui::App& app, const ui::PictureBox& p, const std::string& path, bool png) {
    return app.save_picture(p.surface(), p.width(), p.height(), path, png);
}
} // namespace

ImageSaveWindow::ImageSaveWindow(ui::App& app, DiagramWindow& main) : Form(app, "Form4"), main_(main) {
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { unload(); };
}

void ImageSaveWindow::design() {
    caption("画像を保存").move(0, 0, 7275, 2775);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    font("ＭＳ Ｐゴシック", 9);
    Check1.move(600, 240, 5835, 375).caption("画面サイズを縮小する720×540ﾋﾟｸｾﾙ （処理に多少時間がかかります）");
    Command1.move(300, 780, 3135, 615).caption("クリップボードにコピーする");
    Command2.move(3600, 780, 3135, 615).caption("画像ファイルとして保存する");
    Label1.move(2040, 1620, 3015, 195).caption("").fore_color(0x000000FF).alignment(ui::align::Center);
    Command3.move(2640, 2040, 1995, 615).caption("キャンセル");
}

void ImageSaveWindow::on_load() {
    move(static_cast<int>(app().screen_width() * 0.07), static_cast<int>(app().screen_height() * 0.4));
}

ui::PictureBox& ImageSaveWindow::source() {
    return Check1.value() != 0 ? main_.Picture2 : main_.Picture1;
}

void ImageSaveWindow::reduced_copy() {
    Label1.caption("再描画中です･･･");
    refresh();
    ui::PictureBox& p = main_.Picture2;
    p.width(720 * kTwipsPerPixel).height(540 * kTwipsPerPixel).left(1300);
    p.cls();
    main_.Plot_Main(p.surface(), false);
}

void ImageSaveWindow::Command1_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    if (Check1.value() != 0)
        reduced_copy();
    ui::PictureBox& p = source();
    const int failed = ui::try_statement([&] {
        app().clipboard_clear();
        app().clipboard_set_picture(p.surface(), p.width(), p.height());
    });
    app().mouse_pointer(ui::pointer::Default);
    if (failed != 0) {
        // Another program holds the clipboard: the window stays for another try.
        app().msgbox("クリップボードが使用中のため、コピーできませんでした。", ui::mb::OK + ui::mb::Exclamation, kTitle);
        return;
    }
    Label1.caption("クリップボードにコピーしました");
    Label1.refresh();
    unload();
}

void ImageSaveWindow::Command2_Click() {
    CommonDialog1.cancel_error(true).flags(4);
    CommonDialog1.filter("すべてのファイル (*.*)|*.*|PNG ファイル (*.png)|*.png|ビットマップ ファイル (*.bmp)|*.bmp");
    CommonDialog1.filter_index(2);
    if (CommonDialog1.show_open() != 0 || CommonDialog1.cancelled() || CommonDialog1.file_name().empty())
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    std::string path = CommonDialog1.file_name();
    if (Check1.value() != 0)
        reduced_copy();
    const int kind = CommonDialog1.filter_index();
    if (kind == 2 || kind == 3) {
        const bool png = kind == 2;
        const char* ext = png ? "png" : "bmp";
        if (text::lcase(text::right(path, 3)) != ext)
            path += std::string(".") + ext;
        if (!save_whole(app(), source(), path, png)) {
            app().mouse_pointer(ui::pointer::Default);
            app().msgbox(shared::save_failure_text(std::string(png ? "PNG" : "ビットマップ") + "ファイルを保存できませんでした。", path),
                         ui::mb::OK + ui::mb::Exclamation, kTitle);
            return;
        }
        Label1.caption(png ? "PNGファイルとして保存しました" : "ビットマップファイルとして保存しました");
        Label1.refresh();
    }
    app().mouse_pointer(ui::pointer::Default);
    unload();
}

} // namespace profilograph
