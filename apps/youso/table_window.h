#pragma once
// Form4, the element table window: 24 hourly values of one element for every day of the month, the day's
// summary columns at the right; copy, print, and the menus that change station, month and element.
#include "platform/files/error.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"

#include <string>

namespace youso {

class Youso;

class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Youso& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnudataprint{*this, "mnudataprint"};
    platform::ui::Menu mnuSelPoint{*this, "mnuSelPoint"};
    platform::ui::Menu tukisen{*this, "tukisen"};
    platform::ui::Menu yousen{*this, "yousen"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // Fills the title and the grid from the register file named by genbo_path.
    void jijikei();
    // The month's daily texts (day_texts) from the same file.
    void nichijikei();
    // "印刷": the table on one landscape sheet.
    void mnuDataPrint_click();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_close_Click();
    Youso& p_;
};

// Says that the register file of the chosen station and month is not there (the choice windows check before
// they open the table).
void missing_register_file(platform::ui::App& app, const std::string& path);
// The message of a register file that could not be opened: missing, or present and unreadable (also one
// larger than a register can be, or no regular file).
void register_file_problem(platform::ui::App& app, platform::files::FileError error, const std::string& path);

} // namespace youso
