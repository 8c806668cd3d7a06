#pragma once
// Runs a program of the suite on the desktop. Each program's main.cpp is:
//
//   void register_launchpad();
//   int main(int argc, char** argv) {
//       register_launchpad();
//       return platform::qt::run_desktop("launchpad", argc, argv);
//   }
#include <string>

namespace platform::qt {

// Runs the registered program on a Qt application, with the executable's folder as the program's folder.
// Without a display it says so on stderr and returns 1, before Qt is started. Returns the program's exit
// code.
int run_desktop(const std::string& program_name, int argc, char** argv);

} // namespace platform::qt
