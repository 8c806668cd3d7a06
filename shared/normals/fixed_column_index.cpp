/*
 * Cuts the lines of a station list into text fields at the caller's column positions. The file
 * reader loads the bytes under a size limit, decodes them and hands the text to the parser. The
 * parser must get past the header lines before it takes a line as a record, and it judges no
 * field.
 */
#include "shared/normals/fixed_column_index.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/statements.h"

namespace shared::normals {

namespace text = platform::text;

FixedColumnIndex parse_fixed_column_index(std::string_view utf8_text, int header_lines,
                                          std::span<const FixedColumn> columns) {
    FixedColumnIndex index;
    text::InputReader in(std::string(utf8_text), text::InputReader::LineEnds::any);
    int headers = 0;
    // The count rises after a line was really read: two headers asked of a one-line text leave it
    // at 1, and the index goes back without records.
    while (headers < header_lines && !in.eof() && in.line_input())
        ++headers;
    index.headers_complete = headers == header_lines;
    if (!index.headers_complete)
        return index;
    while (!in.eof()) {
        auto line = in.line_input();
        if (!line)
            break;
        std::vector<std::string> fields;
        // A record gets one field per table column even from an empty line, so callers can index
        // it by column number.
        fields.reserve(columns.size());
        for (const FixedColumn& c : columns)
            fields.emplace_back(text::field_chars(*line, c.start1, c.len));
        index.records.push_back(std::move(fields));
    }
    return index;
}

platform::files::Result<FixedColumnIndex> read_fixed_column_index(std::string_view windows_path,
                                                                  int header_lines,
                                                                  std::span<const FixedColumn> columns) {
    auto bytes = platform::files::read_file(windows_path, kMaxFixedColumnIndexBytes);
    if (!bytes)
        return bytes.error();
    return parse_fixed_column_index(text::cp932_to_utf8(*bytes), header_lines, columns);
}

} // namespace shared::normals
