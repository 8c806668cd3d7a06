#pragma once
// The drawing target of one print run: the program's printer or a preview window. A print routine takes one
// PrintSurface for the whole run and draws every sheet through it with the same calls for both targets; only
// the page set-up and the end of the run differ.
#include "platform/draw/surface.h"
#include "platform/ui/app.h"

#include <string>
#include <string_view>

namespace shared::print {

class PreviewWindow;

class PrintSurface {
  public:
    // The program's printer.
    static PrintSurface printer(platform::ui::App& app);
    // The drawing of a preview window (the caller has opened it).
    static PrintSurface preview(PreviewWindow& window);
    // A surface of the caller's own (a benchmark's or a fuzz target's), drawn as a preview is.
    static PrintSurface drawing(platform::draw::Surface& s) { return PrintSurface(s); }

    bool to_printer() const { return printer_; }
    platform::draw::Surface& surface() const { return *surface_; }
    platform::draw::Surface* operator->() const { return surface_; }

    // Printer only: landscape sheets of A4 paper, coordinates in twips. A print quality of 0 leaves the
    // printer's own. The preview keeps its user scale and ignores this.
    void landscape_a4(int print_quality = 0) const;
    // The same with portrait sheets.
    void portrait_a4(int print_quality = 0) const;

    // A text with its top-left corner at (x, y) in the face and size given.
    void text_at(double x, double y, std::string_view face, double size, std::string_view text) const;
    // A text at (x, y) in the surface's present face.
    void text_at(double x, double y, double size, std::string_view text) const;
    // A text placed as text_at places it; where its ink there would touch or cross a rule drawn before it on
    // the page (less than one printer dot, 1/600 inch, of paper between them), it is moved the least that
    // leaves that dot, at most half a millimetre and only where that clears every rule it meets; else it
    // stays. A sheet whose cells are tight calls this after its rules, for the texts that sit in its cells.
    void text_clear_of_rules(double x, double y, std::string_view face, double size, std::string_view text) const;
    // A straight line in black at the line width given.
    void rule(double x1, double y1, double x2, double y2, int width) const;

    // Ends the run. On the printer the document goes out: false when it had nowhere to go (no printer queue
    // and no file chosen) or the job could not be handed over (the document is then abandoned, so nothing
    // half-drawn is left for the next run). The preview keeps its drawing: always true.
    // A document the user declined (a print dialog cancelled) is no failure: it comes back true, and
    // declined() says so, so that no message claims it was printed.
    bool finish() const;
    bool declined() const { return printer_ && surface_->declined(); }
    // The run failed where the backend named the file and the reason to the user already.
    bool failure_told() const { return printer_ && surface_->failure_told(); }

  private:
    explicit PrintSurface(platform::draw::Surface& s) : surface_(&s), printer_(false) {}
    PrintSurface(platform::ui::App&, platform::draw::Surface& s, bool printer)
        : surface_(&s), printer_(printer) {}
    platform::draw::Surface* surface_;
    bool printer_;
};

// The width of the program's frame window in twips (the screen's width while it has none on show); print
// routines choose their preview scale by it.
int frame_width(const platform::ui::App& app, std::string_view frame_name = "MDIForm1");

// How a program closes a printer run: the words after a finished job (none when empty) and the style and
// title of its box, and the style of the notice that nothing could be printed.
struct FinishNotice {
    std::string done = "印刷出力しました。";
    int done_style = 0;
    std::string done_title;
    int failed_style = 0;
    std::string failed_title;
};

// The closing message of a printer run: the notice's words after a finished job, else a notice that nothing
// could be printed. The preview and a declined document (the user cancelled the print dialog) get no message
// at all: every program's print ends here, so that a cancel is answered alike everywhere.
void report_finished(platform::ui::App& app, const PrintSurface& target, bool finished,
                     const FinishNotice& notice);
void report_finished(platform::ui::App& app, const PrintSurface& target, bool finished,
                     const std::string& done_text = "印刷出力しました。");

// The text right-aligned in a field of n characters: blanks in front, a longer text cut to its first n.
std::string right_in_field(std::string_view text, int n);

// The size, at most `size` points, at which the text in the face takes no more than `room_twips` across: a
// heading whose words the old face set narrower than ours still stands inside its cell. It never goes below
// kSmallestReadable (or `size`, where that is smaller): a text too long for its room at that size reaches
// past it, unless it is cut with fit_in_room.
double size_to_fit(std::string_view face, double size, std::string_view text, double room_twips);

// The smallest size a text shrunk to fit its cell is set at: below it the words are no longer read.
inline constexpr double kSmallestReadable = 5.5;

// A text and the size it is set at inside its room.
struct FittedText {
    double size;
    std::string text;
};
// The text at size_to_fit's size; one still too wide for its room there (a long heading of a file the user
// edits) keeps that size and loses the characters that would stand past the room.
FittedText fit_in_room(std::string_view face, double size, std::string_view text, double room_twips);

// The Yes/No question before a printer run, with the title "印刷": true only for Yes.
bool ask_to_print(platform::ui::App& app, const std::string& text, int icon);

// The paper words of the questions, and the end of the sheet-count sentence.
inline constexpr const char* kA4Landscape = "「Ａ４ヨコ」用紙 ";
inline constexpr const char* kSheetsWillPrint = " 枚に印刷されます。";
inline constexpr const char* kGoOn = "印刷を続けますか？";
inline constexpr const char* kNotPrinted = "印刷できませんでした。プリンタの設定を確認してください。";

} // namespace shared::print
