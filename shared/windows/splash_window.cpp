/*
 * Lays out a start-up title window from a SplashDesign and supplies two helpers, a wait bounded by
 * clock and poll count and a lookup of picture files beside the program. design fills in texts and
 * pictures and runs adjust_design; on_load then centres the window, lets place move it and sets
 * the two large font sizes.
 */
#include "shared/windows/splash_window.h"

#include "platform/files/path.h"

namespace shared {

namespace ui = platform::ui;

void SplashWindow::design() {
    caption("").move(0, 0, 6735, 5805);
    back_color(ui::rgb(255, 255, 255));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    auto_redraw(true);
    Label1.move(0, 0, 6735, 1335).back_color(0x00FFC0FF).caption("");
    // The title has a transparent background, so the band of Label1 behind it shows through.
    Label2.move(0, 240, 6615, 960).caption(d_.title).alignment(ui::align::Center).back_style(0);
    Label2.fore_color(0x00C000C0).font("ＭＳ Ｐゴシック", 36, true);
    Image1.move(360, 1515, 2895, 1935).stretch(true).border_style(1);
    Image2.move(3480, 1515, 2895, 1935).stretch(true).border_style(1);
    if (!d_.picture1.empty())
        Image1.picture(program_picture(app(), d_.picture1));
    if (!d_.picture2.empty())
        Image2.picture(program_picture(app(), d_.picture2));
    Label6.move(1080, 3795, 1095, 615).caption("Ver").back_style(0);
    Label6.font(ui::FontChoice{"Times New Roman", 27.75, true, true});
    Label5.move(2160, 3555, 3615, 1095).caption(d_.version).back_style(0).fore_color(0x00008080);
    Label5.font(ui::FontChoice{"Times New Roman", 48, true, true});
    Label3.move(240, 4710, 6255, 375).caption(d_.office).alignment(ui::align::Center);
    Label3.back_color(0x00808000).fore_color(0x0000FFFF).font("ＭＳ Ｐゴシック", 12, true);
    Label4.move(0, 5160, 6735, 315).caption(d_.notice).alignment(ui::align::Center);
    Label4.back_color(0x00000080).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 9.75);
    // Image3 is hidden when unnamed, whereas Image1 and Image2 keep their bordered boxes even
    // without a picture.
    Image3.visible(!d_.picture3.empty()).stretch(true);
    if (!d_.picture3.empty())
        Image3.picture(program_picture(app(), d_.picture3));
    if (d_.adjust_design)
        d_.adjust_design(*this);
}

SplashWindow::SplashWindow(ui::App& app, SplashDesign design)
    : Form(app, design.form_name), d_(std::move(design)) {}

void SplashWindow::on_load() {
    center_on_screen();
    if (d_.place)
        d_.place(*this);
    // These sizes replace the 36 and 48 points given in design, and they come after place, so a
    // size that place gives these two labels does not last.
    Label2.font_size(d_.title_size);
    Label5.font_size(d_.version_size);
}

// Started at 100 s with the default 3 s, it ends at the first reading of 103 or more. Started at
// 86398.5 it would need 86401.5, which a clock restarting at 86400 never shows, so max_polls ends
// it. A return value equal to max_polls does not tell whether the time was reached, and a
// max_polls of 0 or less returns 0.
int timed_wait(ui::App& app, float seconds, int max_polls) {
    float t0 = static_cast<float>(app.timer());
    int polls = 0;
    for (int i = 1; i <= max_polls; ++i) {
        ++polls;
        if (static_cast<float>(app.timer()) >= t0 + seconds)
            break;
    }
    return polls;
}

std::string program_picture(ui::App& app, const std::string& file_name) {
    auto p = platform::files::resolve(app.path() + "\\" + file_name);
    return p ? p->string() : std::string();
}

} // namespace shared
