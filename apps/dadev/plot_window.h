#pragma once
// frmplot, the distribution map: one coloured dot per station whose comparison cell holds a value, on a map
// of Japan, with the legend of the column's six classes.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace dadev {

class Dadev;
class NormalsComparisonWindow;

class DistributionMapWindow : public platform::ui::Form {
  public:
    DistributionMapWindow(platform::ui::App& app, Dadev& p);

    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::Label lbltitle1{*this, "lbltitle1"};
    platform::ui::Label lbltitle2{*this, "lbltitle2"};

    // Draws column c of the comparison on the bare map.
    void draw(NormalsComparisonWindow& h, int c);

    static constexpr const char* kPicture = "plot_map.png";

  protected:
    void design() override;
    void on_load() override;

  private:
    Dadev& p_;
};

// Where a station of latitude and longitude in hundredths of a degree stands on the map, in twips.
struct PlotPoint {
    double x, y;
};
PlotPoint plot_point(float lat100, float lon100);

} // namespace dadev
