#pragma once
// Printing of the display window's tables: the dispatch of the print menus by the view on show, the four
// print routines, and the two windows they use (the preview and the day choice of the hourly print).
#include "apps/obsview/print/day_choice_window.h"
#include "apps/obsview/windows/display_window.h"
#include "shared/print/preview_window.h"

#include <array>
#include <memory>

namespace obsview {

// The print menus: print_mode 1 prints on the printer, 0 draws on the preview window. The routine follows
// the view on show: the daily series, the hourly series (through the day choice), the cover data, or the
// one-day table for any other view.
void print_display(ObservationTableWindow& form, int print_mode);

// The print routines. Each reads the display window's grid and title as the window holds them.
void hyoshipri(ObservationTableWindow& form);
void daypri(ObservationTableWindow& form, int print_mode);
void jikeinpri(ObservationTableWindow& form, int print_mode);
// The hourly values of the days chosen (days[d] true for day d, 1 to 31), two days a sheet.
void jikeijpri(ObservationTableWindow& form, int print_mode, const std::array<bool, 32>& days);

// The print windows of the program, made with the display window they serve and closed with it. The program
// keeps one beside its display window; the print menus find them by name.
class PrintWindows {
  public:
    PrintWindows(platform::ui::App& app, ObservationTableWindow& display);

    // Nothing in the program opens the preview: the display window's preview command stays hidden and prints
    // go to paper; it is kept, drawn by the same page routines, for that command.
    shared::print::PreviewWindow preview;
    DayChoiceWindow day_choice;

  private:
    // The display window may outlive these windows; its unload hook checks that they still exist.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace obsview
