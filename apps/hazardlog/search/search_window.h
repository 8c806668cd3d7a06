#pragma once
// Form8, the search window: the first search's conditions over the search table, the buttons and status, and
// the two result lists (first and second search). It also holds the second search, the re-reading of a listed
// record, the opening of a row in a record sheet window and the list print.
#include "platform/ui/form.h"
#include "shared/hazard/event_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hazardlog {

class HazardlogProgram;
struct Module;

// A hit of the first search with the key of its place in the list.
struct SortKey {
    std::uint64_t key;
    std::uint32_t entry;
};

// The path of a listed record: data_dir\fukenNN\sg<year><serial>.<ooo>, from the row's area name, year and
// serial; nothing when no office row names the area or the year or serial is no number.
std::optional<std::string> record_path_of_row(const Module& m, const std::string& area_name,
                                              const std::string& year_text, const std::string& serial_text);

class SearchWindow : public platform::ui::Form {
  public:
    SearchWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::ControlArray<platform::ui::CheckBox> Check2{*this, "Check2"};
    platform::ui::ControlArray<platform::ui::CheckBox> Check1{*this, "Check1"};
    platform::ui::ControlArray<platform::ui::ComboBox> Combo1{*this, "Combo1"};
    platform::ui::ControlArray<platform::ui::ListBox> List1{*this, "List1"};
    platform::ui::ControlArray<platform::ui::Label> Label1{*this, "Label1"};
    platform::ui::ControlArray<platform::ui::Line> Line1{*this, "Line1"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command3{*this, "Command3"};
    platform::ui::CommandButton Command5{*this, "Command5"};
    platform::ui::CommandButton Command6{*this, "Command6"};
    platform::ui::CommandButton Command7{*this, "Command7"};
    platform::ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::Label Label8{*this, "Label8"};
    platform::ui::Label Label9{*this, "Label9"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label10{*this, "Label10"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::ListView ListView1{*this, "ListView1"};
    platform::ui::ListView ListView2{*this, "ListView2"};

    // Shows the window (loading it again if it was closed) and brings it to the front.
    void show_in_front();
    bool searching() const { return kensaku_chu != 0 || niji_kensaku_chu != 0; }
    // Asks a running search to stop at its next yield.
    void request_stop() { kensaku_chu = niji_kensaku_chu = 0; }

    // The re-reading of the listed row (1-based) of a list: sets sg_file and sg_not_found, and the record
    // (empty when its file cannot be read, never the previous row's).
    void sg_data_reread(platform::ui::ListView& list, int row);
    const shared::hazard::EventRecord& reread_record() const { return reread_; }
    // The record files that were there but gave no whole record since the caller cleared the list, for it to
    // name after its run (tell_records_not_read): a missing one is passed over, as the re-reading has it.
    std::vector<std::string>& records_not_read() { return not_read_; }
    int reread_office_row() const { return reread_office_row_; }

    int kensaku_chu = 0;
    int niji_kensaku_chu = 0;

  protected:
    void design() override;
    void on_load() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void enabling();
    void Command1_Click();
    void first_search();
    void reset();
    void Command3_Click();
    void second_search();
    void Command5_Click();
    void Command7_Click();
    void open_row(platform::ui::ListView& list);
    void Command2_Click();
    void Command6_Click();
    HazardlogProgram& p_;
    shared::hazard::EventRecord reread_;
    int reread_office_row_ = -1;
    std::vector<std::string> not_read_;
    // The first search's table, hits and sort keep their room from one search to the next: the largest table
    // is tens of megabytes, which the system would otherwise hand out and fault in anew at every search. The
    // listed rows are made from `entries_` and `hits_`; a search reads its table into the spare room, so that
    // the list stays whole when the read fails.
    std::vector<shared::hazard::RecordHeader> entries_, spare_entries_;
    std::vector<std::uint32_t> hits_;
    std::vector<SortKey> sort_keys_, sort_room_;
    std::vector<std::uint32_t> sort_ranks_;
};

} // namespace hazardlog
