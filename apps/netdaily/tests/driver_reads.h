/*
 * Each helper finds a control by its "Form.Control" name and returns one part of its state by
 * value: the item texts in list order, the caption, or the visible or enabled flag. A later change
 * in the window does not alter a result already taken.
 */
#pragma once
// What netdaily's tests read off the windows through the driver.
#include "platform/headless/driver.h"

#include <string>
#include <vector>

namespace netdaily_test {

inline std::vector<std::string> items(platform::headless::Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}
inline std::string caption(platform::headless::Driver& d, const std::string& target) {
    return d.control(target).state().caption;
}
inline bool visible(platform::headless::Driver& d, const std::string& target) {
    return d.control(target).state().visible;
}
inline bool enabled(platform::headless::Driver& d, const std::string& target) {
    return d.control(target).state().enabled;
}

} // namespace netdaily_test
