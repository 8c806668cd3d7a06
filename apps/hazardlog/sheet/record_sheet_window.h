#pragma once
// Form9, the record sheet window: one record per window, a child of the main window, read when the window
// loads from the path in sg_file and shown on four tabs: the header with its names, the abnormal values, the
// damage and the summary. Each load starts from an empty copy of the record.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "platform/ui/form.h"
#include "shared/hazard/event_record.h"

#include <string>
#include <vector>

namespace hazardlog {

class HazardlogProgram;

// The data-kind title: the window's design caption and the header's heading.
inline constexpr const char* kSheetTitle = "異常気象・気象災害資料";

class RecordSheetWindow : public platform::ui::Form {
  public:
    // slot: the window's slot among the sheets the result lists open; 0 for the default instance.
    RecordSheetWindow(platform::ui::App& app, HazardlogProgram& p, int slot = 0);

    platform::ui::TabStrip TabStrip1{*this, "TabStrip1"};
    platform::ui::ControlArray<platform::ui::Frame> Frame1{*this, "Frame1"};
    // Header.
    platform::ui::ControlArray<platform::ui::Label> Label1{*this, "Label1"};
    platform::ui::ControlArray<platform::ui::Label> Label2{*this, "Label2"};
    platform::ui::ControlArray<platform::ui::Label> Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Label> Label4{*this, "Label4"};
    platform::ui::ControlArray<platform::ui::Label> Label5{*this, "Label5"};
    platform::ui::ControlArray<platform::ui::Label> Label6{*this, "Label6"};
    platform::ui::ControlArray<platform::ui::Label> Label7{*this, "Label7"};
    // The rules that box each caption of the header with its values.
    platform::ui::ControlArray<platform::ui::Line> Line1{*this, "Line1"};
    // Values.
    platform::ui::ControlArray<platform::ui::Label> Label8{*this, "Label8"};
    platform::ui::ControlArray<platform::ui::Label> Label9{*this, "Label9"};
    platform::ui::ControlArray<platform::ui::Label> Label10{*this, "Label10"};
    platform::ui::ControlArray<platform::ui::Label> Label11{*this, "Label11"};
    platform::ui::ControlArray<platform::ui::Label> Label13{*this, "Label13"};
    platform::ui::VScrollBar VScroll1{*this, "VScroll1"};
    // Damage.
    platform::ui::Label Label14{*this, "Label14"};
    platform::ui::ControlArray<platform::ui::Label> Label15{*this, "Label15"};
    platform::ui::ControlArray<platform::ui::Label> Label16{*this, "Label16"};
    platform::ui::ControlArray<platform::ui::Label> Label21{*this, "Label21"};
    platform::ui::Label Label17{*this, "Label17"};
    platform::ui::Label Label18{*this, "Label18"};
    platform::ui::Label Label19{*this, "Label19"};
    platform::ui::Label Label20{*this, "Label20"};
    // Summary.
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::Label Label22{*this, "Label22"};
    platform::ui::VScrollBar VScroll2{*this, "VScroll2"};
    // Menus.
    platform::ui::Menu file{*this, "file"};
    platform::ui::Menu reload{*this, "reload"};
    platform::ui::Menu dispken{*this, "dispken"};
    platform::ui::Menu lin1{*this, "lin1"};
    platform::ui::Menu proend{*this, "proend"};
    platform::ui::Menu enddisp{*this, "enddisp"};
    platform::ui::Menu genpri{*this, "genpri"};
    platform::ui::Menu inpre{*this, "inpre"};
    platform::ui::Menu printg{*this, "printg"};
    platform::ui::Menu winsei{*this, "winsei"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The record printed on A4 landscape after the question and the printer dialog: a long record as one or
    // two documents (page 2 only when the texts run past page 1), a short one as one.
    void printg_Click();
    // The print preview of the record (Form5), replacing one already open.
    void inpre_Click();
    // The short sheet's frame and value lines.
    ShortSheetRoutines short_routines = short_sheet_routines();

    // The record as two comma-separated lines, on the clipboard (joined by a CR) or in a file. No menu offers
    // them.
    void rec_csv_clip();
    void rec_csv_file();
    std::string rec_csv_line() const;

    // The edit screens for this window's record, each read anew: the summary, damage or value screen alone,
    // or all four in either order. Nothing of the window calls them.
    void gaikyou_edit_show();
    void higai_edit_show();
    void kishouchi_edit_show();
    void edit_show_all();
    void edit_show_all_reverse();

    const std::string& record_path() const { return record_path_; }
    const shared::hazard::EventRecord& record() const { return record_; }
    // The record's file could not be read at the last load: its opener closes the window.
    bool record_missing() const { return missing_; }
    int slot() const { return slot_; }
    const std::vector<std::string>& summary() const { return summary_; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void open_edit(class EditScreen& screen);
    void show_page(int page);
    void fill_header();
    void fill_values(int first);
    void fill_damage();
    void draw_summary(int first);
    HazardlogProgram& p_;
    int slot_;
    std::string record_path_;
    shared::hazard::EventRecord record_;
    bool missing_ = false;
    std::string office_name_, district_name_;
    std::vector<std::string> summary_;
    struct Row {
        std::string caption, value, time, site;
    };
    std::vector<Row> value_rows_;
};

} // namespace hazardlog
