#pragma once
// What the print routines of the display window share beyond the print surface: reading the grid back cell
// by cell, the preview target, and the folder of the weather-symbol pictures.
#include "apps/obsview/windows/display_window.h"
#include "shared/print/preview_window.h"
#include "shared/print/print_surface.h"

#include <optional>
#include <string>

namespace obsview::print_detail {

// The text of a grid cell, read as the user's grid does it: the current cell moves there. A cell beyond the
// grid (a table laid out smaller than the print expects) reads as empty and leaves the current cell.
std::string cell(platform::ui::Grid& g, int r, int c);

// The program's preview window, or none when the program keeps none.
shared::print::PreviewWindow* preview_window(platform::ui::App& app);

// The preview opened with the scale that the frame's width chooses, as a print surface; none (and a message)
// when the program has no preview window.
std::optional<shared::print::PrintSurface> open_preview(ObservationTableWindow& form, double wide_width,
                                                        double wide_height, double narrow_width,
                                                        double narrow_height);

// Tells the user that the window shows nothing this print can put on paper.
void nothing_to_print(platform::ui::App& app, const std::string& why = {});

// The folder that holds the weather-symbol pictures tbNN.bmp, with its final separator: the program's own
// folder (or its tenkibmp folder), else the viewer\tenkibmp folder under the data root. Empty when none holds
// tb01.bmp. Never the root of a drive: a picture there belongs to neither the program nor its data.
std::string symbol_folder(const std::string& program_path, const std::string& data_path);

// The picture file of symbol n (0 to 99) in the folder, when it exists and is a bitmap picture; else empty,
// and the caller draws nothing in its place.
std::string symbol_file(const std::string& folder, int n);

} // namespace obsview::print_detail
