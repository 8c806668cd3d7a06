#pragma once
// The colour scales of the filled images and their legends, and the element quantity of a range gate.
#include "apps/profilograph/day_files.h"

#include <optional>

namespace profilograph {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The stepped scale (16 classes of 5, from 5 to 75) and the signed one (20 classes of 10, from -90 to 90), in
// colour and in grey. A value on an edge belongs to the class below it.
Rgb CalRGB_1(float v);
Rgb CalRGB_1_mono(float v);
Rgb CalRGB_2(float v);
Rgb CalRGB_2_mono(float v);

// Vertical speed and the two wind components take the signed scale, the other elements the stepped one.
bool signed_element(int element);
// The scale of an element in the colour mode (1 colour, else grey).
Rgb element_colour(int element, int colour_mode, float value);

// Whether a gate of this flag counts for the images: flag 0, or flag 1 too when bad data are shown.
bool gate_counts(int flag, int bad_data_show);

// The quantity an element shows at gate (k, m, n), or nothing when the gate gives no value. The shears belong
// to the layer up to gate n + 1, which must count too; a layer without height (two gates at one height) and
// the top level of the arrays give none.
std::optional<float> element_value(const ProfileDay& p, int k, int m, int n, int element, int bad_data_show);

} // namespace profilograph
