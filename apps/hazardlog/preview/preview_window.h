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

class Form5 : public shared::print::PreviewWindow {
  public:
    Form5(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Menu pagesel{*this, "pagesel"};
    platform::ui::Menu page1{*this, "page1"};
    platform::ui::Menu page2{*this, "page2"};
    platform::ui::Menu hyojisyu{*this, "hyojisyu"};

    // Draws the page that page1's state names (enabled: page 1) for the record read at the load.
    void preview_draw();
    // The record could not be read at the last load: the opener closes the window.
    bool record_missing() const { return !record_; }
    const std::optional<shared::hazard::EventRecord>& record() const { return record_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    HazardlogProgram& p_;
    std::optional<shared::hazard::EventRecord> record_;
};

} // namespace hazardlog
