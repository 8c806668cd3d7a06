#include "shared/formats/bad_content.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace shared {

namespace {

// Text holds no control byte but its line ends, tabs and the old end-of-file mark.
bool control(unsigned char b) {
    return b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != 0x1a;
}

// 64 bytes at a time: the bytes below 0x20 (bit k for byte k) and of them the line feeds; `high` gathers the
// bytes at or above 0x80. Files of tens of megabytes are read through this: most runs of 64 bytes hold one
// line end at most, so the rest of a file's bytes are only compared, never looked at one by one.
struct Low {
    std::uint64_t low = 0, feeds = 0;
};

#if defined(__SSE2__)
inline std::uint64_t mask(__m128i a, __m128i b, __m128i c, __m128i d) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(a))) |
           static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(b))) << 16 |
           static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(c))) << 32 |
           static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(d))) << 48;
}

using High = __m128i;
inline High no_high() {
    return _mm_setzero_si128();
}
inline bool any_high(High h) {
    return _mm_movemask_epi8(h) != 0;
}

template <bool kFeeds> inline Low low_bytes(const char* p, High& high) {
    const __m128i below = _mm_set1_epi8(0x1f);
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
    // A byte is below 0x20 where the smaller of it and 0x1f is itself (unsigned).
    const __m128i la = _mm_cmpeq_epi8(_mm_min_epu8(a, below), a);
    const __m128i lb = _mm_cmpeq_epi8(_mm_min_epu8(b, below), b);
    const __m128i lc = _mm_cmpeq_epi8(_mm_min_epu8(c, below), c);
    const __m128i ld = _mm_cmpeq_epi8(_mm_min_epu8(d, below), d);
    Low out;
    if constexpr (kFeeds)
        high = _mm_or_si128(high, _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(la, lb), _mm_or_si128(lc, ld))) == 0)
        return out;
    out.low = mask(la, lb, lc, ld);
    if constexpr (kFeeds) {
        const __m128i lf = _mm_set1_epi8('\n');
        out.feeds =
            mask(_mm_cmpeq_epi8(a, lf), _mm_cmpeq_epi8(b, lf), _mm_cmpeq_epi8(c, lf), _mm_cmpeq_epi8(d, lf));
    }
    return out;
}
#else
using High = bool;
inline High no_high() {
    return false;
}
inline bool any_high(High h) {
    return h;
}

template <bool kFeeds> inline Low low_bytes(const char* p, High& high) {
    // Eight bytes at once: a word holds a byte below 0x20 where subtracting 0x20 from each borrows.
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    Low out;
    for (int w = 0; w < 8; ++w) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * w, 8);
        if (word & kHighs)
            high = true;
        if (((word - 0x20 * kOnes) & ~word & kHighs) == 0)
            continue;
        for (int k = 0; k < 8; ++k) {
            const auto b = static_cast<unsigned char>(p[8 * w + k]);
            if (b < 0x20)
                out.low |= std::uint64_t{1} << (8 * w + k);
            if (kFeeds && b == '\n')
                out.feeds |= std::uint64_t{1} << (8 * w + k);
        }
    }
    return out;
}
#endif

// What one byte below 0x20 that is no line feed, at `at` of the bytes, makes of them.
inline void low_byte(std::string_view bytes, std::size_t at, TextBlock& block) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b == '\t' || (b == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n'))
        return;
    block.plain = false;
    if (control(b))
        block.no_text = true;
}

} // namespace

bool no_text(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t i = 0;
    High high = no_high();
    for (; i + 64 <= bytes.size(); i += 64)
        for (std::uint64_t low = low_bytes<false>(p + i, high).low; low != 0; low &= low - 1)
            if (control(static_cast<unsigned char>(p[i + static_cast<std::size_t>(__builtin_ctzll(low))])))
                return true;
    for (; i < bytes.size(); ++i)
        if (control(static_cast<unsigned char>(p[i])))
            return true;
    return false;
}

namespace {

// What the low bytes and the line feeds of the 64 bytes at `at` make of the block.
[[gnu::always_inline]] inline void take(std::string_view bytes, std::size_t at, const Low& l,
                                        TextBlock& block, std::vector<std::uint32_t>& ends) {
    for (std::uint64_t others = l.low & ~l.feeds; others != 0; others &= others - 1)
        low_byte(bytes, at + static_cast<std::size_t>(__builtin_ctzll(others)), block);
    for (std::uint64_t f = l.feeds; f != 0; f &= f - 1)
        ends.push_back(static_cast<std::uint32_t>(at + static_cast<std::size_t>(__builtin_ctzll(f))));
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SUITE_WIDE_LOADS 1
// The bits of two halves of 64 bytes compared, bit k for byte k.
__attribute__((target("avx2"))) inline std::uint64_t wide_mask(__m256i a, __m256i b) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(a))) |
           static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(b))) << 32;
}

// The same look 32 bytes a load, where the processor has AVX2 (most do): the blocks of the largest files are
// looked at in half the instructions. It returns where it stopped, before the last 64 bytes or fewer.
__attribute__((target("avx2"))) std::size_t wide_line_feeds(std::string_view bytes, TextBlock& block,
                                                            std::vector<std::uint32_t>& ends, bool& high) {
    const char* p = bytes.data();
    const __m256i below = _mm256_set1_epi8(0x1f), lf = _mm256_set1_epi8('\n');
    __m256i wide = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 64 <= bytes.size(); i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
        wide = _mm256_or_si256(wide, _mm256_or_si256(a, b));
        const __m256i la = _mm256_cmpeq_epi8(_mm256_min_epu8(a, below), a);
        const __m256i lb = _mm256_cmpeq_epi8(_mm256_min_epu8(b, below), b);
        const __m256i any = _mm256_or_si256(la, lb);
        if (_mm256_testz_si256(any, any))
            continue;
        Low l;
        l.low = wide_mask(la, lb);
        l.feeds = wide_mask(_mm256_cmpeq_epi8(a, lf), _mm256_cmpeq_epi8(b, lf));
        take(bytes, i, l, block, ends);
    }
    high = _mm256_movemask_epi8(wide) != 0;
    return i;
}

bool has_wide_loads() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

namespace {
TextBlock look(std::string_view bytes, std::vector<std::uint32_t>& ends, bool wide_loads) {
    const char* p = bytes.data();
    TextBlock block;
    bool high = false;
    std::size_t i = 0;
#if defined(SUITE_WIDE_LOADS)
    if (wide_loads && has_wide_loads()) {
        i = wide_line_feeds(bytes, block, ends, high);
    } else
#else
    (void)wide_loads;
#endif
    {
        High wide = no_high();
        for (; i + 64 <= bytes.size(); i += 64)
            if (const Low l = low_bytes<true>(p + i, wide); l.low != 0)
                take(bytes, i, l, block, ends);
        high = any_high(wide);
    }
    for (; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b >= 0x80)
            high = true;
        else if (b == '\n')
            ends.push_back(static_cast<std::uint32_t>(i));
        else if (b < 0x20)
            low_byte(bytes, i, block);
    }
    if (high)
        block.plain = false;
    return block;
}
} // namespace

TextBlock line_feeds(std::string_view bytes, std::vector<std::uint32_t>& ends) {
    return look(bytes, ends, true);
}

TextBlock line_feeds_narrow(std::string_view bytes, std::vector<std::uint32_t>& ends) {
    return look(bytes, ends, false);
}

} // namespace shared
