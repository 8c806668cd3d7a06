#pragma once
// What the files of the control share. Control's members, each file one concern:
// - control.cpp, the control itself: kind_name, the kinds' first state, cut_at_nul, its life (Control(),
//   ~Control(), qualified_name, reset, touch, notify, fire, copy_design_from), its place (left, top, width,
//   height, move, in, under), the properties every kind shares (caption, text, set_text_internal, visible,
//   enabled, back_color, fore_color, set_font, window_font, font, font_name, font_size, font_bold, the
//   simple properties, sel_start, sel_length), set_focus, refresh and zorder.
// - control_values.cpp, what it holds: value, option_group_clear, min, max, checked, load_picture, picture,
//   line, interval.
// - control_lists.cpp, its lists: add_item, remove_item, clear, list_count, list, list_index, selected,
//   item_data, sel_count, top_index; the file-system lists' path, pattern, drive and refresh_file_lists.
// - control_user.cpp, a user's actions: user_click, user_dblclick, user_type, user_caret, user_key,
//   user_pick, user_unpick, user_mouse, user_scroll, user_focus, fire_timer.
#include <string>

namespace platform::ui {

// Text handed to a control ends at its first NUL character.
std::string cut_at_nul(std::string v);

} // namespace platform::ui
