/*
 * Shows a message, a bar and a pair of pictures while a caller does long work. A caller runs begin
 * once and then step as the work advances; nothing here closes the window. The names, optional
 * shapes and hooks come from a ProgressDesign, which the constructor reads and the window keeps
 * for design and on_load.
 */
#include "shared/windows/progress_window.h"

#include "platform/ui/app.h"
#include "shared/windows/splash_window.h"

#include <algorithm>

namespace shared {

namespace ui = platform::ui;

void ProgressWindow::design() {
    caption(d_.caption).move(0, 0, 3720, 2025);
    lblmsg.move(240, 240, 3255, 735).caption("lblmsg").fore_color(0x00FFFFFF).back_color(0x00008000);
    lblmsg.border_style(1).font("ＭＳ Ｐゴシック", 11.25);
    prgbar1.move(720, 1320, 2295, 195);
    struct Pic {
        ui::Image* image;
        int left;
        const char* file;
    };
    // Image1 and Image3 share the place at 240, Image2 and Image4 the one at 3000. They overlap
    // until pair leaves one visible on each side.
    for (const Pic& p : {Pic{&Image1, 240, kDiscPicture}, Pic{&Image2, 3000, kSheetPicture},
                         Pic{&Image3, 240, kComputerPicture}, Pic{&Image4, 3000, kPaperPicture}}) {
        p.image->move(p.left, 1200, 480, 480);
        p.image->picture(program_picture(app(), p.file));
    }
    if (d_.adjust_design)
        d_.adjust_design(*this);
}

ProgressWindow::ProgressWindow(ui::App& app, std::string form_name)
    : ProgressWindow(app, ProgressDesign{std::move(form_name)}) {}

// Shape1, Line1 and Line2 stay null unless the design asks for them, so a hook must test them
// before use. design is moved into d_ last, after the other members have read it.
ProgressWindow::ProgressWindow(ui::App& app, ProgressDesign design)
    : Form(app, design.form_name),
      Shape1(design.message_frame ? std::make_unique<ui::Shape>(*this, "Shape1") : nullptr),
      Line1(design.balloon ? std::make_unique<ui::Line>(*this, "Line1") : nullptr),
      Line2(design.balloon ? std::make_unique<ui::Line>(*this, "Line2") : nullptr),
      lblmsg(*this, design.message_name, design.message_index), prgbar1(*this, design.bar_name),
      d_(std::move(design)) {}

// A place hook replaces the default position altogether. Without one, a window 3720 wide on a
// screen of 15360 gets left = 5820 - 1200 = 4620.
void ProgressWindow::on_load() {
    if (d_.place) {
        d_.place(*this);
        return;
    }
    // 1200 twips left of the screen's centre line, clear of the table it reports on.
    left((app().screen_width() - width()) / 2 - 1200);
    top((app().screen_height() - height()) / 2);
}

void ProgressWindow::pair(bool disc, bool sheet) {
    Image1.visible(disc);
    Image3.visible(!disc);
    Image2.visible(sheet);
    Image4.visible(!sheet);
}

void ProgressWindow::reading() {
    pair(true, true);
}
void ProgressWindow::printing() {
    pair(false, false);
}
void ProgressWindow::copying() {
    pair(false, true);
}

// The message is set after show because design writes the placeholder "lblmsg" into the same
// label. The closing refresh paints the window before the caller starts its work.
void ProgressWindow::begin(const std::string& message, int max, Work work) {
    show();
    prgbar1.max(max);
    lblmsg.caption(message);
    switch (work) {
    case Work::reading:
        reading();
        break;
    case Work::printing:
        printing();
        break;
    case Work::copying:
        copying();
        break;
    }
    refresh();
}

// value is the position itself, not an increment: with a maximum of 200, step(250) sets 200. Only
// the upper end is limited here.
void ProgressWindow::step(int value) {
    // The bar's own range: a caller that counts past its maximum (a longer file than expected) shows a full
    // bar instead of failing.
    prgbar1.value(std::min(value, prgbar1.max()));
}

} // namespace shared
