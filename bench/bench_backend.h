#pragma once
// The headless backend of the benchmarks that run a program's code on their own thread. Nobody answers a box
// there: a message box, input box or dialog ends the run at once with its text and a failing exit status,
// instead of waiting for an answer for ever (a fixture the program refuses must fail the benchmark, not hang
// it).
#include "platform/headless/backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

class Backend : public platform::headless::HeadlessBackend {
  public:
    int msgbox(const platform::ui::MsgBoxRequest& r) override { stop("a message box", r.prompt); }
    std::optional<std::string> inputbox(const std::string& prompt, const std::string&,
                                        const std::string&) override {
        stop("an input box", prompt);
    }
    platform::ui::FileDialogAnswer file_dialog(const platform::ui::FileDialogRequest& r) override {
        stop("a file dialog", r.title);
    }
    platform::ui::PrinterDialogAnswer printer_dialog(int) override { stop("a printer dialog", ""); }

  private:
    [[noreturn]] static void stop(const char* what, const std::string& text) {
        std::fprintf(stderr, "benchmark stopped: the program showed %s: %s\n", what, text.c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(3);
    }
};

} // namespace bench
