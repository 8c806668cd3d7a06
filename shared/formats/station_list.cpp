/*
 * Splits decoded text into one flat run of items and takes them five at a time as station records.
 * Line ends separate items just as commas do, so a record is found by counting and not by lines. A
 * failed read gives an empty optional; names are later looked up among the records that were kept.
 */
#include "shared/formats/station_list.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/val.h"

#include <cmath>

namespace shared {

std::vector<std::string> input_items(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0, n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n) {
        while (i < n && blank(text[i]))
            ++i;
        if (i >= n)
            break;
        if (text[i] == '\r' || text[i] == '\n') {
            // An empty line holds no item.
            ++i;
            continue;
        }
        std::string item;
        if (text[i] == '"') {
            std::size_t end = text.find('"', i + 1);
            std::size_t stop = text.find_first_of("\r\n", i + 1);
            // A quoted item without a closing quote on its line stops at the line end, or at the
            // end of the text, so a lost quote cannot swallow the lines below.
            if (end == std::string_view::npos || (stop != std::string_view::npos && stop < end))
                end = stop == std::string_view::npos ? n : stop;
            item = std::string(text.substr(i + 1, end - i - 1));
            i = end < n && text[end] == '"' ? end + 1 : end;
            while (i < n && blank(text[i]))
                ++i;
        } else {
            std::size_t end = text.find_first_of(",\r\n", i);
            if (end == std::string_view::npos)
                end = n;
            item = std::string(text.substr(i, end - i));
            while (!item.empty() && blank(item.back()))
                item.pop_back();
            i = end;
        }
        items.push_back(std::move(item));
        // Takes one comma, so "a,,b" gives a, an empty item and b.
        if (i < n && text[i] == ',')
            ++i;
    }
    return items;
}

std::optional<StationList> read_station_list(const std::string& windows_path, int limit) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return std::nullopt;
    auto items = input_items(platform::text::cp932_to_utf8(*bytes));
    StationList list;
    // Twelve items make two records; the two left over are dropped.
    for (std::size_t k = 0; k + 5 <= items.size(); k += 5) {
        ++list.records_in_file;
        // Goes on instead of stopping, because records_in_file also counts past the limit.
        if (static_cast<int>(list.records.size()) >= limit)
            continue;
        StationListRecord r;
        double number = platform::text::val(items[k]);
        // The bound keeps the rounded number inside a 32-bit long; anything beyond it or not
        // finite becomes 0.
        r.number = std::isfinite(number) && std::fabs(number) < 2e9 ? std::lround(number) : 0;
        r.text2 = items[k + 1];
        r.text3 = items[k + 2];
        r.name = items[k + 3];
        double code = platform::text::val(items[k + 4]);
        r.code = std::isfinite(code) && std::fabs(code) < 32768 ? static_cast<int>(std::lround(code)) : 0;
        list.records.push_back(std::move(r));
    }
    return list;
}

std::string station_name(const StationList& list, long number) {
    // With duplicate numbers the first record wins.
    for (auto& r : list.records)
        if (r.number == number)
            return r.name;
    return {};
}

} // namespace shared
