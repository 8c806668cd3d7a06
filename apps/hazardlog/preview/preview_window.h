#pragma once
// Form5, the print preview of one record: the shared preview window as a child of the main window, drawing
// the pages that printing puts on paper through the same page routines, at scale 0.8 with the page corner
// 1 cm up and left. A long record's page menu chooses the page; there is one preview at a time.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "shared/print/preview_window.h"

#include <optional>
#include <string>

namespace hazardlog {

class HazardlogProgram;

class RecordPreviewWindow : public shared::print::PreviewWindow {
  public:
    RecordPreviewWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Menu pagesel{*this, "pagesel"};
    platform::ui::Menu page1{*this, "page1"};
    platform::ui::Menu page2{*this, "page2"};
    platform::ui::Menu hyojisyu{*this, "hyojisyu"};

    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // Draws the page that page1's state names (enabled: page 1) for the record read at the load.
    void preview_draw();
    // The page on show drawn again enlarged, bold, with a region of the sheet at the window's corner, or whole
    // at the ordinary size. Nothing in the window invokes them.
    void preview_draw_lower_right();
    void preview_draw_upper_right();
    void preview_draw_left_middle();
    void preview_draw_upper_left();
    void preview_draw_whole();
    // The main window's children in cascade. Nothing invokes it.
    void cascade_children();
    // The window's record on the printer, bold, after the question and the printer dialog, one document per
    // copy (a long record's pages each a document). Nothing in the window invokes it.
    void siryo_print();
    // The record could not be read at the last load: the opener closes the window.
    bool record_missing() const { return !record_; }
    const std::optional<shared::hazard::EventRecord>& record() const { return record_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    // The page on show at a scale and page corner (sheet cm), in the weight given.
    void draw_page(double scale, double corner_x, double corner_y, bool bold);
    SheetInput input() const;
    HazardlogProgram& p_;
    std::optional<shared::hazard::EventRecord> record_;
    int page_ = 1; // the page on show
};

} // namespace hazardlog
