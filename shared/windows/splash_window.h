#pragma once
// The title window shown while a viewer starts, and the timed wait that keeps it up.
#include "platform/ui/app.h"
#include "platform/ui/form.h"

#include <functional>
#include <string>

namespace shared {

struct SplashDesign {
    std::string form_name = "form18";
    std::string title;                         // the program's title, in large letters over the band
    std::string version = "3.0C";              // after "Ver"
    std::string office;                        // the issuing office's line
    std::string notice;                        // the notice along the bottom edge
    std::string picture1, picture2;            // file names beside the program; empty: no picture
    std::string picture3;                      // a third picture (Image3), shown only when named
    double title_size = 40, version_size = 60; // set at load
    // A program whose window looks otherwise adjusts the design after it is applied.
    std::function<void(class SplashWindow&)> adjust_design;
    // A program whose splash does not sit at the screen's centre places it after the load has centred it.
    std::function<void(class SplashWindow&)> place;
};

class SplashWindow : public platform::ui::Form {
  public:
    SplashWindow(platform::ui::App& app, SplashDesign design);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Image Image3{*this, "Image3"};

  protected:
    void design() override;
    void on_load() override;

  private:
    SplashDesign d_;
};

// The start-up wait: polls the clock (seconds since midnight, single precision) until it reads at least
// t0 + seconds, at most max_polls times, without handling events. The poll bound ends the wait also when the
// clock wraps at midnight. Returns the number of readings taken.
int timed_wait(platform::ui::App& app, float seconds = 3.0f, int max_polls = 20000);

// The picture file of a program's folder as a path of this system, or the empty text when it is absent.
std::string program_picture(platform::ui::App& app, const std::string& file_name);

} // namespace shared
