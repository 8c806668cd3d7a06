#pragma once
// Where a line of text may break, as Japanese typesetting breaks it: Unicode's line-breaking rules (ICU's,
// with the strict rules of Japanese, so that no line begins with 。、）」, a small kana or ー, none ends with
// （「), tailored so that a number is never parted from the name or unit written right after it, and a word
// or number in full-width letters and digits stays whole as one in ASCII does. Every text the suite breaks
// into lines, on the screen, on paper and in the tests, takes its breaks from here.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The positions (UTF-16 code units) after the text's start where a new line may begin, ascending; the text's
// end is the last of them. A line break in the text (CR, LF) ends a line there.
std::vector<int> line_starts(std::u16string_view text);
// The same for UTF-8 text, in bytes.
std::vector<std::size_t> line_starts(std::string_view utf8);

// True where a break at `at` (one of line_starts) parts phrases: it follows a blank or a punctuation that
// closes a phrase (、。，・）」 ! ? and their kind), or comes before a bracket that opens one (（「). A text
// kept in whole phrases breaks only there where it can.
bool ends_phrase(std::u16string_view text, int at);

// Of a paragraph's break positions `starts` (line_starts), those its lines take, as the old toolkit took
// them: where blanks end a run of other characters (`after_blank(at)`), and inside a run only where the run
// is wider than a whole line (`fits_alone(from, to)` false for its stretch), there wherever the breaker
// allows.
template <class Pos, class AfterBlank, class FitsAlone>
std::vector<Pos> taken_starts(const std::vector<Pos>& starts, AfterBlank after_blank, FitsAlone fits_alone) {
    std::vector<Pos> out, inside;
    Pos run = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const Pos at = starts[k];
        if (k + 1 < starts.size() && !after_blank(at)) {
            inside.push_back(at);
            continue;
        }
        if (!inside.empty() && !fits_alone(run, at))
            out.insert(out.end(), inside.begin(), inside.end());
        inside.clear();
        out.push_back(at);
        run = at;
    }
    return out;
}

// A text broken into lines no wider than `width` as `width_of` measures them: each line as full as the
// positions taken (taken_starts) allow; blanks that end a line hang past its width; a stretch without a break
// wider than a whole line is parted between its characters. CR LF, CR or LF end a line. The lines keep their
// blanks, line breaks left out. With `whole_phrases`, lines break where phrases part (ends_phrase); a phrase
// wider than a line breaks inside it as any text does.
std::vector<std::string> wrap_lines(std::string_view utf8, double width,
                                    const std::function<double(std::string_view)>& width_of,
                                    bool whole_phrases = false);

// A label's caption in lines no wider than `width`, where the designed faces, which run narrower than ours by
// as much as `least` per cent of a line, set it: broken as wrap_lines breaks it, except that a paragraph that
// a face that much narrower holds on one line stays on one, and no line begins with a word's last character
// (the words as a dictionary parts them: "くださ" / "い。", where "値" / "は、" is two words):
// the least narrowing that spares it is taken, and where none does, the line before gives its last character
// along ("くだ" / "さい。").
std::vector<std::string> fitted_lines(std::string_view utf8, double width,
                                      const std::function<double(std::string_view)>& width_of, int least);

// A text that a sheet parts after its first `at` characters (a heading of two short lines): parted there, the
// first line and the rest, where a line may begin there; else where the breaker parts it, in lines `width`
// characters wide, phrases first where two lines hold it so ("多雨（短期）": "多雨" / "（短期）"; "1979-2000"
// in lines of six: "1979-" / "2000"). A text of `at` characters or fewer is one line.
std::vector<std::string> parted_after(std::string_view utf8, std::size_t at, std::size_t width);

// Loads what the breakers share between threads (their rules, the word dictionary and the character sets its
// engine is made of) on the calling thread: a program that breaks captions at its start has another thread
// call this first, so that its own first break finds them loaded.
void load_breakers();

// Lets go of the pages of ICU's data library that parting paragraphs into words has touched since the last
// call (nothing where none was parted): a few paragraphs' dictionary look-ups touch some 2 MiB of them; and
// of the ICU common library's code and read-only tables, some 1.1 MiB that the breakers touched. They are
// the library files' own pages and stay in the page cache; the next look-up maps again those it reads, so
// nothing is read from the disc again and no break changes. Each release and the look-ups after it cost
// about 0.1 ms a paragraph: the desktop calls this once the paint that broke a window's captions is done.
void release_dictionary_pages();

} // namespace platform::text
