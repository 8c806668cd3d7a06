#pragma once
// The search-table builder: MakeTableFile asks, takes the data folder from the data-drive dialog and shows
// Form4, whose "作成" reads the header of every record file of every area with a responsible office into a new
// sgtable.stb in the program's folder. The table is put in place only when the build has run to its end.
#include "platform/ui/form.h"
#include "shared/hazard/code_tables.h"

#include <functional>
#include <string>

namespace hazardlog {

class HazardlogProgram;

// The headers of the record files of one area folder ("...\fuken44"), in the listing's order, each as a
// little-endian table entry. Names are taken when they begin with "sg" or "SG" and do not end in "bak"; files
// shorter than a header are skipped.
std::string area_table_bytes(const std::string& area_folder);

class TableBuildWindow : public platform::ui::Form {
  public:
    TableBuildWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command1{*this, "Command1"};

    void MakeTableFile();
    bool building() const { return building_ != 0; }
    void request_stop() { building_ = 0; }

  protected:
    void design() override;
    void on_load() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void Command2_Click();
    HazardlogProgram& p_;
    int building_ = 0;
};

} // namespace hazardlog
