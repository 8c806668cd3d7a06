#include "apps/seriesview/index_files.h"

#include "platform/text/cp932.h"
#include "platform/text/statements.h"

namespace seriesview {

ListRecords parse_list(std::string_view cp932, int fields, std::size_t limit) {
    namespace text = platform::text;
    text::InputReader in(text::cp932_to_utf8(cp932), text::InputReader::LineEnds::any);
    ListRecords out;
    while (!in.eof()) {
        std::vector<std::string> r;
        for (int f = 0; f < fields && !in.eof(); ++f) {
            auto item = in.input_text();
            r.push_back(item ? *item : std::string());
        }
        if (r.size() == 1 && r[0].empty())
            continue; // a blank line
        if (out.records.size() >= limit) {
            out.more = true;
            break;
        }
        r.resize(static_cast<std::size_t>(fields));
        out.records.push_back(std::move(r));
    }
    return out;
}

} // namespace seriesview
