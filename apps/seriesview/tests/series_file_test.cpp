// The series file reader on small files: the search at both ends, series that are not there, a single line, a
// gap year, codes compared as numbers, files of the wrong layout; and the list's cell texts.
#include "apps/seriesview/fixtures/qmf_writer.h"
#include "apps/seriesview/series_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

namespace {

using seriesview::ReadResult;
using seriesview::Series;
using seriesview::fixtures::flat_line;
using seriesview::fixtures::qmf_file;
using seriesview::fixtures::QmfLine;
using shared::fixtures::TempFolder;

// Element 3 at 401 (1990-1992), element 5 at 401 (2000), 412 (1961-1965, 1963 missing) and 662 (2001-2002),
// element 10 at 412 (1999).
std::vector<QmfLine> sample() {
    return {flat_line(3, 401, 1990, 10),       flat_line(3, 401, 1991, 11),
            flat_line(3, 401, 1992, 12),       flat_line(5, 401, 2000, 50),
            flat_line(5, 412, 1961, 61, 3, 2), flat_line(5, 412, 1962, 62, 3, 2),
            flat_line(5, 412, 1964, 64, 3, 1), flat_line(5, 412, 1965, 65, 3, 0),
            flat_line(5, 662, 2001, 21),       flat_line(5, 662, 2002, 22),
            flat_line(10, 412, 1999, 99)};
}

std::string write(TempFolder& t, const std::string& bytes) {
    shared::fixtures::write_bytes(t.path(), "qmf.txt", bytes);
    return (t / "qmf.txt").string();
}

TEST(SeriesRead, FindsEverySeriesWhereverItLies) {
    TempFolder t("qmf");
    std::string path = write(t, qmf_file(sample()));
    struct Case {
        int vudor, stn, first, last, first_value, last_value;
    } cases[] = {
        {3, 401, 1990, 1992, 10, 12},  // the first record of the file
        {10, 412, 1999, 1999, 99, 99}, // the last record, one line
        {5, 401, 2000, 2000, 50, 50},  {5, 412, 1961, 1965, 61, 65}, {5, 662, 2001, 2002, 21, 22},
    };
    for (const Case& c : cases) {
        Series s;
        ASSERT_EQ(seriesview::series_read(path, c.vudor, c.stn, s), ReadResult::found)
            << c.vudor << " " << c.stn;
        EXPECT_EQ(s.first_year, c.first);
        EXPECT_EQ(s.last_year, c.last);
        EXPECT_EQ(s.years(), c.last - c.first + 1);
        EXPECT_EQ(s.year(c.first)[1].value, c.first_value);
        EXPECT_EQ(s.year(c.last)[13].value, c.last_value);
        EXPECT_EQ(s.year(c.last)[13].rmk, 3);
    }
}

TEST(SeriesRead, AGapYearIsEmptyAndBreaksAreKept) {
    TempFolder t("qmf");
    std::string path = write(t, qmf_file(sample()));
    Series s;
    ASSERT_EQ(seriesview::series_read(path, 5, 412, s), ReadResult::found);
    for (int m = 1; m <= 13; ++m) {
        EXPECT_EQ(s.year(1963)[static_cast<std::size_t>(m)].value, 0);
        EXPECT_EQ(s.year(1963)[static_cast<std::size_t>(m)].rmk, 0);
    }
    EXPECT_EQ(s.brk(1963), 0);
    EXPECT_EQ(s.brk(1961), 2);
    EXPECT_EQ(s.brk(1964), 1);
    // 2 2 0 1 0: three changes, the gap year's 0 among them.
    EXPECT_EQ(s.break_count(), 3);
}

TEST(SeriesRead, SeriesThatAreNotThereLeaveTheArraysAlone) {
    TempFolder t("qmf");
    std::string path = write(t, qmf_file(sample()));
    Series s;
    ASSERT_EQ(seriesview::series_read(path, 5, 412, s), ReadResult::found);
    for (auto [v, stn] : {std::pair{5, 413}, {5, 400}, {1, 401}, {11, 412}, {3, 999}, {4, 412}}) {
        EXPECT_EQ(seriesview::series_read(path, v, stn, s), ReadResult::not_found) << v << " " << stn;
        EXPECT_EQ(s.first_year, 1961);
        EXPECT_EQ(s.last_year, 1965);
    }
}

TEST(SeriesRead, CodesAreComparedAsNumbers) {
    TempFolder t("qmf");
    std::string a = seriesview::fixtures::qmf_line(flat_line(3, 412, 2000, 7));
    std::string b = a;
    a.replace(0, 5, "03412"); // a leading zero
    b.replace(0, 5, " 3412");
    b.replace(16, 4, "2001");
    std::string path = write(t, a + b);
    Series s;
    ASSERT_EQ(seriesview::series_read(path, 3, 412, s), ReadResult::found);
    EXPECT_EQ(s.first_year, 2000);
    EXPECT_EQ(s.last_year, 2001);
}

TEST(SeriesRead, FilesOfTheWrongLayoutAreRefused) {
    TempFolder t("qmf");
    std::string good = qmf_file(sample());
    std::string lf_only;
    for (char c : good)
        if (c != '\r')
            lf_only += c;
    std::string no_crlf = good;
    no_crlf[seriesview::kRecordBytes * 5 + 100] = ' ';
    no_crlf[seriesview::kRecordBytes * 5 + 101] = ' ';
    struct Case {
        std::string bytes;
        ReadResult want;
    } cases[] = {
        {"", ReadResult::empty},
        {lf_only, ReadResult::bad_layout},
        {good.substr(0, 60), ReadResult::bad_layout}, // no whole line
        {no_crlf, ReadResult::bad_layout},
    };
    for (const Case& c : cases) {
        std::string path = write(t, c.bytes);
        Series s;
        EXPECT_EQ(seriesview::series_read(path, 5, 412, s), c.want);
        EXPECT_TRUE(s.empty());
        EXPECT_FALSE(seriesview::read_failure_text(c.want).empty());
    }
    Series s;
    EXPECT_EQ(seriesview::series_read((t / "none.txt").string(), 5, 412, s), ReadResult::cannot_open);
}

// A file that ends inside its last line is searched over its whole records, and the read says where the
// cut may have taken a series; a last line that lacks only its line end is whole.
TEST(SeriesRead, AFileCutInItsLastLineIsReadOverItsWholeRecords) {
    TempFolder t("qmf");
    const std::string good = qmf_file(sample());
    struct Case {
        std::size_t dropped;
        int vudor, stn;
        ReadResult want;
        bool cut;
        int last_year;
    } cases[] = {
        {1, 10, 412, ReadResult::found, false, 1999},  // LF missing
        {2, 10, 412, ReadResult::found, false, 1999},  // CR LF missing
        {50, 10, 412, ReadResult::not_found, true, 0}, // the last line cut: its series is gone
        {50, 5, 662, ReadResult::found, true, 2002},   // runs to the cut
        {50, 5, 412, ReadResult::found, false, 1965},  // before it
        {50, 3, 401, ReadResult::found, false, 1992},
        {50, 5, 500, ReadResult::not_found, false, 0}, // between two series: not where the cut is
        {50, 11, 1, ReadResult::not_found, true, 0},   // after the last whole record
    };
    for (const Case& c : cases) {
        std::string path = write(t, good.substr(0, good.size() - c.dropped));
        Series s;
        bool cut = !c.cut;
        EXPECT_EQ(seriesview::series_read(path, c.vudor, c.stn, s, &cut), c.want)
            << c.dropped << " " << c.vudor;
        EXPECT_EQ(cut, c.cut) << c.dropped << " " << c.vudor << " " << c.stn;
        if (c.want == ReadResult::found) {
            EXPECT_EQ(s.last_year, c.last_year) << c.vudor;
        }
    }
}

TEST(SeriesRead, FieldsAreReadAtTheirColumns) {
    QmfLine l{38, 936, 2004, {}, {}, 12};
    for (std::size_t m = 1; m <= 13; ++m) {
        l.value[m] = -1234 + static_cast<int>(m);
        l.rmk[m] = static_cast<int>(m % 9);
    }
    std::string line = seriesview::fixtures::qmf_line(l);
    ASSERT_EQ(line.size(), seriesview::kRecordBytes);
    auto r = seriesview::parse_record(line);
    EXPECT_EQ(r.vudor, 38);
    EXPECT_EQ(r.stn, 936);
    EXPECT_EQ(r.year, 2004);
    EXPECT_EQ(r.setsudan, 12);
    for (std::size_t m = 1; m <= 13; ++m) {
        EXPECT_EQ(r.mval[m], -1234 + static_cast<int>(m));
        EXPECT_EQ(r.mrmk[m], static_cast<int>(m % 9));
    }
}

TEST(CellText, ByCodeAndFactor) {
    struct Case {
        int value, rmk;
        float factor;
        const char* text;
    } cases[] = {
        {123, 3, 0.1f, "12.3"},  {0, 3, 0.1f, "0.0"},     {5, 8, 1, "5"}, {-52, 3, 0.1f, "-5.2"},
        {123, 4, 0.1f, "12.3]"}, {120, 5, 0.1f, "12.0)"}, {7, 1, 1, "×"}, {7, 2, 1, ""},
        {7, 6, 1, "-"},          {7, 7, 1, ""},           {7, 0, 1, ""},  {7, 9, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seriesview::cell_text({c.value, static_cast<std::int16_t>(c.rmk)}, c.factor), c.text)
            << c.value << " " << c.rmk;
}

} // namespace
