#pragma once
// Form3, the all-station CSV file: every station's 12 months and year, each one line of the 51 cells of tables
// 11 and 12, every field a quoted text.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include "apps/tablebook/stores.h"

#include <string>

namespace tablebook {

class Tablebook;

class CsvWindow : public platform::ui::Form {
  public:
    CsvWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Shape Shape3{*this, "Shape3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmd99{*this, "cmd99"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmd99_Click();
    Tablebook& p_;
};

// The file's text (UTF-8; the caller writes it in code page 932): the two heading lines and 13 lines a station.
std::string csv_file_text(const AllTables& t, const StationNames& names);

} // namespace tablebook
