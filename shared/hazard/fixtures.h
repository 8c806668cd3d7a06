#pragma once
// Writers of the event-record formats, from the same layout as the readers: record files in every layout with
// NUL or blank padding, search tables, and code-table files, so that a test writes exactly the bytes it needs.
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"

#include <string>
#include <vector>

namespace shared::hazard::fixtures {

enum class Padding { nul, blank };

// The bytes of a record in the layout given (`record.layout` is not looked at). Texts are UTF-8, stored in code
// page 932, cut to their field and padded. In the long layout a split text puts its first bytes (50, or 16 for
// a site name) in the first part and the rest in the second; value entries 13..24 and damage entries 26..80
// only go into a long record.
std::string record_bytes(const EventRecord& record, Layout layout, Padding padding = Padding::nul);

// A record header with the usual words set (the rest 0).
RecordHeader header(int office_code, int area, int year, int serial, int start_month, int start_day,
                    int end_month = 0, int end_day = 0);

// The table's bytes: each header little-endian.
std::string search_table_bytes(const std::vector<RecordHeader>& entries);

// The relative path of a record under the data directory: "fuken44/sg199805.662".
std::string record_path(int area, int year, int serial, int office_code);

// The UTF-8 text of a code-table file holding the tables (write it with write_cp932). Section 1 holds rows 0 to
// kansho_count (the last is written as the terminator whatever it holds); every other section holds the
// entries whose name is not empty, then its terminator. Order tables are written in their order.
std::string code_table_text(const CodeTables& tables);

// A small set of tables for tests: offices of areas 14, 44, 62, 82 and 91, a few names in every section.
CodeTables sample_code_tables();

} // namespace shared::hazard::fixtures
