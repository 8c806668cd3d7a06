#pragma once
// Lets the headless driver show what a user would see: installs the script runner's `shoot` action (a window
// as a PNG picture, the printed pages as one PDF file) and the picture writer the headless backend saves
// pictures with. Both draw with the desktop backend's own code, on Qt's offscreen platform.
#include <string>

namespace platform::headless {
class UserDriver;
}

namespace platform::qt {

void install_offscreen_shooter();
// The script runner's measure of a printed text's ink beside the rules (`expect printed clear`), on the
// page as it is painted for paper: installed by the shooter, and by the desktop runner for its scripts.
void install_ink_meter();

// The two shots, for tests that drive a program in C++. False and a reason when the shot cannot be taken.
bool shoot_form(platform::headless::UserDriver& driver, const std::string& form, const std::string& png_path,
                std::string& error);
bool shoot_printed(platform::headless::UserDriver& driver, const std::string& pdf_path, std::string& error);

} // namespace platform::qt
