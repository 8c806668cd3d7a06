#pragma once
// The graph windows: the graph choice, the print settings, and the graph window, which keeps its own copy of
// the series, station and element taken when it opened.
#include "apps/seriesview/graph_draw.h"
#include "apps/seriesview/list_window.h"

namespace seriesview {

class GraphChoiceWindow : public platform::ui::Form {
  public:
    GraphChoiceWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::OptionButton> Option1{*this, "Option1"};
    platform::ui::ControlArray<platform::ui::Line> Line1{*this, "Line1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Command1_Click();
    Seriesview& p_;
};

class GraphPrintSettingsWindow : public platform::ui::Form {
  public:
    GraphPrintSettingsWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Seriesview& p_;
};

class GraphWindow : public platform::ui::Form {
  public:
    GraphWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::VScrollBar VScroll1{*this, "VScroll1"};
    platform::ui::HScrollBar HScroll1{*this, "HScroll1"};
    WindowMenus menus{*this};

    void graph_close();
    void print_setup();
    void graph_print();
    void maesyori();
    void maesyori2(bool printer);

    GraphData data;
    GraphLayout layout;
    GraphLook look;

  protected:
    void design() override;
    void on_load() override;
    void on_resize() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void draw_on(platform::draw::Surface& s, bool printer);
    void place_view();
    void redraw();
    Seriesview& p_;
};

} // namespace seriesview
