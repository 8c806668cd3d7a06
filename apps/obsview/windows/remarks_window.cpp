#include "apps/obsview/windows/remarks_window.h"

#include "platform/files/listing.h"
#include "platform/files/path.h"
#include "platform/text/cp932.h"
#include "platform/ui/app.h"
#include "shared/formats/settings_file.h"

namespace obsview {

using namespace platform::ui;

void RemarksWindow::design() {
    back_color(rgb(255, 255, 255)).control_box(false).min_button(false).max_button(false);
    window_state(window_state::Maximized).auto_redraw(true).font("ＭＳ Ｐゴシック", 12);
    dispendk.caption("記事の表示終了");
    Picture1.add(0).move(0, 0, 375, 350).border_style(0).back_color(rgb(255, 255, 255)).visible(false);
}

RemarksWindow::RemarksWindow(App& app) : Form(app, "Form2") {
    dispendk.on_click = [this] { unload(); };
}

void RemarksWindow::on_load() {
    window_state(window_state::Maximized);
}

namespace {

// True when the first name that "tb01.*" matches in the folder is exactly "tb01.bmp": a copy whose names
// were turned to capitals would give names that the symbol lookup then misses.
bool holds_symbols(const std::string& folder) {
    auto entries = platform::files::list_files(folder, "tb01.*");
    return entries.ok() && !entries->empty() && entries->front().name == "tb01.bmp";
}

} // namespace

std::string symbol_folder(const std::string& program_folder, const std::string& data_path) {
    if (!program_folder.empty()) {
        for (const std::string& folder : {program_folder + "\\", program_folder + "\\tenkibmp\\"})
            if (holds_symbols(folder))
                return folder;
    }
    if (!data_path.empty()) {
        std::string folder = shared::data_subfolder(data_path, "viewer\\tenkibmp\\");
        if (holds_symbols(folder))
            return folder;
    }
    return {};
}

std::string symbol_file(const std::string& folder, int n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return folder + "tb" + (n < 0 ? "-" : "") + digits + ".bmp";
}

void RemarksWindow::draw_text(double x, double y, const std::string& text) {
    auto& s = surface();
    s.current_x(x);
    s.current_y(y);
    s.print(text);
}

void RemarksWindow::place_symbol(double x, double y, int n, const std::string& folder) {
    int index = symbols_;
    if (index > 0)
        try_statement([&] { Picture1.load(index); });
    PictureBox* box = Picture1.find(index);
    ++symbols_;
    if (!box)
        return;
    box->move(static_cast<int>(x), static_cast<int>(y));
    box->visible(true);
    // A bitmap that is missing or damaged leaves its own box empty; no other symbol's picture shows there.
    auto file = platform::files::resolve(symbol_file(folder, n));
    box->load_picture(file ? file->string() : std::string());
}

void RemarksWindow::display(const RemarkRows& rows, const std::string& title, const std::string& folder) {
    unload();
    symbols_ = 0;
    show();
    caption(title + "  記事");
    auto& s = surface();
    s.font_name("ＭＳ Ｐゴシック");
    s.font_size(12);

    auto byte = [&](int i, int j) -> unsigned {
        return j >= 1 && j <= 88 ? rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]
                                 : 0u;
    };
    auto one_byte = [](unsigned b) {
        return b == 0 ? std::string() : platform::text::cp932_to_utf8(std::string(1, static_cast<char>(b)));
    };

    int column_offset = 0;
    for (int i = 1; i <= 11; ++i) {
        bool after_symbol = false;
        for (int j = 1; j <= 80; ++j) {
            double x = 140.0 * (j + column_offset);
            double y = 500.0 * i;
            unsigned b = byte(i, j);
            if (b == 0) {
                // The row ends here; the rows below keep their own lines and start at their first column.
                column_offset = 0;
                break;
            }
            if (b == 0xEB) {
                int n = static_cast<int>(byte(i, j + 1)) - 158;
                ++j;
                place_symbol(x, y, n, folder);
                after_symbol = true;
            } else if ((b >= 0x7F && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
                std::string pair{static_cast<char>(b), static_cast<char>(byte(i, j + 1))};
                draw_text(x, y, platform::text::cp932_to_utf8(pair));
                ++j;
                after_symbol = false;
            } else if (b == '-' && byte(i, j + 1) == '-') {
                draw_text(x, y, "― ");
                ++j;
                after_symbol = false;
            } else if (after_symbol && (b == '0' || b == '1' || b == '2')) {
                s.font_size(10);
                draw_text(x + 100, y - 100, std::string(1, static_cast<char>(b)));
                s.font_size(12);
                after_symbol = false;
            } else if (b == '/') {
                std::string pair = one_byte(byte(i, j + 1)) + one_byte(byte(i, j + 2));
                s.font_size(10);
                draw_text(x + 100, y + 100, pair);
                s.font_size(12);
                j += 2;
                --column_offset;
                after_symbol = false;
            } else {
                draw_text(x, y, one_byte(b));
                after_symbol = false;
            }
        }
    }
}

} // namespace obsview
