#pragma once
// The toolkit's message box, input box and file dialogs as Qt dialogs.
#include "platform/qt/window_set.h"
#include "platform/ui/backend.h"
#include "platform/ui/widgets.h"

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

#include <optional>
#include <string>

namespace platform::qt {

// The buttons of a message box style (style & 7), with the answer each gives, in order.
struct BoxButton {
    QString text;
    int answer;
};
std::vector<BoxButton> box_buttons(int style);
// The answer of Esc and of the close box: Cancel where there is one, OK for a box of OK only, else none (0).
int box_escape_answer(int style);

// The window a box or dialog is transient for.
QWidget* dialog_parent(WindowSet& set);

// Runs a dialog modally, as box WHAT on show meanwhile; the program's end closes it.
int run_dialog(WindowSet& set, QDialog& d, WindowSet::BoxOnShow what);

int message_box(WindowSet& set, const ui::MsgBoxRequest& r);
std::optional<std::string> input_box(WindowSet& set, const std::string& prompt, const std::string& title,
                                     const std::string& def);
ui::FileDialogAnswer file_dialog(WindowSet& set, const ui::FileDialogRequest& r);

// "説明|*.csv;*.txt|すべて|*.*" as Qt's name filters: "説明 (*.csv *.txt)", "すべて (*.*)".
QStringList name_filters(const std::string& filter);

// The old flags of the file dialogs that the backend honours.
namespace file_flags = platform::ui::file_flags;

} // namespace platform::qt
