#include "platform/text/line_break.h"

#include "platform/text/strings.h"
#include "platform/text/utf8.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::text {

namespace {

// One line iterator for each thread, made once: making one loads the rules and dictionaries.
icu::BreakIterator* line_iterator() {
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja", "", "", "lb=strict"), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return it.get();
}

char32_t before(std::u16string_view t, int at) {
    UChar32 c = 0;
    int i = at;
    U16_PREV(t.data(), 0, i, c);
    return static_cast<char32_t>(c);
}

char32_t after(std::u16string_view t, int at) {
    UChar32 c = 0;
    int i = at;
    U16_NEXT(t.data(), i, static_cast<int>(t.size()), c);
    return static_cast<char32_t>(c);
}

bool digit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19);
}

// Letters and digits, ASCII or full-width: a run of them is one word or number.
bool letter_or_digit(char32_t c) {
    return digit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A);
}

int line_class(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK);
}

// Ideographs and kana: the name or unit that a number is written against ("44132東京", "1982年").
bool name_character(char32_t c) {
    const int k = line_class(c);
    return (k == U_LB_IDEOGRAPHIC || k == U_LB_CONDITIONAL_JAPANESE_STARTER) && !letter_or_digit(c);
}

bool mandatory(char32_t c) {
    const int k = line_class(c);
    return k == U_LB_MANDATORY_BREAK || k == U_LB_CARRIAGE_RETURN || k == U_LB_LINE_FEED ||
           k == U_LB_NEXT_LINE;
}

// Where the rules allow a break that Japanese typesetting does not take: inside a word or number of letters
// and digits of either width, and between a number and the name or unit that follows it.
bool kept_together(std::u16string_view t, int at) {
    const char32_t a = before(t, at), b = after(t, at);
    if (mandatory(a))
        return false;
    return (letter_or_digit(a) && letter_or_digit(b)) || (digit(a) && name_character(b));
}

// A hyphen between two numbers joins a period or range (1979-2000): where it must break it breaks after the
// hyphen, which the rules forbid (a hyphen before a number is its sign), never before it, where "-2000" would
// begin a line as a negative number.
bool after_range_hyphen(std::u16string_view t, int at) {
    if (at < 2 || at >= static_cast<int>(t.size()))
        return false;
    const char32_t h = before(t, at);
    return (h == U'-' || h == 0xFF0D) && digit(before(t, at - 1)) && digit(after(t, at));
}

bool blank(char32_t c) {
    return c == U' ' || c == 0x3000 || line_class(c) == U_LB_SPACE;
}

// A break between a and b parts phrases: after a blank or a punctuation that closes one (the middle dots and
// slashes too, which part listed words: 気温・降水量, 西暦＼異常気象名), or before a bracket that opens one.
bool phrase_between(char32_t a, char32_t b) {
    if (blank(a) || mandatory(a) || a == 0x30FB || a == 0xFF65 || a == 0xFF3C || a == 0xFF0F)
        return true;
    const int k = line_class(b);
    if (k == U_LB_OPEN_PUNCTUATION || k == U_LB_QUOTATION)
        return true;
    switch (line_class(a)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_BREAK_AFTER:
    case U_LB_HYPHEN:
        return true;
    default:
        return false;
    }
}

char32_t code_point_before(std::string_view s, std::size_t at) {
    std::size_t i = at;
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80 && at - i < 3)
        --i;
    if (i > 0)
        --i;
    std::size_t k = i;
    return next_code_point(s, k);
}

} // namespace

std::vector<int> line_starts(std::u16string_view text) {
    std::vector<int> out;
    const int n = static_cast<int>(text.size());
    if (n == 0)
        return out;
    // A single character (a narrow label's 年) has no place inside to break at: the breaker, whose rules and
    // tables take more than a megabyte of the process that first asks, is not asked.
    if (n == 1 || (n == 2 && U16_IS_LEAD(text[0]) && U16_IS_TRAIL(text[1]))) {
        out.push_back(n);
        return out;
    }
    icu::BreakIterator* it = line_iterator();
    if (!it) {
        // Without the rules' data nothing is broken inside a line.
        out.push_back(n);
        return out;
    }
    const icu::UnicodeString s(false, reinterpret_cast<const UChar*>(text.data()), n); // read-only alias
    it->setText(s);
    int last = 0;
    for (int at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) {
        for (int k = last + 1; k < at; ++k)
            if (after_range_hyphen(text, k))
                out.push_back(k);
        if (at >= n || !kept_together(text, at))
            out.push_back(at);
        last = at;
    }
    // The iterator keeps a reference to the text: it lets go of it before the text goes.
    static const icu::UnicodeString nothing;
    it->setText(nothing);
    return out;
}

std::vector<std::size_t> line_starts(std::string_view utf8) {
    std::u16string wide;
    std::vector<std::size_t> byte_at; // the byte offset of each UTF-16 unit, and of the end
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const char32_t c = next_code_point(utf8, i);
        if (c >= 0x10000) {
            wide.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
            byte_at.push_back(at);
            byte_at.push_back(at);
        } else {
            wide.push_back(static_cast<char16_t>(c));
            byte_at.push_back(at);
        }
    }
    byte_at.push_back(utf8.size());
    std::vector<std::size_t> out;
    for (int at : line_starts(wide))
        out.push_back(byte_at[static_cast<std::size_t>(at)]);
    return out;
}

bool ends_phrase(std::u16string_view text, int at) {
    if (at <= 0 || at >= static_cast<int>(text.size()))
        return true;
    return phrase_between(before(text, at), after(text, at));
}

std::vector<std::string> wrap_lines(std::string_view utf8, double width,
                                    const std::function<double(std::string_view)>& width_of,
                                    bool whole_phrases) {
    std::vector<std::string> lines;
    auto blank_before = [](std::string_view s, std::size_t end) -> std::size_t {
        // The length of the blank that ends s[0, end), 0 where none does.
        if (end >= 1 && s[end - 1] == ' ')
            return 1;
        if (end >= 3 && s.substr(end - 3, 3) == "\xE3\x80\x80") // U+3000
            return 3;
        return 0;
    };
    std::size_t p = 0;
    while (true) {
        const std::size_t e = utf8.find_first_of("\r\n", p);
        const std::string_view para =
            utf8.substr(p, e == std::string_view::npos ? std::string_view::npos : e - p);
        // Where a stretch ends with the blanks that end it left out.
        auto content_end = [&](std::size_t from, std::size_t to) {
            while (to > from && blank_before(para, to) > 0)
                to -= blank_before(para, to);
            return to;
        };
        // A paragraph that its line holds up to the end of each of its characters is that line, whatever its
        // breaks: every stretch below would fit. The breaker is not asked then (a button's caption).
        bool one_line = width_of(para.substr(0, content_end(0, para.size()))) <= width;
        for (std::size_t q = 0; q < para.size() && one_line;) {
            next_code_point(para, q);
            if (blank_before(para, q) == 0)
                one_line = width_of(para.substr(0, q)) <= width;
        }
        std::size_t start = 0;
        if (!one_line) {
            const std::vector<std::size_t> all = line_starts(para);
            std::vector<std::size_t> starts;
            if (whole_phrases) {
                for (std::size_t at : all) {
                    std::size_t k = at;
                    if (at >= para.size() ||
                        phrase_between(code_point_before(para, at), next_code_point(para, k)))
                        starts.push_back(at);
                }
            } else {
                starts = taken_starts(
                    all, [&](std::size_t at) { return blank_before(para, at) > 0; },
                    [&](std::size_t from, std::size_t to) {
                        return width_of(para.substr(from, content_end(from, to) - from)) <= width;
                    });
            }
            std::size_t i = 0, next = 0;
            bool content = false;
            auto end_line = [&](std::size_t at) {
                lines.emplace_back(para.substr(start, at - start));
                start = at;
                content = false;
            };
            auto fits = [&](std::size_t to) { return width_of(para.substr(start, to - start)) <= width; };
            while (i < para.size()) {
                while (next < starts.size() && starts[next] <= i)
                    ++next;
                const std::size_t j = next < starts.size() ? starts[next] : para.size();
                const std::size_t ce = content_end(i, j);
                if (ce == i) { // blanks only: they hang
                    i = j;
                    continue;
                }
                if (fits(ce)) {
                    content = true;
                    i = j;
                    continue;
                }
                // Blanks that start a line stand on it as its content would.
                if (content || i > start) {
                    end_line(i);
                    continue;
                }
                // A phrase wider than a line alone: broken at the last break inside it that the line holds.
                std::size_t inside = i;
                if (whole_phrases)
                    for (std::size_t at : all)
                        if (at > i && at < j && content_end(i, at) > i && fits(content_end(i, at)))
                            inside = at;
                if (inside > i) {
                    content = true;
                    i = inside;
                    end_line(inside);
                    continue;
                }
                // Wider than a line alone: as many characters as the line holds, one at least.
                std::size_t k = i;
                while (k < ce) {
                    std::size_t n = k;
                    next_code_point(para, n);
                    if (k > i && !fits(n))
                        break;
                    k = n;
                }
                content = true;
                i = k;
                if (k < ce)
                    end_line(k);
            }
        }
        lines.emplace_back(para.substr(start));
        if (e == std::string_view::npos)
            break;
        p = e + (utf8.compare(e, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

namespace {

// One word iterator for each thread, made once, as the line iterator is: its dictionary parts Japanese
// words ("ください", "します", "パス") where no blank does.
icu::BreakIterator* word_iterator() {
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale("ja"), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return it.get();
}

// Set as a paragraph is parted into words: the dictionary's look-ups touch pages all over ICU's data
// library.
std::atomic<bool> dictionary_touched{false};

// The segments of ICU's data and common libraries that no one writes, never the one relocated at load: the
// dictionary's pages, and the breakers' code and tables, which a window's first paint uses and then leaves
// (1.1 MiB of the common library's pages at a start that breaks a Japanese caption).
void release_icu_data() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            if (!info->dlpi_name ||
                (!std::strstr(info->dlpi_name, "libicudata") && !std::strstr(info->dlpi_name, "libicuuc")))
                return 0;
            const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            std::uintptr_t relro_start = 0, relro_end = 0;
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const auto& ph = info->dlpi_phdr[k];
                if (ph.p_type == PT_GNU_RELRO) {
                    relro_start = info->dlpi_addr + ph.p_vaddr;
                    relro_end = relro_start + ph.p_memsz;
                }
            }
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const auto& ph = info->dlpi_phdr[k];
                if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W))
                    continue;
                const std::uintptr_t a = (info->dlpi_addr + ph.p_vaddr + page - 1) & ~(page - 1);
                const std::uintptr_t b = (info->dlpi_addr + ph.p_vaddr + ph.p_filesz) & ~(page - 1);
                if (b <= a || (relro_start < b && relro_end > a))
                    continue;
                madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
            }
            return 0;
        },
        nullptr);
}

// Where the words of a paragraph part, in bytes, ascending (its start and end among them).
std::vector<std::size_t> word_bounds(std::string_view para) {
    dictionary_touched = true;
    std::vector<std::size_t> out;
    icu::BreakIterator* it = word_iterator();
    if (!it)
        return out;
    std::vector<std::size_t> byte_at; // the byte offset of each UTF-16 unit, and of the end
    icu::UnicodeString wide;
    for (std::size_t i = 0; i < para.size();) {
        const std::size_t at = i;
        const char32_t c = next_code_point(para, i);
        wide.append(static_cast<UChar32>(c));
        byte_at.insert(byte_at.end(), c >= 0x10000 ? 2 : 1, at);
    }
    byte_at.push_back(para.size());
    it->setText(wide);
    for (int32_t b = it->first(); b != icu::BreakIterator::DONE; b = it->next())
        if (b >= 0 && static_cast<std::size_t>(b) < byte_at.size())
            out.push_back(byte_at[static_cast<std::size_t>(b)]);
    static const icu::UnicodeString nothing;
    it->setText(nothing);
    return out;
}

// True where a line that begins at `at` of `para` begins with a word's last character: a name's character
// inside a word that ends right after it.
bool begins_with_word_end(std::string_view para, const std::vector<std::size_t>& words, std::size_t at) {
    if (at == 0 || at >= para.size() || std::binary_search(words.begin(), words.end(), at))
        return false;
    std::size_t k = at;
    if (!name_character(next_code_point(para, k)))
        return false;
    return std::binary_search(words.begin(), words.end(), k);
}

// Where each line of `lines` (the pieces of `para`, in order) begins.
std::vector<std::size_t> starts_of(const std::vector<std::string>& lines) {
    std::vector<std::size_t> out;
    std::size_t at = 0;
    for (const std::string& l : lines) {
        out.push_back(at);
        at += l.size();
    }
    return out;
}

bool spares_word_ends(std::string_view para, const std::vector<std::size_t>& words,
                      const std::vector<std::string>& lines) {
    for (std::size_t at : starts_of(lines))
        if (begins_with_word_end(para, words, at))
            return false;
    return true;
}

std::vector<std::string> fitted_paragraph(std::string_view para, double width,
                                          const std::function<double(std::string_view)>& width_of,
                                          int least) {
    std::vector<std::string> lines = wrap_lines(para, width, width_of);
    if (lines.size() < 2 || least <= 0 || least >= 100)
        return lines;
    std::size_t end = para.size();
    while (end > 0 && blank(code_point_before(para, end)))
        end -= code_point_before(para, end) == U' ' ? 1 : 3;
    // One line, at the least narrowing that holds it.
    const double whole = width_of(para.substr(0, end));
    if (whole > 0 && whole * least / 100.0 <= width) {
        const double at = std::max(width, whole);
        if (std::vector<std::string> one = wrap_lines(para, at, width_of); one.size() == 1)
            return one;
    }
    const std::vector<std::size_t> words = word_bounds(para);
    if (spares_word_ends(para, words, lines))
        return lines;
    for (int s = 99; s >= least; --s) {
        std::vector<std::string> narrowed = wrap_lines(para, width * 100.0 / s, width_of);
        if (narrowed.size() <= lines.size() && spares_word_ends(para, words, narrowed))
            return narrowed;
    }
    // The line before gives its last character along, where a line may begin before it and two characters at
    // least stay; the lines after it are broken again from there.
    const std::vector<std::size_t> allowed = line_starts(para);
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t guard = 0; guard < para.size() + 1; ++guard) {
        std::vector<std::string> rest = wrap_lines(para.substr(from), width, width_of);
        std::vector<std::size_t> at = starts_of(rest);
        std::size_t k = 1;
        while (k < at.size() && !begins_with_word_end(para, words, from + at[k]))
            ++k;
        if (k >= at.size()) {
            out.insert(out.end(), rest.begin(), rest.end());
            return out;
        }
        const std::size_t start = from + at[k], before_start = from + at[k - 1];
        std::size_t earlier = start - 1;
        while (earlier > before_start && (static_cast<unsigned char>(para[earlier]) & 0xC0) == 0x80)
            --earlier;
        std::size_t kept = 0;
        for (std::size_t q = before_start; q < earlier; ++kept)
            next_code_point(para, q);
        const auto taken = rest.begin() + static_cast<std::ptrdiff_t>(k - 1);
        if (kept < 2 || !std::binary_search(allowed.begin(), allowed.end(), earlier)) {
            // Nothing to give: the break stands.
            out.insert(out.end(), rest.begin(), taken + 1);
            from = start;
            continue;
        }
        out.insert(out.end(), rest.begin(), taken);
        out.emplace_back(para.substr(before_start, earlier - before_start));
        from = earlier;
    }
    return lines;
}

} // namespace

std::vector<std::string> fitted_lines(std::string_view utf8, double width,
                                      const std::function<double(std::string_view)>& width_of, int least) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (true) {
        const std::size_t e = utf8.find_first_of("\r\n", p);
        const std::string_view para =
            utf8.substr(p, e == std::string_view::npos ? std::string_view::npos : e - p);
        std::vector<std::string> l = fitted_paragraph(para, width, width_of, least);
        lines.insert(lines.end(), l.begin(), l.end());
        if (e == std::string_view::npos)
            break;
        p = e + (utf8.compare(e, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> parted_after(std::string_view utf8, std::size_t at, std::size_t width) {
    auto characters = [](std::string_view s) { return static_cast<double>(len(s)); };
    std::size_t split = 0;
    for (std::size_t k = 0; k < at && split < utf8.size(); ++k)
        next_code_point(utf8, split);
    if (split >= utf8.size())
        return {std::string(utf8)};
    const std::vector<std::size_t> starts = line_starts(utf8);
    if (std::find(starts.begin(), starts.end(), split) != starts.end())
        return {std::string(utf8.substr(0, split)), std::string(utf8.substr(split))};
    std::vector<std::string> lines = wrap_lines(utf8, static_cast<double>(width), characters, true);
    if (lines.size() > 2)
        lines = wrap_lines(utf8, static_cast<double>(width), characters);
    return lines;
}

void release_dictionary_pages() {
    if (dictionary_touched.exchange(false))
        release_icu_data();
}

void load_breakers() {
    // Kanji, kana and katakana, so that the dictionary's engine is made for each script it handles.
    (void)line_starts(std::string_view("観測所の値を表示します。"));
    (void)word_bounds("観測所の値を表示します。データ");
}

} // namespace platform::text
