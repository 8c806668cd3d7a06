/*
 * Finds the statistics line of a month and period and leaves the storing of value and code to that
 * line.
 */
#include "apps/obsview/readers/s10dm_lookup.h"

namespace obsview {

bool s10dm_yoso_read(const shared::s10dm::File& file, int month, int period, int element_case,
                     std::int32_t& value, std::int32_t& code) {
    const shared::s10dm::Record* line = file.find(month, period);
    if (!line)
        return false;
    return line->element(element_case, value, code);
}

} // namespace obsview
