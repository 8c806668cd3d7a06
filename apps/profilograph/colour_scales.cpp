/*
 * Turns the measurements of a range gate into the number an element shows, and that number into a
 * colour. element_value() picks and scales the quantity; element_colour() finds its class in the
 * stepped or signed scale. The factors and the class edges belong together, so changing one alone
 * shifts the colours. An empty value has no colour and must be sorted out by the caller first.
 */
#include "apps/profilograph/colour_scales.h"

#include <cmath>

namespace profilograph {

namespace {

constexpr double kPi = 3.14159;

constexpr Rgb kStepped[16] = {{180, 180, 255}, {135, 135, 255}, {70, 135, 255},  {90, 175, 255},
                              {110, 215, 255}, {130, 240, 255}, {130, 255, 160}, {180, 255, 100},
                              {225, 255, 100}, {255, 255, 50},  {255, 225, 100}, {255, 170, 100},
                              {255, 120, 100}, {255, 50, 50},   {255, 70, 240},  {255, 150, 255}};
constexpr int kSteppedGrey[16] = {255, 240, 230, 220, 210, 200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100};
constexpr Rgb kSigned[20] = {{20, 20, 255},   {50, 75, 255},   {50, 105, 255},  {50, 135, 255},  {50, 165, 255},
                             {50, 195, 255},  {50, 225, 255},  {120, 255, 255}, {190, 255, 255}, {240, 255, 255},
                             {255, 255, 230}, {255, 250, 170}, {255, 230, 90},  {255, 190, 70},  {255, 150, 50},
                             {255, 100, 40},  {245, 60, 70},   {225, 50, 80},   {200, 40, 90},   {180, 20, 100}};
// Mirrored about the middle, so grey shows size without sign: -25 falls in class 7 and 25 in class
// 12, both 200.
constexpr int kSignedGrey[20] = {60, 80, 100, 120, 140, 160, 180, 200, 220, 240,
                                 240, 220, 200, 180, 160, 140, 120, 100, 80, 60};

// The class of v among n classes whose edges are first, first + step, ...: the first edge not below v.
int class_of(float v, float first, float step, int n) {
    // Only n - 1 edges are tried; what lies above the last goes to class n - 1. With first 5, step
    // 5 and n 16, 10 gives class 1, 12 class 2 and 80 class 15. NaN fails every comparison and
    // also ends in the last class.
    for (int i = 0; i < n - 1; ++i)
        if (v <= first + step * static_cast<float>(i))
            return i;
    return n - 1;
}

Rgb grey(int g) {
    return {g, g, g};
}

} // namespace

Rgb CalRGB_1(float v) {
    return kStepped[class_of(v, 5, 5, 16)];
}
Rgb CalRGB_1_mono(float v) {
    return grey(kSteppedGrey[class_of(v, 5, 5, 16)]);
}
Rgb CalRGB_2(float v) {
    return kSigned[class_of(v, -90, 10, 20)];
}
Rgb CalRGB_2_mono(float v) {
    return grey(kSignedGrey[class_of(v, -90, 10, 20)]);
}

bool signed_element(int e) {
    // Must agree with element_value(): on the stepped scale a component of -20 would sink into the
    // lowest class.
    return e == 1 || e == 6 || e == 7;
}

Rgb element_colour(int element, int colour_mode, float value) {
    if (signed_element(element))
        return colour_mode == 1 ? CalRGB_2(value) : CalRGB_2_mono(value);
    return colour_mode == 1 ? CalRGB_1(value) : CalRGB_1_mono(value);
}

bool gate_counts(int flag, int bad_data_show) {
    return (bad_data_show == 1 && flag == 0) || (bad_data_show == 2 && (flag == 0 || flag == 1));
}

std::optional<float> element_value(const ProfileDay& p, int k, int m, int n, int element, int bad) {
    // May be built from a missing speed, so each case using f or d tests WindSpeed first.
    const double f = p.WindSpeed[k][m][n], d = p.WindDir[k][m][n] * kPi / 180;
    switch (element) {
    case 1:
        return p.VertSpeed[k][m][n] == kMissing ? std::nullopt : std::optional<float>(p.VertSpeed[k][m][n]);
    case 2:
        return p.SnRatio[k][m][n] == kMissing ? std::nullopt : std::optional<float>(p.SnRatio[k][m][n]);
    case 4:
        if (p.SpecWidth[k][m][n] == kMissing)
            return std::nullopt;
        return static_cast<float>(p.SpecWidth[k][m][n] * 0.1 * 25);
    case 5:
        return p.WindSpeed[k][m][n] == kMissing ? std::nullopt : std::optional<float>(p.WindSpeed[k][m][n]);
    case 6:
    case 7:
        if (p.WindSpeed[k][m][n] == kMissing)
            return std::nullopt;
        // The minus makes speed 10 at direction 90 give -20 for element 6.
        return static_cast<float>(-f * (element == 6 ? std::sin(d) : std::cos(d)) * 2);
    case 8:
    case 9: {
        // The level test comes first, so n + 1 is not read past the top level.
        if (n >= kLevelMax || !gate_counts(p.LevelFlag[k][m][n + 1], bad) || p.WindSpeed[k][m][n] == kMissing ||
            p.WindSpeed[k][m][n + 1] == kMissing)
            return std::nullopt;
        const int dh = int{p.LevelHeight[k][m][n + 1]} - p.LevelHeight[k][m][n];
        if (dh == 0)
            return std::nullopt;
        const double f2 = p.WindSpeed[k][m][n + 1], d2 = p.WindDir[k][m][n + 1] * kPi / 180;
        // The length of the vector difference, so a turn counts even at equal speeds. Speeds 10
        // and 15 in one direction give 5; over a height of 250, element 8 becomes 5 / 250 * 100 *
        // 20 = 40.
        const double v = std::hypot(f2 * std::sin(d2) - f * std::sin(d), f2 * std::cos(d2) - f * std::cos(d));
        if (element == 8)
            return static_cast<float>(v / dh * 100 * 20);
        return static_cast<float>(v * 1.944 / (dh * 3.281) * 1000 * 2.5);
    }
    default:
        return std::nullopt;
    }
}

} // namespace profilograph
