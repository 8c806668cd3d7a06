#pragma once
// The one working window (form Form1): the data folder, date, end hour and station on the left, the buttons
// that display, step and save, and the picture the diagram is drawn on.
#include "apps/profilograph/day_files.h"
#include "apps/profilograph/plot.h"
#include "apps/profilograph/settings.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <memory>

namespace profilograph {

inline constexpr const char* kTitle = "ウィンドプロファイラ観測データの表示";
inline constexpr const char* kVersion = "1.0";
inline constexpr const char* kNotShown = "先に表示を実行してください";

class DiagramWindow : public platform::ui::Form {
  public:
    explicit DiagramWindow(platform::ui::App& app);

    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::CommandButton Command5{*this, "Command5"};
    platform::ui::Frame Frame4{*this, "Frame4"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::ComboBox Combo1{*this, "Combo1"};
    platform::ui::ComboBox Combo2{*this, "Combo2"};
    platform::ui::ComboBox Combo3{*this, "Combo3"};
    platform::ui::ComboBox Combo5{*this, "Combo5"};
    platform::ui::CommandButton Command8{*this, "Command8"};
    platform::ui::CommandButton Command9{*this, "Command9"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ComboBox Combo4{*this, "Combo4"};
    platform::ui::CommandButton Command7{*this, "Command7"};
    platform::ui::CommandButton Command6{*this, "Command6"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::CommandButton Command11{*this, "Command11"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::ui::CommandButton Command4{*this, "Command4"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command3{*this, "Command3"};
    platform::ui::CommandButton Command10{*this, "Command10"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // Module-level state, for as long as the window lives.
    DisplaySettings settings;
    StationIndex stations;
    std::unique_ptr<ProfileDay> day = std::make_unique<ProfileDay>();
    PlotState plot;
    // The dialogs, which the program owns: the data folder, the print, the image save and the display settings.
    platform::ui::Form* folder_window = nullptr;
    platform::ui::Form* print_window = nullptr;
    platform::ui::Form* image_window = nullptr;
    platform::ui::Form* settings_window = nullptr;

    void Command1_Click(); // the display
    void ReadDraw_Kyousei();
    void ReadDraw_Joukentsuki();
    void DataRead();
    void StnIdxRead();
    // The hour list and the numeric save follow the period.
    void apply_period_rule();
    // Draws the diagram of the data in memory on a target.
    void Plot_Main(platform::draw::Surface& target, bool printer);
    bool WriteEnvTable();
    void WriteLastDate();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    std::string beside(const char* name) const;
    int text_value(const platform::ui::Control& c) const;
    void step_day(int days);
    void step_hours(int sign);
    void set_date_texts(Date d);
    void restore_last_date();
    void Combo2_Click();
    void Command3_Click();
    void end_program();
};

} // namespace profilograph
