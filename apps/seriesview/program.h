#pragma once
// seriesview, the monthly series viewer: the long series of one element at one station from the series file,
// as a yearly list (copied, saved, printed) and as graphs. The program object is the module seriesview210:
// the choice variables, the series last read, the window slots and the graph settings, and the windows.
#include "apps/seriesview/series_file.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shared/windows/find_free_index.h"

#include <memory>
#include <string>
#include <vector>

namespace seriesview {

inline constexpr const char* kTitle = "月別値の長期系列";
inline constexpr int kMaxStations = 180;
inline constexpr int kMaxElements = 46;

// The element variables, copied together by a graph window.
struct Element {
    int vudor_code = 0;
    std::string vudor_name;
    int vudor_kind = 0;
    std::string vudor_unit;
    float vudor_factor = 0;
};

struct Choice {
    int stn_code = 0;
    std::string stn_name;
    Element el;
};

// The module-level state.
struct State {
    std::string app_path; // with a trailing "\"
    std::string crlf = "\r\n";
    std::string series_path;
    Choice choice;
    // The choice that the series arrays belong to: a cancelled or failed choice goes back to it.
    Choice read_choice;
    bool has_series = false;
    Series series;
    int graph_month = 0, print_mode = 0, print_size = 0;
};

class Seriesview;
class ListWindow;
class GraphWindow;

class FrameWindow : public platform::ui::Form {
  public:
    FrameWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::Menu mnuFile{*this, "mnuFile"};
    platform::ui::ControlArray<platform::ui::Menu> mnuFileSub{*this, "mnuFileSub"};
    platform::ui::Menu mnuChitenVudor{*this, "mnuChitenVudor"};
    platform::ui::ControlArray<platform::ui::Menu> mnuChitenVudorSub{*this, "mnuChitenVudorSub"};
    platform::ui::Menu mnuHyoji{*this, "mnuHyoji"};
    platform::ui::ControlArray<platform::ui::Menu> mnuHyojiSub{*this, "mnuHyojiSub"};
    platform::ui::Menu mnuHelp{*this, "mnuHelp"};
    platform::ui::ControlArray<platform::ui::Menu> mnuHelpSub{*this, "mnuHelpSub"};
    Seriesview& program() { return p_; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    Seriesview& p_;
};

class DataFileChoiceWindow : public platform::ui::Form {
  public:
    DataFileChoiceWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::DriveListBox Drive1{*this, "Drive1"};
    platform::ui::DirListBox Dir1{*this, "Dir1"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::CommandButton cmddrive{*this, "cmddrive"};

    void file_sel();

  protected:
    void design() override;
    void on_load() override;

  private:
    void Dir1_Change();
    Seriesview& p_;
};

class ListOrGraphChoiceWindow : public platform::ui::Form {
  public:
    ListOrGraphChoiceWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::CommandButton cmdDatalist{*this, "cmdDatalist"};
    platform::ui::CommandButton cmdGraph{*this, "cmdGraph"};
    platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Seriesview& p_;
};

class UsageWindow : public platform::ui::Form {
  public:
    UsageWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::TextBox txtViewUse{*this, "txtViewUse"};

  protected:
    void design() override;
    void on_load() override;
    void on_resize() override;

  private:
    Seriesview& p_;
};

class StationChoiceWindow : public platform::ui::Form {
  public:
    StationChoiceWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::Label lblstnnum{*this, "lblstnnum"};
    platform::ui::TextBox txtStnnum{*this, "txtStnnum"};
    platform::ui::ListBox lstStnname{*this, "lstStnname"};
    platform::ui::CommandButton cmdOk{*this, "cmdOk"};
    platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdOk_Click();
    std::vector<long> numbers_;
    std::vector<std::string> names_;
    Seriesview& p_;
};

class ElementChoiceWindow : public platform::ui::Form {
  public:
    ElementChoiceWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::ControlArray<platform::ui::OptionButton> Option1{*this, "Option1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Line> Line1{*this, "Line1"};
    platform::ui::CommandButton cmdOk{*this, "cmdOk"};
    platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    std::vector<Element> elements_;
    int chosen_ = 1;
    Seriesview& p_;
};

class Seriesview : public platform::ui::Program {
  public:
    explicit Seriesview(platform::ui::App& app);
    ~Seriesview() override;
    void start() override;

    // The module's procedures.
    void hyoji_open(platform::ui::Form& window, int index);
    int find_free_list();
    int find_free_graph();
    void file_select();
    void version_info();
    void open_list();       // a list window in a free slot, its tag the slot
    void open_graph_menu(); // the graph choice
    void show_help();
    void choose_station();  // "地点(&S)..."
    void choose_element();  // "要素(&P)..."
    // The series was read for the present choice (true) or not: the choice goes back to the series' own.
    void choice_done(bool read);

    platform::ui::App& app;
    State st;
    FrameWindow frame;
    seriesview::DataFileChoiceWindow form1;
    seriesview::ListOrGraphChoiceWindow hyoji_select;
    seriesview::UsageWindow help_use;
    seriesview::StationChoiceWindow chiten;
    seriesview::ElementChoiceWindow vudor;
    std::vector<std::unique_ptr<ListWindow>> list_windows;
    std::vector<shared::WindowSlot> list_used;
    std::vector<std::unique_ptr<GraphWindow>> graph_windows;
    std::vector<shared::WindowSlot> graph_used;
    std::unique_ptr<platform::ui::Form> graph_menu, graph_print_setup;
};

// The label and caption texts of a list window, by the choice.
std::string kind_suffix_text(const Element& el);   // Label2
std::string unit_text(const Element& el);          // Label3
std::string legend_text(const Element& el);        // Label4
// A number as the old Str wrote it: a blank before a non-negative number.
std::string str_number(long v);
// The text padded with blanks on the left to n characters; a longer text whole.
std::string pad_left(const std::string& text, int n);
// The name of the printer a print goes to, for the print questions: the program's printer, or on a machine
// without a queue the PDF file, as the print dialog names it.
std::string print_target_name(platform::ui::App& app);

} // namespace seriesview

void register_seriesview();
