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
    // The deepest window at a point of the screen: where a press there would go.
    unsigned long window_at(int x, int y);
    // The window a window lies in among the screen's own (its window manager's frame, or itself unframed).
    unsigned long top_of(unsigned long window);
    // Brings a window to the front and gives it the keyboard as a taskbar does: through the window manager,
    // or with none running, by raising it and focusing it.
    void activate(unsigned long window);
    // Whether a window manager runs on this screen.
    bool window_manager() const;
    // Waits until the window manager has handled everything it was sent before this call (the program's map
    // and stacking requests, this driver's own): it is asked for the frame it would give a window of this
    // connection's, and answers once it has come to that request. True at once with no window manager; false
    // when it gives no answer within TIMEOUT_MS.
    bool sync_window_manager(int timeout_ms);
    // The server's number for an atom's name, made where it has none yet.
    unsigned long atom(const char* name);
    // Sends WINDOW a client message of type ATOM with N in it, behind every event the server has queued for
    // that window's client: once the client has handled it, it has handled those too.
    void mark(unsigned long window, unsigned long atom, long n);
    // Asks for a window to be closed as a user's click on its close box does: through the window manager, or
    // with none running, by the delete message a window manager would send.
    void close(unsigned long window);
    // Asks the window manager to minimise a window as its minimise box does (ICCCM's change to the iconic
    // state); with none running, nothing happens.
    void minimise(unsigned long window);
    // Where a window's frame stands among the screen's windows, from 0 at the bottom, and the rectangle it
    // takes; -1 when the window is not on the screen (unmapped, as a minimised one is).
    int stacking_place(unsigned long window, int& x, int& y, int& width, int& height);

    // What a window tells the window manager of its size and what the window manager frames it with.
    struct Sizing {
        bool one_size = false; // its size hints' least and greatest sizes are the same (WM_NORMAL_HINTS)
        int min_width = 0, min_height = 0, max_width = 0, max_height = 0; // 0: none given
        // The frame's sides (_NET_FRAME_EXTENTS): a bottom thicker than the sides is a resize handle.
        bool framed = false;
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    // False when the window is gone or not mapped.
    bool sizing(unsigned long window, Sizing& s);

  private:
    void* display_ = nullptr;
};

} // namespace platform::qt
