#pragma once
// Form9, the record sheet window: one record per window, a child of the main window. It takes its record's
// path from sg_file when it loads and keeps it. The tabs that show the record are still to come: for now the
// window stands empty under its caption.
#include "platform/ui/form.h"

#include <string>

namespace hazardlog {

class HazardlogProgram;

class Form9 : public platform::ui::Form {
  public:
    // slot: the window's slot among the sheets the result lists open; 0 for the default instance.
    Form9(platform::ui::App& app, HazardlogProgram& p, int slot = 0);

    const std::string& record_path() const { return record_path_; }
    int slot() const { return slot_; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    HazardlogProgram& p_;
    int slot_;
    std::string record_path_;
};

} // namespace hazardlog
