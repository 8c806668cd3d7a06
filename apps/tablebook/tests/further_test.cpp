// The annual-report table file: its readers, the cells of tables 20 and 30, and their windows reached through
// their entries as the hidden table choices would reach them.
#include "apps/tablebook/fixtures/report_writer.h"
#include "apps/tablebook/further_tables/report_cells.h"
#include "apps/tablebook/further_tables/spell_window.h"
#include "apps/tablebook/tests/harness.h"

namespace tablebook::testing {
namespace {

namespace fu = tablebook::further;
using fu::ReportLine;

// Serialises the lines with report_file and reads the bytes back with parse_report, so the reader
// tests also cover line splitting and key parsing and never work on a hand-built ReportFile.
fu::ReportFile file_of(const std::vector<ReportLine>& lines) {
    return fu::parse_report(fu::report_file(lines));
}

// A separator is added only where the data path lacks one: "d:" and "d:\" give the same result,
// while "e:\data" gets one before "syp". The year goes into the file name alone, not into a
// folder.
TEST(AnnualReport, PathJoinsWithOneSeparator) {
    EXPECT_EQ(fu::report_path("d:", "2003"), "d:\\syp\\syp2003.txt");
    EXPECT_EQ(fu::report_path("d:\\", "2003"), "d:\\syp\\syp2003.txt");
    EXPECT_EQ(fu::report_path("e:\\data", "2003"), "e:\\data\\syp\\syp2003.txt");
}

TEST(AnnualReport, BlocksOfTables11And12) {
    std::vector<ReportLine> lines;
    for (int s : {401, 412})
        for (int m = 1; m <= 13; ++m)
            lines.push_back(ReportLine(11, s, m));
    lines.push_back(ReportLine::end_line(11));
    lines.push_back(ReportLine(15, 401, 1)); // no table of these two: passed over
    for (int m = 1; m <= 13; ++m)
        lines.push_back(ReportLine(12, 401, m));
    lines.push_back(ReportLine::end_line(12));
    lines.push_back(ReportLine(11, 662, 1)); // after the end of table 12: not read
    auto b = fu::read_tbl11_blocks(file_of(lines));
    EXPECT_EQ(b.tbl11_count, 2);
    EXPECT_EQ(b.tbl12_count, 1);
    // The first index counts blocks from 0 and the second counts lines from 1, so [1][13] is the
    // last line of station 412. columns takes 1-based, inclusive positions: 1 to 5 are the two
    // digits of the table and the three of the station, "11412".
    EXPECT_EQ(fu::columns(b.tbl11_line[1][13], 1, 5), "11412");
    EXPECT_EQ(fu::line_number(b.tbl11_line[1][13]), 13);

    // Without table 12's end line the first line of table 20 ends the read; a file ending inside a block
    // keeps what was read; lines of another length and LF ends read whole.
    std::string bytes = fu::report_file({ReportLine(11, 401, 1), ReportLine(11, 401, 2)});
    // Shorter than a full line and ended by LF alone. It must still land in slot 3, right after
    // the two full lines, and come back padded.
    bytes += "11401  short\n";
    // The report bytes are CP932, so the full-width text is converted before it is appended.
    // Unconverted UTF-8 would give the parser bytes in another encoding.
    bytes += platform::text::utf8_to_cp932_lossy("11405全角の行\r\n");
    bytes += fu::report_file({ReportLine(20, 401, 1), ReportLine(11, 999, 1)});
    auto c = fu::read_tbl11_blocks(fu::parse_report(bytes));
    ASSERT_EQ(c.tbl11_count, 1);
    EXPECT_EQ(fu::columns(c.tbl11_line[0][3], 1, 12), "11401  short");
    EXPECT_EQ(fu::columns(c.tbl11_line[0][4], 1, 5), "11405");
    // The 12 lines after the key line are taken whatever their keys; the file ran out after the sixth.
    EXPECT_EQ(fu::columns(c.tbl11_line[0][5], 1, 5), "20401");
    EXPECT_EQ(fu::columns(c.tbl11_line[0][6], 1, 5), "11999");
    // Slots the file never reached hold a blank line, not an empty string, so callers can cut
    // columns out of them like out of lines that were read.
    EXPECT_EQ(c.tbl11_line[0][7], fu::blank_line());
    // The short line was padded to the full 250 characters. Column reads near the right edge
    // depend on that length.
    EXPECT_EQ(c.tbl11_line[0][3].size(), 250u);
}

TEST(AnnualReport, MonthLinesOfEveryStation) {
    std::vector<ReportLine> lines;
    // The cell value carries both station and month: 412 * 100 + 3 gives 41203 in columns 40 to
    // 44. A line taken from the wrong station or month would therefore show a different number.
    for (int s : {401, 412})
        for (int m = 1; m <= 13; ++m)
            lines.push_back(ReportLine(11, s, m).cell(40, 44, s * 100 + m));
    lines.push_back(ReportLine::end_line(11));
    lines.push_back(ReportLine(12, 401, 3));
    lines.push_back(ReportLine(20, 401, 3));
    auto m = fu::read_tbl11_month(file_of(lines), 3);
    ASSERT_EQ(m.tbl11_line.size(), 2u);
    EXPECT_EQ(fu::columns(m.tbl11_line[1], 40, 44), "41203");
    // Table 12 has just its month 3 line here, with no months 1 and 2 before it. It is still
    // found, so the month reader goes by the number on the line and does not count through a whole
    // block.
    EXPECT_EQ(m.tbl12_line.size(), 1u);
}

// Result slots are the period numbers 1 to 73, and element 0 is not a period. Periods 74 and 0 are
// dropped without ending the read, which is why period 73, placed after both, must still arrive.
TEST(AnnualReport, Table20KeepsItsStationAndPeriods) {
    std::vector<ReportLine> lines{ReportLine(11, 401, 1), ReportLine(20, 401, 1)};
    // value writes a number right-aligned in five columns and its one-character code in the sixth.
    // 10132 with '8' at column 59 fills 59 to 64 as "101328", and 9999 with '5' further down
    // becomes " 99995".
    lines.push_back(ReportLine(20, 412, 1).value(59, 10132, '8'));
    lines.push_back(ReportLine(20, 412, 74)); // no such period
    lines.push_back(ReportLine(20, 412, 0));
    lines.push_back(ReportLine(20, 412, 73).value(59, 9999, '5'));
    // The key here is not a number. Together with the line of station 662 it separates period 2 of
    // station 412 from the rest of its block, so t[2] staying blank shows that the read had
    // stopped before reaching it.
    std::string bytes = fu::report_file(lines) + "2x412 not a key\r\n";
    bytes += fu::report_file({ReportLine(20, 662, 2), ReportLine(20, 412, 2)}); // past the station: not read
    auto t = fu::read_tbl20(fu::parse_report(bytes), 412);
    EXPECT_EQ(fu::columns(t[1], 59, 64), "101328");
    EXPECT_EQ(fu::columns(t[73], 59, 64), " 99995");
    EXPECT_EQ(t[2], fu::blank_line());
    // No block for the station: nothing, and no NUL anywhere.
    auto none = fu::read_tbl20(fu::parse_report(bytes), 500);
    // Unfilled lines must be made of blanks. A NUL left in one would travel through the column
    // cuts into cell texts, the clipboard and the print.
    for (int n = 1; n <= 73; ++n)
        EXPECT_EQ(none[static_cast<std::size_t>(n)].find('\0'), std::string::npos);
}

// read_station_table files lines by chosen position and line number, as t[position][line]. Unlike
// read_table_lines, tested below, it does not stop at the end line: it reads on until a line of
// another table follows.
TEST(AnnualReport, Tables30And40ByPositionAndTheEndLine) {
    std::vector<ReportLine> lines{ReportLine(20, 412, 1)};
    lines.push_back(ReportLine(30, 412, 1).value(41, 10132, '8'));
    lines.push_back(ReportLine(30, 412, 14)); // outside 1..13
    lines.push_back(ReportLine(30, 662, 13).value(41, 10100, '5'));
    lines.push_back(ReportLine::end_line(30));
    lines.push_back(ReportLine(30, 936, 1)); // after the end line: still table 30, read
    lines.push_back(ReportLine(40, 412, 1).value(41, 5, '8'));
    lines.push_back(ReportLine(30, 412, 2)); // after table 40's first line: not read
    // Positions run from 1 to 6 and element 0 is unused. A 0 marks a position without a station,
    // and 412 stands at both 1 and 6 to show that one line can fill two positions.
    std::array<int, 7> sel{0, 412, 662, 936, 0, 0, 412};
    auto t = fu::read_station_table(file_of(lines), 30, sel);
    EXPECT_EQ(fu::columns(t[1][1], 41, 46), "101328");
    EXPECT_EQ(fu::columns(t[6][1], 41, 46), "101328"); // a station at two positions fills both
    EXPECT_EQ(fu::columns(t[2][13], 41, 46), "101005");
    // The key is table * 1000 + station: 30 * 1000 + 936 = 30936. This line came after table 30's
    // end line, so finding it proves the read went on.
    EXPECT_EQ(fu::key_of(t[3][1]), 30936);
    EXPECT_EQ(t[1][2], fu::blank_line());
    EXPECT_EQ(t[4][1], fu::blank_line());
    // The same file is read again for table 40. The table 30 lines before it are skipped, and the
    // value 5 with code '8' comes back as four blanks, "5" and "8".
    auto f = fu::read_station_table(file_of(lines), 40, sel);
    EXPECT_EQ(fu::columns(f[1][1], 41, 46), "    58");
}

// Here the end line does close the table: stations 401 to 405 are kept, and 406, which follows the
// end line, is not. The leading table 40 line checks that earlier tables are skipped.
TEST(AnnualReport, TableLinesUpToTheEndLineAndTheCapacity) {
    std::vector<ReportLine> lines{ReportLine(40, 412, 1)};
    for (int s = 401; s <= 405; ++s)
        lines.push_back(ReportLine(50, s, 1));
    lines.push_back(ReportLine::end_line(50));
    lines.push_back(ReportLine(50, 406, 1));
    auto t = fu::read_table_lines(file_of(lines), 50);
    EXPECT_EQ(t.lines.size(), 5u);
    EXPECT_TRUE(fu::read_table_lines(file_of(lines), 60).lines.empty()); // a table missing from the file
    std::vector<ReportLine> many;
    // 170 lines are ten more than the 160 the reader keeps. The surplus is dropped and reported
    // once, not once per line, and what was read stays usable.
    for (int s = 0; s < 170; ++s)
        many.push_back(ReportLine(71, 401 + s, 1));
    auto m = fu::read_table_lines(file_of(many), 71);
    EXPECT_EQ(m.lines.size(), 160u);
    ASSERT_EQ(m.notes.size(), 1u);
    EXPECT_NE(m.notes[0].find("160"), std::string::npos);
}

// The code decides what becomes of the value: 7 and 8 keep it plain, 5 adds ")", 3, 4 and 9 add
// "*", 1 and 6 replace it by "X" or "-", and 0 and 2 blank it. Padding to the cell's width is not
// done here, hence the bare "X " and "- ".
TEST(ReportCells, TheMarkTableOfTables20And30) {
    struct Case {
        char code;
        const char* want;
    } cases[] = {{'0', "       "}, {'2', "       "}, {'1', "X "},    {'3', "12.3*"}, {'4', "12.3*"},
                 {'9', "12.3*"},   {'5', "12.3)"},   {'6', "- "},    {'7', "12.3 "}, {'8', "12.3 "}};
    // value_or("?") turns a code that yields nothing into a text no case expects, so it fails as a
    // plain mismatch and the loop goes on to the remaining codes.
    for (const auto& c : cases)
        EXPECT_EQ(fu::report_mark("12.3", c.code).value_or("?"), c.want) << c.code;
    // An unknown code returns no value, which is different from returning blanks. The caller can
    // then leave the cell as it stood, as the table 20 and 30 tests expect.
    for (char c : {' ', 'a', '\0'})
        EXPECT_FALSE(fu::report_mark("12.3", c).has_value());
}

TEST(ReportCells, Table20CellsWidthsAndSpan) {
    std::array<fu::Line, 74> lines;
    lines.fill(fu::blank_line());
    // Builds one period line with the dates fixed and three codes free. Fields are six columns
    // wide from column 59 on, and the field at column c fills cell (c - 59) / 6 + 2: 59 is cell 2,
    // 65 is cell 3, 89 is cell 7.
    auto line = [](char pressure, char temp, char humidity) {
        return ReportLine(20, 412, 1)
            .text(38, "01").text(44, "01").text(50, "01").text(56, "05")
            .value(59, 10132, pressure)
            .value(65, -35, temp)
            .value(89, 75, humidity)
            .line();
    };
    lines[1] = line('8', '8', '8');
    lines[2] = line('5', '6', '3');
    lines[3] = line('0', '1', ' ');
    // Pressure and temperature are stored in tenths, so 10132 becomes 1013.2 and -35 becomes -3.5,
    // while humidity 75 is a whole number. The pressure cell is ten characters wide and the other
    // two checked here seven, with the mark in the last one.
    auto d = fu::tbl20_data_henkan(lines);
    EXPECT_EQ(d[1][1], "01.01-01.05");
    EXPECT_EQ(d[1][2], "   1013.2 ");
    EXPECT_EQ(d[1][3], "  -3.5 ");
    EXPECT_EQ(d[1][7], "    75 ");
    EXPECT_EQ(d[2][2], "   1013.2)");
    EXPECT_EQ(d[2][3], "     - ");
    EXPECT_EQ(d[2][7], "    75*");
    EXPECT_EQ(d[3][2], "          ");
    EXPECT_EQ(d[3][3], "     X ");
    EXPECT_EQ(d[3][7], "       "); // a blank code: the blanks the cell held
    // A period without a line still gets the dots and the dash of its date cell, with blanks where
    // the digits would be.
    EXPECT_EQ(d[4][1], "  .  -  .  ");
}

TEST(ReportCells, Table30CellsWidthsAndMonthLabels) {
    fu::StationLines lines;
    for (auto& s : lines)
        s.fill(fu::blank_line());
    // From column 41 on, the field at column c fills cell (c - 41) / 6 + 2: 65 goes to cell 6, 89
    // to cell 10 and 143 to cell 19. The codes differ from field to field so that one line
    // exercises several marks.
    lines[1][1] = ReportLine(30, 412, 1)
                      .value(41, 10132, '8')
                      .value(65, -53, '5')
                      .value(71, -123, '4')
                      .value(77, 0, '1')
                      .value(83, 0, '6')
                      .text(89, "     7")
                      .value(137, 75, '8')
                      .value(143, 100, '3')
                      .line();
    lines[1][13] = ReportLine(30, 412, 13).line();
    auto d = fu::tbl30_data_henkan(lines, 1);
    EXPECT_EQ(d[1][1][1], "  1 ");
    EXPECT_EQ(d[1][13][1], "  年 ");
    EXPECT_EQ(d[1][2][1], "    "); // a month without its line
    EXPECT_EQ(d[1][1][2], "1013.2 ");
    EXPECT_EQ(d[1][1][6], "-5.3)");
    // "-12.3*" would need six characters and the cell has five, so the text kept is the value
    // without its mark. In cell 6 "-5.3)" fits exactly and keeps its mark.
    EXPECT_EQ(d[1][1][7], "-12.3");
    EXPECT_EQ(d[1][1][8], "   X ");
    EXPECT_EQ(d[1][1][9], "   - ");
    // Column 89 held five blanks under code 7. A blank value with a normal code counts as zero,
    // and so prints as 0.0 instead of an empty cell.
    EXPECT_EQ(d[1][1][10], " 0.0 ");
    EXPECT_EQ(d[1][1][18], " 75 ");
    EXPECT_EQ(d[1][1][19], "100*");
    EXPECT_EQ(d[1][1][11], "     "); // a blank code: the emptied cell, aligned
    EXPECT_EQ(d[2][1][2], "");    // a position not converted
}

// Table 40 holds whole days in cells four characters wide. In contrast to report_mark, a blank or
// unknown flag gives four blanks here, so ' ' and 'x' look the same as '0' and '2'.
TEST(ReportCells, Table40MarksAndRows) {
    struct Case {
        char flag;
        const char* want;
    } cases[] = {{'8', " 12 "}, {'1', "  X "}, {'6', "  - "}, {'0', "    "}, {'2', "    "}, {'3', " 12*"},
                 {'5', " 12)"}, {'7', " 12 "}, {' ', "    "}, {'x', "    "}};
    StationNames names;
    // The list keeps names padded to 30 characters: two for 札幌 and 28 blanks. Station 412 sits at
    // element 11 because the array begins at index 401. The row takes the first five characters,
    // "札幌   ".
    names.names[412 - 401] = "札幌" + std::string(28, ' ');
    for (const auto& c : cases) {
        fu::StationLines lines;
        for (auto& s : lines)
            s.fill(fu::blank_line());
        // Column 41 feeds cell 4 with the flag under test. Column 47 feeds cell 5 with a blank
        // value under flag 7, which must read as 0 whatever the flag beside it.
        lines[1][1] = ReportLine(40, 412, 1).value(41, 12, c.flag).text(47, "     7").line();
        lines[1][13] = ReportLine(40, 412, 13).line();
        auto d = fu::tbl40_data_henkan(lines, 1, names);
        EXPECT_EQ(d[1][1][4], c.want) << c.flag;
        EXPECT_EQ(d[1][1][5], "  0 ");
        EXPECT_EQ(d[1][1][1], "412");
        EXPECT_EQ(d[1][1][2], "札幌   ");
        EXPECT_EQ(d[1][1][3], "  1 ");
        EXPECT_EQ(d[1][13][3], "  年 ");
        // One position was asked for, so position 2 keeps its empty strings. They differ from the
        // four blanks of a converted cell that has no value.
        EXPECT_EQ(d[2][1][4], "");
    }
}

// A table-50 line: the four dates (month, day) and the two counts, each with its flag.
ReportLine frost_line(int station, std::array<std::pair<const char*, char>, 10> g) {
    ReportLine l(50, station, 1);
    // Ten fields of six columns each: the value ends in the fifth column and the flag takes the
    // sixth. For the field at 41, "04" starts at 41 + 5 - 2 = 44 and its flag goes to 46.
    static constexpr int kFirst[] = {35, 41, 47, 53, 59, 65, 71, 77, 83, 89};
    for (int i = 0; i < 10; ++i) {
        std::string v = g[static_cast<std::size_t>(i)].first;
        l.text(kFirst[i] + 5 - static_cast<int>(v.size()), v);
        l.text(kFirst[i] + 5, std::string(1, g[static_cast<std::size_t>(i)].second));
    }
    return l;
}

TEST(ReportCells, Table50FieldsMarksAndNone) {
    StationNames names;
    names.names[412 - 401] = "札幌" + std::string(28, ' ');
    auto row = [&](std::array<std::pair<const char*, char>, 10> g) { return fu::tbl50_row(frost_line(412, g).line(), names); };
    // The ten pairs fill cells 3 to 12 in order. A month cell ends in "/" when its flag is normal,
    // but a mark takes the place of the slash, which is why "04" under flag 5 gives "04)" in front
    // of "02 ".
    auto r = row({{{"11", '8'}, {"15", '8'}, {"04", '5'}, {"02", '8'}, {"139", '8'},
                   {"88", '8'}, {"88", '8'}, {"03", '8'}, {"88", '8'}, {"120", '8'}}});
    EXPECT_EQ(r[1], "412");
    EXPECT_EQ(r[2], "札幌   ");
    EXPECT_EQ(r[3] + r[4], "11/15 ");
    EXPECT_EQ(r[5] + r[6], "04)02 ");
    EXPECT_EQ(r[7], "139 ");
    EXPECT_EQ(r[8], "   "); // 88 under "8": none
    EXPECT_EQ(r[9], "   ");
    EXPECT_EQ(r[10], "03/");
    EXPECT_EQ(r[12], "    "); // the last snow's day is 88: the count is blanked
    // Each field tries another flag. Flags 0 and 2 write blanks of the cell's width, while 'x' and
    // a blank flag leave the cell an empty string, so the two outcomes must not be merged.
    auto m = row({{{"11", '1'}, {"15", '6'}, {"88", '5'}, {"ab", '8'}, {"10", '1'},
                   {"12", '0'}, {"01", '2'}, {"12", 'x'}, {"05", ' '}, {"10", '6'}}});
    EXPECT_EQ(m[3], " X ");
    EXPECT_EQ(m[4], " - ");
    EXPECT_EQ(m[5], "88)"); // only flag "8" tests for 88
    EXPECT_EQ(m[6], "ab ");  // not a number: not 88
    EXPECT_EQ(m[7], "  X ");
    EXPECT_EQ(m[8], "   ");
    EXPECT_EQ(m[9], "   ");
    EXPECT_EQ(m[10], ""); // an unknown flag writes nothing
    EXPECT_EQ(m[11], "");
    EXPECT_EQ(m[12], "  - ");
}

// A table-71/72 line of 24 fields: value texts right-aligned in their five columns and one code each.
ReportLine spell_line(int table, int station, const std::vector<std::pair<const char*, char>>& fields) {
    ReportLine l(table, station, 1);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // Fields start at column 35 and are six wide, so the 24th starts at 35 + 6 * 23 = 173 and
        // has its code in column 178. An empty value writes no digits and leaves just the code.
        int first = 35 + 6 * static_cast<int>(k);
        std::string v = fields[k].first;
        l.text(first + 5 - static_cast<int>(v.size()), v);
        l.text(first + 5, std::string(1, fields[k].second));
    }
    return l;
}

TEST(ReportCells, SpellCellsByKindAndCode) {
    StationNames names;
    // The 24 fields land in cells 3 to 26. Month and day are separate fields but share one date on
    // paper, so some codes are laid out over both cells and others in each of them.
    auto r = fu::spell_row(spell_line(71, 401, {{"11", '8'}, {" 5", '8'}, {"12", '7'}, {"31", '5'}, {"41", '8'},
                                                {"1234", '8'}, {"11", '1'}, {"05", '1'}, {"12", '0'}, {"06", '2'},
                                                {"7", '1'}, {"99999", '5'}, {"01", '6'}, {"02", '6'}, {"03", '3'},
                                                {"04", ' '}, {"5", '6'}, {"01", '8'}, {"02", '8'}, {"03", '8'},
                                                {"04", '8'}, {"30", '2'}, {"12", '8'}, {"9", '9'}})
                                         .line(),
                             names);
    EXPECT_EQ(r[1], "401");
    // These names were never loaded, so station 401 shows the "*" placeholder, cut to the five
    // characters of the name cell.
    EXPECT_EQ(r[2], "*    ");
    EXPECT_EQ(r[3] + r[4], "11/ 5 ");
    EXPECT_EQ(r[5] + r[6], "12 31)");
    EXPECT_EQ(r[7], " 41 ");
    EXPECT_EQ(r[8], " 123.4 ");
    // Code 1 on a date leaves the month cell empty and puts a six-character "X" text in the day
    // cell. Code 6 further down writes "- " into both cells instead.
    EXPECT_EQ(r[9], "");
    EXPECT_EQ(r[10], "    X ");
    EXPECT_EQ(r[11] + r[12], "      ");
    EXPECT_EQ(r[13], "  X ");
    EXPECT_EQ(r[14], "9999.9)");
    // 99999 tenths become 9999.9, and with its mark the text fills all seven characters of the
    // amount cell, the widest case for five digits.
    EXPECT_EQ(r[15], "- ");
    EXPECT_EQ(r[16], "- ");
    EXPECT_EQ(r[17], "03*");
    EXPECT_EQ(r[18], ""); // a blank code: not written
    EXPECT_EQ(r[19], "- ");
    EXPECT_EQ(r[24], "    ");
    EXPECT_EQ(r[26], "  9*");
    EXPECT_EQ(r[27], "");
    // The printed line: cells in order with their gaps; an unwritten cell keeps its room.
    EXPECT_EQ(further::spell_line_text(r).substr(0, 8), "11/ 5   ");
    // All 24 fields carry code 8, so each cell has its normal width. The resulting line of 114
    // characters is the reference for the case with an unwritten cell.
    std::vector<std::pair<const char*, char>> normal;
    for (const char* v : {"11", "05", "12", "31", "41", "1234", "01", "02", "01", "20", "20", "999",
                          "03", "01", "04", "02", "33", "05", "01", "06", "01", "31", "90", "80"})
        normal.push_back({v, '8'});
    auto full = fu::spell_row(spell_line(72, 401, normal).line(), names);
    std::string line = further::spell_line_text(full);
    EXPECT_EQ(platform::text::len(line), 114u);
    EXPECT_EQ(line.substr(31, 6), "01/02 ");
    EXPECT_EQ(line.substr(108, 4), " 80 ");
    // An unwritten cell (a code of none of the table's) keeps its usual room.
    auto gap = full;
    // Clearing the written flag makes the print ignore the text in cell 7 but still reserve its
    // room. The cells to its right stay under their headings, and the total length remains 114.
    gap.written[7] = false;
    EXPECT_EQ(platform::text::len(further::spell_line_text(gap)), 114u);
    EXPECT_EQ(further::spell_line_text(gap).substr(16, 6), "      ");
    // Only the sixth field matters here: an amount under code 6 drops its digits, and the dash is
    // set within the seven characters of the amount cell.
    auto amount6 = fu::spell_row(spell_line(71, 401, {{"", '8'}, {"", '8'}, {"", '8'}, {"", '8'}, {"", '8'},
                                                      {"555", '6'}}).line(), names);
    EXPECT_EQ(amount6[8], "     - ");
}

// The report of a year for two stations: table 20 of 412, table 30 of 412, 662 and 936.
void write_report(const Tree& t, int year) {
    std::vector<ReportLine> lines;
    for (int m = 1; m <= 13; ++m)
        lines.push_back(ReportLine(11, 412, m));
    lines.push_back(ReportLine::end_line(11));
    // Pressure is 10000 + n, so each period has a value of its own: period 1 shows 1000.1 and
    // period 73 shows 1007.3. Table 20 gets no end line here; the first table 30 line follows it
    // directly.
    for (int n = 1; n <= 73; ++n)
        lines.push_back(ReportLine(20, 412, n).text(38, "01").text(44, "01").text(50, "01").text(56, "05").value(
            59, 10000 + n, '8'));
    // The value s * 10 + m names its station and month: 412 gives 412.1 for month 1 and 4120 + 13
    // = 4133, shown as 413.3, for the year line. Table 40 likewise ends with s % 100, so 412 shows
    // 12 and 662 shows 62.
    for (int s : {412, 662, 936})
        for (int m = 1; m <= 13; ++m)
            lines.push_back(ReportLine(30, s, m).value(41, s * 10 + m, '8'));
    lines.push_back(ReportLine::end_line(30));
    for (int s : {412, 662, 936})
        for (int m = 1; m <= 13; ++m)
            lines.push_back(ReportLine(40, s, m).value(41, m, '8').value(131, s % 100, '5'));
    lines.push_back(ReportLine::end_line(40));
    for (int s : {412, 662})
        lines.push_back(frost_line(s, {{{"11", '8'}, {"15", '8'}, {"04", '8'}, {"02", '8'}, {"139", '8'},
                                        {"12", '8'}, {"01", '8'}, {"03", '8'}, {"20", '8'}, {"110", '8'}}}));
    lines.push_back(ReportLine::end_line(50));
    lines.push_back(ReportLine(60, 412, 1));
    lines.push_back(ReportLine::end_line(60));
    // The two season tables differ in the first month, 12 against 06, so a test can tell which is
    // on show. The sixth field is the station number in tenths. Its c_str() pointer stays valid
    // because the temporary string lives until the whole push_back statement ends, after
    // spell_line has copied the text.
    for (int table : {71, 72}) {
        for (int s : {412, 662})
            lines.push_back(spell_line(table, s, {{table == 71 ? "12" : "06", '8'}, {"24", '8'}, {"01", '8'},
                                                  {"03", '8'}, {"11", '8'}, {std::to_string(s).c_str(), '8'}}));
        lines.push_back(ReportLine::end_line(table));
    }
    shared::fixtures::write_bytes(t.data(), fu::report_fixture_path(year), fu::report_file(lines));
}

class FurtherTest : public TablebookTest {
  protected:
    // The hidden option chosen by code, as its click runs, then the stations clicked on the map.
    void choose(Driver& d, const std::string& option, std::initializer_list<int> stations) {
        // start runs on the tree as it is now, so a test fills t before calling choose. The option
        // is set before the stations are clicked. A name other than "Option3" selects Option4.
        start(d, t);
        run(d, [&](Tablebook& p) {
            auto* o = option == "Option3" ? &p.frmedit.Option3 : &p.frmedit.Option4;
            o->value(true);
        });
        for (int s : stations)
            d.click("frmedit.lblchiten(" + std::to_string(s) + ")");
    }
    Tree t;
};

TEST_F(FurtherTest, Table20ThroughItsEntry) {
    for (int s : {412, 662})
        t.station(s, 2003);
    write_report(t, 2003);
    Driver d;
    // 662 is clicked first, yet the window must show 412: the lowest station index counts, not the
    // first click.
    choose(d, "Option3", {662, 412});
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "２地点目以降の選択は無効になります。");
    run(d, [](Tablebook& p) { further::open_table20(p); });
    ASSERT_TRUE(d.form("Form9").visible());
    EXPECT_EQ(caption(d, "Form9.lblchiten"), "半旬別値(412札幌)");
    auto& g = d.grid("Form9.MSFlexGrid1");
    // Two heading rows and 73 periods make 75. Period n is on row n + 1, so row 2 is the first
    // period and row 74 the last.
    EXPECT_EQ(g.rows(), 75);
    EXPECT_EQ(g.text_matrix(0, 2), "気温");
    EXPECT_EQ(g.text_matrix(2, 0), "01.01-01.05");
    EXPECT_EQ(g.text_matrix(2, 1), "   1000.1 ");
    EXPECT_EQ(g.text_matrix(74, 1), "   1007.3 ");
    EXPECT_EQ(d.grid("Form9.MSFlexGrid1").back_color_fixed(), platform::ui::rgb(192, 255, 192));
    d.click("Form9.mnu_clip");
    d.answer("ok");
    auto lines = platform::text::split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 77u); // 76 lines and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "半旬別値\t412札幌)");
    EXPECT_EQ(platform::text::split(lines[3], "\t").size(), 12u);
    d.click("Form9.mnu_close");
    EXPECT_FALSE(d.form("Form9").loaded());
    // Closing the table also resets the map form: the option is off, the message is empty and the
    // picture is hidden, so another table can be chosen from a clean start.
    EXPECT_FALSE(d.control("frmedit.Option3").state().value);
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "");
    EXPECT_FALSE(visible(d, "frmedit.Image1"));
}

TEST_F(FurtherTest, Table30ThroughItsEntryWithThreeStations) {
    for (int s : {412, 662, 936})
        t.station(s, 2003);
    write_report(t, 2003);
    Driver d;
    // Clicked out of order on purpose. The window runs through the stations by index, 412, 662,
    // 936, and its two menu items are disabled at the ends of that range.
    choose(d, "Option4", {936, 412, 662});
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), " 3地点が選択されました");
    run(d, [](Tablebook& p) { further::open_table30(p); });
    ASSERT_TRUE(d.form("Form30").visible());
    EXPECT_EQ(caption(d, "Form30.lblchiten"), "412札幌");
    auto& g = d.grid("Form30.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 25);
    EXPECT_EQ(g.text_matrix(1, 1), "３時");
    EXPECT_EQ(g.text_matrix(2, 1), " 412.1 ");
    EXPECT_EQ(g.text_matrix(14, 1), " 413.3 ");
    EXPECT_FALSE(d.control("Form30.mnu_chiten_back").state().enabled);
    d.click("Form30.mnu_chiten_forward");
    d.click("Form30.mnu_chiten_forward");
    EXPECT_EQ(caption(d, "Form30.lblchiten"), "936那覇");
    EXPECT_EQ(g.text_matrix(2, 1), " 936.1 ");
    EXPECT_FALSE(d.control("Form30.mnu_chiten_forward").state().enabled);
    d.click("Form30.mnu_clip");
    d.answer("ok");
    auto lines = platform::text::split(d.clipboard(), "\r\n");
    // The title, two heading rows, thirteen month rows and the empty piece after the last CR LF
    // make 17.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "時別月平均値\t936那覇");
    EXPECT_EQ(platform::text::split(lines[1], "\t").size(), 25u);
    d.click("Form30.mnu_close");
    EXPECT_FALSE(d.form("Form30").loaded());
    EXPECT_FALSE(d.control("frmedit.Option4").state().value);
}

TEST_F(FurtherTest, Table40ThroughItsEntry) {
    for (int s : {412, 662, 936})
        t.station(s, 2003);
    write_report(t, 2003);
    Driver d;
    start(d, t);
    // choose handles options 3 and 4 alone, so the steps are written out here: start, set the
    // option, then click the stations.
    run(d, [](Tablebook& p) { p.frmedit.Option5.value(true); });
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "最大６地点まで選択できます。");
    for (int s : {662, 412})
        d.click("frmedit.lblchiten(" + std::to_string(s) + ")");
    run(d, [](Tablebook& p) { further::open_table40(p); });
    ASSERT_TRUE(d.form("Form40").visible());
    EXPECT_EQ(caption(d, "Form40.lblchiten"), "412札幌");
    auto& g = d.grid("Form40.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 17);
    EXPECT_EQ(g.text_matrix(0, 5), "９時");
    EXPECT_EQ(g.text_matrix(1, 4), "降水日数");
    EXPECT_EQ(g.text_matrix(14, 0), "年");
    EXPECT_EQ(g.text_matrix(2, 1), "  1 ");
    EXPECT_EQ(g.text_matrix(14, 1), " 13 ");
    EXPECT_EQ(g.text_matrix(2, 16), " 12)");
    EXPECT_EQ(g.back_color_fixed(), 0x00CCEEC0u);
    EXPECT_FALSE(visible(d, "Form40.mnu_chiten"));
    d.click("Form40.mnu_chiten_forward");
    EXPECT_EQ(caption(d, "Form40.lblchiten"), "662東京");
    EXPECT_EQ(g.text_matrix(2, 16), " 62)");
    EXPECT_FALSE(d.control("Form40.mnu_chiten_forward").state().enabled);
    d.click("Form40.mnu_clip");
    d.answer("ok");
    auto lines = platform::text::split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "時別・月別雲量区分日数と降水日数\t662東京");
    EXPECT_EQ(platform::text::split(lines[1], "\t").size(), 17u);
    // The print: the heading once and a band for each chosen station.
    d.click("Form40.mnu_table40print");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷してよろしいですか？");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    // The function is named in full because the local variable lines, the clipboard text, hides it
    // in this test.
    auto pl = tablebook::testing::lines(page);
    ASSERT_EQ(pl.size(), 23u);
    EXPECT_NEAR(pl[0].x2, 10376.1, 0.01);
    auto tx = texts(page);
    auto n662 = find_text(tx, " 662");
    ASSERT_TRUE(n662);
    // Each station has a band 2268 high, so 662, the second one, starts at 2268 + 2268. Its number
    // is set 0.21 * 567 above that start.
    EXPECT_NEAR(n662->y, 2268 + 2268 - 0.21 * 567, 0.01);
    int year_row = 0;
    for (const auto& i : tx)
        year_row += std::abs(i.y - (2268 + 0.21 * 567 * 15)) < 0.01;
    // The year is row 15 of a band, after two heading rows and twelve months. Seventeen texts at
    // that height are the label and sixteen values, so no cell of the row is missing.
    EXPECT_EQ(year_row, 17);
    d.click("Form40.mnu_close");
    EXPECT_FALSE(d.form("Form40").loaded());
    EXPECT_FALSE(d.control("frmedit.Option5").state().value);
    EXPECT_FALSE(visible(d, "frmedit.Image1"));
}

TEST_F(FurtherTest, Table20And30Prints) {
    for (int s : {412, 662, 936})
        t.station(s, 2003);
    write_report(t, 2003);
    Driver d;
    choose(d, "Option3", {412});
    run(d, [](Tablebook& p) { further::open_table20(p); });
    d.click("Form9.mnu_table20print");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷を開始してよろしいですか？");
    d.answer("ok");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    EXPECT_EQ(lines(page).size(), 14u);
    auto tx = texts(page);
    auto at = [&](const std::string& s) { return find_text(tx, s); };
    ASSERT_TRUE(at("          半 旬 別 値"));
    ASSERT_TRUE(at("2003年"));
    ASSERT_TRUE(at(" 412"));
    EXPECT_NEAR(at(" 412")->x, 850.5 + 567, 0.01);
    EXPECT_NEAR(at(" 412")->y, 2268 - 2.55 * 567, 0.01);
    // Periods in groups of five: period 6 on row 7, period 73 on row 87.
    auto rows_at = [&](double y) {
        int n = 0;
        for (const auto& i : tx)
            n += std::abs(i.y - y) < 0.01;
        return n;
    };
    EXPECT_EQ(rows_at(2268 + 567 * 0.26), 12);
    // Each group of five is followed by an empty row, so period n is on row n + (n - 1) / 5 with
    // whole division. Period 6 moves to row 7, row 6 stays empty, and period 73 is on row 73 + 14
    // = 87.
    EXPECT_EQ(rows_at(2268 + 567 * 6 * 0.26), 0);
    EXPECT_EQ(rows_at(2268 + 567 * 7 * 0.26), 12);
    EXPECT_EQ(rows_at(2268 + 567 * 87 * 0.26), 12);
    d.click("Form9.mnu_close");

    run(d, [](Tablebook& p) { p.frmedit.Option4.value(true); });
    for (int s : {412, 662, 936})
        d.click("frmedit.lblchiten(" + std::to_string(s) + ")");
    run(d, [](Tablebook& p) { further::open_table30(p); });
    d.click("Form30.mnu_chiten_forward"); // the print takes every station, whatever is shown
    d.click("Form30.mnu_table30print");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷してよろしいですか？");
    d.answer("ok");
    d.answer("ok");
    // Printed documents accumulate in the driver, so table 30 is the second document, at index 1.
    ASSERT_EQ(d.printed().size(), 2u);
    const auto& p30 = d.printed()[1].pages[0];
    EXPECT_EQ(lines(p30).size(), 27u);
    auto t30 = texts(p30);
    for (int j = 1; j <= 3; ++j) {
        std::string no = " " + std::to_string(j == 1 ? 412 : j == 2 ? 662 : 936);
        auto n = find_text(t30, no);
        ASSERT_TRUE(n) << no;
        // The bands of the three stations start at 2268, 4536 and 6804. Each is checked for its
        // number and for a full year row of 25 texts.
        double B = 2268 + (j - 1) * 2268;
        EXPECT_NEAR(n->y, B - 0.2 * 567, 0.01);
        int year_row = 0;
        for (const auto& i : t30)
            year_row += std::abs(i.y - (B + 15 * 0.21 * 567)) < 0.01;
        EXPECT_EQ(year_row, 25) << j;
    }
    EXPECT_TRUE(find_text(t30, "       時 別 月 平 均 値"));
}

TEST_F(FurtherTest, Table50ThroughItsEntry) {
    // Station 412 alone has statistics files, yet the table below also lists 662: the rows come
    // from the report's table 50 lines, not from the chosen stations.
    t.station(412, 2003);
    write_report(t, 2003);
    Driver d;
    start(d, t);
    run(d, [](Tablebook& p) { p.frmedit.Option6.value(true); });
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "全地点表示します");
    EXPECT_TRUE(visible(d, "frmedit.cmdstart"));
    run(d, [](Tablebook& p) { further::open_table50(p); });
    ASSERT_TRUE(d.form("Form13").visible());
    auto& g = d.grid("Form13.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 1), "霜");
    EXPECT_EQ(g.text_matrix(1, 6), "初終間日数");
    EXPECT_EQ(g.text_matrix(2, 0), "412札幌   ");
    EXPECT_EQ(g.text_matrix(2, 1), "11/15 ");
    EXPECT_EQ(g.text_matrix(3, 6), "110 ");
    d.click("Form13.mnu_clip");
    d.answer("ok");
    auto lines = platform::text::split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "霜と雪の初日・終日・初終間日数");
    EXPECT_EQ(lines[1].substr(0, 1), "\t");
    d.click("Form13.mnu_close");
    EXPECT_FALSE(d.form("Form13").loaded());
    EXPECT_FALSE(d.control("frmedit.Option6").state().value);
}

TEST_F(FurtherTest, Table50PrintInHalvesAndSheets) {
    t.station(412, 2003);
    std::vector<ReportLine> lines;
    // Stations 401 to 560 fill the reader's capacity of 160 exactly, which is enough to pass one
    // sheet of 156 and leave four stations over.
    for (int s = 0; s < 160; ++s)
        lines.push_back(frost_line(401 + s, {{{"11", '8'}, {"15", '8'}, {"04", '8'}, {"02", '8'}, {"139", '8'},
                                              {"12", '8'}, {"01", '8'}, {"03", '8'}, {"20", '8'}, {"110", '8'}}}));
    lines.push_back(ReportLine::end_line(50));
    shared::fixtures::write_bytes(t.data(), fu::report_fixture_path(2003), fu::report_file(lines));
    Driver d;
    start(d, t);
    run(d, [](Tablebook& p) { further::open_table50(p); });
    d.click("Form13.mnu_table50print");
    d.answer("ok");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u); // 156 stations a sheet, the last four on a second with its heads
    auto first = texts(doc.pages[0]);
    auto row_of = [](const std::vector<platform::draw::TextItem>& v, const std::string& t) {
        return find_text(v, t);
    };
    ASSERT_TRUE(row_of(first, "401"));
    EXPECT_NEAR(row_of(first, "401")->x, 1275.75, 0.01);
    EXPECT_NEAR(row_of(first, "401")->y, 2268 - 0.15 * 567, 0.01);
    ASSERT_TRUE(row_of(first, "406")); // station 6: after the first block's gap
    // Rows are 0.25 * 567 apart, and after each five stations comes a gap of the same size.
    // Station 406 therefore sits five rows and one gap below 401.
    EXPECT_NEAR(row_of(first, "406")->y, 2268 + 567 * (0.25 * 5 - 0.15 + 0.25), 0.01);
    ASSERT_TRUE(row_of(first, "479")); // station 79: the first row of the right half
    // A half holds 78 stations, so the 79th starts again at the top, moved right by 4819.5. The
    // second sheet begins with station 401 + 156 = 557.
    EXPECT_NEAR(row_of(first, "479")->x, 1275.75 + 4819.5, 0.01);
    EXPECT_NEAR(row_of(first, "479")->y, 2268 - 0.15 * 567, 0.01);
    EXPECT_TRUE(row_of(first, "11/15 "));
    EXPECT_EQ(tablebook::testing::lines(doc.pages[0]).size(), 20u);
    auto second = texts(doc.pages[1]);
    ASSERT_TRUE(row_of(second, "557"));
    EXPECT_NEAR(row_of(second, "557")->y, 2268 - 0.15 * 567, 0.01);
    EXPECT_TRUE(row_of(second, "  霜と雪の初日・終日・初終間日数"));
}

TEST_F(FurtherTest, SpellTablesAndTheSeasonSwitch) {
    t.station(412, 2003);
    write_report(t, 2003);
    Driver d;
    start(d, t);
    run(d, [](Tablebook& p) { p.frmedit.Option8.value(true); });
    // Opened with 71, the window shows the cold season, and the menu item of the season on show is
    // disabled. Switching loads table 72 and exchanges title, colour and the enabled item.
    run(d, [](Tablebook& p) { further::open_spell_table(p, 71); });
    ASSERT_TRUE(d.form("Form16").visible());
    EXPECT_EQ(caption(d, "Form16.lbltitle"), "降水・無降水の最大継続期間(前年11月～４月)");
    EXPECT_FALSE(d.control("Form16.mnu_kankoki").state().enabled);
    auto& g = d.grid("Form16.MSFlexGrid1");
    // Three heading rows and one row each for 412 and 662. The amount in column 4 is the station
    // number in tenths, so 412 reads 41.2.
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.fixed_rows(), 3);
    EXPECT_EQ(g.back_color_fixed(), platform::ui::rgb(192, 221, 238));
    EXPECT_EQ(g.text_matrix(2, 4), "合計 (㎜)");
    EXPECT_EQ(g.text_matrix(3, 0), "412札幌   ");
    EXPECT_EQ(g.text_matrix(3, 1), "12/24 ");
    EXPECT_EQ(g.text_matrix(3, 4), "  41.2 ");
    d.click("Form16.mnu_dankoki");
    EXPECT_EQ(caption(d, "Form16.lbltitle"), "降水・無降水の最大継続期間(５～10月)");
    EXPECT_EQ(g.back_color_fixed(), platform::ui::rgb(199, 231, 199));
    EXPECT_EQ(g.text_matrix(3, 1), "06/24 ");
    EXPECT_FALSE(d.control("Form16.mnu_dankoki").state().enabled);
    EXPECT_TRUE(d.control("Form16.mnu_kankoki").state().enabled);
    d.click("Form16.mnu_clip");
    d.answer("ok");
    auto lines = platform::text::split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(platform::text::split(lines[1], "\t").size(), 17u);
    EXPECT_EQ(lines[1].substr(0, 1), "\t");
    // The print of the season on show: the heading block, the season text, one line a station.
    d.click("Form16.mnu_table70print1");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "１枚出力します。印刷を開始してよろしいですか？");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    EXPECT_EQ(tablebook::testing::lines(page).size(), 20u);
    auto tx = texts(page);
    EXPECT_TRUE(find_text(tx, "2003年５月～10月"));
    auto n = find_text(tx, "412");
    ASSERT_TRUE(n);
    EXPECT_NEAR(n->y, 2268 - 0.15 * 567, 0.01);
    // The second print item covers the rows after the 80th. With two stations it still asks first,
    // then reports that there is nothing to print, and no document is added.
    d.click("Form16.mnu_table70print2"); // no rows past 80
    d.answer("ok");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷するデータがありません。");
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 1u);
    // The file gone: a switch shows the heading rows only.
    fs::remove(t.data() / fu::report_fixture_path(2003));
    // The switch reads the report again instead of using lines kept from the opening, so the
    // removed file is noticed here. The old season's rows must go too, leaving the three heading
    // rows.
    d.click("Form16.mnu_kankoki");
    ASSERT_TRUE(d.box());
    EXPECT_NE(d.box()->msg.prompt.find("syp2003.txt"), std::string::npos);
    d.answer("ok");
    EXPECT_EQ(g.rows(), 3);
    d.click("Form16.mnu_close");
    EXPECT_FALSE(d.form("Form16").loaded());
    EXPECT_FALSE(d.control("frmedit.Option8").state().value);
}

TEST_F(FurtherTest, EntriesRefuseWithoutAStationOrAFile) {
    t.station(412, 2003);
    Driver d;
    // No station is chosen and no report is ever written. The first try must stop at the missing
    // station, and the second, after a click on 412, at the missing file.
    choose(d, "Option4", {});
    run(d, [](Tablebook& p) { further::open_table30(p); });
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form30").loaded());
    d.click("frmedit.lblchiten(412)");
    run(d, [](Tablebook& p) { further::open_table30(p); });
    ASSERT_TRUE(d.box());
    EXPECT_NE(d.box()->msg.prompt.find("syp2003.txt"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form30").loaded());
    EXPECT_FALSE(d.form("Form4").loaded());
    // The refused opening must leave nothing behind: no table window, no Form4, and the mouse
    // pointer back to the arrow.
    EXPECT_EQ(d.app().mouse_pointer(), platform::ui::pointer::Arrow);
}

} // namespace
} // namespace tablebook::testing
