#include "apps/profilograph/print_window.h"

#include "apps/profilograph/main_window.h"
#include "platform/ui/app.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"

#include <cstdlib>

namespace profilograph {

namespace ui = platform::ui;

PrintWindow::PrintWindow(ui::App& app, DiagramWindow& main) : Form(app, "Form3"), main_(main) {
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { unload(); };
}

void PrintWindow::design() {
    caption("印刷").move(0, 0, 4830, 2175);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    font("ＭＳ Ｐゴシック", 9);
    Frame1.move(480, 300, 3855, 855).caption("プリンタ");
    Combo1.in(Frame1).move(240, 300, 3435, 300).style(2);
    Command1.move(720, 1500, 1635, 375).caption("印刷");
    Command2.move(2580, 1500, 1635, 375).caption("キャンセル");
}

void PrintWindow::on_load() {
    const std::string current = app().current_printer();
    int i = 0;
    for (const std::string& name : app().printers()) {
        Combo1.add_item(name);
        if (name == current)
            Combo1.list_index(i);
        ++i;
    }
    // A PDF file beside the queues, as the print dialog of the other programs offers it: it is chosen when
    // the last print went into one, or when there is no queue to print on.
    Combo1.add_item(ui::App::kPdfFilePrinter);
    if (!app().print_file().empty() || Combo1.list_index() < 0)
        Combo1.list_index(i);
    move(static_cast<int>(app().screen_width() * 0.07), static_cast<int>(app().screen_height() * 0.45));
}

void PrintWindow::Command1_Click() {
    if (Combo1.list_index() < 0) {
        app().msgbox("プリンタを選んでください。", ui::mb::OK + ui::mb::Exclamation, kTitle);
        return;
    }
    const std::string chosen = Combo1.list(Combo1.list_index());
    if (Combo1.list_index() == Combo1.list_count() - 1) {
        // The file is named in a save dialog; cancelling it leaves this dialog open and the printer as it
        // was.
        ui::FileDialogRequest r;
        r.save = true;
        r.title = chosen;
        r.filter = "PDF ファイル (*.pdf)|*.pdf";
        r.default_ext = "pdf";
        r.file_name = app().print_file().empty() ? std::string("印刷.pdf") : app().print_file();
        // The first file goes where a user keeps documents, not among the suite's program folders.
        if (const char* home = std::getenv("HOME"); app().print_file().empty() && home && *home)
            r.init_dir = home;
        r.flags = ui::file_flags::OverwritePrompt; // as the print dialog's PDF file asks before replacing one
        ui::FileDialogAnswer a = ui::ask_file(app(), std::move(r));
        if (a.cancelled || a.file_name.empty())
            return;
        app().set_print_file(a.file_name);
    } else {
        app().set_current_printer(chosen);
    }
    if (main_.plot.PlotDone == 1) {
        app().mouse_pointer(ui::pointer::Hourglass);
        auto target = shared::print::PrintSurface::printer(app());
        target->orientation(platform::draw::orientation::Landscape);
        main_.Plot_Main(target.surface(), true);
        const bool sent = target.finish();
        app().mouse_pointer(ui::pointer::Default);
        // No message after a print; a job that could not be handed over says so.
        shared::print::report_finished(app(), target, sent, "");
    } else {
        app().msgbox(kNotShown, ui::mb::OK, kTitle);
    }
    unload();
}

} // namespace profilograph
