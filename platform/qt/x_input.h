#pragma once
// Real input on the X display through the server's test extension: the pointer moves, buttons and keys go
// down and up as a user's do, and reach whatever window the server finds at that point or with the keyboard.
// Kept apart from Qt's headers: Xlib's macros clash with Qt's names.
#include <string>
#include <vector>

namespace platform::qt {

class XInput {
  public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;

    // False and a reason when no display or no test extension is there.
    bool open(std::string& error);

    void move(int x, int y);
    // Button 1 is the left one; 4 and 5 are a wheel's notch up and down, 6 and 7 left and right.
    void button(bool down, unsigned number = 1);
    // A key by its X name ("Return", "a", "F5", "Control_L"); 0 when the keyboard has no such key.
    unsigned key_code(const std::string& name) const;
    // The key code of a character (0 when none) and whether it takes Shift.
    unsigned char_code(unsigned ch, bool& shift) const;
    void key(unsigned code, bool down);
    // Waits until the server has handled everything sent so far.
    void sync();

    // Where a point of WINDOW (in its own coordinates) lies on the screen now, as the server knows it: a
    // window manager may have moved the window since the program last heard of it. False when the window
    // is gone.
    bool to_screen(unsigned long window, int x, int y, int& sx, int& sy);
    // The deepest window under the pointer: where the server sends a press now.
    unsigned long window_under_pointer();
    // Whether a window manager runs on this screen.
    bool window_manager() const;
    // Asks for a window to be closed as a user's click on its close box does: through the window manager, or
    // with none running, by the delete message a window manager would send.
    void close(unsigned long window);

  private:
    void* display_ = nullptr;
};

} // namespace platform::qt
