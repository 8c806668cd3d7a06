// The export of the listed records to a comma-separated file: the heads, then one line a row with the whole
// record read again from its file.
#include "apps/hazardlog/program.h"
#include "apps/hazardlog/sheet/csv_file.h"
#include "apps/hazardlog/sheet/record_csv.h"
#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"
#include "platform/text/val.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace files = platform::files;

void SearchWindow::Command6_Click() {
    bool second = ListView2.visible();
    ui::ListView& list = second ? ListView2 : ListView1;
    long n = static_cast<long>(platform::text::val((second ? Label10 : Label4).caption()));
    if (n <= 0)
        return;
    not_read_.clear();
    export_csv_file(app(), p_.frame().CommonDialog3, [&] {
        Module& m = p_.module();
        std::string out = csv_heads() + "\r\n";
        // Only rows the list holds are written, whatever the count says.
        long rows = std::min<long>(n, list.count());
        for (long r = 1; r <= rows; ++r) {
            const auto& item = list.item(static_cast<int>(r - 1));
            CsvLineHead head{item.text, "", list.sub_item(static_cast<int>(r - 1), 1),
                             list.sub_item(static_cast<int>(r - 1), 2)};
            sg_data_reread(list, static_cast<int>(r));
            if (m.sg_not_found != 0) {
                // Nothing of the record could be read: the row's own columns alone.
                out += csv_field(head.area_name) + ",," + head.year_text + "," + head.serial_text + "\r\n";
                continue;
            }
            head.office_name = shared::hazard::name_at(m.tables.kansho_name, reread_office_row_);
            out += record_csv_line(m.tables, reread_, head) + "\r\n";
        }
        return out;
    });
    // The rows of records that could not be read hold their own columns alone: the files are named with why.
    tell_records_not_read(app(), not_read_);
}

} // namespace hazardlog
