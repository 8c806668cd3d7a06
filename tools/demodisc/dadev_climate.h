#pragma once
// The climate of the 10-day and monthly values viewer's demo stations: the demo disc's data and the normals
// file shipped beside the program are drawn from it.
#include <cmath>

namespace dadev_demo {

struct Climate {
    int index;
    double mean, amplitude; // yearly mean temperature and half its range, degrees
    double humidity;        // yearly mean relative humidity, %
    double snow;            // deepest snow of midwinter, cm (0: none)
    int height10;           // station height, tenths of a metre
};

constexpr Climate kStations[] = {
    {401, 6.8, 12.0, 77, 60, 28},   {412, 8.9, 13.0, 70, 80, 172},   {418, 6.2, 10.5, 79, 30, 46},
    {430, 9.1, 11.5, 75, 40, 353},  {575, 10.4, 12.0, 74, 90, 28},   {582, 11.7, 12.0, 73, 35, 63},
    {590, 12.4, 11.0, 71, 10, 389}, {610, 11.9, 13.0, 74, 25, 4180}, {639, -6.2, 10.0, 62, 0, 37754},
    {605, 14.6, 11.5, 73, 15, 57},  {636, 15.8, 12.0, 66, 0, 512},   {662, 15.8, 10.6, 63, 0, 252},
    {765, 16.3, 11.0, 67, 0, 36},   {772, 16.9, 11.5, 64, 0, 230},   {807, 17.0, 10.5, 68, 0, 25},
    {827, 18.6, 10.0, 70, 0, 39},   {893, 17.0, 10.5, 70, 0, 5},     {936, 23.1, 5.8, 74, 0, 28},
    {971, 23.2, 4.8, 77, 0, 30},    {624, 14.6, 12.0, 64, 0, 1123},
};
constexpr double kPi = 3.14159265358979;

inline double month_mean(const Climate& c, int month) {
    return c.mean - c.amplitude * std::cos(2 * kPi * (month - 1.2) / 12);
}

} // namespace dadev_demo
