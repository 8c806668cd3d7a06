#pragma once
// The selection windows of zidu: the frame window MDIForm1, the path and year-month window Form7, the map
// window Form5 (station, observation time and data kind; its display button runs the read) and the
// year-month change window Form8.
#include "apps/zidu/module.h"
#include "apps/zidu/readers/station_month.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <vector>

namespace zidu {

class Zidu;

class FrameWindow : public platform::ui::Form {
  public:
    FrameWindow(platform::ui::App& app, Zidu& p);
    platform::ui::Menu mnu_end{*this, "mnu_end"};
    platform::ui::Menu seltype{*this, "seltype"};
    platform::ui::Menu setu{*this, "setu"};
    platform::ui::Menu window{*this, "window"};
    platform::ui::Menu spl{*this, "spl"};
    platform::ui::Menu mosta{*this, "mosta"};
    platform::ui::Menu sig{*this, "sig"};
    platform::ui::Menu tah{*this, "tah"};
    platform::ui::Menu das{*this, "das"};
    platform::ui::Menu index{*this, "index"};
    Zidu& program() { return p_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    Zidu& p_;
};

class PathYearMonthWindow : public platform::ui::Form {
  public:
    PathYearMonthWindow(platform::ui::App& app, Zidu& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label8{*this, "Label8"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox List1{*this, "List1"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ListBox List2{*this, "List2"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::ControlArray<platform::ui::Label> Label9{*this, "Label9"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};

    // Scans the data root of the settings file and lists the years with data.
    void data_kensaku();

  protected:
    void design() override;
    void on_load() override;

  private:
    void List1_Click();
    void path_message(const std::string& text);
    Zidu& p_;
};

class MapWindow : public platform::ui::Form {
  public:
    MapWindow(platform::ui::App& app, Zidu& p);

    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::ControlArray<platform::ui::Label> Label1{*this, "Label1"};
    platform::ui::ControlArray<platform::ui::PictureBox> Picture1{*this, "Picture1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lblyearmonth{*this, "lblyearmonth"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ControlArray<platform::ui::OptionButton> Option1{*this, "Option1"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::OptionButton Option5{*this, "Option5"};
    platform::ui::OptionButton Option6{*this, "Option6"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};

    static constexpr platform::ui::Color kBlue = 0x00FF0000, kRed = 0x000000FF, kWhite = 0x00FFFFFF,
                                         kBlack = 0x00000000;

    // The read of one station-month (the display button).
    void cmdgo_Click();

  protected:
    void design() override;
    void on_load() override;

  private:
    void Label1_Click(int index);
    void Option1_Click(int index);
    void kind_Click(int kind);
    platform::ui::OptionButton& kind_option(int kind);
    int chosen_kind();
    int chosen_time();
    Zidu& p_;
};

class YearMonthChangeWindow : public platform::ui::Form {
  public:
    YearMonthChangeWindow(platform::ui::App& app, Zidu& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox List1{*this, "List1"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ListBox List2{*this, "List2"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblmonth{*this, "lblmonth"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::Label lblnodata{*this, "lblnodata"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void list_months(int year);
    Zidu& p_;
    // The choice prepared by the clicks; committed only by the display button.
    int year_ = 0, month_ = 0;
};

} // namespace zidu
