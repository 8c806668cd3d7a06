#pragma once
// The graph windows: the graph choice, the print settings and the graph window itself.
#include "apps/seriesview/list_window.h"

namespace seriesview {

class frmGraph : public platform::ui::Form {
  public:
    frmGraph(platform::ui::App& app, Seriesview& p);

  private:
    Seriesview& p_;
};

} // namespace seriesview
