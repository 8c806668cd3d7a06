#pragma once
// What a fuzz target computes is kept alive by adding it up, so that the optimizer cannot drop the reads.
// The sum is unsigned: adding up values from arbitrary bytes must never be the undefined behaviour a run
// stops on, which would hide the real finds.
#include <type_traits>

namespace fuzz {

class Keep {
  public:
    template <class T> void operator()(T value) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        sum_ += static_cast<unsigned long>(value);
    }
    // Always 0: the target's return value, which libFuzzer wants 0.
    int done() const { return sum_ == 42 ? 0 : 0; }

  private:
    unsigned long sum_ = 0;
};

} // namespace fuzz
