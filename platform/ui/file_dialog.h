#pragma once
// A file dialog as the common dialog control shows it, for a program that asks for a file without one.
#include "platform/ui/backend.h"

namespace platform::ui {

class App;

// A save with OverwritePrompt in its flags asks the save dialogs' question (overwrite_question) before it
// answers a file that exists, and "no" shows the dialog again with the name.
FileDialogAnswer ask_file(App& app, FileDialogRequest r);

} // namespace platform::ui
