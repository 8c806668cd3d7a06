#pragma once
// MDIForm1, the main window: the frame of every other window. Its load is the rest of the start-up (the start
// screen, the data directory and search table, the offer to build one, the search window); its menu opens the
// search window or a record file, changes the data folder, builds the table, cascades and ends.
#include "platform/ui/form.h"

namespace hazardlog {

class HazardlogProgram;

class FrameWindow : public platform::ui::Form {
  public:
    FrameWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    platform::ui::CommonDialog CommonDialog2{*this, "CommonDialog2"};
    // The save box of the search results' export, apart from the record-open box, so that neither proposes
    // the other's file.
    platform::ui::CommonDialog CommonDialog3{*this, "CommonDialog3"};
    platform::ui::Menu mnuFile{*this, "mnuFile"};
    platform::ui::Menu dispken{*this, "dispken"};
    platform::ui::Menu mnuFOpen{*this, "mnuFOpen"};
    platform::ui::Menu lin{*this, "lin"};
    platform::ui::Menu mnuchcddr{*this, "mnuchcddr"};
    platform::ui::Menu lin2{*this, "lin2"};
    platform::ui::Menu mnumktb{*this, "mnumktb"};
    platform::ui::Menu line3{*this, "line3"};
    platform::ui::Menu mnuExit{*this, "mnuExit"};
    platform::ui::Menu winseiretu{*this, "winseiretu"};

    HazardlogProgram& program() { return p_; }
    // The four items that could start other work, disabled while a search runs.
    void work_menus(bool enabled);

  protected:
    void design() override;
    void on_load() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void find_data();
    void mnuFOpen_Click();
    HazardlogProgram& p_;
};

} // namespace hazardlog
