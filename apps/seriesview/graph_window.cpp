#include "apps/seriesview/graph_window.h"

namespace seriesview {

frmGraph::frmGraph(platform::ui::App& app, Seriesview& p) : Form(app, "frmGraph"), p_(p) {}

void Seriesview::open_graph_menu() {}

} // namespace seriesview
