#pragma once
// The climate of the 10-day and monthly values viewer's demo stations, and their readings: the demo disc's
// data and the normals file shipped beside the program are drawn from it.
#include "tools/demodisc/rain_climate.h"

#include <cmath>

namespace dadev_demo {

using demodisc::rain::Regime;

struct Climate {
    int index;
    double mean, amplitude; // yearly mean temperature and half its range, degrees
    double humidity;        // yearly mean relative humidity, %
    double snow;            // deepest snow of midwinter, cm (0: none)
    int height10;           // station height, tenths of a metre
    const char* kana;       // the name's reading
    const char* roman;      // and in capitals
    Regime regime;          // how its rain falls through the year
    double year_mm;         // the year's precipitation of the normals
};

constexpr Climate kStations[] = {
    {401, 6.8, 12.0, 77, 60, 28, "ワッカナイ", "WAKKANAI", Regime::hokkaido, 1110},
    {412, 8.9, 13.0, 70, 80, 172, "サッポロ", "SAPPORO", Regime::hokkaido, 1150},
    {418, 6.2, 10.5, 79, 30, 46, "クシロ", "KUSHIRO", Regime::hokkaido, 1080},
    {430, 9.1, 11.5, 75, 40, 353, "ハコダテ", "HAKODATE", Regime::hokkaido, 1190},
    {575, 10.4, 12.0, 74, 90, 28, "アオモリ", "AOMORI", Regime::sea_of_japan, 1350},
    {582, 11.7, 12.0, 73, 35, 63, "アキタ", "AKITA", Regime::sea_of_japan, 1740},
    {590, 12.4, 11.0, 71, 10, 389, "センダイ", "SENDAI", Regime::pacific, 1250},
    {610, 11.9, 13.0, 74, 25, 4180, "ナガノ", "NAGANO", Regime::pacific, 930},
    {639, -6.2, 10.0, 62, 0, 37754, "フジサン", "FUJISAN", Regime::pacific, 2300},
    {605, 14.6, 11.5, 73, 15, 57, "カナザワ", "KANAZAWA", Regime::sea_of_japan, 2400},
    {636, 15.8, 12.0, 66, 0, 512, "ナゴヤ", "NAGOYA", Regime::pacific, 1580},
    {662, 15.8, 10.6, 63, 0, 252, "トウキョウ", "TOKYO", Regime::pacific, 1600},
    {765, 16.3, 11.0, 67, 0, 36, "ヒロシマ", "HIROSHIMA", Regime::pacific, 1570},
    {772, 16.9, 11.5, 64, 0, 230, "オオサカ", "OSAKA", Regime::pacific, 1340},
    {807, 17.0, 10.5, 68, 0, 25, "フクオカ", "FUKUOKA", Regime::pacific, 1690},
    {827, 18.6, 10.0, 70, 0, 39, "カゴシマ", "KAGOSHIMA", Regime::pacific, 2430},
    {893, 17.0, 10.5, 70, 0, 5, "コウチ", "KOCHI", Regime::pacific, 2670},
    {936, 23.1, 5.8, 74, 0, 28, "ナハ", "NAHA", Regime::islands, 2160},
    {971, 23.2, 4.8, 77, 0, 30, "チチジマ", "CHICHIJIMA", Regime::islands, 1290},
    {624, 14.6, 12.0, 64, 0, 1123, "マエバシ", "MAEBASHI", Regime::pacific, 1250},
};
constexpr double kPi = 3.14159265358979;

inline double month_mean(const Climate& c, int month) {
    return c.mean - c.amplitude * std::cos(2 * kPi * (month - 1.2) / 12);
}

} // namespace dadev_demo
