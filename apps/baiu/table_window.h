#pragma once
// Form2, the start-up window and the one table of baiu: two blocks of twelve region rows (onset and end of
// the rainy season), each with the period, the normal date and the four class boundaries; copy and print.
// Form1 shows the map of the regions beside it.
#include "apps/baiu/baiu_file.h"
#include "platform/ui/form.h"

namespace baiu {

class Baiu;

// The twelve regions with rows: code, name, index of the name on the map window.
struct Region {
    int code;
    const char* name;
    int map_index;
};
extern const Region kRegions[12];

class MapWindow : public platform::ui::Form {
  public:
    explicit MapWindow(platform::ui::App& app);
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::ControlArray<platform::ui::Label> lblchiiki{*this, "lblchiiki"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Line Line4{*this, "Line4"};
    platform::ui::Line Line3{*this, "Line3"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

  protected:
    void design() override;
    void on_load() override;
};

class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Baiu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::ControlArray<platform::ui::Label> lblyoso{*this, "lblyoso"};
    // Made here, in the design's order: the header row's boxes come later and lie over the captions' lower
    // edge.
    bool lblyoso_made = (lblyoso.add(0), lblyoso.add(1), true);
    platform::ui::Label Label12{*this, "Label12"};
    platform::ui::Label Label11{*this, "Label11"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::Label Label8{*this, "Label8"};
    platform::ui::Label Label9{*this, "Label9"};
    platform::ui::Label Label10{*this, "Label10"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Line Line3{*this, "Line3"};
    platform::ui::Line Line4{*this, "Line4"};
    platform::ui::ControlArray<platform::ui::Label> lblchiiki{*this, "lblchiiki"};
    platform::ui::ControlArray<platform::ui::Label> lblkikan{*this, "lblkikan"};
    platform::ui::ControlArray<platform::ui::Label> lblchiiki2{*this, "lblchiiki2"};
    platform::ui::ControlArray<platform::ui::Label> lblkikan2{*this, "lblkikan2"};
    // lbldata1 .. lbldata10 as lbldata[1] .. lbldata[10].
    std::array<std::unique_ptr<platform::ui::ControlArray<platform::ui::Label>>, 11> lbldata;
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::Menu mnu_picture{*this, "mnu_picture"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};

    // False when the program has to end (the environment or the data file is missing).
    bool data_read();
    void data_output();
    void data_print();
    // The text of the copy: 29 lines, TAB-separated.
    std::string copy_text() const;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    Baiu& p_;
    BaiuTable baiu_table_;
};

} // namespace baiu
