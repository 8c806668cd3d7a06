#pragma once
// A window's frame as its design gives it: the border, the title bar and its boxes (control box, minimise and
// maximise buttons), for a top-level window (told to the window manager) and for a child window inside a
// frame window (drawn by the frame); and the message boxes, which the window manager sees as dialogs.
#include "platform/ui/form.h"

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QStyleOptionTitleBar>
#include <Qt>

#include <cstdint>
#include <optional>

class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform::qt {

// A top-level window whose design has no control box and no minimise or maximise button: tells the window
// manager that it has no close, minimise or maximise function, so that no box is drawn for them (Qt's own
// hints give such a window every function). Does nothing on a platform without a window manager.
void withhold_absent_functions(QWidget& window);
// Tells the window manager to keep `window` over `under` (its transient window: raised with it, never below
// it), or, with none, that it is held over no window. Does nothing on a platform without a window manager.
void hold_over(QWidget& window, QWidget* under);
// A window manager that follows the desktop's conventions runs on the display.
bool window_manager_runs();
// Sends the X server the question window_manager_runs answers, without waiting: the answer is there when it
// is first wanted.
void ask_window_manager();
// The functions word of the motif hints for a window of those flags (move and resize only), or nothing where
// Qt's own hints already say what the window has.
std::optional<std::uint32_t> withheld_functions(Qt::WindowFlags flags);

// The design's border cannot be dragged to another size.
bool fixed_border(const ui::FormState& s);
// Gives a window (a top-level one or a child of a frame) the outer size OUTER: held at it where ONE_SIZE (its
// least and greatest sizes the same, so that the window manager offers no resize and draws no resize handle),
// else free for the user to resize.
void size_window(QWidget& window, QSize outer, bool one_size);

// The flags of a top-level window.
Qt::WindowFlags top_level_flags(const ui::FormState& s);

// Gives a child window of a frame the title bar and border of its design, and an icon of its own.
void style_child_window(QMdiSubWindow& sub, const ui::FormState& s);
// A child window's title bar as its style lays it out: its flags and state, and its rectangle.
QStyleOptionTitleBar title_bar_option(const QMdiSubWindow& sub);
// The outer size of a child window around a client area of `client` pixels.
QSize child_window_size(const QMdiSubWindow& sub, QSize client);

// Where a child window of `outer` pixels at `at` goes so that it lies inside its frame's area as far as it
// can (one placed partly below the frame's edge moves up into it).
QPoint inside_frame(QPoint at, QSize outer, const QMdiArea* area);

// The background a frame window shows behind its child windows: its back colour, or the workspace grey where
// its design leaves the default.
QColor frame_background(const ui::FormState& s);

// The icon of a window whose design gives none: a plain window, where Qt would show its own logo.
QIcon plain_window_icon();

// The text a top-level window's title bar shows for `caption`: the caption whole where a frame `outer_width`
// pixels wide holds it beside the icon and the boxes of `flags`, else cut at its end with "…" (a window
// manager cuts a long title in its middle); a blank for an empty caption, where Qt would name the program
// instead.
QString fitted_title(const QString& caption, int outer_width, Qt::WindowFlags flags);
// The outer width a frame needs to show `caption` whole beside the icon and the boxes of `flags`.
int title_width(const QString& caption, Qt::WindowFlags flags);

// A message or input box, or the print dialog: a dialog to the window manager, transient for the program's
// active window, with a close box and no minimise or maximise box, of one size, the size its contents take
// (held from its show on, once it has its layout: an input box makes its layout only then).
void style_box(QDialog& d);

} // namespace platform::qt
