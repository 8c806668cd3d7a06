#pragma once
// The station list (stnidx.csv: number, name) and the element list (yousoidx.csv: code, name, kind, unit,
// factor) beside the program: comma-separated records in code page 932, read as the input statement reads.
#include <string>
#include <string_view>
#include <vector>

namespace seriesview {

// The records of a list, `fields` items each (missing items empty), at most `limit` of them; `more` tells
// whether the text held further records.
struct ListRecords {
    std::vector<std::vector<std::string>> records;
    bool more = false;
};
ListRecords parse_list(std::string_view cp932, int fields, std::size_t limit);

} // namespace seriesview
