#pragma once
// The middle atmosphere of a reference climatology: zonal mean temperatures by latitude, month and pressure
// from 100 to 0.1 hPa, the upper-air model's stratosphere and mesosphere.
namespace demodisc::reference {

// The zonal mean temperature (degrees C) at p hPa (100 and below; a higher pressure takes 100 hPa's), at
// latitude `latitude` (south of the equator the seasons turned), in `month` (1.0 mid-January, fractions
// between). Below 0.1 hPa the mesosphere cools on by its lapse there.
double temperature(double latitude, double p, double month);

// The pressure (hPa) of a height in the standard atmosphere, the inverse of climate::standard_height.
double standard_pressure(double z);

} // namespace demodisc::reference
