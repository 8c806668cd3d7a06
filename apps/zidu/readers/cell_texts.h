#pragma once
// The texts that the readers write into the table cells, from the stored 16-bit words. The copy, the CSV save
// and the prints take the cells as they stand, so every blank here is part of the output.
#include <string>

namespace zidu::texts {

// The number text: a blank before a value of zero or more, "-" before a negative one, no zero before the
// point (12 -> " 12", 0.5 -> " .5").
std::string number(double x);
std::string number(int v);
// The tenths text: v / 10 with ".0" when v is a multiple of 10, else v * 0.1 (10132 -> " 1013.2", 5 -> " .5").
std::string tenths(int v);
// Blanks in front up to `width` characters, for texts of `from` to `width - 1` characters; others stay.
std::string pad(const std::string& t, int width, int from = 1);

// Designated levels (one time or several): a wind speed in tenths, aligned in six characters.
std::string speed_aligned(const std::string& t);
// A whole number aligned in four characters (texts of 2 or 3 characters).
std::string whole_aligned(const std::string& t);
// Temperatures in five characters down to -99.9.
std::string temperature(int v);
// The cell of level L (1 surface, 2..26), item j (1..5) of the designated-level table; `tenth_speeds` when
// the day's instrument code is 31.
std::string spl_cell(int level, int item, int v, bool tenth_speeds);

// Monthly statistics.
std::string count(int v);         // " 31回"
std::string day(int v);           // " 12日"
std::string plain_tenths(int v);  // 120 -> " 12"
std::string six_tenths(int v);    // 5 -> "   0.5", -5 -> "  -0.5"
std::string pressure(int v);      // 10132 -> " 1013.2", 9870 -> "  987.0"
std::string steadiness(float q);  // "   0.85"
// The cell of level L, statistic s (1..7), value column k (1..4) of the monthly statistics table.
std::string mon_cell(int level, int s, int k, int v);

// Significant points: (temperature-humidity or wind) item j (1..5) of point p.
std::string tem_cell(int p, int j, int v);
std::string win_cell(int p, int j, int v, bool tenth_speeds);
// The four-character point label of column 0.
std::string point_label(int p);
// The day label of the designated-level table ("  1", " 10").
std::string day_label(int d);

// Index table.
std::string degrees_minutes(int v); // 3512 -> " 35 12"
std::string weather_code(int v);    // 5 -> " 05"
std::string end_height(int v);      // -1000 -> " 31000"

} // namespace zidu::texts
