#pragma once
// The normals menu's windows, owned together for one run.
#include "apps/normshub/menu_window.h"
#include "apps/normshub/table_editor.h"

#include "shared/windows/backdrop_window.h"

namespace normshub {

struct NormshubState {
    explicit NormshubState(App& app);
    shared::BackdropWindow Form3;
    normshub::MenuWindow Form1;
    normshub::TableEditorWindow Form2;
};

} // namespace normshub
