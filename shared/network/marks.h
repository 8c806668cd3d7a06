#pragma once
// The network's remark marks behind a value and the labels of packed dates and times.
#include <cstdint>
#include <string>
#include <string_view>

namespace shared::network {

// The display text of value text `text` with its network RemarkCode `flag` for record kind `kind` ("h", "d",
// "r", "ma"): the mark appended, or the text replaced ("× " for missing, empty where the value is not shown).
std::string remark_append(std::string_view text, std::int32_t flag, std::string_view kind);

// Labels of packed dates and times: "ddhhn" (15143 -> 15日14:30), "ddhh" (2109 -> 21日09時), "dd" (7 -> 7日),
// "hhnn" (930 -> 09:30); any other form gives the empty text.
std::string nichiji_henkan(std::int32_t value, std::string_view form);

} // namespace shared::network
