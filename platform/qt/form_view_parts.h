#pragma once
// What the files of the form's view share: the old toolkit's input codes, the kinds' groups, and the hook
// that hands a widget's signal to the view while it lives.
#include "platform/qt/form_view.h"
#include "platform/ui/control.h"

#include <QKeyEvent>
#include <QString>

#include <string>

namespace platform::qt {

// The old toolkit's button, shift and key codes.
int button_code(Qt::MouseButton b);
int buttons_code(Qt::MouseButtons b);
int shift_code(Qt::KeyboardModifiers m);
int key_code(const QKeyEvent* e);
int key_ascii(const QKeyEvent* e);

bool is_list(ui::Kind k);

QString first_line(const std::string& s);

// A slot that runs f on the view, or nothing once the view has gone.
template <class F> auto on_view(EventHub* h, F f) {
    return [h, f](auto&&... args) {
        if (FormView* view = h->view)
            f(*view, args...);
    };
}

} // namespace platform::qt
