#include "platform/text/val.h"

#include "platform/text/decimal.h"

#include <cstdint>

namespace platform::text {

namespace {

bool skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

int digit_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

class Cursor {
  public:
    explicit Cursor(std::string_view s) : s_(s) {}
    // The next character that is not skipped, or 0 at the end.
    char peek() {
        while (i_ < s_.size() && skipped(s_[i_]))
            ++i_;
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    void take() { ++i_; }
    std::size_t mark() const { return i_; }
    void reset(std::size_t m) { i_ = m; }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

Checked<double> radix_number(Cursor& in, int base) {
    std::uint64_t v = 0;
    bool overflow = false;
    for (;;) {
        char c = in.peek();
        int d = c == '\0' ? 99 : digit_value(c);
        if (d >= base)
            break;
        in.take();
        if (!overflow) {
            v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
            if (v > 0xFFFFFFFFULL)
                overflow = true;
        }
    }
    if (overflow)
        return Checked<double>::failure(error::Overflow);
    double value = v <= 0xFFFF
                       ? static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)))
                       : static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return Checked<double>{value, error::None};
}

} // namespace

std::optional<std::int64_t> plain_whole(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && skipped(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::int64_t v = 0;
    int digits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return std::nullopt;
            v = v * 10 + (c - '0');
        } else if (!skipped(c)) {
            return std::nullopt;
        }
    }
    return negative ? -v : v;
}

Checked<double> val_checked(std::string_view text) {
    // The common field is read exactly without the decimal reader; minus zero reads as zero.
    if (auto whole = plain_whole(text))
        return Checked<double>{static_cast<double>(*whole), error::None};
    Cursor in(text);
    char c = in.peek();
    if (c == '&') {
        in.take();
        char kind = in.peek();
        if (kind == 'H' || kind == 'h') {
            in.take();
            return radix_number(in, 16);
        }
        if (kind == 'O' || kind == 'o') {
            in.take();
            return radix_number(in, 8);
        }
        return Checked<double>{0.0, error::None};
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        in.take();
    }
    detail::DigitReader digits;
    bool point = false;
    for (;;) {
        c = in.peek();
        if (c >= '0' && c <= '9') {
            digits.digit(c, point);
            in.take();
        } else if (c == '.' && !point) {
            point = true;
            in.take();
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        std::size_t before = in.mark();
        in.take();
        bool exp_negative = false;
        char s = in.peek();
        if (s == '+' || s == '-') {
            exp_negative = s == '-';
            in.take();
        }
        bool any = false;
        for (char d = in.peek(); d >= '0' && d <= '9'; d = in.peek()) {
            any = true;
            if (exponent < 100000)
                exponent = exponent * 10 + (d - '0');
            in.take();
        }
        if (!any) {
            in.reset(before);
            exponent = 0;
        } else if (exp_negative) {
            exponent = -exponent;
        }
    }
    bool overflow = false;
    double value = digits.finish(exponent, overflow);
    if (overflow)
        return Checked<double>::failure(error::Overflow);
    if (value == 0)
        return Checked<double>{0.0, error::None};
    return Checked<double>{negative ? -value : value, error::None};
}

double val(std::string_view text) {
    auto r = val_checked(text);
    return r ? r.value : 0.0;
}

} // namespace platform::text
