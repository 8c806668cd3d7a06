#include "apps/tablebook/sa_record.h"

#include "platform/text/cp932.h"
#include "shared/s10dm/s10dm_record.h"

namespace tablebook {

namespace {
// In the order of Element.
constexpr std::array<SaColumns, kElementCount> kColumns{{
    {37, true},  {44, true},  {65, true},  {72, true},  {79, true},  {86, true},  {93, false}, {100, true},
    {107, false}, {142, true}, {149, false}, {156, false}, {163, false}, {170, true}, {177, true}, {191, false},
    {184, false}, {198, true}, {205, false}, {660, false}, {338, false}, {345, true}, {366, true}, {373, false},
    {380, false}, {387, true}, {401, true}, {408, true}, {415, true}, {422, false}, {429, true}, {436, false},
    {457, false}, {464, false}, {471, false}, {478, false}, {485, false}, {492, false}, {499, false},
    {513, false}, {520, false}, {527, false}, {534, false}, {541, false}, {548, false}, {555, false},
    {646, false}, {653, false}, {681, false}, {688, false}, {779, false}, {800, true}, {807, false},
}};
} // namespace

const SaColumns& sa_columns(Element e) {
    return kColumns[static_cast<std::size_t>(e)];
}

double SaData::value(Element e) const {
    std::int32_t raw = at(e).raw;
    return sa_columns(e).tenths ? raw / 10.0 : static_cast<double>(raw);
}

SaData sa_read(std::string_view cp932) {
    SaData d;
    // The statistics file's line splitting and numeric-prefix cells serve this file too.
    auto file = shared::s10dm::File::from_bytes(cp932);
    for (const auto& line : file.lines()) {
        d.station_index = line.cell(1, 3);
        d.year = line.cell(27, 30);
        for (int i = 0; i < kElementCount; ++i) {
            const SaColumns& c = kColumns[static_cast<std::size_t>(i)];
            Cell& cell = d.cells[static_cast<std::size_t>(i)];
            cell.raw = line.cell(c.value_first, c.value_first + 5);
            cell.rc = line.cell(c.value_first + 6, c.value_first + 6);
        }
    }
    return d;
}

} // namespace tablebook
