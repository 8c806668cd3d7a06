#pragma once
// What the four edit screens share: a child window of the main window with its own edit copy, read when the
// screen loads and again before each save. A record refused at load leaves the screen to be unloaded unshown.
#include "apps/hazardlog/edit_checks_save/edit_copy.h"
#include "platform/ui/form.h"

#include <functional>
#include <string>

namespace hazardlog {

class HazardlogProgram;

class EditScreen : public platform::ui::Form {
  public:
    EditScreen(platform::ui::App& app, std::string name, HazardlogProgram& p);

    EditCopy& copy() { return copy_; }
    // The record could not be read at the last load: the opener unloads the screen unshown.
    bool refused() const { return refused_; }

  protected:
    // The design the screens share: a fixed pale-yellow child window without control box or maximise button.
    platform::ui::Form& edit_design(std::string caption, int left, int top, int width, int height);
    // The load's reading from sg_file; false (after its message) when the record is refused.
    bool load_copy();
    // The save: the record read again (`what`), the screen's own part put on top, then the save's questions
    // and writing. A record that cannot be read again stops the save after its message.
    void save(EditRead what, const std::function<bool()>& put_own_part);

    HazardlogProgram& p_;
    EditCopy copy_;
    bool refused_ = false;
};

} // namespace hazardlog
