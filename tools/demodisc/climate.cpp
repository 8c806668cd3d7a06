#include "tools/demodisc/climate.h"
#include "tools/demodisc/reference_atmosphere.h"

#include "shared/map/station_map_layout.h"
#include "tools/demodisc/storm_climate.h"
#include "tools/demodisc/ten_minute.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace demodisc::climate {

namespace {

namespace s10 = shared::s10dm;
using E = s10::Element;

constexpr double kPi = 3.14159265358979;

// What the map's coordinates do not say of a station: the barometer's height (the published station tables),
// how far inland it lies, its reading and the humidity the demo stations are known by.
struct Extra {
    int index;
    double height;
    double inland = 0;
    const char* kana = "";
    const char* roman = "";
    double humidity = 0; // 0: 72 %
};

constexpr Extra kExtras[] = {
    {401, 2.8, 0, "ワッカナイ", "WAKKANAI", 77},
    {402, 6.7},
    {404, 7.5},
    {405, 13.6},
    {406, 23.6},
    {407, 119.8, 1},
    {409, 37.6},
    {411, 24.9},
    {412, 17.4, 0.2, "サッポロ", "SAPPORO", 70},
    {413, 40.5, 0.8},
    {417, 38.4, 0.8},
    {418, 4.5, 0, "クシロ", "KUSHIRO", 79},
    {420, 25.2},
    {421, 33.4},
    {423, 39.9},
    {424, 6.4},
    {426, 32.8},
    {428, 3.6},
    {429, 16.0},
    {430, 35.0, 0, "ハコダテ", "HAKODATE", 75},
    {433, 176.1, 0.8},
    {435, 15.6},
    {440, 32.1},
    {512, 36.9},
    {520, 105.1, 1},
    {570, 212.1, 1},
    {574, 66.1},
    {575, 2.8, 0, "アオモリ", "AOMORI", 74},
    {576, 2.9},
    {581, 27.1},
    {582, 6.3, 0, "アキタ", "AKITA", 73},
    {584, 155.2, 1},
    {585, 42.5},
    {587, 3.1},
    {588, 152.5, 1},
    {590, 38.9, 0.2, "センダイ", "SENDAI", 71},
    {592, 42.5},
    {595, 67.4, 1},
    {597, 355.1, 1},
    {598, 3.3},
    {600, 5.2},
    {602, 5.5},
    {604, 4.1},
    {605, 5.7, 0, "カナザワ", "KANAZAWA", 73},
    {606, 11.6},
    {607, 8.6},
    {610, 418.2, 1, "ナガノ", "NAGANO", 74},
    {612, 12.9},
    {615, 119.4, 1},
    {616, 8.8},
    {617, 560.1, 1},
    {618, 610.0, 1},
    {620, 760.1, 1},
    {622, 999.1, 1},
    {623, 999.1, 1},
    {624, 112.1, 1, "マエバシ", "MAEBASHI", 64},
    {626, 30.0, 1},
    {627, 868.0},
    {629, 29.3},
    {631, 1.6},
    {632, 12.7, 0.5},
    {636, 51.1, 0.3, "ナゴヤ", "NAGOYA", 66},
    {637, 516.4, 1},
    {638, 272.8, 1},
    {639, 3775.1, 0, "フジサン", "FUJISAN", 62},
    {640, 859.6, 1},
    {641, 232.1, 1},
    {646, 25.2, 0.5},
    {648, 20.1},
    {649, 159.2, 1},
    {650, 100.0, 1},
    {651, 2.7},
    {653, 6.2},
    {654, 31.7},
    {655, 44.7},
    {656, 14.1},
    {657, 20.5},
    {662, 25.2, 0.2, "トウキョウ", "TOKYO", 63},
    {663, 15.3},
    {666, 54.7},
    {668, 66.9},
    {670, 39.1},
    {672, 5.8},
    {673, 5.0},
    {674, 11.9},
    {675, 74.0},
    {676, 23.0},
    {677, 36.4},
    {678, 151.2},
    {682, 3.5},
    {684, 55.0},
    {690, 1291.9, 1},
    {740, 26.5},
    {741, 16.9},
    {742, 2.0},
    {744, 6.5},
    {746, 7.1},
    {747, 3.4},
    {750, 2.0},
    {751, 1376.0},
    {754, 2.8},
    {755, 19.0},
    {756, 145.6, 1},
    {759, 41.4, 1},
    {761, 87.3, 0.5},
    {762, 3.3},
    {763, 1.0},
    {765, 3.6, 0.2, "ヒロシマ", "HIROSHIMA", 67},
    {766, 3.7},
    {767, 1.9},
    {768, 5.3},
    {769, 38.2},
    {770, 5.3},
    {772, 23.0, 0.3, "オオサカ", "OSAKA", 64},
    {776, 109.3},
    {777, 13.9},
    {778, 73.0},
    {780, 104.4, 1},
    {784, 16.7, 0.5},
    {800, 3.7},
    {805, 57.8},
    {807, 2.5, 0.1, "フクオカ", "FUKUOKA", 68},
    {809, 37.4, 1},
    {812, 3.9},
    {813, 5.5, 0.5},
    {814, 82.9, 1},
    {815, 4.6},
    {816, 29.0},
    {817, 26.9},
    {818, 677.5},
    {819, 37.7, 0.5},
    {821, 1142.3},
    {822, 19.0},
    {823, 40.1},
    {824, 145.8, 1},
    {827, 3.9, 0, "カゴシマ", "KAGOSHIMA", 70},
    {829, 153.8, 1},
    {830, 9.2},
    {831, 29.5},
    {835, 2.9},
    {836, 37.3},
    {837, 17.1},
    {838, 3.0},
    {843, 25.1},
    {887, 32.2},
    {890, 3.7},
    {891, 8.7},
    {892, 2.4},
    {893, 0.5, 0, "コウチ", "KOCHI", 70},
    {894, 1945.0},
    {895, 1.6},
    {897, 2.0},
    {898, 31.0},
    {899, 185.0},
    {909, 2.8},
    {912, 30.0},
    {917, 9.0},
    {918, 5.7},
    {927, 39.9},
    {929, 4.1},
    {936, 28.1, 0, "ナハ", "NAHA", 74},
    {940, 6.1},
    {941, 27.0},
    {942, 27.0},
    {945, 15.3},
    {963, 80.0},
    {971, 3.0, 0, "チチジマ", "CHICHIJIMA", 77},
    {991, 9.0},
};

// The small islands and how far the ocean rules their weather: the Izu islands and 五島, 対馬, the islands of
// 鹿児島 and 沖縄, and the far Pacific ones.
constexpr std::pair<int, double> kIslands[] = {
    {675, 0.6}, {676, 0.6}, {677, 0.8}, {678, 0.8}, {800, 0.6}, {816, 0.6}, {836, 0.6}, {837, 0.6},
    {843, 0.6}, {909, 0.8}, {912, 0.8}, {917, 0.8}, {918, 0.8}, {927, 0.8}, {929, 0.8}, {936, 0.8},
    {940, 0.8}, {941, 0.8}, {942, 0.8}, {945, 0.8}, {963, 1.0}, {971, 1.0}, {991, 1.0},
};

// The anchor offices and their normals of 1971-2000 (the Japan Meteorological Agency's tables of normals, the
// figures carried over from them to a few tenths): each month's mean temperature and precipitation, the mean
// of the years' deepest snow and the usual dates of the first and last frost and snow. The figures of the
// deepest snow and the dates are approximate (to a few days, a few cm), as are those of the rows marked so.
constexpr Anchor kAnchors[] = {
    {47401,
     "稚内",
     45.42,
     141.68,
     2.8,
     0,
     true,
     {-5.0, -5.2, -1.5, 3.6, 7.9, 11.6, 16.0, 18.5, 15.7, 10.0, 3.1, -2.3},
     {84, 63, 56, 50, 64, 63, 94, 120, 131, 133, 124, 102},
     75,
     1021,
     509,
     1027,
     428},
    {47407,
     "旭川",
     43.76,
     142.37,
     119.8,
     1,
     true,
     {-8.5, -7.6, -2.9, 4.6, 11.3, 15.9, 20.0, 20.9, 15.4, 8.6, 1.5, -4.6},
     {72, 53, 53, 48, 65, 65, 115, 153, 134, 108, 109, 89},
     90,
     1006,
     514,
     1019,
     427},
    {47412,
     "札幌",
     43.06,
     141.33,
     17.4,
     0.2,
     true,
     {-4.1, -3.5, 0.1, 6.7, 12.1, 16.3, 20.5, 22.0, 17.6, 11.3, 4.6, -1.0},
     {111, 96, 80, 61, 55, 51, 67, 137, 138, 124, 104, 104},
     100,
     1026,
     420,
     1028,
     418},
    // 釧路: approximate months of precipitation.
    {47418,
     "釧路",
     42.99,
     144.38,
     4.5,
     0,
     false,
     {-5.7, -5.3, -1.3, 3.5, 7.7, 11.3, 15.3, 18.0, 16.0, 10.4, 3.9, -2.4},
     {43, 28, 58, 76, 116, 109, 122, 133, 166, 107, 57, 39},
     30,
     1020,
     509,
     1031,
     426},
    // The stations between the principal offices whose own climates their neighbours' do not give (the
    // Okhotsk coast's winter cloud, the dry sunny winter of the Pacific side's interior and of northern
    // Kanto, the Seto Inland Sea, the driest region of Japan, in the lee of the mountains on both sides):
    // approximate but 高松's precipitation (the Japan Meteorological Agency's 1971-2000 table, 1123.6 mm a
    // year).
    {47409,
     "網走",
     44.02,
     144.28,
     37.6,
     0,
     false,
     {-5.9, -6.4, -2.4, 4.0, 8.4, 12.0, 16.1, 18.6, 15.9, 10.1, 3.5, -2.6},
     {55, 39, 46, 55, 63, 54, 84, 98, 120, 78, 58, 52},
     60,
     1022,
     510,
     1030,
     425},
    // 函館, across the strait from 青森 and the colder for it (its winter the Pacific side's of Hokkaido,
    // under a clearer sky, its nights the colder): approximate, its months of 1991-2020 (the CLINO sheet)
    // less what 青森's warmed by since 1971-2000.
    {47430,
     "函館",
     41.82,
     140.75,
     35.0,
     0,
     false,
     {-2.9, -2.5, 1.0, 6.7, 11.5, 15.4, 19.4, 21.6, 18.0, 11.8, 5.4, 0.0},
     {75, 63, 62, 70, 86, 77, 120, 152, 146, 102, 107, 92},
     46,
     1022,
     430,
     1103,
     415},
    {47575,
     "青森",
     40.82,
     140.77,
     2.8,
     0,
     true,
     {-1.4, -1.0, 1.9, 7.9, 12.9, 16.8, 20.9, 23.0, 19.1, 12.8, 6.6, 1.5},
     {145, 111, 74, 63, 80, 75, 117, 139, 124, 99, 138, 143},
     113,
     1101,
     421,
     1111,
     413},
    {47582,
     "秋田",
     39.72,
     140.10,
     6.3,
     0,
     true,
     {-0.1, 0.3, 3.4, 9.3, 14.3, 18.7, 22.4, 24.1, 19.8, 13.5, 7.4, 2.5},
     {115, 92, 99, 110, 120, 126, 185, 179, 173, 166, 191, 156},
     38,
     1110,
     411,
     1117,
     408},
    {47590,
     "仙台",
     38.26,
     140.90,
     38.9,
     0.2,
     false,
     {1.5, 1.8, 4.7, 10.2, 14.9, 18.4, 22.1, 24.1, 20.4, 14.8, 9.0, 4.2},
     {33, 50, 71, 93, 109, 143, 161, 164, 220, 112, 66, 27},
     15,
     1111,
     415,
     1129,
     404},
    {47584,
     "盛岡",
     39.70,
     141.17,
     155.2,
     1,
     false,
     {-2.1, -1.6, 1.7, 8.0, 13.3, 17.5, 21.2, 22.8, 18.2, 11.6, 5.4, 0.6},
     {49, 52, 78, 88, 107, 119, 185, 183, 163, 96, 79, 65},
     36,
     1019,
     510,
     1108,
     417},
    {47604,
     "新潟",
     37.91,
     139.05,
     4.1,
     0,
     true,
     {2.6, 2.6, 5.3, 10.8, 15.5, 19.7, 23.5, 25.6, 21.7, 15.8, 10.2, 5.4},
     {181, 124, 112, 93, 104, 128, 192, 141, 155, 160, 211, 242},
     30,
     1127,
     330,
     1127,
     328},
    // 高田: the heavy-snow town of the Takada plain; approximate.
    {47612,
     "高田",
     37.11,
     138.25,
     12.9,
     0.3,
     true,
     {1.6, 1.6, 4.6, 10.5, 15.4, 19.6, 23.6, 25.3, 21.1, 14.9, 9.3, 4.4},
     {457, 290, 196, 120, 106, 140, 205, 157, 201, 184, 296, 437},
     140,
     1116,
     408,
     1123,
     402},
    {47605,
     "金沢",
     36.59,
     136.63,
     5.7,
     0,
     true,
     {3.8, 3.7, 6.7, 12.4, 17.1, 21.1, 25.0, 26.6, 22.5, 16.6, 11.2, 6.4},
     {270, 172, 159, 137, 155, 185, 232, 139, 226, 177, 265, 282},
     48,
     1128,
     331,
     1126,
     322},
    {47610,
     "長野",
     36.66,
     138.19,
     418.2,
     1,
     false,
     {-1.2, -0.7, 2.9, 9.9, 15.2, 19.3, 23.0, 24.3, 19.5, 12.8, 6.7, 1.6},
     {55, 48, 58, 57, 82, 114, 128, 105, 124, 86, 45, 36},
     40,
     1025,
     423,
     1114,
     416},
    // 宇都宮: approximate; its first snow that of 1981-2010 (12/18, the local paper's "24 days before the
    // normal" of a first snow on 2016-11-24; 1991-2020's 12/16 on the observatory's page).
    {47615,
     "宇都宮",
     36.55,
     139.87,
     119.4,
     1,
     false,
     {2.2, 3.0, 6.4, 12.2, 16.8, 20.3, 24.0, 25.4, 21.6, 15.6, 9.7, 4.7},
     {37, 50, 95, 125, 145, 175, 209, 226, 210, 136, 74, 34},
     10,
     1030,
     422,
     1218,
     328},
    {47624,
     "前橋",
     36.40,
     139.06,
     112.1,
     1,
     false,
     {3.2, 3.8, 7.1, 12.8, 17.6, 21.2, 24.8, 26.2, 22.3, 16.4, 10.8, 5.8},
     {27, 33, 59, 79, 100, 151, 198, 205, 200, 128, 52, 22},
     8,
     1116,
     409,
     1220,
     325},
    {47629,
     "水戸",
     36.38,
     140.47,
     29.3,
     0,
     false,
     {2.6, 3.3, 6.4, 11.7, 16.0, 19.3, 23.1, 24.9, 21.4, 15.6, 10.0, 5.0},
     {51, 63, 103, 117, 135, 146, 137, 128, 177, 161, 76, 39},
     6,
     1108,
     416,
     1224,
     324},
    {47662,
     "東京",
     35.69,
     139.76,
     25.2,
     0.2,
     false,
     {5.8, 6.1, 8.9, 14.4, 18.7, 21.8, 25.4, 27.1, 23.5, 18.2, 13.0, 8.4},
     {48.6, 60.2, 114.5, 130.3, 128.0, 164.9, 161.5, 155.1, 208.5, 163.1, 92.5, 39.6},
     5,
     1220,
     224,
     103,
     317},
    {47636,
     "名古屋",
     35.17,
     136.97,
     51.1,
     0.3,
     false,
     {4.3, 4.9, 8.5, 14.4, 18.9, 22.7, 26.4, 27.8, 24.1, 18.1, 12.2, 6.8},
     {43, 65, 122, 134, 155, 201, 190, 126, 234, 128, 79, 36},
     7,
     1127,
     329,
     1219,
     311},
    {47772,
     "大阪",
     34.68,
     135.52,
     23.0,
     0.3,
     false,
     {5.8, 6.1, 9.1, 14.9, 19.5, 23.2, 27.2, 28.4, 24.6, 18.7, 13.1, 8.3},
     {44, 58, 99, 121, 140, 201, 155, 99, 175, 109, 66, 33},
     3,
     1213,
     307,
     1227,
     306},
    {47746,
     "鳥取",
     35.49,
     134.24,
     7.1,
     0,
     true,
     {3.9, 4.2, 7.1, 12.6, 17.2, 21.2, 25.3, 26.6, 22.3, 16.3, 11.1, 6.4},
     {202, 160, 141, 109, 125, 166, 188, 133, 230, 141, 162, 199},
     50,
     1120,
     403,
     1204,
     319},
    {47741,
     "松江",
     35.46,
     133.07,
     16.9,
     0,
     true,
     {4.1, 4.4, 7.3, 12.5, 17.1, 21.1, 25.1, 26.4, 22.1, 16.4, 11.3, 6.6},
     {147, 128, 131, 112, 136, 186, 254, 135, 206, 118, 131, 135},
     25,
     1118,
     407,
     1206,
     320},
    {47765,
     "広島",
     34.40,
     132.46,
     3.6,
     0,
     false,
     {5.3, 6.0, 9.1, 14.7, 19.0, 22.7, 26.6, 27.9, 24.2, 18.3, 12.6, 7.7},
     {46, 67, 120, 156, 157, 258, 259, 112, 178, 92, 69, 41},
     6,
     1128,
     328,
     1212,
     310},
    {47768,
     "岡山",
     34.66,
     133.92,
     5.3,
     0,
     false,
     {4.9, 5.3, 8.6, 14.2, 18.9, 22.8, 26.9, 27.8, 23.9, 17.8, 11.9, 7.1},
     {36, 50, 82, 96, 121, 174, 161, 96, 144, 89, 56, 34},
     2,
     1122,
     402,
     1220,
     310},
    {47891,
     "高松",
     34.32,
     134.05,
     8.7,
     0,
     false,
     {5.3, 5.4, 8.4, 13.9, 18.6, 22.5, 26.6, 27.4, 23.5, 17.7, 12.4, 7.5},
     {39.3, 47.6, 73.3, 86.4, 100.1, 158.5, 134.6, 92.3, 187.2, 108.2, 62.4, 33.8},
     1,
     1202,
     324,
     1222,
     308},
    {47887,
     "松山",
     33.84,
     132.79,
     32.2,
     0,
     false,
     {5.7, 6.2, 9.2, 14.4, 18.8, 22.5, 26.6, 27.4, 24.0, 18.4, 13.0, 8.1},
     {46, 64, 100, 108, 134, 221, 206, 95, 131, 88, 66, 41},
     1,
     1205,
     319,
     1220,
     305},
    // 高知: approximate months of precipitation.
    {47893,
     "高知",
     33.57,
     133.55,
     0.5,
     0,
     false,
     {6.0, 7.1, 10.3, 15.1, 18.9, 22.2, 26.1, 26.9, 24.1, 18.8, 13.2, 8.1},
     {59, 107, 174, 225, 255, 360, 310, 310, 380, 176, 124, 62},
     1,
     1126,
     323,
     101,
     301},
    {47807,
     "福岡",
     33.58,
     130.38,
     2.5,
     0.1,
     false,
     {6.4, 7.2, 10.1, 14.8, 19.1, 22.9, 27.0, 27.8, 24.0, 19.1, 13.7, 8.7},
     {72, 71, 108, 125, 139, 272, 266, 188, 175, 81, 80, 55},
     3,
     1207,
     311,
     1212,
     312},
    {47817,
     "長崎",
     32.73,
     129.87,
     26.9,
     0,
     false,
     {6.8, 7.8, 10.8, 15.3, 19.0, 22.3, 26.4, 27.3, 24.4, 19.6, 14.3, 9.3},
     {64, 89, 131, 187, 196, 328, 300, 215, 208, 91, 89, 59},
     2,
     1208,
     309,
     1215,
     308},
    // 鹿児島 and 宮崎: approximate January means.
    {47827,
     "鹿児島",
     31.55,
     130.55,
     3.9,
     0,
     false,
     {7.8, 8.9, 11.9, 16.2, 19.8, 23.2, 27.5, 27.9, 25.5, 20.7, 15.2, 10.0},
     {75, 109, 155, 223, 251, 457, 315, 216, 213, 96, 91, 66},
     2,
     1212,
     305,
     1227,
     224},
    {47830,
     "宮崎",
     31.94,
     131.41,
     9.2,
     0,
     false,
     {7.3, 8.4, 11.5, 15.6, 19.2, 22.4, 26.5, 26.8, 24.0, 19.3, 14.2, 9.3},
     {62, 93, 169, 219, 242, 414, 303, 297, 364, 197, 104, 62},
     0,
     1129,
     319,
     112,
     215},
    // 名瀬: approximate. The winter's northerlies come to it over the warm Kuroshio, its January some 7 K
    // above 鹿児島's and 2 under 那覇's; before, placed between the Kyushu offices and 那覇, it took their
    // winter and ran 3 to 4 K too cold.
    {47909,
     "名瀬",
     28.38,
     129.50,
     2.8,
     0,
     false,
     {14.8, 15.1, 16.8, 19.3, 22.0, 25.3, 28.1, 28.1, 26.8, 24.0, 20.6, 17.1},
     {184, 165, 214, 206, 306, 454, 200, 246, 282, 248, 164, 147},
     0,
     0,
     0,
     0,
     0},
    {47936,
     "那覇",
     26.21,
     127.69,
     28.1,
     0,
     false,
     {16.6, 16.6, 18.3, 20.9, 23.5, 26.4, 28.5, 28.2, 27.2, 24.9, 21.7, 18.3},
     {115, 120, 162, 166, 232, 247, 142, 241, 261, 153, 125, 102},
     0,
     0,
     0,
     0,
     0},
    {47918,
     "石垣島",
     24.34,
     124.16,
     5.7,
     0,
     false,
     {18.3, 18.6, 20.4, 22.7, 25.3, 27.7, 28.9, 28.7, 27.7, 25.7, 23.0, 19.9},
     {132, 125, 129, 148, 214, 201, 133, 244, 255, 198, 162, 136},
     0,
     0,
     0,
     0,
     0},
    // 八丈島, out in the Kuroshio: approximate (the months of its 1991-2020 normals in the World
    // Meteorological Organization's CLINO sheet, the temperatures 0.3 K lower for the cooler decades of
    // 1971-2000).
    {47678,
     "八丈島",
     33.12,
     139.78,
     151.2,
     0,
     false,
     {9.8, 10.1, 12.2, 15.5, 18.5, 21.0, 24.9, 26.2, 24.2, 20.7, 16.6, 12.4},
     {202, 206, 297, 215, 257, 390, 254, 170, 361, 479, 277, 200},
     0,
     0,
     0,
     0,
     0},
    // 父島 and 南鳥島, far out in the ocean: approximate.
    {47971,
     "父島",
     27.09,
     142.19,
     3.0,
     0,
     false,
     {18.0, 17.6, 18.6, 20.6, 22.8, 25.6, 27.3, 27.6, 27.2, 25.9, 23.4, 20.4},
     {70, 55, 80, 110, 160, 120, 80, 120, 150, 140, 120, 90},
     0,
     0,
     0,
     0,
     0},
    {47991,
     "南鳥島",
     24.29,
     153.98,
     9.0,
     0,
     false,
     {22.0, 21.6, 23.2, 24.4, 25.8, 27.6, 28.3, 28.4, 28.4, 27.9, 26.2, 24.1},
     {60, 40, 50, 60, 70, 70, 120, 140, 130, 120, 100, 80},
     0,
     0,
     0,
     0,
     0},
};

std::vector<Station> make_stations() {
    std::vector<Station> out;
    for (const auto& l : shared::map::station_labels()) {
        if (l.latitude < 20 || l.index < 401 || l.index > 991)
            continue; // the Antarctic station is no surface station of Japan
        const Extra* x = nullptr;
        for (const auto& e : kExtras)
            if (e.index == l.index)
                x = &e;
        Station s{};
        s.number = 47000 + l.index;
        s.name = l.caption;
        s.kana = x ? x->kana : "";
        s.roman = x ? x->roman : "";
        s.latitude = l.latitude;
        s.longitude = l.longitude;
        s.height = x ? x->height : 20;
        s.inland = x ? x->inland : 0;
        s.regime = rain::surface_regime(l.index, l.latitude);
        s.humidity = x && x->humidity > 0 ? x->humidity : 72;
        for (const auto& [index, sea] : kIslands)
            if (index == l.index)
                s.sea = sea;
        anchor(s);
        s.typhoon_mm = storm::typhoon_rain_months(s.latitude, s.longitude, 1971, 2000);
        out.push_back(s);
    }
    return out;
}

// A small deterministic generator: the disc is the same on every machine.
struct Random {
    std::uint64_t s;
    double next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(s >> 11) / 9007199254740992.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
    double normal() {
        double u = std::max(1e-12, next()), v = next();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
    }
};

// The day's weather over the whole country, one field of each kind for every station: a sum of plane waves
// over the country (their wave vectors drawn once a kind, about 1 / reach long, so that two places `reach` km
// apart still share much of a day and places far apart little), their amplitudes drawn anew for each day of
// the calendar. At any one place a field is a standard normal draw of the day.
enum class Field { temperature, pressure, wet, cloud, wind, storm, timing, gale, low, systems };
constexpr int kFields = 10, kWaves = 12;

struct Waves {
    std::array<double, kWaves> kx{}, ky{};
};

const std::array<Waves, kFields>& waves() {
    static const std::array<Waves, kFields> w = [] {
        // How far a day's weather of each kind reaches, km: warm and cold air and the rain's lows over much
        // of the country, the rain and the sky's cloud over a region, a storm's core less, and the highs and
        // lows of the weather systems (their half wave some 1500 km, so that the north and the south of the
        // country often lie under different systems).
        constexpr double kReach[kFields] = {650, 900, 380, 320, 450, 260, 500, 350, 600, 600};
        std::array<Waves, kFields> out{};
        for (int k = 0; k < kFields; ++k) {
            Random r{0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(k + 1)};
            for (int i = 0; i < kWaves; ++i) {
                out[static_cast<std::size_t>(k)].kx[static_cast<std::size_t>(i)] = r.normal() / kReach[k];
                out[static_cast<std::size_t>(k)].ky[static_cast<std::size_t>(i)] = r.normal() / kReach[k];
            }
        }
        return out;
    }();
    return w;
}

// Days from 1 January 1900, so that the field runs on across the years.
long day_number(int year, int day_of_year) {
    long d = 0;
    for (int y = 1900; y < year; ++y)
        d += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
    return d + day_of_year;
}

// A seed mixed through (splitmix64's finalizer), so that neighbouring seeds draw independently.
std::uint64_t mixed(std::uint64_t seed) {
    seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9ull;
    seed = (seed ^ (seed >> 27)) * 0x94d049bb133111ebull;
    return seed ^ (seed >> 31);
}

// A day's amplitudes of every kind's waves, the same at every station: drawn once a day and kept, in blocks
// of days, so that the many stations of one day do not draw them again each.
struct DayWaves {
    std::array<double, kWaves> radius, c, s;
};
constexpr long kBlockDays = 256, kBlocks = 512, kFirstDay = -4096; // days of 1889 to 2247
using WaveBlock = std::array<std::array<DayWaves, kFields>, kBlockDays>;

const DayWaves& day_waves(Field kind, long day) {
    static std::array<std::atomic<const WaveBlock*>, kBlocks> blocks{};
    const long at = day - kFirstDay;
    if (at < 0 || at >= kBlockDays * kBlocks)
        throw std::logic_error("the weather's day " + std::to_string(day) + " lies outside its table");
    std::atomic<const WaveBlock*>& slot = blocks[static_cast<std::size_t>(at / kBlockDays)];
    const WaveBlock* b = slot.load(std::memory_order_acquire);
    if (!b) {
        auto made = std::make_unique<WaveBlock>();
        const long first = at / kBlockDays * kBlockDays + kFirstDay;
        for (long d = 0; d < kBlockDays; ++d)
            for (int k = 0; k < kFields; ++k) {
                // The day's and kind's seed mixed through (splitmix64's finalizer), so that the kinds'
                // amplitudes are independent: a linear generator's neighbouring seeds would tie one kind's
                // day to another's.
                Random r{mixed(static_cast<std::uint64_t>(first + d + 100000) * 0x2545f4914f6cdd1dull +
                               static_cast<std::uint64_t>(k) * 0x9e3779b97f4a7c15ull)};
                r.next();
                DayWaves& w = (*made)[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
                for (std::size_t i = 0; i < static_cast<std::size_t>(kWaves); ++i) {
                    // Both draws of one Box-Muller pair: the wave's cosine and sine amplitudes.
                    const double u = std::max(1e-12, r.next()), v = r.next();
                    w.radius[i] = std::sqrt(-2 * std::log(u));
                    w.c[i] = std::cos(2 * kPi * v), w.s[i] = std::sin(2 * kPi * v);
                }
            }
        const WaveBlock* expected = nullptr;
        if (slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
            b = made.release();
        else
            b = expected;
    }
    return (*b)[static_cast<std::size_t>(at % kBlockDays)][static_cast<std::size_t>(kind)];
}

// The waves' phases at a place, the same on every day: a station's few places kept by each thread.
struct Phases {
    Field kind{};
    double latitude = 0, longitude = 0;
    bool made = false;
    std::array<double, kWaves> c{}, s{};
};

const Phases& phases_at(Field kind, double latitude, double longitude) {
    thread_local std::array<Phases, 64> kept;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    Phases& p =
        kept[static_cast<std::size_t>(mixed(bits(latitude) * 31 + bits(longitude) * 0x9e3779b97f4a7c15ull +
                                            static_cast<std::uint64_t>(kind)) %
                                      kept.size())];
    if (p.made && p.kind == kind && bits(p.latitude) == bits(latitude) &&
        bits(p.longitude) == bits(longitude))
        return p;
    const auto& w = waves()[static_cast<std::size_t>(kind)];
    const double x = (longitude - 137) * 111.3 * std::cos(latitude * kPi / 180), y = (latitude - 36) * 111.1;
    p.kind = kind, p.latitude = latitude, p.longitude = longitude, p.made = true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kWaves); ++i) {
        const double phase = w.kx[i] * x + w.ky[i] * y;
        p.c[i] = std::cos(phase), p.s[i] = std::sin(phase);
    }
    return p;
}

double field(Field kind, long day, double latitude, double longitude) {
    const DayWaves& a = day_waves(kind, day);
    const Phases& p = phases_at(kind, latitude, longitude);
    double sum = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kWaves); ++i)
        sum += a.radius[i] * (a.c[i] * p.c[i] + a.s[i] * p.s[i]);
    return sum / std::sqrt(static_cast<double>(kWaves));
}

// A day's weather made of systems of some `reach` km about their centres, each with an amplitude of its
// own, one centre in each square of a grid of that size (a random place in its square, the grid shifted
// each day), so that a system covers a region, not the crest of a wave running the length of the country. A
// standard normal draw of the day at any one place; places `reach` km apart still share much of a day. The
// warm and cold air masses are such systems of some 400 km (a thousand or more across), so that a cold
// outbreak's coldest air covers a region and the two ends of the country often lie on opposite sides of
// their season; a shower's cells of some 60 km.
double systems_of(long day, double latitude, double longitude, double reach, std::uint64_t salt) {
    const double x = (longitude - 137) * 111.3 * std::cos(latitude * kPi / 180), y = (latitude - 36) * 111.1;
    const std::uint64_t seed = mixed(static_cast<std::uint64_t>(day + 100000) * 0x2545f4914f6cdd1dull + salt);
    const double gx = (x + reach * static_cast<double>(seed & 0xffff) / 65536.0) / reach,
                 gy = (y + reach * static_cast<double>((seed >> 16) & 0xffff) / 65536.0) / reach;
    const long ix = static_cast<long>(std::floor(gx)), iy = static_cast<long>(std::floor(gy));
    double sum = 0, weights = 0;
    for (long i = ix - 2; i <= ix + 2; ++i)
        for (long j = iy - 2; j <= iy + 2; ++j) {
            Random r{mixed(seed ^ (static_cast<std::uint64_t>(i + 4096) * 0x100000001b3ull +
                                   static_cast<std::uint64_t>(j + 4096) * 0xc2b2ae3d27d4eb4full))};
            const double cx = static_cast<double>(i) + r.next(), cy = static_cast<double>(j) + r.next();
            const double d2 = (cx - gx) * (cx - gx) + (cy - gy) * (cy - gy);
            if (d2 <= 4) { // beyond twice the reach a system's weight is under 2 %
                const double w = std::exp(-d2);
                sum += w * r.normal(), weights += w * w;
            }
        }
    // Over the place's own weights, not the grid's average (pi / 2): a place near one centre alone and a
    // place among several draw alike, so that the day is no wider a draw where the centres happen to crowd
    // (the tails of a mixture would bring a record cold a region's air never has, and the deep snow of it).
    return sum / std::sqrt(weights);
}

// The day's pressure systems, moving east across the country: at each place yesterday's pattern from some
// 800 km to the west and the day before's from further, today's own weighed most. A standard normal draw too.
double moving_field(Field kind, long day, double latitude, double longitude) {
    double sum = 0, norm = 0, w = 1;
    for (int lag = 0; lag < 4; ++lag, w *= 0.7) {
        sum += w * field(kind, day - lag, latitude, longitude - 9.0 * lag);
        norm += w * w;
    }
    return sum / std::sqrt(norm);
}

double saturation(double t) {
    return 6.11 * std::pow(10.0, 7.5 * t / (237.3 + t));
}

double round_to(double v, double step) {
    return std::round(v / step) * step;
}

bool summit(const Station& s) {
    return s.height > 800 && s.inland == 0;
}

// The prevailing wind, degrees from north: the winter monsoon from the north-west, the summer's from the
// south (south-east in the north).
double prevailing(const Station& s, int day_of_year) {
    double winter = 0.5 + 0.5 * std::cos(2 * kPi * (day_of_year - 15) / 365.25);
    double summer_from = s.latitude > 41 ? 140 : 180;
    double winter_from = s.regime == rain::Regime::islands        ? 20
                         : s.regime == rain::Regime::sea_of_japan ? 300
                                                                  : 330;
    // Turn through the west, the shorter way between them.
    return summer_from + (winter_from - summer_from) * winter;
}

int direction_number(double degrees) {
    int n = static_cast<int>(std::lround(std::fmod(degrees + 720, 360) / 22.5)) % 16;
    return n == 0 ? 16 : n;
}

// The sun of a day at a station: its rise, setting and the terms of its height, the same for every hour.
// The sun's day at a station by Japan's clock: its rise and set as the almanacs give them (the upper limb at
// the horizon through the refraction, 0.83 degrees), and from when to when it stands high enough to burn the
// sunshine recorder (3 degrees: lower, its beam through the haze is under the recorder's threshold).
struct Sun {
    double rise, set, noon, a, b, burn_from, burn_to;
    Sun(const Station& s, int doy) {
        const double decl = 23.44 * std::sin(2 * kPi * (doy - 80) / 365.25) * kPi / 180;
        const double lat = s.latitude * kPi / 180;
        a = std::sin(lat) * std::sin(decl);
        b = std::cos(lat) * std::cos(decl);
        // Half the time the sun stands above an elevation, hours.
        const auto half_above = [&](double degrees) {
            return std::acos(std::clamp((std::sin(degrees * kPi / 180) - a) / b, -1.0, 1.0)) * 12 / kPi;
        };
        // Local solar time: Japan's clock is that of 135 degrees east, and the equation of time puts the
        // sun's noon up to a quarter of an hour late in February and early in November.
        const double e = 2 * kPi * (doy - 80) / 364;
        const double equation = 9.87 * std::sin(2 * e) - 7.53 * std::cos(e) - 1.5 * std::sin(e); // minutes
        noon = 12 - (s.longitude - 135) / 15 - equation / 60;
        const double h0 = half_above(-0.83), burning = half_above(3.0);
        rise = noon - h0, set = noon + h0;
        burn_from = noon - burning, burn_to = noon + burning;
    }
    // The sine of the sun's height at the middle of hour h (1 to 24, the hour ending then), 0 below the
    // horizon.
    double elevation(int h) const {
        const double ha = (h - 0.5 - noon) * kPi / 12;
        return std::max(0.0, a + b * std::cos(ha));
    }
    // The hours between two times of the day (hours past 00:00) in which the sun can burn the recorder.
    double burning(double from, double to) const {
        return std::max(0.0, std::min(to, burn_to) - std::max(from, burn_from));
    }
    // The day's temperature cycle, hour h at [h - 1], mean 0, from -0.8 to 1.2: the night's cooling runs on
    // to its minimum half an hour after sunrise, the day's warming to its maximum at 14:30, each a half of
    // the same curve, so that the hours keep the curve's mean and reach (a long winter night's minimum comes
    // late and the summer's early, and the night cools from the evening to the dawn).
    std::array<double, 24> temperature_cycle() const {
        std::array<double, 24> out{};
        const double coldest = rise + 0.5, warmest = 14.5;
        for (int h = 1; h <= 24; ++h) {
            const double t = h < coldest ? h + 24 : h;
            const double phase = t <= warmest ? -kPi * (warmest - t) / (warmest - coldest)
                                              : kPi * (t - warmest) / (coldest + 24 - warmest);
            out[static_cast<std::size_t>(h - 1)] = std::cos(phase) + 0.2 * std::cos(2 * phase);
        }
        return out;
    }
};

// The hours of a day (0 on January 1) a clear sky would burn the recorder's card at a station, as make_year
// draws them: the hours the sun stands high enough, a low sun's burning only in part. The sky of the sunshine
// offices is set against these, not the sun's whole day, so that their normals are the days' own (before, the
// low sun's lost minutes took every office some 6 % under, January's 10 %).
double shining_hours(const Station& s, int doy) {
    const Sun sun(s, doy);
    double hours = 0;
    for (int h = 1; h <= 24; ++h)
        hours += sun.burning(h - 1, h) * std::clamp(sun.elevation(h) / 0.09, 0.3, 1.0);
    return hours;
}

// The hours' shapes of the daily cycle, hour h at [h - 1]: the pressure's twice-daily tide and the daytime
// wind's (the temperature's is the sun's, Sun::temperature_cycle).
struct DailyCycle {
    std::array<double, 24> pressure{}, daytime{};
    DailyCycle() {
        for (int h = 1; h <= 24; ++h) {
            const auto i = static_cast<std::size_t>(h - 1);
            pressure[i] = std::cos(2 * kPi * (h - 10) / 12);
            daytime[i] = h >= 8 && h <= 19 ? std::sin(kPi * (h - 7) / 13) : 0;
        }
    }
};

double wind_mean_of(const Station& s) {
    return summit(s) ? 11.0 : 3.4 - 1.6 * s.inland + (s.regime == rain::Regime::islands ? 1.2 : 0);
}

// The spreads of make_year's anomalies once they have settled: an innovation of spread e kept a share a of
// each day has the spread e / sqrt(1 - a * a).
double settled(double e, double a) {
    return e / std::sqrt(1 - a * a);
}

// How much the winter monsoon holds the Sea of Japan side's interior (0 .. 1): most at midwinter, little by
// December and March, none from spring to autumn. Under its cloud the snow-filled valleys' days stay as
// cold and their range as narrow as the coast's, and their winter varies less from day to day.
double monsoon_interior(const Station& s, double season) {
    return s.regime == rain::Regime::sea_of_japan && season < 0 ? s.inland * season * season : 0;
}

// The spread of the day-to-day change of the temperature's anomaly: larger in winter, damped by the sea.
// How much calmer the northern coasts' spring days run: the sea still cold from the winter under the air, its
// fog and low cloud keep the nights from the frosts a clear continental night would bring (稚内's and 釧路's
// last frost early in May, not at its end); most in early May, nothing by the summer's height.
double spring_calm(const Station& s, int day_of_year) {
    const double spring = std::max(0.0, std::sin(2 * kPi * (day_of_year - kColdestDay) / 365.25));
    const double north = std::clamp((s.latitude - 38) / 5, 0.0, 1.0);
    return 1 - 0.4 * north * spring * (1 - 0.5 * s.inland);
}

double temperature_spread(const Station& s, double season, double calm) {
    return calm * (1.0 + 0.5 * (1 - season)) * (1 + 0.25 * s.inland + 0.04 * std::max(0.0, s.latitude - 35)) *
           (1 - 0.3 * monsoon_interior(s, season)) * (1 - 0.4 * s.sea) *
           (s.sea >= 1 ? 0.7 : 1); // far from any land the ocean's air varies least
}

// A dry day's range from its coldest to its warmest hour about the season's: wide inland, narrow on a summit.
double dry_range(const Station& s, double season) {
    return summit(s) ? 5 : 6.5 + 3.5 * (s.inland - monsoon_interior(s, season));
}

// The Kanto plain, whose winter lows pass along the south coast while the cold air lies dammed under the
// mountains to its north and west.
bool kanto_plain(const Station& s) {
    return s.latitude > 35.2 && s.latitude < 36.9 && s.longitude > 138.9 && s.longitude < 140.9 &&
           s.height < 300;
}

// A wet day runs 0.8 degrees under its season's curve, a dry one over it by as much as keeps the month's mean
// (where half the days are wet, as in the Sea of Japan side's winter and spring, a wet day's chill alone
// would take 0.4 from the month). Where the winter's clear nights freeze the land hard on the Pacific side
// (eastern Hokkaido, the high interior), a day's snow comes with a low's air off the sea, milder by some
// degrees than the dry days' between them: its snow the wetter and the heavier, as 釧路's lies. (Not where
// the winter snows on most days: that is the monsoon's own snow reaching over the hills, as cold as its
// days.) On the Kanto plain a low passing along the south coast draws the dammed cold air down from the
// north-east, the more so late in the winter when those lows are the most frequent: its rain the colder, its
// snow the more (東京's snow is of such days). Inland, where the nights are as cold under any sky, the cold
// air the low draws in is no colder.
bool warm_lee(const Station& s, bool monsoon);

double wet_day_shift(const Station& s, bool monsoon, int doy, double season, double season_t,
                     double wet_chance, bool wet) {
    // (On the Kuroshio's coasts, where the winter's rain comes with a low's air off the warm current, its wet
    // days the milder too.)
    const double lows_mild = monsoon ? 0
                             : warm_lee(s, monsoon)
                                 ? 2.3 * std::max(0.0, -season)
                                 : 5.5 * std::max(0.0, -season) * std::clamp(-season_t / 5, 0.0, 1.0) *
                                       std::clamp((0.35 - wet_chance) / 0.2, 0.0, 1.0);
    // (The cold air pools against the ranges of the plain's south-west; to the north-east, 水戸's, the low's
    // north-easterly comes in off the sea.)
    const double damming = !monsoon && kanto_plain(s)
                               ? 1.9 * (1 - s.inland) * std::clamp((36.3 - s.latitude) / 0.5, 0.0, 1.0) *
                                     std::pow(std::max(0.0, std::cos(2 * kPi * (doy - 45) / 365.25)), 2)
                               : 0;
    const double chill = 0.8 - lows_mild + damming;
    return wet ? -chill * (1 - wet_chance) : chill * wet_chance;
}

// The daily cycle's reach above and below the day's mean, a share of half the day's range (make_year's hourly
// shape), and what a day's own readings add to each extreme.
constexpr double kUp = 1.128 / 1.05, kDown = 0.762 / 1.05, kExtremeWaver = 0.45, kCarriedRange = 0.25;

// How far above its season's curve a summer night's hours begin to near their bound (which lies 1.5 K
// further), and how far below it a Pacific winter's daytime hours begin to near theirs (1.5 K further too).
constexpr double kWarmNight = 0.5, kColdDay = 3.0;
// How far a day's hot bound falls for each degree its season's curve stands under the summer's peak.
constexpr double kHotSeason = 1.0;
// The height of the plains' last foothills, metres: a station above it lies in the hills or the mountains.
constexpr double kPlains = 100;

// A day's range from its coldest to its warmest hour about the season's, before the station's own scale: a
// wet day's narrow, a dry one's the wider under a clearer sky than the season's (`cloud_anom` below 0), the
// sea narrowing both.
double model_range(const Station& s, double season, bool wet, double cloud_anom, double drawn) {
    return (wet ? 3.0 + 1.5 * drawn
                : (dry_range(s, season) - 1.5 + 3 * drawn) *
                      (1 - 0.1 * (1 - s.sea) * std::clamp(2.0 * cloud_anom, -4.0, 4.0))) *
           (1 - 0.35 * s.sea);
}

storm::Place place_of(const Station& s) {
    return {s.latitude, s.inland, s.height, s.regime};
}

// The spread of the day's temperature anomaly in a season (make_year's persistence settled).
double anomaly_sd(const Station& s, double season, double calm) {
    return settled(temperature_spread(s, season, calm), 0.72);
}

// The anomaly the day's temperature takes: a cold one damped by the sea in winter, lifted so that the mean
// stays.
// The share of a cold anomaly a coastal winter keeps: the sea takes part of it (as much as the storms' model
// has it, but that the offices' record lows still reach what theirs do).
double coast_share(const Station& s, double season) {
    return 1 - 0.35 * (1 - storm::cold_share(s.inland, season));
}

double sea_damped(const Station& s, double anomaly, double season, double calm) {
    const double share = coast_share(s, season);
    return (anomaly < 0 ? anomaly * share : anomaly) - storm::cold_lift(share, anomaly_sd(s, season, calm));
}

// A day's fall shared among its hours by their weights in steps of 0.5 mm, the running total rounded so that
// the hours keep the day's amount (a light fall over many hours is not rounded away).
void share_out(std::array<double, 24>& hours, double amount, const std::array<double, 24>& w) {
    double weights = 0;
    for (double v : w)
        weights += v;
    double running = 0, shared = 0;
    for (std::size_t k = 0; k < 24; ++k) {
        running += amount * w[k] / weights;
        const double upto = round_to(running, 0.5);
        hours[k] = upto - shared, shared = upto;
    }
}

// An ordinary day's rain is a front's, steady: what an hour holds beyond `most` mm falls in the hours beside
// it.
void spread_heavy_hours(std::array<double, 24>& fall, double most) {
    for (int pass = 0; pass < 24; ++pass) {
        bool moved = false;
        for (std::size_t k = 0; k < 24; ++k) {
            if (fall[k] <= most)
                continue;
            const double excess = fall[k] - most, half = round_to(excess / 2 - 0.25, 0.5);
            fall[k] = most;
            fall[(k + 23) % 24] += half;
            fall[(k + 1) % 24] += excess - half;
            moved = true;
        }
        if (!moved)
            break;
    }
}

// x unchanged up to `top`, beyond it closing on top + reach: a bound that the weather nears but never
// passes, its extremes spread below it rather than piled on it.
double soft_under(double x, double top, double reach) {
    return x <= top ? x : top + reach * (1 - std::exp(-(x - top) / reach));
}
double soft_over(double x, double bottom, double reach) {
    return -soft_under(-x, -bottom, reach);
}

// How much an hour's downpour holds, mm: the warmer the air the more water it carries, from some 60 mm in
// Hokkaido to 135 in the far south (the offices' records: 札幌 50, 東京 89, 鹿児島 105, 那覇 111).
double storm_hour_most(const Station& s) {
    return std::clamp(135 - 7 * (s.latitude - 32), 60.0, 135.0);
}

// The hours of a storm brought towards its place's most: what an hour holds beyond some half of it grows
// ever more slowly (as the logarithm, so that the heaviest days stay apart rather than pile on one figure),
// the rest falling in the hours beside it, so that the day keeps its amount.
void soften_heavy_hours(std::array<double, 24>& fall, double most) {
    const double from = 0.45 * most, reach = 0.3 * most;
    for (std::size_t k = 0; k < 24; ++k) {
        if (fall[k] <= from)
            continue;
        const double kept = round_to(from + reach * std::log1p((fall[k] - from) / reach), 0.5),
                     excess = fall[k] - kept;
        const double half = round_to(excess / 2 - 0.25, 0.5);
        fall[k] = kept;
        fall[(k + 23) % 24] += half;
        fall[(k + 1) % 24] += excess - half;
    }
    spread_heavy_hours(fall, 1.5 * most);
}

// A storm day of the climate: its kind, its fall's hours and its strongest hourly wind (at `peak_hour`, over
// `wind_hours` either side).
struct StormDay {
    storm::Kind kind = storm::Kind::none;
    std::array<double, 24> fall{};
    double wind = 0, peak_hour = 12, wind_hours = 3;
};

// What the day's storm field gives a station, each a uniform draw shared with its neighbours: the kind of
// storm, its size (how far the day's wetness lies into its wet side, 0 the wettest), its hour, whether a gale
// blows and whether a low passes.
struct StormField {
    double kind, size, at, gale, low;
    // A summer shower's size, a uniform draw of the cell it falls from (some 15 km across): the heaviest
    // hours of a thunderstorm come down over a town or two, not over the whole plain.
    double cell;
};

// The day's storm: where it comes, how large and when from the country's field, the rest from the station's
// own generator, so that the ordinary weather stays as it is drawn.
StormDay storm_day(Random& rnd, const Station& s, int month, bool wet, double ordinary_mean,
                   const StormField& f) {
    StormDay out;
    const storm::Place p = place_of(s);
    const auto c = storm::chances(p, month);
    // Storms come on the clearly wet days only, so that a storm's neighbours are wet too: the wettest
    // kStormSide of the wet days take them all, as often as the chances give over every wet day.
    constexpr double kStormSide = 0.5;
    const double u = f.kind * kStormSide, size = f.size / kStormSide, wind = rnd.next(), at = f.at,
                 spread = rnd.next();
    const double gale = storm::gale_chance(p, s.longitude, month);
    if (f.gale < gale) {
        // (A down-slope gale blows as hard over the plain as a coastal one.)
        out.wind =
            (storm::down_slope(p, s.longitude) ? 1.0 : storm::exposure(p)) * storm::kGaleWind.draw(wind);
        out.peak_hour = 1 + 23 * at, out.wind_hours = 6 + 6 * spread;
    }
    if (!wet)
        return out;
    if (f.low < storm::low_chance(month)) {
        out.wind = std::max(out.wind, storm::exposure(p) * storm::kLowWind.draw(rnd.next()));
        out.peak_hour = 1 + 23 * at, out.wind_hours = 4 + 4 * spread;
    }
    if (f.size > kStormSide)
        return out;
    if (u < c[0])
        out.kind = storm::Kind::baiu;
    else if (u < c[0] + c[1])
        out.kind = storm::Kind::convective;
    // Typhoons come on their tracks (storm::typhoon_hour), not by a station's own draw.
    else
        return out;
    const double amount =
        ordinary_mean * storm::rain_tail(out.kind).draw(out.kind == storm::Kind::convective ? f.cell : size);
    // The hours it falls in: a typhoon's half a day about its passage, the front's a long spell, a shower's
    // an hour or three of the afternoon.
    std::array<double, 24> w{};
    if (out.kind == storm::Kind::convective) {
        const int peak = 13 + static_cast<int>(6 * at), tail = static_cast<int>(3 * spread);
        for (int k = -1; k <= 1 + tail; ++k)
            w[static_cast<std::size_t>(peak - 1 + k)] = k == 0 ? 4.0 : 1.0 / (1 + std::abs(k));
        out.peak_hour = peak;
    } else {
        const double centre = 24 * at,
                     width = out.kind == storm::Kind::typhoon ? 2.5 + 2 * spread : 3 + 3 * spread;
        for (int h = 0; h < 24; ++h)
            w[static_cast<std::size_t>(h)] = std::exp(-std::pow((h + 0.5 - centre) / width, 2));
        out.peak_hour = centre + 0.5;
        if (out.kind == storm::Kind::typhoon)
            out.wind = std::max(out.wind, storm::exposure(p) * storm::typhoon_wind(p).draw(wind)),
            out.wind_hours = 2 + 2 * spread;
    }
    share_out(out.fall, amount, w);
    return out;
}

} // namespace

// How much lighter new snow near freezing lies as it falls than once it has settled in the hours after (cm a
// millimetre of water), the share of that loft it loses an hour, and the degrees at which no flake lies on
// bare ground.
constexpr double kFreshLoft = 0.65, kFreshSettling = 0.15, kLanding = 0.6;

double snow_hour(SnowPack& snow, double temperature, double precipitation, double radiation) {
    // Below half a degree all of the fall is snow, above two and a half all rain, between them a mixture;
    // new snow lies wet and heavy near freezing (0.85 cm a millimetre of water at 0 degrees), fluffier in
    // the cold, and the more so in a deep frost, as an hour's snowfall is measured there (1.6 cm at -5
    // degrees, 2.5 at -11 and below: the fine dry snow of Hokkaido's interior, the most in its midwinter).
    const double snow_share = std::clamp((2.5 - temperature) / 2, 0.0, 1.0) *
                              (snow.depth < 1 ? std::clamp(1 - temperature / kLanding, 0.0, 1.0) : 1.0);
    const double water = precipitation * snow_share, rain = precipitation - water;
    // What an hour brings beyond 2 mm is a heavy fall's, wind-packed and rimed: 0.6 cm a millimetre.
    const auto lying = [&](double fluff) {
        return std::min(water, 2.0) * std::clamp(fluff, 0.6, 2.5) + 0.6 * std::max(0.0, water - 2.0);
    };
    const double settled_fluff = temperature > -2 ? 0.85 - 0.1 * temperature : 1.05 + 0.18 * (-2 - temperature);
    // Where the fall turns to sleet the flakes come down half melted and clumped, as heavy as they will lie:
    // the loft thins with the share that falls as snow.
    const double loft =
        std::clamp((temperature + 6) / 4, 0.0, 1.0) * std::clamp((2.5 - temperature) / 2, 0.0, 1.0);
    const double cm = lying(settled_fluff + kFreshLoft * loft);
    if (snow.water <= 0)
        snow.warmth = temperature;
    snow.depth += cm, snow.water += water;
    snow.fresh += cm - lying(settled_fluff);
    if (snow.water <= 0)
        return cm;
    // Degree-hour melt, 0.16 mm of water a degree-hour (about 4 mm a degree-day), the rain's warmth and the
    // sun's (a third of its radiation taken up by the snow, none in frost and little in air just above it),
    // by the warmth the pack has taken on over the last half day rather than the hour's: an afternoon above
    // freezing between two hard nights hardly melts it. The meltwater stays in the pack, up to a tenth of its
    // water, and freezes again in the cold hours; only a thawing day's water runs off. The depth falls with
    // the water the pack loses, at its density.
    snow.warmth += (temperature - snow.warmth) / 12;
    const double warm = std::max(0.0, snow.warmth);
    const double sun = radiation * std::clamp(snow.warmth / 4, 0.0, 1.0);
    const double total = snow.water + rain;
    double liquid = snow.liquid + rain +
                    std::min(snow.water - snow.liquid,
                             0.16 * warm + 0.0125 * rain * std::max(0.0, temperature) + 0.9 * sun);
    if (temperature < 0)
        liquid -= std::min(liquid, 0.25 * -temperature);
    // The sun takes a little of the snow into the dry air whatever its warmth: the Pacific side's clear
    // frosty winters keep a thinner pack than their falls would lay.
    const double drained = std::max(0.0, liquid - 0.1 * total);
    const double sublimed = std::min(total - liquid, 0.1 * radiation);
    snow.water = std::max(0.0, total - drained - sublimed);
    snow.liquid = std::min(liquid - drained, 0.1 * snow.water);
    snow.depth *= total > 0 ? snow.water / total : 0;
    // Settling: the pack draws together, new snow by a tenth to a sixth in its first day (a wet one near
    // freezing the faster), a cold pack towards a density of 0.3, a wet one faster towards 0.45.
    snow.fresh *= total > 0 ? snow.water / total : 0;
    const double drawn = snow.fresh * kFreshSettling;
    snow.depth -= drawn, snow.fresh -= drawn;
    const double settled = snow.water / (snow.liquid > 0 || temperature >= 0 ? 4.5 : 3.0);
    if (snow.depth > settled)
        snow.depth -=
            (snow.depth - settled) * (0.006 + 0.002 * std::min(warm, 3.0) + (snow.liquid > 0 ? 0.002 : 0));
    if (snow.water < 0.05)
        snow = {};
    return cm;
}

namespace {

double below(double z);

// The share of a dry day's sunny hours under a sky of mean cloud `sky` (tenths): its days' cloud spread about
// it as make_year draws them.
double dry_shine(double sky) {
    double shine = 0, weights = 0;
    for (int q = -6; q <= 6; ++q) {
        const double z = q / 2.0, w = std::exp(-z * z / 2);
        const double cloud = std::clamp(sky + z * 2 * settled(0.9, 0.6), 0.0, 9.0);
        shine += w * std::clamp(1.1 - cloud / 9.0, 0.0, 1.0), weights += w;
    }
    return shine / weights;
}

double day_length(double latitude, double doy) {
    const double decl = 23.44 * std::sin(2 * kPi * (doy - 80) / 365.25) * kPi / 180;
    return 24 / kPi * std::acos(std::clamp(-std::tan(latitude * kPi / 180) * std::tan(decl), -1.0, 1.0));
}

// An office's published normals of one element, a value a month.
struct OfficeMonths {
    int number;
    std::array<double, 12> months;
};

// The sunshine normals (hours a month) of fifteen offices, as the Japan Meteorological Agency publishes them
// (its normals of 1991-2020): 札幌, 仙台, 新潟, 東京, 大阪, 福岡 and 那覇 as tabled at
// narakanko-enjoy.com/?p=41672; 釧路, 高知 and 宮崎, whose clear winters no other office's sky gives,
// approximate months scaled to their years' normals as ranked at small-circle-fx.com (1939.7, 2159.7 and
// 2115.0 hours); 稚内 and 秋田, whose winter sky under the monsoon's snow cloud the offices south of them do
// not give, the World Meteorological Organization's CLINO sheets of 1991-2020
// (github.com/wmo-im/WMO-climatological-normals-CLINO, parameter 8, Total_Number_of_Hours_of_Sunshine); 松江,
// whose winter under the snow showers' cloud is darker than 福岡's and brighter than 新潟's, approximate
// months: theirs between them, scaled to its winter's normal of 235.6 hours (December to February, as
// tenki.jp gives it) and its year's of 1705.2 (small-circle-fx.com). Each month's sky of a dry day is set so
// that the climate's days shine as long there, and every other station takes its sky from them as it takes
// its temperatures from the anchors.
constexpr OfficeMonths kSunshine[] = {
    {47412, {90.4, 103.5, 144.7, 175.8, 200.4, 180.0, 168.0, 168.1, 159.3, 145.9, 99.1, 82.7}},
    {47590, {149.0, 154.7, 178.6, 193.7, 191.9, 143.7, 126.3, 144.5, 128.0, 147.0, 143.4, 136.3}},
    {47604, {56.4, 74.3, 136.8, 177.7, 202.8, 179.2, 162.1, 205.2, 156.2, 138.2, 91.5, 62.9}},
    {47662, {192.6, 170.4, 175.3, 178.8, 179.6, 124.2, 151.4, 174.2, 126.7, 129.4, 149.8, 174.4}},
    {47772, {146.5, 140.6, 172.2, 192.6, 203.7, 154.3, 184.0, 222.4, 161.6, 166.1, 152.6, 152.1}},
    {47807, {104.1, 123.5, 161.2, 188.1, 204.1, 145.2, 172.2, 200.9, 164.7, 175.9, 137.3, 112.2}},
    {47936, {93.1, 93.1, 115.3, 120.9, 138.2, 159.5, 227.0, 206.3, 181.3, 163.3, 121.7, 107.4}},
    {47418, {189.8, 186.8, 199.8, 184.8, 172.8, 116.9, 99.9, 115.9, 151.8, 179.8, 168.8, 171.8}},
    {47893, {186.3, 175.6, 193.9, 195.0, 198.3, 147.5, 193.4, 204.0, 168.0, 173.4, 159.1, 166.3}},
    {47830, {190.5, 171.8, 187.5, 187.5, 184.6, 126.3, 195.5, 199.4, 157.9, 168.8, 165.8, 179.6}},
    {47401, {40.6, 74.7, 137.5, 173.5, 181.6, 154.6, 142.7, 150.7, 172.1, 134.6, 55.9, 28.4}},
    {47582, {39.0, 64.3, 121.5, 168.6, 184.9, 179.5, 150.3, 186.9, 160.8, 143.1, 83.2, 45.3}},
    {47741, {70.9, 87.4, 146.1, 179.2, 199.4, 158.9, 163.8, 199.0, 157.2, 153.9, 112.1, 77.3}},
    // 前橋's, under northern Kanto's dry winter monsoon off the mountains, and 網走's, under the Okhotsk
    // coast's winter cloud: approximate.
    {47624, {210, 200, 207, 203, 204, 146, 150, 176, 136, 152, 176, 195}},
    {47409, {121, 143, 182, 187, 197, 173, 161, 162, 168, 160, 118, 106}},
};
constexpr std::size_t kSunshineOffices = std::size(kSunshine);
// Where no anchor places a station, the office of its side of the country (by rain::Regime).
constexpr std::size_t kRegimeSunshine[4] = {3, 2, 0, 6};
constexpr int kMidMonth[12] = {15, 45, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};

// The mean sea-level pressure normals (hPa a month) of the anchor offices, the Japan Meteorological Agency's
// of 1991-2020 as the World Meteorological Organization's climatological normals (CLINO 1991-2020, Japan's
// station sheets) give them: the winter monsoon's gradient from the continent's high over western Japan
// (福岡 1021.9 in January) to the Aleutian low off Hokkaido (稚内 1012.2), the summer's Pacific high over the
// islands of the south-east (南鳥島, 父島) and the typhoons' low August in the south (石垣島 1006.3). 高田's
// and 宇都宮's, which those sheets do not give, are approximate: 新潟's and 前橋's months.
constexpr OfficeMonths kSeaPressure[] = {
    {47401, {1012.2, 1012.8, 1011.9, 1011.2, 1010.3, 1009.4, 1008.7, 1010.1, 1013.0, 1014.3, 1013.9, 1012.3}},
    {47407, {1013.3, 1013.9, 1013.1, 1012.1, 1010.6, 1009.0, 1008.3, 1010.1, 1013.7, 1016.0, 1015.8, 1014.0}},
    {47412, {1013.2, 1013.7, 1013.1, 1012.0, 1010.6, 1009.0, 1008.3, 1009.9, 1013.4, 1015.8, 1015.9, 1014.1}},
    {47418, {1011.9, 1012.8, 1012.6, 1012.4, 1011.7, 1010.4, 1009.8, 1011.3, 1014.1, 1015.7, 1015.0, 1012.7}},
    {47575, {1014.8, 1015.3, 1014.7, 1013.2, 1011.3, 1009.1, 1008.5, 1009.9, 1013.4, 1016.8, 1017.5, 1015.9}},
    {47582, {1016.0, 1016.5, 1015.8, 1014.1, 1011.8, 1009.0, 1008.5, 1009.8, 1013.3, 1017.1, 1018.5, 1017.1}},
    {47590, {1015.5, 1015.9, 1015.5, 1014.2, 1012.1, 1009.6, 1009.1, 1010.5, 1013.8, 1017.2, 1018.4, 1016.7}},
    {47604, {1017.5, 1017.9, 1017.0, 1014.8, 1012.1, 1009.0, 1008.5, 1009.7, 1013.1, 1017.4, 1019.3, 1018.3}},
    {47612, {1017.5, 1017.9, 1017.0, 1014.8, 1012.1, 1009.0, 1008.5, 1009.7, 1013.1, 1017.4, 1019.3, 1018.3}},
    {47605, {1018.9, 1019.1, 1017.5, 1014.8, 1011.9, 1008.8, 1008.4, 1009.4, 1012.8, 1017.3, 1019.7, 1019.5}},
    {47610, {1018.4, 1018.5, 1016.9, 1014.4, 1011.5, 1008.3, 1008.0, 1009.3, 1012.8, 1017.5, 1019.8, 1019.2}},
    {47615, {1016.3, 1016.6, 1015.6, 1013.9, 1011.7, 1008.9, 1008.5, 1009.9, 1013.1, 1017.0, 1018.7, 1017.5}},
    {47662, {1015.8, 1016.1, 1015.2, 1013.8, 1011.8, 1009.0, 1008.6, 1009.9, 1013.0, 1016.7, 1018.2, 1017.0}},
    {47636, {1018.4, 1018.3, 1016.7, 1014.6, 1012.1, 1008.8, 1008.7, 1009.7, 1012.4, 1016.5, 1019.3, 1019.4}},
    {47772, {1019.7, 1019.5, 1017.6, 1014.9, 1012.0, 1008.6, 1008.5, 1009.3, 1012.2, 1016.9, 1020.0, 1020.5}},
    {47746, {1020.1, 1020.0, 1018.0, 1015.0, 1011.9, 1008.6, 1008.2, 1009.2, 1012.8, 1017.6, 1020.3, 1020.8}},
    {47741, {1020.4, 1020.1, 1018.0, 1014.9, 1011.7, 1008.4, 1008.0, 1009.0, 1012.7, 1017.6, 1020.3, 1020.9}},
    {47765, {1021.1, 1020.5, 1018.2, 1015.1, 1011.8, 1008.4, 1008.2, 1009.0, 1012.2, 1017.3, 1020.6, 1021.8}},
    {47893, {1019.6, 1019.1, 1017.1, 1014.7, 1011.9, 1008.7, 1008.8, 1009.4, 1011.8, 1016.2, 1019.5, 1020.4}},
    {47807, {1021.9, 1020.9, 1018.4, 1015.1, 1011.7, 1008.0, 1007.9, 1008.5, 1011.9, 1017.2, 1020.7, 1022.5}},
    {47817, {1022.0, 1020.9, 1018.3, 1015.1, 1011.7, 1008.0, 1008.2, 1008.4, 1011.3, 1016.6, 1020.5, 1022.5}},
    {47827, {1021.2, 1020.2, 1017.8, 1014.9, 1011.7, 1008.3, 1008.6, 1008.5, 1010.9, 1015.9, 1019.9, 1021.7}},
    {47830, {1020.5, 1019.7, 1017.4, 1014.7, 1011.6, 1008.3, 1008.4, 1008.7, 1011.3, 1016.1, 1019.8, 1021.2}},
    {47936, {1020.4, 1019.6, 1017.5, 1014.7, 1011.1, 1008.7, 1008.5, 1007.2, 1009.0, 1013.6, 1017.9, 1020.3}},
    {47918, {1019.9, 1019.0, 1016.9, 1014.0, 1010.4, 1008.0, 1007.4, 1006.3, 1008.8, 1013.5, 1017.2, 1019.7}},
    {47971, {1017.4, 1017.7, 1017.0, 1015.8, 1013.5, 1012.8, 1012.0, 1010.3, 1011.5, 1013.5, 1016.4, 1017.6}},
    {47991, {1015.7, 1016.5, 1016.7, 1016.5, 1015.2, 1014.6, 1013.2, 1012.0, 1012.6, 1013.9, 1015.6, 1016.0}},
};
// An office's row of one of the tables of published months; nullptr where the table does not give it.
template <std::size_t N> const OfficeMonths* office_of(const OfficeMonths (&table)[N], int number) {
    for (const OfficeMonths& o : table)
        if (o.number == number)
            return &o;
    return nullptr;
}

const OfficeMonths* pressure_of(int number) {
    return office_of(kSeaPressure, number);
}

// The days of 1 mm or more (a month's mean count) of the anchor offices, the Japan Meteorological Agency's of
// 1991-2020 as the World Meteorological Organization's climatological normals give them (CLINO 1991-2020,
// Japan's station sheets, parameter 2, Number_of_Days_with_Precipitation_>=_1_mm): the many light falls of
// Hokkaido's and the Sea of Japan side's winter and spring, the Pacific side's few wet winter days, the
// rainy season's wet June in the south-west. 高田's and 宇都宮's, which those sheets do not give, are
// approximate: 新潟's months with the snow season's (November to March) raised by 高田's larger share of
// snowy days, and 前橋's months.
constexpr OfficeMonths kWetDays[] = {
    {47401, {19.8, 15.9, 12.2, 8.8, 8.9, 7.9, 7.9, 9.1, 10.8, 14.0, 17.1, 20.9}},
    {47407, {17.1, 14.2, 13.3, 10.0, 9.8, 8.6, 10.4, 10.5, 12.0, 14.2, 18.2, 21.1}},
    {47412, {18.3, 16.0, 13.9, 9.6, 8.5, 7.5, 7.7, 9.5, 10.2, 11.6, 14.6, 16.0}},
    {47418, {4.8, 4.2, 6.3, 7.8, 9.2, 8.4, 9.4, 10.2, 9.6, 7.5, 6.9, 6.2}},
    {47430, {15.0, 12.7, 12.4, 9.5, 9.5, 7.3, 8.8, 9.1, 10.2, 11.3, 13.6, 15.8}},
    {47575, {21.9, 18.1, 14.1, 10.6, 9.6, 8.3, 9.1, 9.6, 10.3, 12.8, 16.7, 21.2}},
    {47582, {20.9, 17.6, 14.9, 11.6, 11.0, 10.1, 11.6, 10.4, 12.1, 14.3, 17.9, 21.3}},
    {47590, {5.6, 5.0, 7.1, 7.7, 8.8, 10.3, 13.3, 10.9, 11.2, 8.2, 5.7, 5.6}},
    {47604, {21.1, 16.8, 15.5, 11.5, 10.1, 9.5, 12.5, 10.0, 11.8, 13.6, 17.7, 21.5}},
    {47612, {24.1, 19.2, 16.6, 11.5, 10.1, 9.5, 12.5, 10.0, 11.8, 13.6, 20.2, 24.5}},
    {47605, {23.4, 18.6, 15.7, 12.0, 10.4, 10.6, 12.9, 9.3, 12.0, 12.7, 17.0, 22.6}},
    {47610, {9.8, 8.9, 9.5, 8.3, 8.3, 10.0, 12.2, 9.8, 9.2, 7.9, 6.8, 8.9}},
    {47615, {2.9, 3.6, 7.1, 7.9, 9.5, 12.6, 14.7, 12.5, 12.0, 8.8, 5.3, 3.3}},
    // 前橋's are those above; 網走's, 盛岡's, 水戸's and the Inland Sea's approximate.
    {47624, {2.9, 3.6, 7.1, 7.9, 9.5, 12.6, 14.7, 12.5, 12.0, 8.8, 5.3, 3.3}},
    {47409, {9.0, 6.8, 7.4, 7.5, 8.0, 7.4, 8.5, 9.2, 10.1, 9.0, 8.3, 8.8}},
    {47584, {10.7, 9.5, 10.6, 9.7, 10.5, 10.3, 13.2, 11.6, 11.8, 9.6, 10.4, 11.3}},
    {47629, {4.4, 5.6, 8.9, 9.3, 10.3, 11.5, 11.2, 8.5, 11.0, 9.4, 6.9, 4.3}},
    {47768, {4.9, 6.4, 8.6, 8.9, 9.4, 11.0, 9.8, 6.5, 8.5, 6.4, 5.6, 4.6}},
    {47891, {4.6, 6.1, 8.2, 8.1, 8.6, 10.2, 8.9, 6.0, 8.6, 6.1, 5.4, 4.4}},
    {47887, {6.4, 7.6, 9.9, 9.5, 9.4, 11.5, 10.1, 6.7, 8.9, 6.6, 6.9, 6.0}},
    {47662, {4.5, 5.2, 9.2, 9.5, 10.1, 11.6, 10.5, 7.9, 11.0, 10.5, 7.4, 5.2}},
    {47636, {5.2, 6.2, 8.8, 9.4, 9.7, 11.6, 12.0, 8.5, 10.5, 9.0, 6.1, 6.2}},
    {47772, {5.6, 6.3, 9.1, 9.2, 9.5, 11.3, 10.0, 7.2, 9.5, 8.3, 6.2, 6.1}},
    {47746, {20.0, 16.0, 14.2, 11.0, 10.1, 10.7, 11.9, 9.2, 12.2, 11.0, 13.3, 18.3}},
    {47741, {17.9, 14.7, 13.1, 10.0, 9.4, 10.7, 11.5, 9.6, 11.3, 10.7, 12.8, 17.3}},
    {47765, {5.5, 6.9, 9.0, 8.8, 8.6, 10.7, 10.6, 7.6, 8.5, 6.2, 6.1, 5.7}},
    {47893, {5.3, 6.8, 9.6, 9.7, 9.9, 13.9, 12.7, 11.6, 11.9, 8.3, 6.6, 5.5}},
    {47807, {9.3, 8.8, 10.1, 9.7, 8.6, 11.6, 11.0, 9.8, 9.7, 6.8, 8.5, 8.5}},
    {47817, {9.0, 8.7, 10.1, 9.2, 9.1, 13.0, 10.7, 9.9, 9.0, 5.8, 8.2, 8.2}},
    {47827, {8.5, 9.1, 11.9, 9.9, 9.4, 15.7, 11.6, 10.9, 10.2, 7.1, 8.1, 8.1}},
    {47830, {5.7, 7.3, 10.3, 10.0, 10.5, 16.3, 11.7, 12.3, 12.6, 8.3, 7.3, 5.1}},
    {47936, {10.2, 9.9, 10.9, 10.3, 11.4, 11.3, 9.4, 12.3, 11.8, 8.8, 8.2, 9.3}},
    // 名瀬's approximate: its winter's showers off the sea under the monsoon's cloud.
    {47909, {16.6, 14.4, 15.0, 12.6, 13.4, 15.3, 9.6, 12.5, 13.4, 12.2, 12.4, 14.6}},
    {47918, {12.3, 9.8, 9.7, 8.8, 9.2, 8.4, 8.6, 11.6, 11.3, 10.8, 10.8, 12.3}},
    {47678, {14.1, 13.7, 16.3, 12.9, 12.7, 15.3, 10.5, 10.8, 15.0, 16.5, 14.0, 14.3}},
    {47971, {8.7, 6.9, 7.9, 8.4, 10.1, 7.4, 7.6, 9.3, 10.9, 11.4, 10.4, 9.3}},
    {47991, {9.0, 6.2, 6.4, 6.2, 7.6, 5.6, 12.7, 14.2, 11.4, 10.1, 8.0, 9.1}},
};

// The mean daily range of the anchor offices' months, their mean daily maximum less their mean daily minimum
// (CLINO 1991-2020, parameters 3 and 4, Daily_Maximum_Temperature and Daily_Minimum_Temperature): wide under
// the Pacific side's clear dry winter, narrow under the Sea of Japan side's snow cloud and on the small
// islands. 東京's are approximate: its sheet's less 1.2 degrees, the nights of the park the observatory's
// garden moved to in 2014 (its January 8.6 against the city garden's 7.4 in the normals of 1981-2010);
// 宇都宮's, 水戸's and 岡山's, which the sheets do not give, are approximate: 宇都宮's of 1991-2020 as
// japan.world-season.com tables them, 水戸's the 1951-1980 normals of the Chronological Scientific Tables of
// 1982 as a local history tables them (adeac.jp, 常総市史), 岡山's of 1991-2020 to a few tenths, whole
// degrees in climieviaggi.it's table; their clear inland or Inland Sea nights range the wider, so that their
// frosts come as late in spring as published (before, 水戸 took 東京's and 宇都宮's narrower ranges and its
// last frost came 16 days early). 高田, which the sheets do not give, takes its neighbours'.
constexpr OfficeMonths kDayRange[] = {
    {47401, {4.0, 4.7, 4.7, 5.6, 6.1, 5.7, 5.2, 5.1, 5.7, 5.7, 5.0, 4.2}},
    {47407, {8.4, 10.1, 9.1, 11.0, 12.7, 10.8, 9.8, 9.7, 10.2, 10.5, 7.7, 7.2}},
    {47412, {6.0, 6.6, 6.9, 8.3, 8.9, 8.4, 7.5, 7.3, 8.0, 8.4, 7.1, 6.0}},
    {47418, {9.6, 9.3, 7.5, 7.3, 7.2, 6.3, 6.0, 5.8, 7.2, 9.0, 9.2, 9.5}},
    {47430, {6.9, 7.5, 8.0, 9.2, 9.0, 7.8, 6.8, 7.0, 8.6, 9.3, 8.2, 6.8}},
    {47575, {5.3, 6.0, 7.6, 9.6, 9.4, 8.0, 7.4, 7.8, 8.7, 9.2, 7.8, 5.9}},
    {47582, {5.2, 6.1, 7.5, 8.8, 8.5, 7.7, 6.7, 7.6, 8.3, 8.6, 7.7, 5.9}},
    {47590, {6.9, 7.6, 8.6, 9.2, 8.5, 7.0, 6.4, 6.6, 7.0, 7.9, 8.5, 7.4}},
    {47604, {5.2, 6.5, 7.9, 9.1, 8.6, 7.1, 6.9, 7.5, 7.4, 7.9, 7.4, 6.3}},
    {47605, {5.9, 6.8, 8.2, 9.1, 8.7, 7.2, 6.6, 7.2, 7.3, 7.9, 7.8, 6.7}},
    {47610, {7.7, 9.0, 10.8, 12.5, 12.3, 10.0, 9.2, 9.6, 9.0, 9.4, 10.0, 8.4}},
    {47615, {10.8, 10.4, 11.2, 11.2, 10.6, 8.6, 8.1, 8.5, 8.3, 8.9, 9.7, 10.3}},
    {47624, {9.6, 10.0, 10.4, 11.1, 10.6, 8.8, 8.5, 8.7, 8.0, 8.5, 9.5, 9.6}},
    {47629, {11.8, 11.4, 11.2, 10.7, 9.8, 7.7, 7.4, 8.0, 7.9, 9.1, 11.0, 12.0}},
    {47768, {8.7, 9.4, 10.0, 10.7, 10.2, 8.7, 8.1, 8.9, 8.8, 9.5, 9.6, 9.0}},
    {47662, {7.4, 7.6, 8.0, 8.4, 7.8, 6.4, 6.3, 6.6, 6.0, 6.0, 6.7, 7.0}},
    {47636, {8.2, 9.1, 9.9, 10.4, 9.7, 8.2, 7.9, 8.5, 8.1, 8.5, 8.7, 8.3}},
    {47772, {6.7, 7.3, 8.2, 9.0, 8.9, 7.7, 7.2, 7.9, 7.6, 7.7, 7.6, 7.0}},
    {47746, {7.0, 8.1, 10.0, 11.3, 10.9, 9.0, 8.4, 9.3, 8.8, 9.5, 9.1, 7.7}},
    {47741, {6.8, 8.1, 9.5, 10.3, 9.7, 8.0, 7.0, 7.8, 7.5, 8.6, 8.5, 7.3}},
    {47765, {7.9, 8.5, 9.4, 9.7, 9.3, 7.4, 6.8, 7.7, 8.0, 8.8, 8.8, 8.1}},
    {47893, {10.1, 10.1, 9.9, 10.0, 9.3, 7.4, 6.9, 7.6, 8.1, 9.4, 9.9, 10.2}},
    {47807, {6.3, 7.2, 7.8, 8.4, 8.3, 6.9, 6.6, 7.1, 7.0, 7.7, 7.6, 6.8}},
    {47817, {6.7, 7.5, 7.8, 8.2, 7.8, 6.3, 5.8, 6.6, 7.0, 7.6, 7.5, 7.1}},
    {47827, {8.2, 8.8, 8.8, 8.9, 8.2, 6.2, 6.6, 6.7, 7.0, 7.8, 8.4, 8.4}},
    {47830, {10.0, 10.1, 9.6, 9.4, 8.3, 6.6, 7.2, 7.1, 7.1, 8.9, 9.7, 10.0}},
    {47936, {4.9, 5.1, 5.2, 5.2, 4.9, 4.6, 4.9, 5.0, 4.8, 4.6, 4.6, 4.7}},
    {47918, {4.8, 4.8, 5.1, 4.7, 4.8, 4.3, 4.5, 4.7, 5.0, 4.9, 4.7, 4.6}},
    {47678, {5.3, 6.0, 6.5, 6.0, 5.6, 4.7, 4.4, 5.3, 5.3, 5.1, 5.8, 5.7}},
    {47971, {4.9, 5.1, 4.9, 4.6, 4.2, 4.1, 4.8, 4.2, 4.2, 4.2, 4.3, 4.5}},
    {47991, {4.3, 4.7, 4.9, 4.8, 4.9, 5.2, 5.2, 4.9, 4.5, 4.3, 4.0, 4.1}},
};
} // namespace

const std::array<double, 12>& wet_days_of(int number) {
    if (const OfficeMonths* o = office_of(kWetDays, number))
        return o->months;
    throw std::logic_error("no wet days for anchor " + std::to_string(number));
}

namespace {

// The mean cloud of a dry day of each sunshine office's months: what makes a month of wet days that shine
// little and dry days under that sky shine its normal.
const std::array<std::array<double, 12>, kSunshineOffices>& monthly_sky() {
    static const auto sky = [] {
        std::array<std::array<double, 12>, kSunshineOffices> out{};
        for (std::size_t r = 0; r < kSunshineOffices; ++r)
            for (int m = 1; m <= 12; ++m) {
                const Anchor& a = *anchor_of(kSunshine[r].number);
                const double f = rain::wet_day_chance({a.mm, wet_days_of(a.number)}, m);
                Station place{};
                place.latitude = a.latitude, place.longitude = a.longitude;
                double possible = 0;
                int first = 0;
                for (int k = 1; k < m; ++k)
                    first += days_in(2001, k);
                for (int d = 0; d < days_in(2001, m); ++d)
                    possible += shining_hours(place, first + d);
                const double dry =
                    std::clamp((kSunshine[r].months[m - 1] / possible - 0.03 * f) / (1 - f), 0.02, 0.98);
                double lo = 0, hi = 9;
                for (int i = 0; i < 40; ++i) {
                    const double mid = (lo + hi) / 2;
                    (dry_shine(mid) > dry ? lo : hi) = mid;
                }
                out[r][static_cast<std::size_t>(m - 1)] = (lo + hi) / 2;
            }
        return out;
    }();
    return sky;
}

// The mid-month points of a line between them whose months average to the months given: a month's mean of
// the line is nearly (k[m-1] + 6 k[m] + k[m+1]) / 8, the points moved until those means are the months'.
std::array<double, 12> knots_of(const std::array<double, 12>& months) {
    std::array<double, 12> knots = months;
    for (int pass = 0; pass < 8; ++pass) {
        std::array<double, 12> next = knots;
        for (std::size_t m = 0; m < 12; ++m)
            next[m] += months[m] - (knots[(m + 11) % 12] + 6 * knots[m] + knots[(m + 1) % 12]) / 8;
        knots = next;
    }
    return knots;
}

// A month's value on a day of the year (0 on January 1), between its months' middles.
template <class Months> double between_months(const Months& months, int doy) {
    int k = 0;
    while (k < 12 && kMidMonth[k] <= doy)
        ++k;
    const int before = (k + 11) % 12, after = k % 12;
    const double from = kMidMonth[before] - (k == 0 ? 365 : 0), to = kMidMonth[after] + (k == 12 ? 365 : 0);
    const double w = (doy - from) / (to - from);
    return months[static_cast<std::size_t>(before)] * (1 - w) + months[static_cast<std::size_t>(after)] * w;
}

// The sky of a day of the year (0 on January 1) at a station, between its months' middles.
double sky_of(const Station& s, int doy) {
    if (!s.anchored())
        return between_months(monthly_sky()[kRegimeSunshine[static_cast<std::size_t>(s.regime)]], doy);
    return between_months(s.sky, doy);
}

// How much wider than the model a day of the year (0 on January 1) ranges at a station, between its months'
// middles (a station no anchor places keeps the model's own).
double range_scale(const Station& s, int doy) {
    return s.range_scale[0] > 0 ? between_months(s.range_scale, doy) : 1.0;
}

// The season's temperature of a day of the year (0 on January 1) at a station: between the middles of its
// normal months (a day of the wet or the dry kind a little below or above it), or the yearly curve where no
// anchor places the station.
double seasonal(const Station& s, int doy, double mean, double half, double season) {
    if (!s.anchored())
        return mean + half * season;
    return between_months(s.t_knots, doy);
}

} // namespace

double temperature_normal(const Station& s, int day_of_year) {
    const double mean = yearly_mean(s), half = yearly_half_range(s);
    return seasonal(s, day_of_year, mean, half, -std::cos(2 * kPi * (day_of_year - kColdestDay) / 365.25));
}

double sea_level_normal(const Station& s, int day_of_year) {
    if (s.normal_slp[0] > 0)
        return between_months(s.normal_slp, day_of_year);
    // A station no pressure office places: the winter's high, the summer's low.
    return 1011.5 + 4.5 * std::cos(2 * kPi * (day_of_year - kColdestDay) / 365.25);
}

namespace {

// The z that the standard normal distribution stays below with chance p.
double normal_quantile(double p) {
    double lo = -8, hi = 8;
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        (below(mid) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double rain_scale(const Station& s, int month);

// The large cities whose own heat adds to the century's warming (about 2 K a century at 東京 against 1 K in
// the country's small towns).
constexpr int kCities[] = {47412, 47590, 47662, 47670, 47636, 47759, 47772, 47770, 47765, 47807, 47827};

// The century's warming at a station in a year's day, degrees: the city's and the climate's together, no
// warming on a small island far out in the ocean's air; nothing about the middle of the normals' years
// (1971-2000), so that their mean stays the normal and the decades before them run cooler, those after
// warmer.
double secular_warming(const Station& s, int year, int day_of_year) {
    const bool city = std::find(std::begin(kCities), std::end(kCities), s.number) != std::end(kCities);
    const double per_century = city ? 2.0 : 1.1 - 0.5 * s.sea;
    return per_century * (year + day_of_year / 365.25 - 1986.0) / 100;
}

// The country's winters (December to February, under the year of their January) as the published lists of
// cold and warm winters give them, degrees about the normals' years at a place of the Kanto plain's daily
// spread (approximate: the lists' order and the great winters' size, not each winter's own figure): the
// cold winters of the 1970s and 1980s (1963's, 1977's, 1981's, 1984's and 1986's the greatest), the warm
// ones of the 1990s but 1996, and 1989's, 2004's and 2007's.
double winter_of(int year) {
    static const std::map<int, double> kWinters = {
        {1963, -1.5}, {1968, -0.6}, {1970, -0.6}, {1971, -0.6}, {1972, 0.8},  {1973, 0.8},  {1974, -0.8},
        {1975, -0.3}, {1976, -0.3}, {1977, -1.2}, {1978, -0.6}, {1979, 0.8},  {1980, -0.6}, {1981, -1.2},
        {1982, -0.3}, {1983, -0.3}, {1984, -1.5}, {1985, -0.8}, {1986, -1.2}, {1987, 0.3},  {1988, 0.3},
        {1989, 1.2},  {1990, 0.8},  {1991, 0.6},  {1992, 0.6},  {1993, 0.8},  {1994, 0.3},  {1995, 0.3},
        {1996, -0.6}, {1997, 0.6},  {1998, 0.6},  {1999, 0.6},  {2000, -0.3}, {2001, -0.6}, {2002, 0.8},
        {2003, -0.3}, {2004, 0.8},  {2005, 0.3},  {2006, -0.8}, {2007, 1.5},
    };
    const auto it = kWinters.find(year);
    return it == kWinters.end() ? 0 : it->second;
}

// The wet bulb of air of a temperature and relative humidity (Stull's fit of 2011, within some 0.3 K over
// the humidities of 5 to 99 % and the temperatures of -20 to 50 degrees).
double wet_bulb(double t, double rh) {
    return t * std::atan(0.151977 * std::sqrt(rh + 8.313659)) + std::atan(t + rh) - std::atan(rh - 1.676331) +
           0.00391838 * std::pow(rh, 1.5) * std::atan(0.023101 * rh) - 4.686035;
}

// Whether the winter monsoon's showers reach a station: the Sea of Japan side, and northern and western
// Kyushu over its low hills.
bool monsoon_showers(const Station& s, bool monsoon) {
    return monsoon || (s.longitude < 131.2 && s.latitude > 30);
}

// The Pacific coasts the Kuroshio washes south-west of the Kanto plain (Tokai, the south of Kii, Shikoku's
// south, Kyushu's east), behind the ranges that keep the monsoon's showers off them: a winter's cold there
// comes with the monsoon's dry air, its rain with a low's mild air off the warm current. (Not the Inland Sea
// or Osaka's plain, whose snow the monsoon carries through the low gaps.)
bool warm_lee(const Station& s, bool monsoon) {
    if (monsoon || monsoon_showers(s, monsoon) || s.regime != rain::Regime::pacific)
        return false;
    return s.longitude < 134.5   ? s.latitude < 33.7
           : s.longitude < 136.5 ? s.latitude < 34.0
                                 : s.latitude < 35.0;
}

// The screen minimum at or below which the ground has frost: 3.5 degrees, the grass some degrees colder under
// a clear sky; in the great cities' observing gardens, among buildings and paving that give back the day's
// warmth all night, the grass frosts only on a colder night. 宇都宮's open garden on the inland plain, known
// for the Kanto's earliest frosts, frosts over a milder screen: its observatory reported first frost on
// 2019-11-05 with the morning's minimum at 4.8 degrees by 6 am, and on 2020-11-05 at 3.6 (tenki.jp's news
// of those days).
double frost_screen_minimum(const Station& s) {
    return s.number == 47662 ? 1.0 : s.number == 47772 ? 2.0 : s.number == 47615 ? 5.0 : 3.5;
}

// The grass goes on losing its warmth to a clear sky for as long as the night lasts, the screen's air far
// less: a long night of early winter frosts the ground over a screen minimum a short night of spring does
// not (a degree for each hour the night outlasts the day, none under a night's overcast).
double frost_minimum_of(const Station& s, double minimum, int doy, const std::array<Hour, 24>& hours) {
    double cloud = 0;
    for (int h = 0; h < 7; ++h)
        cloud += hours[static_cast<std::size_t>(h)].cloud / 70.0;
    return minimum + (12 - day_length(s.latitude, doy)) * (1 - cloud);
}

// `recentred`: the mid-month points of what the days' seasonal temperature is lowered by, so that the
// normals' years average to the curve (recentring()).
Year make_year(const Station& s, int y, const std::array<double, 12>& recentred) {
    Year out;
    out.year = y;
    Random rnd{static_cast<std::uint64_t>(s.number) * 1000003ull + static_cast<std::uint64_t>(y) * 7919ull};
    Random storms{static_cast<std::uint64_t>(s.number) * 2654435761ull +
                  static_cast<std::uint64_t>(y) * 40503ull + 17};
    // The weather carried from the year before: run the generator through a few weeks first.
    const double mean = yearly_mean(s), half = yearly_half_range(s);
    double t_anom = 0, p_anom = 0, w_anom = 0, dir_dev = 0, cloud_anom = 0, wetness = 0, wet_debt = 0,
           slow = 0;
    SnowPack snow;
    bool wet = false;
    const double wind_mean = wind_mean_of(s);
    double prev_sea = sea_level_normal(s, 0), prev_dir = prevailing(s, 0), last_hour_t = mean - half;
    double prev_e = saturation(mean - half) * s.humidity / 100;
    double last_speed = wind_mean;
    int last_direction = direction_number(prevailing(s, 0));
    const int n_days = days_in(y, 2) == 29 ? 366 : 365;
    const bool mountain = summit(s);
    const bool monsoon = monsoon_side(s.regime, s.latitude, s.longitude);
    const bool showers = monsoon_showers(s, monsoon);
    const bool lee_coast = warm_lee(s, monsoon);
    const double frost_minimum = frost_screen_minimum(s);
    const double summer_peak =
        s.anchored() ? *std::max_element(s.t_knots.begin(), s.t_knots.end()) : mean + half;
    static const DailyCycle cycle;
    out.days.reserve(static_cast<std::size_t>(n_days));
    const long first_day = day_number(y, 0);
    std::array<double, 13> quantile{};
    const rain::Months months{s.normal_mm, s.wet_days};
    std::array<double, 13> scale{};
    for (int m = 1; m <= 12; ++m)
        scale[static_cast<std::size_t>(m)] = rain_scale(s, m);
    std::array<double, 13> chance{};
    for (int m = 1; m <= 12; ++m) {
        chance[static_cast<std::size_t>(m)] = rain::wet_day_chance(months, m);
        quantile[static_cast<std::size_t>(m)] = normal_quantile(chance[static_cast<std::size_t>(m)]);
    }
    // The autumn before is run through too, its days kept out of the year: the weather of the new year's
    // first days carries on from the old year's, and the snow lies on the ground over the new year.
    const int before_days = days_in(y - 1, 2) == 29 ? 366 : 365;
    // (A summit's snow lies from the summer's end.)
    const int carried = s.height > 800 ? 184 : 92;
    for (int warm = -carried; warm < n_days; ++warm) {
        const int year = warm < 0 ? y - 1 : y;
        const int doy = warm < 0 ? before_days + warm : warm;
        int month = 1, mday = doy + 1;
        while (mday > days_in(year, month))
            mday -= days_in(year, month), ++month;
        const double season =
            -std::cos(2 * kPi * (doy - kColdestDay) / 365.25); // -1 at its coldest, +1 at its warmest
        // The country's weather of the day at the station, with a little of its own beside it.
        const long today = first_day + warm;
        auto at_station = [&](Field k) { return field(k, today, s.latitude, s.longitude); };
        auto shared = [&](double value, double share) {
            return share * value + std::sqrt(1 - share * share) * rnd.normal();
        };
        // The day's lows and highs, moving east; the day's wider lows bring the rain (a field of the day
        // alone, so that the wet spells last no longer than the ordinary weather's).
        const double low = moving_field(Field::systems, today, s.latitude, s.longitude);
        const double new_low = at_station(Field::pressure);
        // Persistence: each anomaly keeps most of yesterday's. A winter's own warmth or cold is the country's
        // recorded winter's (winter_of()): the day's air masses carry a few weeks of it, not a season, their
        // slow part (the last month's mean, `slow`) mostly taken out at midwinter, so that a run of cold
        // draws does not make a warm winter the coldest of the decades.
        const double spread = temperature_spread(s, season, spring_calm(s, doy));
        const double air = shared(systems_of(today, s.latitude, s.longitude, 400, 0x7a12), 0.995);
        const double midwinter = std::max(0.0, -season);
        slow = 0.967 * slow + 0.033 * air;
        t_anom = 0.72 * t_anom + spread * (air - 0.7 * midwinter * slow) +
                 0.28 * midwinter * winter_of(month >= 8 ? year + 1 : year) * spread / 2;
        // The systems are stronger in winter and further north, where the lows deepen on their way to the
        // Kurils and the Aleutians; the southern islands' pressure swings least.
        const double north = std::clamp(0.55 + 0.045 * (s.latitude - 26), 0.55, 1.45);
        p_anom = 0.45 * p_anom + (3.2 + 1.6 * (1 - season)) * north * shared(low, 0.999);
        const double wind = at_station(Field::wind);
        w_anom = 0.6 * w_anom + 0.5 * shared(wind, 0.8);
        dir_dev = 0.8 * dir_dev + 22 * shared(wind, 0.9);
        cloud_anom = 0.6 * cloud_anom + 0.9 * shared(at_station(Field::cloud), 0.9);
        // Rain in spells: the day's wetness keeps some of yesterday's (the winter monsoon's more, but not so
        // much that a whole month of it goes dry), and a day is wet where it passes the month's share of wet
        // days, so that neighbours are wet on the same days (a station's own share of it small: what it keeps
        // of its days before would otherwise set a wet spell's heavy day beside a dry neighbour's).
        // The southern islands' winter showers come off the north-easterlies over the warm sea a day or two
        // at a time, the surges of the continent's high: short spells that no month of that season goes
        // without.
        const bool island_winter = s.latitude < 30 && (month <= 3 || month >= 11);
        const double keep = monsoon && (month <= 2 || month >= 11) ? 0.6 : island_winter ? 0.25 : 0.45;
        wetness = keep * wetness +
                  std::sqrt(1 - keep * keep) * shared(0.5 * new_low + 0.866 * at_station(Field::wet), 0.997);
        // In Kyushu the winter monsoon's cold outbreaks bring showers over the low hills to the Pacific
        // coasts too: a cold day there is the more often wet (Shikoku's Pacific coast lies behind its high
        // range). Not on the southern islands, whose winter rain is the fronts' and the north-easterlies'
        // over the warm sea: a mild spell there does not dry a month out. On the Sea of Japan side of the
        // west (Hokuriku to northern Kyushu), whose winter days are mild, the snow showers come with the
        // monsoon's cold outbreaks, not on a day of its own: a cold day there is the more often wet too.
        const bool outbreak = (month <= 3 || month >= 11) && showers && (!monsoon || s.latitude < 37);
        // A run of dry weeks makes a wet day the likelier and a run of wet ones the less (the lows' tracks
        // shift within a season rather than leave a region for a month): `wet_debt`, the wet days the weeks
        // before owed their chance, fading over some three weeks, each owed day lifting the threshold by half
        // a standard deviation: enough that no month of the Pacific side's dry winter goes without a low's
        // rain (東京都's stations had a February of 0 mm, every one). A wet run's surplus lowers it by less,
        // as much as keeps the years' totals their normals': cut as hard, the wet spells lost a tenth of the
        // year's rain.
        // There, in the lee, a cold day is the less often wet: its rain comes with the milder air.
        const bool winter = month <= 3 || month >= 11;
        const double threshold = quantile[static_cast<std::size_t>(month)] - (outbreak ? 0.1 * t_anom : 0) +
                                 (winter && lee_coast ? 0.25 * t_anom : 0) +
                                 (wet_debt > 0 ? 0.5 : 0.18) * wet_debt;
        wet = wetness < threshold;
        // The debt is paid by how far the day fell within the threshold, not by its wet or dry alone: a
        // marginal wet day, a drizzle of a light low, pays little of it, so that a station does not miss
        // the next day's rain that its neighbours share for having been just wet the day before (八王子 had
        // 0 mm in February 1977, when 日野, 7 km away, and 東京 were wet with the same low).
        wet_debt =
            0.95 * wet_debt + chance[static_cast<std::size_t>(month)] - below((threshold - wetness) / 0.2);
        // How heavy a wet day is: the further the day's wetness lies below the threshold the heavier, so
        // that a storm's neighbours are wet too; given a wet day, a uniform draw.
        const double depth = wet ? std::max(1e-6, below(wetness) / below(threshold)) : 0.5;
        // A dry day's drizzle falls from a low overcast, never from a fair sky: one drawn under a brighter
        // sky keeps its draws (so that the days after keep their weather) but falls nowhere.
        const bool drizzle_drawn = !wet && rnd.next() < 0.12;
        const bool drizzle = drizzle_drawn && sky_of(s, doy) + 2.0 * cloud_anom >= 6.0;
        const double wet_mean =
            rain::wet_day_mean(months, month, days_in(year, month)) * scale[static_cast<std::size_t>(month)];
        // How much of the warm season's rain falls here rather than a few tens of kilometres away: the cells
        // of its showers and the hills that lift it, about a mean of one, so that neighbours' wettest days
        // differ while their months keep their normals. The winter's snow and rain come from wider cloud.
        const double local =
            month >= 5 && month <= 10
                ? std::exp(
                      std::clamp(0.22 * systems_of(today, s.latitude, s.longitude, 60, 0x5b0e), -0.44, 0.44) -
                      0.024)
                : 1.0;
        // (A shower's size keeps the day's wetness in part, so that a wet region has the larger cells.)
        const double cell = below(0.35 * normal_quantile(std::clamp(2 * depth, 1e-9, 1 - 1e-9)) +
                                  0.937 * systems_of(today, s.latitude, s.longitude, 15, 0x3c11));
        const StormField storm_field{
            below(shared(at_station(Field::storm), 0.95)), depth,
            below(shared(at_station(Field::timing), 0.9)), below(shared(at_station(Field::gale), 0.9)),
            below(shared(at_station(Field::low), 0.95)),   cell};
        const StormDay stormy = storm_day(storms, s, month, wet, 0.9 * wet_mean * local, storm_field);

        const double season_t = seasonal(s, doy, mean, half, season) + secular_warming(s, year, doy) -
                                between_months(recentred, doy);
        const double off_peak = std::max(0.0, summer_peak - seasonal(s, doy, mean, half, season));
        // A typhoon's day is a rainy one whatever the ordinary weather drew: its bands' overcast, air near
        // saturation, a narrow range and no hot spell's sun (the tracks' rain comes whatever the day drew, so
        // that the day's own draws stay as they are and only what follows from them changes).
        std::array<storm::Passage, 24> passage{};
        double typhoon_mm = 0;
        for (int h = 1; h <= 24; ++h)
            passage[static_cast<std::size_t>(h - 1)] = storm::typhoon_hour(s.latitude, s.longitude, year, doy, h),
                                      typhoon_mm += passage[static_cast<std::size_t>(h - 1)].rain;
        const bool typhoon_day = typhoon_mm >= 5, rainy = wet || typhoon_day;
        const double t_anom_day = sea_damped(s, t_anom, season, spring_calm(s, doy));
        const double t_day =
            season_t + (typhoon_day ? std::min(0.0, t_anom_day) : t_anom_day) +
            wet_day_shift(s, monsoon, doy, season, season_t, chance[static_cast<std::size_t>(month)], rainy);
        // A clear dry day's range the wider, its night the colder; a cloudy one's the narrower.
        const double range = model_range(s, season, rainy, cloud_anom, rnd.next()) * range_scale(s, doy);
        // The day's pressure about the station's normal of the day: the moving systems, a low deepening
        // sharply towards Hokkaido (its mean taken out, so that the normals stay), and the pattern of the
        // day's air: in winter a cold outbreak is the continent's high pushing out over the west while the
        // low off the north-east deepens (the pressure rising to the south-west across the country, the
        // opposite anomalies at its two ends), in summer a hot spell the Pacific high spreading over the
        // south.
        const double deepening =
            2.5 * std::clamp((s.latitude - 33) / 10, 0.0, 1.2) * (0.1 + 0.45 * (1 - season));
        const double deep_low = std::min(std::pow(std::max(0.0, -low - 1.2), 2), 4.0) - 0.047;
        const double cold = std::clamp(t_anom / anomaly_sd(s, season, spring_calm(s, doy)), -3.0, 3.0);
        // (On the Pacific side a cold winter day's fall comes through the dry air the monsoon brought down
        // over the ranges, below.)
        const double dry_fall = !monsoon && season < 0 ? std::clamp(-2 * cold, 0.0, 1.0) : 0;
        const double towards_west = std::clamp((36 - s.latitude + 137 - s.longitude) * 0.7 / 6, -1.0, 1.0);
        const double pattern =
            std::clamp(0.3 - season, 0.0, 1.0) * 3.0 * -cold * towards_west +
            std::clamp(season, 0.0, 1.0) * 1.5 * cold * std::clamp((38 - s.latitude) / 8, -0.5, 1.0);
        const double sea_day = sea_level_normal(s, doy) + p_anom - deepening * deep_low + pattern;
        const double day_dir = prevailing(s, doy) + dir_dev;
        const double speed_day = std::max(0.5, wind_mean * (1 + 0.25 * -season * (s.inland < 0.5)) *
                                                   std::exp(0.35 * w_anom) * (rainy ? 1.25 : 1));
        // The winter monsoon's clouds lie on the Sea of Japan side; the Pacific side's winter is clear.
        const double sky = sky_of(s, doy);
        const double cloud_day = wet           ? rnd.between(8.5, 10)
                                 : typhoon_day ? 9.5
                                               : std::clamp(sky + 2.0 * cloud_anom, 0.0, 9.0);
        const double rh_climate =
            s.humidity + 8 * season * (s.regime == rain::Regime::sea_of_japan ? 0.3 : 1);
        // A dry day's air ranges wider; on the Pacific side a winter's cold outbreak is the monsoon's air
        // come down dry over the mountains (its mean share taken out, 0.4 for a standard normal's cold side,
        // so that the normals stay).
        const double lee_dry = !monsoon && season < 0 ? 9 * -season * (std::max(0.0, -cold) - 0.4) : 0;
        // A drizzle's low overcast the moister; a wet day's raining hours are wetter still (below), the day's
        // own air set as much drier as keeps the normals.
        const double rh_sky = rainy ? 12 : drizzle ? 8 : -4;
        const double rh_day =
            std::clamp(rh_climate + rh_sky - lee_dry + (rainy ? 4 : 6.5) * rnd.normal(), 10.0, 97.0);
        // (A new air mass dries the air by no more than some three fifths in a day, a dew point some 12 K
        // lower, nor moistens it more than as much again: the day's drier air comes in over the day and the
        // next, so that the night after a dry outbreak is not the day's driest hour at its coldest, and a
        // low's moist air after an outbreak's over the day and the next, so that the outbreak's dry night
        // is not a day's driest hour beside a mean of five times its vapour.) The hours' humidity averages a
        // little over that of the day's mean temperature, the saturation curving up more steeply into the
        // afternoon than it falls into the night (some 2 % in a range of 8 K): the day's air is set that much
        // drier, so that its hours average rh_day.
        const double e_day = std::clamp(saturation(t_day) * rh_day / 100 / (1 + 0.0003 * range * range),
                                        0.4 * prev_e, 2.5 * prev_e);

        // The day's rain: an amount about the month's wet-day mean, over a spell of hours.
        // `drawn` is the fall as the ordinary weather draws it, before its storms and the share they take:
        // the draws of the day's other elements follow its hours, so that they stay as they are drawn.
        std::array<double, 24> fall{}, drawn{};
        if (wet || drizzle_drawn) {
            // An ordinary day falls a little less than the month's mean wet day, its storm days the more;
            // neighbours share how wet the day is, each about its own mean.
            const double m = wet_mean;
            // The winter monsoon's days fall often: many a flurry's millimetre or two, a few days of twice
            // the mean, and none of a summer storm's falls (beyond twice the mean a draw counts three
            // tenths, the whole kept at the mean). Drawn about a half and a half of the mean, no day of
            // 札幌's January had fallen under 3 mm.
            const double spread_e = -std::log(drizzle_drawn ? 0.5 : depth);
            const double e = monsoon && (month <= 2 || month >= 11)
                                 ? (std::min(spread_e, 2.5) + 0.3 * std::max(0.0, spread_e - 2.5)) /
                                       (1 - 0.7 * std::exp(-2.5))
                                 : spread_e;
            auto amount_of = [&](double mean) {
                // The cap is the region's: the local share does not carry a day past it.
                return drizzle_drawn
                           ? 0.5
                           : std::min(std::max(1.0, mean * e * 0.9 * local), storm::kOrdinaryCap * mean);
            };
            // On the Pacific side a cold winter day is the dry monsoon's: a low that brings rain or snow
            // there comes with milder air, and the colder the day the less it falls.
            const bool lee = !monsoon && (month <= 3 || month == 12);
            const double amount = amount_of(m),
                         ordinary = amount_of(m * storm::ordinary_scale(place_of(s), month)) *
                                    (lee ? std::exp(0.12 * std::min(0.0, t_anom)) : 1.0);
            int length = drizzle_drawn ? 1 : 3 + static_cast<int>(rnd.between(0, 16));
            int start = static_cast<int>(rnd.between(0, 24));
            std::array<double, 24> w{}, shower{};
            for (int k = 0; k < length; ++k) {
                double x = (k + 0.5) / length;
                w[static_cast<std::size_t>((start + k) % 24)] =
                    (0.2 + std::sin(kPi * x)) * rnd.between(0.5, 1.5);
            }
            // The warm season's rain comes in showers, most of it in an hour or two of the spell.
            const double peaked = month >= 6 && month <= 9 ? 3 : 1;
            for (std::size_t k = 0; k < 24; ++k)
                shower[k] = std::pow(w[k], peaked);
            share_out(drawn, amount, w);
            share_out(fall, ordinary, shower);
            for (auto* hours : {&drawn, &fall})
                if (std::all_of(hours->begin(), hours->end(), [](double v) { return v == 0; }))
                    (*hours)[static_cast<std::size_t>(start)] = 0.5;
            if (stormy.kind != storm::Kind::none)
                fall = stormy.fall;
            else
                spread_heavy_hours(fall, storm::ordinary_hour_most(month));
            if (drizzle_drawn && !drizzle && stormy.kind == storm::Kind::none)
                fall = {};
        }

        // A typhoon's rain in its bands, heavier here than a town away (a band's cells, some 15 km, about a
        // mean of one), and every storm's hours under the place's most.
        const double band = std::exp(
            std::clamp(0.35 * systems_of(today, s.latitude, s.longitude, 15, 0x6d2b), -0.7, 0.7) - 0.06);
        bool downpour = stormy.kind != storm::Kind::none;
        for (int h = 1; h <= 24; ++h)
            if (const double r = passage[static_cast<std::size_t>(h - 1)].rain; r > 0)
                fall[static_cast<std::size_t>(h - 1)] += round_to(r * local * band, 0.5), downpour = true;
        // The downpour's water is the sea's warmth, a month behind the air's: a spring storm's hour holds
        // less than a late summer's, as the air's water then to that of the warmest.
        if (downpour)
            soften_heavy_hours(fall, storm_hour_most(s) *
                                         std::min(1.0, saturation(temperature_normal(s, (doy + 335) % 365)) /
                                                           saturation(mean + half)));
        const Sun sun(s, doy);
        const bool lee_winter = !monsoon && !mountain && s.regime == rain::Regime::pacific &&
                                s.latitude < 38 && (month <= 3 || month == 12);
        const std::array<double, 24> day_cycle = sun.temperature_cycle();
        Day d;
        d.month = month;
        d.day = mday;
        d.temperature_before = last_hour_t, d.speed_before = last_speed, d.direction_before = last_direction;
        double t_sum = 0, ps_sum = 0, p_sum = 0, e_sum = 0, rh_sum = 0, ws_sum = 0, cloud_sum = 0;
        d.min_sea_pressure = 2000, d.max_temperature = -99, d.min_temperature = 99, d.min_humidity = 101;
        double hour_wind_max = -1, gust_max = -1, wetting = 0;
        std::array<int, 17> dirs{};
        for (int h = 1; h <= 24; ++h) {
            Hour& o = d.hours[static_cast<std::size_t>(h - 1)];
            const double w = h / 24.0; // from yesterday's weather to today's through the day
            const double shape = day_cycle[static_cast<std::size_t>(h - 1)];
            // The night carries yesterday's air over midnight into the day's own: how far its last hour lay
            // from where today's own cycle stands at midnight (the two days' ranges differ as much as their
            // means).
            const double carried = std::pow(std::max(0.0, 1 - h / 8.0), 2);
            const double midnight = t_day + range / 2 * day_cycle[23] / 1.05;
            // The air over the plains heats less and less above 37 degrees (a hotter ground mixes its heat
            // the deeper), towards 41 at the most; above the plains that bound falls with the height as the
            // air does, some 0.6 K a hundred metres.
            const double drawn_t =
                t_day + (last_hour_t - midnight) * carried + range / 2 * shape / 1.05 + 0.2 * rnd.normal();
            // A night stays no warmer than the season's moist air allows: its warmth comes off the sea, whose
            // summer is the air's own and whose winter a southerly carries far above the land's. On the
            // Pacific side a winter's day stays no colder than its sun allows: the cold comes down dry over
            // the ranges in clear air, a cold day there the sunny one. A valley in the mountains is further
            // from the sea's warmth and the cold air of its slopes drains into it by night: its nights' bound
            // the lower the higher it lies, and the lower the further the night is on (the slopes' air
            // gathers in it towards the dawn, not in the evening's first hour under the bound).
            const double valley_night =
                mountain ? 0 : 0.005 * std::max(0.0, s.height - kPlains) * std::clamp(-shape / 0.8, 0.0, 1.0);
            const double bounded =
                shape < 0    ? soft_under(drawn_t,
                                          season_t + kWarmNight - valley_night + 4 * std::max(0.0, -season), 1.5)
                : lee_winter ? soft_over(drawn_t, season_t - kColdDay, 1.5)
                             : drawn_t;
            // A small island's afternoon air comes in off the warm sea around it: its bound lies the lower
            // and nearer the more the ocean rules its weather (a typhoon's cool day there leaves the month's
            // other days no hotter than its sea allows).
            // Out of high summer the hot bound lies the lower the further the season stands from its peak:
            // a spring's or an autumn's hot day is its air mass's, off a sea still or already cool, not the
            // high summer's (東京's hottest May and October days some 32 to 33 degrees against August's 39).
            const double above_plain = std::max(0.0, s.height - kPlains);
            o.temperature = round_to(soft_under(bounded, 37 - 0.006 * above_plain - 3 * s.sea - kHotSeason * off_peak,
                                                std::max(1.0, 4 * (1 - above_plain / 600) * (1 - 0.6 * s.sea))),
                                     0.1);
            // The air's moisture moves from yesterday's to today's through the day, and the afternoon's
            // mixing and the evening's dew take a little out and put it back. A low's rain wets the air it
            // falls through, towards saturation (the nearer the heavier the fall), its wet bulb towards the
            // air's own temperature: by what of it evaporates in the lowest kilometre, some 1.5 hPa of vapour
            // a millimetre, each dry hour after giving back two fifths of what the rain put in (a winter
            // morning's rain at 4.7 degrees in yesterday's dry air, whose wet bulb had let the flakes
            // through, is rain). Not on the Pacific side's cold winter days: their flurries blown over the
            // ranges, or a south-coast low's snow, fall through the dry air the monsoon has brought down,
            // which keeps its dryness, and their flakes come through it some degrees above freezing.
            const double saturated = saturation(o.temperature);
            const double drawn_e = std::min(
                std::max(0.5, prev_e + (e_day - prev_e) * w + 0.04 * e_day * shape), saturated * 0.99);
            const double falling = fall[static_cast<std::size_t>(h - 1)];
            if (falling > 0)
                wetting = std::min(
                    wetting + 1.5 * falling,
                    std::max(0.0,
                             (0.9 + 0.02 * std::min(falling, 3.0)) * (1 - dry_fall) * saturated - drawn_e));
            else
                wetting *= 0.6;
            const double e = std::min(drawn_e + wetting, saturated * 0.99);
            o.vapour_pressure = round_to(e, 0.1);
            o.humidity = std::round(std::clamp(100 * e / saturation(o.temperature), 10.0, 100.0));
            const double le = std::log10(std::max(0.1, e) / 6.11);
            o.dew_point = round_to(237.3 * le / (7.5 - le), 0.1);
            const storm::Passage& typhoon = passage[static_cast<std::size_t>(h - 1)];
            // Near a typhoon the day's own pattern gives way to the storm's surroundings, its low on them.
            const double pattern = prev_sea + (sea_day - prev_sea) * w;
            o.sea_pressure =
                round_to(pattern + std::min(0.0, storm::kAmbient - pattern) * typhoon.share +
                             0.8 * cycle.pressure[static_cast<std::size_t>(h - 1)] - typhoon.drop,
                         0.1);
            const double tk = o.temperature + 273.15 + 0.0065 * s.height / 2;
            o.station_pressure =
                round_to(o.sea_pressure * std::exp(-9.80665 * s.height / (287.05 * tk)), 0.1);
            const double daytime = cycle.daytime[static_cast<std::size_t>(h - 1)];
            const double storm_wind =
                std::max(stormy.wind * std::exp(-std::pow((h - stormy.peak_hour) / stormy.wind_hours, 2)),
                         storm::exposure(place_of(s)) * typhoon.wind);
            o.speed = round_to(
                std::max(0.0, std::max(speed_day * (0.75 + 0.5 * daytime), storm_wind) + 0.4 * rnd.normal()),
                0.1);
            const double angle =
                prev_dir + (day_dir - prev_dir) * w + 8 * rnd.normal() + (mountain ? 0 : 25 * daytime);
            o.direction = o.speed < 0.3 ? 0 : direction_number(angle);
            o.cloud = static_cast<int>(std::clamp(std::lround(cloud_day + rnd.between(-1.2, 1.2)), 0l, 10l));
            const double elev = sun.elevation(h);
            const double rain_h = fall[static_cast<std::size_t>(h - 1)];
            // An hour that rains or snows lies under cloud, also a drizzle's under a day's brighter sky.
            if (rain_h > 0)
                o.cloud = std::max(o.cloud, 8);
            // In tenths of an hour, never more than the sun could burn the card.
            const double shine = drawn[static_cast<std::size_t>(h - 1)] > 0 ? 0 : 0.1 * rnd.normal();
            // A sun a few degrees above the horizon, its beam through the haze, burns the recorder's card
            // only in part.
            const double low_sun = std::clamp(elev / 0.09, 0.3, 1.0);
            const double burn = sun.burning(h - 1, h);
            o.sunshine =
                rain_h > 0
                    ? 0
                    : std::min(
                          round_to(burn * low_sun * std::clamp(1.1 - o.cloud / 9.0 + shine, 0.0, 1.0), 0.1),
                          std::floor(burn * 10 + 1e-9) / 10);
            o.radiation =
                round_to(4.92 * elev * (0.74 - 0.52 * o.cloud / 10.0) * (rain_h > 0 ? 0.6 : 1), 0.01);
            o.precipitation = rain_h;
            const double new_snow = snow_hour(snow, o.temperature, rain_h, o.radiation);
            d.snowfall += new_snow;
            o.snow = new_snow > 0;
            o.snow_depth = std::round(snow.depth);
            d.snow_depth = std::max(d.snow_depth, o.snow_depth);

            t_sum += o.temperature, ps_sum += o.sea_pressure, p_sum += o.station_pressure,
                e_sum += o.vapour_pressure, rh_sum += o.humidity, ws_sum += o.speed, cloud_sum += o.cloud;
            d.sunshine += o.sunshine, d.radiation += o.radiation, d.precipitation += rain_h;
            if (o.sea_pressure < d.min_sea_pressure)
                d.min_sea_pressure = o.sea_pressure, d.min_sea_hour = h;
            // Between the hours the air wavers a little, so that the extremes go a little further than the
            // hours show; the day's are those of its 10-minute readings.
            d.waver[static_cast<std::size_t>(h - 1)] = static_cast<float>(rnd.between(-0.7, 0.7));
            for (int slot = 1; slot <= 6; ++slot) {
                const double t = ten_minute_temperature(d, h, slot) / 10.0;
                if (t >= d.max_temperature)
                    d.max_temperature = t, d.max_temperature_hour = h,
                    d.max_temperature_minute = (h - 1) * 60 + 10 * slot;
                if (t < d.min_temperature)
                    d.min_temperature = t, d.min_temperature_hour = h,
                    d.min_temperature_minute = (h - 1) * 60 + 10 * slot;
            }
            if (o.humidity < d.min_humidity)
                d.min_humidity = o.humidity, d.min_humidity_hour = h;
            if (o.speed > hour_wind_max)
                hour_wind_max = o.speed, d.max_wind_hour = h, d.max_wind_direction = o.direction;
            // A strong wind gusts less above its mean than a light one.
            const double gust =
                1 + (rnd.between(1.4, 1.9) - 1) * (o.speed > 15 ? std::max(0.6, std::sqrt(15 / o.speed)) : 1);
            const double gust_speed = o.speed * gust + 0.5;
            if (gust_speed > gust_max)
                gust_max = gust_speed;
            if (rain_h > d.max_1h)
                d.max_1h = rain_h, d.max_1h_hour = h;
            ++dirs[static_cast<std::size_t>(o.direction)];
        }
        d.min_humidity = std::max(5.0, d.min_humidity - std::round(rnd.between(0, 4)));
        d.mean_temperature = round_to(t_sum / 24, 0.1);
        d.mean_sea_pressure = round_to(ps_sum / 24, 0.1);
        d.mean_station_pressure = round_to(p_sum / 24, 0.1);
        d.mean_vapour_pressure = round_to(e_sum / 24, 0.1);
        d.mean_humidity = std::round(rh_sum / 24);
        d.mean_wind = round_to(ws_sum / 24, 0.1);
        d.max_wind = round_to(hour_wind_max + rnd.between(0, 0.8), 0.1);
        d.max_gust = round_to(std::max(gust_max, d.max_wind + 1), 0.1);
        // The gust is a moment of the strong wind, not its 10-minute mean: it comes some minutes to some tens
        // of minutes off the mean's greatest, towards the neighbouring hour of the stronger wind, and its
        // direction swings a sector or two about the mean's. Drawn from no chance, so that the days after
        // keep their weather.
        {
            const long date = (year * 13L + month) * 32 + mday;
            const auto speed_at = [&](int h) { return h < 1 || h > 24 ? -1.0 : d.hours[h - 1].speed; };
            const bool later = speed_at(d.max_wind_hour + 1) >= speed_at(d.max_wind_hour - 1);
            const int off = 3 + static_cast<int>(ten_minute::hashed(s.number, date, 11) * 38);
            d.max_gust_minute = std::clamp(max_wind_minute(d) + (later ? off : -off), 1, 1440);
            const double swing = ten_minute::hashed(s.number, date, 12);
            const int sectors = swing < 0.35   ? 0
                                : swing < 0.65 ? 1
                                : swing < 0.9  ? -1
                                : swing < 0.95 ? 2
                                               : -2;
            d.max_gust_direction =
                d.max_wind_direction == 0 ? 0 : 1 + (d.max_wind_direction - 1 + sectors + 16) % 16;
        }
        d.cloud = round_to(cloud_sum / 24, 0.1);
        d.sunshine = round_to(d.sunshine, 0.1);
        d.radiation = round_to(d.radiation, 0.1);
        d.precipitation = round_to(d.precipitation, 0.5);
        // A day's rain that is a typhoon's alone (the day otherwise dry) falls in its bands' steadier hours:
        // its ten minutes a fixed share, drawn from no chance so that the days after keep their weather.
        const double tenth_share = wet || drizzle_drawn ? rnd.between(0.25, 0.5) : 0.3;
        d.max_10min = d.max_1h > 0 ? std::max(0.5, round_to(d.max_1h * tenth_share, 0.5)) : 0;
        d.snowfall = std::round(d.snowfall);
        // Snow is seen in a fall of the cold hours, sleet with it, though it leave no centimetre: the flakes
        // melt as they fall through air whose wet bulb is above kSleet (the melt's own evaporation cooling
        // them towards it), so that a dry winter's air lets them through some degrees above freezing and a
        // spring's raw sea air turns them to rain. The showers of the monsoon's cold outbreaks over the warm
        // sea (the Sea of Japan side, northern and western Kyushu) fall from the cold air aloft, their
        // graupel and sleet reaching the coast the warmer the colder the outbreak. A dry day's drizzle, from
        // a low cloud that holds no ice, is snow only in a frost.
        const double snow_limit =
            !wet ? 0 : kSleet + (showers ? 2 * std::clamp((season_t - d.mean_temperature) / 4, 0.0, 1.0) : 0);
        // Every writer names an hour's fall by this one rule: an hour that leaves snow or whose flakes come
        // through is snow in its present weather and its half-day's words.
        for (Hour& h : d.hours) {
            h.snow = h.precipitation > 0 &&
                     (h.snow || wet_bulb(h.temperature, h.humidity) < snow_limit - s.inland);
            d.snow_seen = d.snow_seen || h.snow;
        }
        d.frost = d.min_temperature <= frost_minimum_of(s, frost_minimum, doy, d.hours);
        d.evaporation =
            round_to(std::max(0.2, 0.16 * (d.mean_temperature + 4) * (0.35 + 0.065 * d.sunshine)), 0.1);
        const Hour& dawn = d.hours[5];
        // Fog on a calm dawn (a screen's hygrometer reads fog a little under 100 %).
        d.fog = !wet && dawn.humidity >= 94 && dawn.speed < 2.0;
        d.thunder =
            wet &&
            (stormy.kind == storm::Kind::convective || (month >= 5 && month <= 9 && d.max_1h >= 8) ||
             (s.regime == rain::Regime::sea_of_japan && (month <= 1 || month >= 11) && rnd.next() < 0.15));
        last_hour_t = d.hours[23].temperature, last_speed = d.hours[23].speed,
        last_direction = d.hours[23].direction;
        if (warm >= 0)
            out.days.push_back(d);
        prev_sea = sea_day, prev_dir = day_dir, prev_e = e_day;
    }
    return out;
}

double below(double z) { // the standard normal distribution
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

int latest_extreme(std::span<const Day> days, double Day::*field, bool highest) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < days.size(); ++i) {
        double v = days[i].*field, b = days[best].*field;
        if (highest ? v >= b : v <= b)
            best = i;
    }
    return static_cast<int>(best);
}

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}

} // namespace

double sun_up(const Station& s, int day_of_year, double from, double to) {
    const Sun sun(s, day_of_year);
    return std::max(0.0, std::min(to, sun.set) - std::max(from, sun.rise));
}

double sun_burning(const Station& s, int day_of_year, double from, double to) {
    return Sun(s, day_of_year).burning(from, to);
}

// From latitude, height and distance from the sea.
// The height of a pressure in the standard atmosphere, metres: the troposphere's lapse of 6.5 K/km to 11 km,
// the isothermal layer to 20 km, then warming by 1 K/km to 32 km, by 2.8 K/km to 47 km and isothermal above.
double standard_height(double p) {
    constexpr double g_over_r = 9.80665 / 287.053;
    if (p >= 226.32)
        return 44330.8 * (1.0 - std::pow(p / 1013.25, 0.190263));
    if (p >= 54.749)
        return 11000 + 216.65 / g_over_r * std::log(226.32 / p);
    if (p >= 8.6802)
        return 20000 + 216.65 / 0.001 * (std::pow(p / 54.749, -0.001 / g_over_r) - 1);
    if (p >= 1.1091)
        return 32000 + 228.65 / 0.0028 * (std::pow(p / 8.6802, -0.0028 / g_over_r) - 1);
    return 47000 + 270.65 / g_over_r * std::log(1.1091 / p);
}

double aloft_season(double month) {
    return -std::cos((month - 1.8) / 6.0 * 3.14159265358979);
}

Aloft aloft_of(int number, double latitude) {
    if (latitude < -60)
        return {latitude, -10.5, -8.5}; // the Antarctic coast: warmest in January
    if (const Station* s = station(number))
        return {latitude, yearly_mean(*s), yearly_half_range(*s)};
    Station sea{};
    sea.latitude = latitude;
    return {latitude, yearly_mean(sea) + 1, yearly_half_range(sea) - 2}; // the open sea: milder
}

double aloft_temperature(const Aloft& a, double z, double month) {
    const double season = aloft_season(month) * (a.amplitude < 0 ? -1 : 1);
    const double ground = a.surface_t + a.amplitude * aloft_season(month);
    // The troposphere's lapse grows with height: near the moist adiabat low down (some 4.7 K/km), near 7.5
    // K/km under the tropopause, so that a summer's middle troposphere stays warm (館野's August 500 hPa near
    // -5 degrees) and a winter's upper troposphere cold (its January 300 hPa near -47).
    const double km = z / 1000;
    const double low = 4.7 + 0.1 * season, growth = 0.25;
    const double troposphere = ground - low * km - growth * km * km / 2;
    // Above it the reference atmosphere's middle atmosphere by latitude and month (higher in the south and in
    // summer, where the ground is warmer and the lower stratosphere colder); under 100 hPa its lowest layer
    // warms downwards from 100 hPa, by some 2.5 K/km in summer (the subtropical tropopause near 100 hPa) and
    // less than 1 K/km in winter (the tropopause near 200 hPa and a nearly isothermal layer above it).
    const double p = reference::standard_pressure(z);
    double stratosphere = reference::temperature(a.latitude, p, month);
    if (p > 100) {
        constexpr double kAt100 = 16180; // the standard height of 100 hPa
        stratosphere += (1.6 + 0.9 * season) * (kAt100 - z) / 1000;
    }
    return std::max(troposphere, stratosphere);
}

double aloft_height(const Aloft& a, double p, double month) {
    // The hypsometric relation over thin layers, each at the temperature of its standard height.
    constexpr double r_over_g = 287.053 / 9.80665;
    const double ground_p = 1013.25 - 4 * aloft_season(month) * (a.amplitude < 0 ? -1 : 1);
    const int steps = 48;
    const double step = std::log(ground_p / p) / steps;
    double z = 0;
    for (int i = 0; i < steps; ++i) {
        const double mid = ground_p * std::exp(-(i + 0.5) * step);
        z += r_over_g * (273.15 + aloft_temperature(a, standard_height(mid), month)) * step;
    }
    return z;
}

double aloft_westerly(const Aloft& a, double p, double month) {
    const double jet = std::exp(-std::pow(std::log(p / 225) / 0.55, 2));
    const double winter = -aloft_season(month) * (a.amplitude < 0 ? -1 : 1);
    return 6 + (30 + 25 * winter) * jet * std::max(0.2, 1 - std::abs(std::abs(a.latitude) - 35) / 30);
}

double Wind::speed() const {
    return std::hypot(u, v);
}
double Wind::direction() const {
    if (u == 0 && v == 0)
        return 360;
    const double d = std::fmod(std::atan2(-u, -v) * 180 / 3.14159265358979 + 360, 360);
    return d <= 0 ? 360 : d;
}

Wind friction_wind(const Aloft& a, Wind free, double p) {
    const double depth = std::clamp((p - 850) / 150, 0.0, 1.0);
    const double turn = (a.latitude < 0 ? -1 : 1) * 28 * depth * 3.14159265358979 / 180;
    const double slow = 1 - 0.4 * depth;
    return {slow * (free.u * std::cos(turn) - free.v * std::sin(turn)),
            slow * (free.u * std::sin(turn) + free.v * std::cos(turn))};
}

Wind aloft_wind(const Aloft& a, double p, double month) {
    const double season = aloft_season(month) * (a.amplitude < 0 ? -1 : 1);
    const double summer = std::max(0.0, season), winter = std::max(0.0, -season);
    const double km = standard_height(p) / 1000;
    const double low = std::clamp((p - 400) / 600, 0.0, 1.0);
    const double jet = aloft_westerly(a, p, month) - 6;
    // The tropospheric westerlies fade above the tropopause, where the stratosphere's own winds begin.
    const double background = (6 - 4 * summer * low) * std::exp(-std::max(0.0, km - 16) / 4);
    const double strat = std::pow(std::clamp((km - 18) / 42, 0.0, 1.0), 1.2) * (80 * winter - 55 * summer);
    const double reach = std::min(1.0, std::abs(a.latitude) / 35);
    Wind w;
    w.u = background + jet + strat * reach;
    w.v = low * (3.5 * summer - 4.5 * winter) * (a.latitude < 0 ? -0.5 : 1);
    // The jet's mean flow comes a little from the southwest; the planetary waves leave the stratosphere's
    // mean winds a small meridional part that changes with height.
    w.v += 0.05 * jet * (a.latitude < 0 ? -1 : 1);
    if (km > 15)
        w.v += (2 - 3 * season) * std::sin((km - 15) / 9) * reach; // the waves of winter the stronger
    return friction_wind(a, w, p);
}

// Where no anchor places a station (the open sea about a sounding), a curve by latitude.
double yearly_mean(const Station& s) {
    if (!s.anchored())
        return 23.1 - 0.78 * (s.latitude - 26.2) - 0.25 * std::max(0.0, s.latitude - 40);
    double sum = 0;
    for (double t : s.normal_t)
        sum += t;
    return sum / 12;
}
// Half the range of the yearly curve that fits the station's months best.
double yearly_half_range(const Station& s) {
    if (!s.anchored())
        return 5.8 + 0.42 * (s.latitude - 26.2);
    double along = 0, norm = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const double season = -std::cos(2 * kPi * (kMidMonth[m] - kColdestDay) / 365.25);
        along += (s.normal_t[m] - yearly_mean(s)) * season, norm += season * season;
    }
    return along / norm;
}

std::span<const Anchor> anchors() {
    return kAnchors;
}

const Anchor* anchor_of(int number) {
    for (const Anchor& a : kAnchors)
        if (a.number == number)
            return &a;
    return nullptr;
}

bool monsoon_side(rain::Regime regime, double latitude, double longitude) {
    if (regime == rain::Regime::sea_of_japan)
        return true;
    // Hokkaido's west and north face the monsoon; its Pacific and Okhotsk coasts lie in the mountains' lee.
    return regime == rain::Regime::hokkaido &&
           (latitude > 44.3 ? longitude < 142.8 : latitude > 42.6 && longitude < 142.6);
}

// An anchor's weight at a station: the nearest the most (within 10 km an anchor is the station's own), one
// across the mountains (the other side of the monsoon's snow cloud) ACROSS times as much.
// `near` (km) softens the weight of the nearest: the pressure's months change little over a few hundred km
// and not across the mountains, a temperature's and an amount's change much.
static double anchor_weight(const Anchor& a, const Station& s, bool monsoon, double across,
                            double near = 10) {
    const double dy = (a.latitude - s.latitude) * 111.1,
                 dx = (a.longitude - s.longitude) * 111.3 * std::cos(s.latitude * kPi / 180);
    return std::pow(dx * dx + dy * dy + near * near, -1.5) * (a.monsoon == monsoon ? 1 : across);
}

namespace {

// How much wider an anchor's month ranges than the days' own model gives there (0 where no sheet gives the
// office, which then takes no part in placing the stations' scales): its published mean range of the maximum
// and minimum against the model's, both less what the readings add to the extremes.
double anchor_range_scale(const Anchor& a, int month) {
    const OfficeMonths* range = office_of(kDayRange, a.number);
    if (!range)
        return 0;
    Station x{};
    x.number = a.number;
    x.latitude = a.latitude;
    x.longitude = a.longitude;
    x.height = a.height;
    x.inland = a.inland;
    x.regime = rain::surface_regime(a.number - 47000, a.latitude);
    for (const auto& [index, sea] : kIslands)
        if (index == a.number - 47000)
            x.sea = sea;
    const double f = rain::wet_day_chance({a.mm, wet_days_of(a.number)}, month);
    const double season =
        -std::cos(2 * kPi * (kMidMonth[static_cast<std::size_t>(month - 1)] - kColdestDay) / 365.25);
    const double model =
        (f * model_range(x, season, true, 0, 0.5) + (1 - f) * model_range(x, season, false, 0, 0.5)) *
        (kUp + kDown) / 2;
    // A day warmer or colder than the day before carries the night's air of the other into its first hours,
    // widening its range by some of the days' spread.
    const double carried =
        kCarriedRange * anomaly_sd(x, season, spring_calm(x, kMidMonth[static_cast<std::size_t>(month - 1)]));
    return std::clamp(
        (range->months[static_cast<std::size_t>(month - 1)] - 2 * kExtremeWaver - carried) / model, 0.6, 1.8);
}

// Every anchor's twelve months' scales, worked out once for all the stations they place.
const std::array<std::array<double, 12>, std::size(kAnchors)>& anchor_range_scales() {
    static const auto scales = [] {
        std::array<std::array<double, 12>, std::size(kAnchors)> out{};
        for (std::size_t i = 0; i < std::size(kAnchors); ++i)
            for (int m = 1; m <= 12; ++m)
                out[i][static_cast<std::size_t>(m - 1)] = anchor_range_scale(kAnchors[i], m);
        return out;
    }();
    return scales;
}

} // namespace

// The fall of the months' mean temperature with height (K/m): steeper in winter and spring, under the cold
// air aloft, than in summer and autumn's moist air (as between 東京's and 富士山's normals of 1981-2010, 23.6
// K over 3.75 km in January, 20.1 in September).
constexpr double kLapse[12] = {0.0062, 0.0062, 0.0062, 0.0061, 0.0059, 0.0056,
                               0.0056, 0.0056, 0.0054, 0.0055, 0.0057, 0.0059};

void anchor(Station& s) {
    const bool monsoon = monsoon_side(s.regime, s.latitude, s.longitude);
    std::array<double, 12> t{}, mm{}, slp{}, wet{}, range{};
    double weights = 0, inland = 0, slp_weights = 0, range_weights = 0;
    for (const Anchor& a : kAnchors) {
        const double w = anchor_weight(a, s, monsoon, 0.2);
        for (std::size_t m = 0; m < 12; ++m)
            t[m] += w * (a.t[m] + kLapse[m] * (a.height - s.height)), mm[m] += w * a.mm[m],
                wet[m] += w * wet_days_of(a.number)[m];
        inland += w * a.inland, weights += w;
        if (const auto& scale = anchor_range_scales()[static_cast<std::size_t>(&a - kAnchors)];
            scale[0] > 0) {
            for (std::size_t m = 0; m < 12; ++m)
                range[m] += w * scale[m];
            range_weights += w;
        }
        if (const OfficeMonths* p = pressure_of(a.number)) {
            const double wp = anchor_weight(a, s, monsoon, 1.0, 60);
            for (std::size_t m = 0; m < 12; ++m)
                slp[m] += wp * p->months[m];
            slp_weights += wp;
        }
    }
    // Further from the sea than its anchors: a colder winter and a warmer summer.
    const double further = s.inland - inland / weights;
    s.year_mm = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const double season = -std::cos(2 * kPi * (kMidMonth[m] - kColdestDay) / 365.25);
        s.normal_t[m] = t[m] / weights + further * (-0.6 + 1.5 * season);
        s.normal_mm[m] = mm[m] / weights;
        s.wet_days[m] = wet[m] / weights;
        s.range_scale[m] = range[m] / range_weights;
        s.normal_slp[m] = slp[m] / slp_weights;
        s.year_mm += s.normal_mm[m];
    }
    s.t_knots = knots_of(s.normal_t);
    // The sky from the sunshine offices, weighted as the anchors are (from the few offices, the far side of
    // the mountains counts for less still).
    const auto& skies = monthly_sky();
    double sun_weights = 0;
    s.sky = {};
    for (std::size_t r = 0; r < kSunshineOffices; ++r) {
        const double w = anchor_weight(*anchor_of(kSunshine[r].number), s, monsoon, 0.1);
        for (std::size_t m = 0; m < 12; ++m)
            s.sky[m] += w * skies[r][m];
        sun_weights += w;
    }
    for (double& c : s.sky)
        c /= sun_weights;
}

std::span<const Station> stations() {
    static const std::vector<Station> s = make_stations();
    return s;
}

const Station* station_at(double latitude, double longitude) {
    for (const auto& s : stations()) {
        const double dy = (s.latitude - latitude) * 111.1,
                     dx = (s.longitude - longitude) * 111.3 * std::cos(latitude * kPi / 180);
        if (dx * dx + dy * dy < 4)
            return &s;
    }
    return nullptr;
}

const Station* station(int number) {
    for (const auto& s : stations())
        if (s.number == number || s.index() == number)
            return &s;
    return nullptr;
}

int days_in(int year, int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : d[month - 1];
}

std::span<const Day> Year::period(int month, int p) const {
    if (month == 0)
        return days;
    std::size_t first = 0;
    for (int m = 1; m < month; ++m)
        first += static_cast<std::size_t>(days_in(year, m));
    std::size_t n = static_cast<std::size_t>(days_in(year, month));
    if (p >= 1 && p <= 3) {
        first += static_cast<std::size_t>(10 * (p - 1));
        n = p < 3 ? 10 : n - 20;
    }
    return std::span<const Day>(days).subspan(first, n);
}

namespace {

Expected expected_scaled(const Station& s, int month, double rain_scale) {
    Expected o;
    const double mean = yearly_mean(s), half = yearly_half_range(s);
    const int first = [&] {
        int d = 0;
        for (int m = 1; m < month; ++m)
            d += days_in(2001, m);
        return d;
    }();
    const int n = days_in(2001, month);
    const rain::Months months{s.normal_mm, s.wet_days};
    const double f = rain::wet_day_chance(months, month);
    const bool monsoon = monsoon_side(s.regime, s.latitude, s.longitude);
    // A wet day's fall: max(1, c * E) for an exponential E, its mean 1 + c e^(-1/c); a dry day drizzles 0.5
    // mm now and then.
    const double wet_mean = rain::wet_day_mean(months, month, n) * rain_scale;
    const storm::Place place = place_of(s);
    const double c = 0.9 * wet_mean * storm::ordinary_scale(place, month);
    // A storm day's fall, a multiple of the wet day's mean, and a storm's strongest hour of wind.
    const auto chance = storm::chances(place, month);
    const storm::Kind kinds[3] = {storm::Kind::baiu, storm::Kind::convective, storm::Kind::typhoon};
    const double ordinary = 1 - chance[0] - chance[1] - chance[2];
    const double gale = storm::gale_chance(place, s.longitude, month), exposure = storm::exposure(place);
    const double limits[6] = {1, 10, 30, 50, 70, 100};
    constexpr double kDaytime = 0.921; // the daytime's share of the day's mean wind
    const double wind_sd = 0.35 * settled(0.5, 0.6);
    for (int k = 0; k < n; ++k) {
        const int doy = first + k;
        const double season = -std::cos(2 * kPi * (doy - kColdestDay) / 365.25), calm = spring_calm(s, doy);
        const double t_sd = std::sqrt(std::pow(anomaly_sd(s, season, calm), 2) + 0.3);
        // The sea's damping of the cold side: the anomaly's chance beyond x above (or short of x below).
        const double share = coast_share(s, season),
                     lift = storm::cold_lift(share, anomaly_sd(s, season, calm));
        const double cold_sd = std::sqrt(std::pow(share * anomaly_sd(s, season, calm), 2) + 0.3);
        auto beyond = [&](double x) { return below(-(x + lift) / (x + lift >= 0 ? t_sd : cold_sd)); };
        auto short_of = [&](double x) { return below((x + lift) / (x + lift >= 0 ? t_sd : cold_sd)); };
        // A day the typhoons' share falls to is an ordinary wet day: their rain comes on their tracks
        // (Station::typhoon_mm), not in the day's own fall. On the Pacific side a cold winter day falls the
        // less (make_year's lee): its mean share, for an anomaly of spread sd, 1/2 + e^(a^2 sd^2 / 2) P(z <
        // -a sd).
        const double plain = ordinary + chance[2];
        const double sd = anomaly_sd(s, season, calm);
        const double lee = !monsoon_side(s.regime, s.latitude, s.longitude) && (month <= 3 || month == 12)
                               ? 0.5 + std::exp(0.0072 * sd * sd) * below(-0.12 * sd)
                               : 1.0;
        o.rain += f * plain * (1 + c * std::exp(-1 / c)) * lee + (1 - f) * 0.12 * 0.5;
        for (std::size_t i = 0; i < 2; ++i)
            o.rain += f * chance[i] * 0.9 * wet_mean * storm::rain_tail(kinds[i]).mean();
        for (std::size_t i = 0; i < 6; ++i) {
            o.rain_days[i] += f * plain * (limits[i] <= 1 ? 1 : std::exp(-limits[i] / c));
            for (std::size_t k = 0; k < 2; ++k)
                o.rain_days[i] +=
                    f * chance[k] * storm::rain_tail(kinds[k]).above(limits[i] / (0.9 * wet_mean));
        }
        const double speed =
            wind_mean_of(s) * (1 + 0.25 * -season * (s.inland < 0.5)) * std::exp(wind_sd * wind_sd / 2);
        // The share of the sun's hours that shine under a dry day's clouds: spread about the season's sky.
        const double shine = dry_shine(sky_of(s, doy));
        o.sunshine += shining_hours(s, doy) * ((1 - f) * shine + f * 0.03);
        for (int wet = 0; wet <= 1; ++wet) {
            const double p = wet ? f : 1 - f;
            const double season_t = seasonal(s, doy, mean, half, season);
            const double t = season_t + wet_day_shift(s, monsoon, doy, season, season_t, f, wet);
            const double range = model_range(s, season, wet, 0, 0.5) * range_scale(s, doy);
            const double hi = t + range / 2 * kUp + kExtremeWaver, lo = t - range / 2 * kDown - kExtremeWaver;
            o.mean_t += p * t;
            o.max_t += p * hi;
            o.min_t += p * lo;
            o.max_35 += p * beyond(35 - hi);
            o.max_30 += p * beyond(30 - hi);
            o.max_25 += p * beyond(25 - hi);
            o.max_below_0 += p * short_of(-hi);
            o.min_25 += p * beyond(25 - lo);
            o.min_below_0 += p * short_of(-lo);
            const double day_speed = std::max(0.5, speed * (wet ? 1.25 : 1));
            o.wind += p * day_speed * kDaytime;
            const double wind_limits[4] = {10, 15, 20, 30};
            for (std::size_t i = 0; i < 4; ++i) {
                // The day's strongest hour: its afternoon's speed and a little more.
                const double need = (wind_limits[i] - 1.0) / (1.25 * day_speed);
                o.wind_days[i] += p * below(-std::log(need) / wind_sd);
            }
        }
        // The storms' days above what the ordinary days reach.
        constexpr double kWindLimits[4] = {10, 15, 20, 30};
        for (std::size_t i = 0; i < 4; ++i)
            o.wind_days[i] +=
                gale * storm::kGaleWind.above(kWindLimits[i] / exposure) +
                f * storm::low_chance(month) * storm::kLowWind.above(kWindLimits[i] / exposure) +
                f * chance[2] * storm::typhoon_wind(place).above(kWindLimits[i] / exposure);
    }
    o.mean_t /= n, o.max_t /= n, o.min_t /= n, o.wind /= n;
    return o;
}

// What the month's wet days must fall beyond the normal's share of a wet day, for the spread of their falls
// (the days of 1 mm that fall more, the storms' days that take a larger share) to make the normal's total.
double rain_scale(const Station& s, int month) {
    const auto m = static_cast<std::size_t>(month - 1);
    const double own = std::max(0.3 * s.normal_mm[m], s.normal_mm[m] - s.typhoon_mm[m]);
    return std::clamp(own / std::max(1.0, expected_scaled(s, month, 1).rain), 0.3, 3.0);
}

} // namespace

Expected expected(const Station& s, int month) {
    Expected o = expected_scaled(s, month, rain_scale(s, month));
    o.rain += s.typhoon_mm[static_cast<std::size_t>(month - 1)]; // and what the tracks bring
    return o;
}

// A station's days of 1971-2000 are thirty draws of its weather, whose months average a few tenths off the
// curve they are drawn about (the warm and cold spells of three decades do not cancel): the days are lowered
// by what the station's months of those years stand above it, so that a normal is the mean of its years in
// every program. Shifting the season moves no draw, so the years made again keep their weather.
const std::array<double, 12>& recentring(const Station& s) {
    struct Entry {
        std::once_flag made;
        std::array<double, 12> knots{};
    };
    static std::map<int, Entry> entries;
    static std::mutex m;
    Entry* e = nullptr;
    {
        std::lock_guard<std::mutex> lock(m);
        e = &entries[s.number];
    }
    std::call_once(e->made, [&] {
        std::array<double, 12> above{}, days{};
        for (int y = 1971; y <= 2000; ++y) {
            const Year year = make_year(s, y, {});
            const bool leap = year.days.size() == 366;
            for (std::size_t i = 0; i < year.days.size(); ++i) {
                const Day& d = year.days[i];
                const auto k = static_cast<std::size_t>(d.month - 1);
                // (February 29 against the curve's February 28, the days after it a day back.)
                const int doy = static_cast<int>(i) - (leap && i >= 59 ? 1 : 0);
                above[k] += d.mean_temperature - temperature_normal(s, doy);
                days[k] += 1;
            }
        }
        for (std::size_t k = 0; k < 12; ++k)
            above[k] /= days[k];
        e->knots = knots_of(above);
    });
    return e->knots;
}

Year year_made(const Station& s, int year) {
    return make_year(s, year, recentring(s));
}

const Year& year_of(const Station& s, int year) {
    static std::map<std::pair<int, int>, Year> kept;
    static std::mutex m;
    const auto& recentred = recentring(s); // (its thirty years made before the others wait on the lock)
    std::lock_guard<std::mutex> lock(m);
    auto key = std::make_pair(s.number, year);
    auto it = kept.find(key);
    if (it == kept.end())
        it = kept.emplace(key, make_year(s, year, recentred)).first;
    return it->second;
}

int plain_code(int year) {
    return year < 1991 ? 0 : 8;
}
int none_code(int year) {
    return year < 1991 ? 2 : 6;
}

Stats statistics(const Station& s, int year, int month, int period) {
    return statistics(s, year_of(s, year), month, period);
}

Stats statistics(const Station& s, const Year& y, int month, int period) {
    const int year = y.year;
    const std::span<const Day> days = y.period(month, period);
    Stats st;
    const int plain = plain_code(year), none = none_code(year);
    auto set = [&](E e, std::int32_t v, int code) {
        st.raw[static_cast<std::size_t>(e)] = v;
        st.rc[static_cast<std::size_t>(e)] = code;
    };
    const double n = static_cast<double>(days.size());
    auto mean = [&](double Day::*f) {
        double sum = 0;
        if (month == 0) {
            // The year's mean is its months' means' mean, the months as their lines keep them (in tenths), as
            // the series and the normals take a year from its months.
            for (int m = 1; m <= 12; ++m) {
                const std::span<const Day> of_month = y.period(m, 4);
                double in_month = 0;
                for (const Day& d : of_month)
                    in_month += d.*f;
                sum += static_cast<double>(tenths(in_month / static_cast<double>(of_month.size()))) / 10;
            }
            return sum / 12;
        }
        for (const Day& d : days)
            sum += d.*f;
        return sum / n;
    };
    auto total = [&](double Day::*f) {
        double sum = 0;
        for (const Day& d : days)
            sum += d.*f;
        return sum;
    };
    auto count = [&](auto pred) {
        int c = 0;
        for (const Day& d : days)
            c += pred(d) ? 1 : 0;
        return c;
    };
    // The day of an extreme: the day of the month, or month * 100 + day in the year's line.
    auto date = [&](int i) {
        const Day& d = days[static_cast<std::size_t>(i)];
        return month == 0 ? d.month * 100 + d.day : d.day;
    };
    auto extreme = [&](E value, E day, double Day::*f, bool highest, bool tenth, bool phenomenon) {
        int i = latest_extreme(days, f, highest);
        double v = days[static_cast<std::size_t>(i)].*f;
        bool nothing = phenomenon && v <= 0;
        set(value, tenth ? tenths(v) : static_cast<int>(std::lround(v)), nothing ? none : plain);
        set(day, nothing ? 0 : date(i), nothing ? none : plain);
        return i;
    };
    set(E::pressure_station, tenths(mean(&Day::mean_station_pressure)), plain);
    set(E::pressure_sea, tenths(mean(&Day::mean_sea_pressure)), plain);
    set(E::temp_mean, tenths(mean(&Day::mean_temperature)), plain);
    set(E::temp_max_mean, tenths(mean(&Day::max_temperature)), plain);
    set(E::temp_min_mean, tenths(mean(&Day::min_temperature)), plain);
    extreme(E::temp_highest, E::temp_highest_day, &Day::max_temperature, true, true, false);
    extreme(E::temp_lowest, E::temp_lowest_day, &Day::min_temperature, false, true, false);
    set(E::vapour_pressure, tenths(mean(&Day::mean_vapour_pressure)), plain);
    set(E::humidity_mean, static_cast<int>(std::lround(mean(&Day::mean_humidity))), plain);
    extreme(E::humidity_min, E::humidity_min_day, &Day::min_humidity, false, false, false);
    set(E::wind_mean, tenths(mean(&Day::mean_wind)), plain);
    int w = extreme(E::wind_max, E::wind_max_day, &Day::max_wind, true, true, false);
    set(E::wind_max_dir, days[static_cast<std::size_t>(w)].max_wind_direction, plain);
    int g = extreme(E::gust_max, E::gust_max_day, &Day::max_gust, true, true, false);
    set(E::gust_max_dir, days[static_cast<std::size_t>(g)].max_gust_direction, plain);
    std::array<int, 17> dirs{};
    for (const Day& d : days)
        for (const Hour& h : d.hours)
            ++dirs[static_cast<std::size_t>(h.direction)];
    int mode = 1;
    for (int k = 1; k <= 16; ++k)
        if (dirs[static_cast<std::size_t>(k)] > dirs[static_cast<std::size_t>(mode)])
            mode = k;
    set(E::wind_mode_dir, mode, plain);
    set(E::cloud_mean, tenths(mean(&Day::cloud)), plain);
    const double sun = total(&Day::sunshine);
    set(E::sunshine_hours, tenths(sun), plain);
    double possible = 0; // the hours the sun was up, for the sunshine percentage
    for (const Day& d : days) {
        int doy = 0;
        for (int m = 1; m < d.month; ++m)
            doy += days_in(year, m);
        doy += d.day - 1;
        double decl = 23.44 * std::sin(2 * kPi * (doy - 80) / 365.25) * kPi / 180;
        double lat = s.latitude * kPi / 180;
        possible += 24 / kPi * std::acos(std::clamp(-std::tan(lat) * std::tan(decl), -1.0, 1.0));
    }
    set(E::sunshine_ratio, static_cast<int>(std::lround(100 * sun / possible)), plain);
    set(E::no_sunshine_days, count([](const Day& d) { return d.sunshine == 0; }), plain);
    set(E::solar_radiation, tenths(mean(&Day::radiation)), plain);
    set(E::evaporation, tenths(total(&Day::evaporation)), plain);
    const double rain = total(&Day::precipitation);
    set(E::precip_total, tenths(rain), rain > 0 ? plain : none);
    extreme(E::precip_day_max, E::precip_day_max_day, &Day::precipitation, true, true, true);
    extreme(E::precip_hour_max, E::precip_hour_max_day, &Day::max_1h, true, true, true);
    set(E::precip_days_0_5, count([](const Day& d) { return d.precipitation >= 0.5; }), plain);
    set(E::precip_days_1, count([](const Day& d) { return d.precipitation >= 1; }), plain);
    set(E::precip_days_10, count([](const Day& d) { return d.precipitation >= 10; }), plain);
    set(E::precip_days_30, count([](const Day& d) { return d.precipitation >= 30; }), plain);
    const double fall = total(&Day::snowfall);
    set(E::snowfall_total, static_cast<int>(std::lround(fall)), fall > 0 ? plain : none);
    extreme(E::snow_depth_max, E::snow_depth_max_day, &Day::snow_depth, true, false, true);
    set(E::snow_days_10, count([](const Day& d) { return d.snow_depth >= 10; }), plain);
    set(E::snow_days_20, count([](const Day& d) { return d.snow_depth >= 20; }), plain);
    set(E::snow_days_50, count([](const Day& d) { return d.snow_depth >= 50; }), plain);
    set(E::snow_days_100, count([](const Day& d) { return d.snow_depth >= 100; }), plain);
    set(E::snow_days_0, count([](const Day& d) { return d.snow_depth >= 1; }), plain);
    set(E::snowfall_days, count([](const Day& d) { return d.snowing(); }), plain);
    set(E::fog_days, count([](const Day& d) { return d.fog; }), plain);
    set(E::thunder_days, count([](const Day& d) { return d.thunder; }), plain);
    set(E::clear_days, count([](const Day& d) { return d.cloud < 1.5; }), plain);
    set(E::overcast_days, count([](const Day& d) { return d.cloud >= 8.5; }), plain);
    set(E::extra_count_a, count([](const Day& d) { return d.max_wind >= 15; }), plain);
    set(E::extra_count_b, count([](const Day& d) { return d.max_gust >= 20; }), plain);
    // The largest fall of 24 hours on end within one month, dated by the day the period ends in: the year's
    // is then its greatest month's.
    std::vector<double> hours;
    std::vector<std::size_t> month_start;
    for (const Day& d : days)
        for (const Hour& h : d.hours) {
            const std::size_t i = hours.size();
            const bool new_month = i == 0 || (i % 24 == 0 && days[i / 24 - 1].month != d.month);
            month_start.push_back(new_month ? i : month_start.back());
            hours.push_back(h.precipitation);
        }
    double best = 0, run = 0;
    std::size_t best_end = 0;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        if (month_start[i] == i)
            run = 0;
        run += hours[i];
        if (i >= month_start[i] + 24)
            run -= hours[i - 24];
        if (run > best + 1e-9)
            best = run, best_end = i;
    }
    const Day& wet_end = days[best_end / 24];
    set(E::precip24_max, tenths(round_to(best, 0.5)), best > 0 ? plain : none);
    set(E::precip24_max_date, best > 0 ? wet_end.month * 100 + wet_end.day : 0, best > 0 ? plain : none);

    st.hot_days = count([](const Day& d) { return d.max_temperature >= 30; });
    st.summer_days = count([](const Day& d) { return d.max_temperature >= 25; });
    st.frost_days = count([](const Day& d) { return d.min_temperature < 0; });
    st.ice_days = count([](const Day& d) { return d.max_temperature < 0; });
    st.max_10min = days[static_cast<std::size_t>(latest_extreme(days, &Day::max_10min, true))].max_10min;
    st.gale_days = count([](const Day& d) { return d.max_wind >= 10; });
    int sf = latest_extreme(days, &Day::snowfall, true);
    st.snowfall_day_max = static_cast<int>(days[static_cast<std::size_t>(sf)].snowfall);
    st.snowfall_day_max_day = st.snowfall_day_max > 0 ? date(sf) : 0;
    return st;
}

void put_statistics(s10::LineBuilder& line, const Stats& st) {
    for (const auto& c : s10::line_columns())
        line.field(c.element, st.get(c.element), st.code(c.element));
    const int plain = st.code(E::temp_mean);
    auto further = [&line](int first, int width, int value, int code) {
        line.cell(first, first + width - 2, value).cell(first + width - 1, first + width - 1, code);
    };
    further(88, 3, st.hot_days, plain);
    further(91, 3, st.summer_days, plain);
    further(94, 3, st.frost_days, plain);
    further(97, 3, st.ice_days, plain);
    further(271, 5, tenths(st.max_10min), st.max_10min > 0 ? plain : st.code(E::precip_hour_max));
    further(341, 3, st.gale_days, plain);
    further(391, 4, st.snowfall_day_max, st.snowfall_day_max > 0 ? plain : st.code(E::snowfall_total));
    further(395, 3, st.snowfall_day_max_day, st.snowfall_day_max > 0 ? plain : st.code(E::snowfall_total));
}

std::string statistics_file(const Station& s, int year) {
    return statistics_file(s, year_of(s, year));
}

std::string statistics_file(const Station& s, const Year& y) {
    std::vector<s10::LineBuilder> lines;
    for (int m = 1; m <= 12; ++m)
        for (int p = 1; p <= 4; ++p) {
            s10::LineBuilder l(s.index(), y.year, m, p);
            put_statistics(l, statistics(s, y, m, p));
            lines.push_back(l);
        }
    return s10::statistics_file(lines);
}

} // namespace demodisc::climate
