#pragma once
// Values and codes of the old form toolkit that the programs are written against.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform::ui {

// Colours are 0x00BBGGRR, as the programs write them (&H00C0C0C0).
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red_of(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int green_of(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue_of(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
// The toolkit's system colours as they look on a standard desktop.
constexpr Color kButtonFace = rgb(212, 208, 200);
constexpr Color kWindowBack = rgb(255, 255, 255);
constexpr Color kWindowText = rgb(0, 0, 0);

constexpr int kTwipsPerPixel = 15;

struct FontChoice {
    std::string name = "ＭＳ Ｐゴシック";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontChoice&) const = default;
};

// Message box styles and answers.
namespace mb {
constexpr int OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int SystemModal = 4096;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
} // namespace mb

// Alignment codes of labels and text boxes.
namespace align {
constexpr int Left = 0, Right = 1, Center = 2;
}
// Alignment codes of grid columns and cells.
namespace grid_align {
constexpr int LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
              RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9;
}

// Error numbers of the toolkit, where the programs test them.
namespace err {
constexpr int None = 0;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileExists = 58;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int ControlArrayElementMissing = 340;
constexpr int ObjectAlreadyLoaded = 360;
constexpr int CannotUnload = 362;
constexpr int InvalidPicture = 481;
constexpr int PrinterError = 482;
constexpr int CancelPressed = 32755;
} // namespace err

// The toolkit's run-time error, raised by a statement the program runs. Programs that test error numbers
// catch it through try_statement(); anything else propagates to the event loop, which reports it and ends the
// program.
class Error : public std::runtime_error {
  public:
    Error(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

// A printer error whose file and reason the backend has shown the user already: the program's own word of a
// failed print would be a second box, naming no file and giving the wrong cause.
class ToldPrinterError : public Error {
  public:
    using Error::Error;
};

// Raised by App::end(): unwinds every running handler and ends the program without unload events.
struct EndProgram {};

// Runs one statement with errors ignored and returns the error number it raised (0 when none).
template <class F> int try_statement(F&& f) {
    try {
        f();
        return 0;
    } catch (const Error& e) {
        return e.number();
    }
}

// Window states, mouse pointers, window styles of program start, unload modes.
namespace window_state {
constexpr int Normal = 0, Minimized = 1, Maximized = 2;
}
namespace pointer {
constexpr int Default = 0, Arrow = 1, Hourglass = 11;
}
namespace start_style {
constexpr int Hide = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3, NormalNoFocus = 4,
              MinimizedNoFocus = 6;
}
namespace unload_mode {
constexpr int FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4;
}
namespace border {
constexpr int None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4,
              SizableToolWindow = 5;
}

} // namespace platform::ui
