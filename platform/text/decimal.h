#pragma once
// Internal to platform_text: a number as decimal digits, for the formatting and reading routines.
#include <cstdint>

namespace platform::text::detail {

// |value| = 0.d[0] d[1] ... d[n-1] x 10^exp, with no trailing zero digit; n == 0 is zero.
struct Decimal {
    char d[48];
    int n = 0;
    int exp = 0;

    char digit_at(int i) const { return i >= 0 && i < n ? d[i] : '0'; }
};

// The magnitude of a finite double at `significant` digits (15 for double, 7 for single precision).
Decimal decimal_of(double magnitude, int significant);
Decimal decimal_of_float(float magnitude);
Decimal decimal_of_integer(std::uint64_t magnitude);

// Rounds to `decimals` digits after the point.
void round_half_away(Decimal& x, int decimals);
void round_half_even(Decimal& x, int decimals);

// The double nearest to x.
double to_double(const Decimal& x);

// Collects the digits of a number being read (leading zeros dropped, the rest kept up to a limit with a
// sticky digit for what is cut) and turns them into the nearest double.
class DigitReader {
  public:
    void digit(char c, bool after_point);
    bool any() const { return seen_; }
    // The value times 10^exponent; sets overflow (and gives 0) when it is too large for a double.
    double finish(long long exponent, bool& overflow) const;

  private:
    static constexpr int kKept = 40;
    char d_[kKept + 1];
    int n_ = 0;
    bool sticky_ = false;
    bool seen_ = false;
    long long shift_ = 0; // power of ten applied to the kept digits read as an integer
};

} // namespace platform::text::detail
