// Any bytes as ObsTerm.csv, the stations' snow observation periods: the window of a month starts and ends on
// real days, without a crash, however many periods or odd dates a line holds. No hourly file exists here, so
// the periods alone decide.
#include "apps/netdaily/selection/statistics.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    netdaily::State st;
    st.data_path = "/nonexistent-netdaily-fuzz";
    st.area_code = 11;
    st.sel_chiten_list[1] = "11046";
    for (int month : {1, 8, 12}) {
        st.month_days = netdaily::days_of_month(2006, month);
        netdaily::SnowWindow w = netdaily::snow_window(st, 1, bytes, 11046, 2006, month);
        if (w.first < 1 || w.last < 1)
            __builtin_trap();
    }
    return 0;
}
