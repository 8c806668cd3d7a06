#pragma once
// obsview with its print windows on the headless driver: a test fills the display window with a reader (or
// by hand), chooses the print menu's mode and reads the question, the printed pages and the preview.
#include "apps/obsview/print/print.h"
#include "apps/obsview/program.h"
#include "platform/draw/document.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace obsview::testing {

inline void register_for_print_tests() {
    static std::once_flag once;
    std::call_once(once, [] { register_obsview(); });
}

class Printing {
  public:
    explicit Printing(platform::headless::DriverOptions options = {.bare = true}) {
        register_for_print_tests();
        d.start("obsview", options);
        // The start-up finds no data root (and, in a bare folder, none of its tables) and says so.
        for (int i = 0; i < 10 && d.box(); ++i)
            d.answer("ok");
        display = &dynamic_cast<ObservationTableWindow&>(d.form("Form4"));
        run([](ObservationTableWindow& f, Module&) { f.show(); });
        run([this](ObservationTableWindow& f, Module& m) {
            m.data_path = data.str() + "\\";
            m.zenstn_count = 0;
            // The program may keep its own print windows; a test brings them when it does not.
            if (!f.app().find_form("Form13"))
                windows = std::make_unique<PrintWindows>(f.app(), f);
        });
    }
    ~Printing() {
        if (windows && !d.ended())
            run([this](ObservationTableWindow&, Module&) { windows.reset(); });
    }

    void run(const std::function<void(ObservationTableWindow&, Module&)>& work) {
        d.backend().post_and_wait([&] { d.app().dispatch([&] { work(*display, display->module()); }); });
    }

    void station(std::int32_t number, const std::string& name) {
        run([&](ObservationTableWindow&, Module& m) {
            ++m.zenstn_count;
            m.zenstn[static_cast<std::size_t>(m.zenstn_count)] = number;
            m.zenstn_name[static_cast<std::size_t>(m.zenstn_count)] = name;
        });
    }

    // A register month of the station 47662 with its days, chosen with day `day`.
    void register_month(const shared::fixtures::SdRegisterWriter& w, int day = 1) {
        shared::fixtures::write_bytes(
            data.path(), shared::fixtures::sd_relative_path(w.header.year, w.header.month, 47662), w.bytes());
        std::string path = data.str() + "\\surface\\genbo\\" + std::to_string(w.header.year) + "\\47662\\sd" +
                           std::to_string(w.header.year) + (w.header.month < 10 ? "0" : "") +
                           std::to_string(w.header.month) + ".662";
        run([&](ObservationTableWindow&, Module& m) {
            m.chiten_no = "47662";
            m.sel_year = std::to_string(w.header.year);
            m.sel_month = std::to_string(w.header.month);
            m.sel_day = day;
            m.genbo_mode = 1;
            m.sdp_mode = 0;
            m.genbo_path = m.read_path = path;
        });
    }

    // The print menus as the display window's handlers run them.
    void print(int mode) {
        run([mode](ObservationTableWindow& f, Module&) { print_display(f, mode); });
    }

    std::string box() { return d.box() ? d.box()->msg.prompt : std::string(); }
    int box_style() { return d.box() ? d.box()->msg.style : -1; }
    std::string box_title() { return d.box() ? d.box()->msg.title : std::string(); }

    const platform::draw::Document& last_printed() { return d.printed().back(); }
    // The preview's drawing.
    std::vector<const platform::draw::Item*> preview_items() {
        return d.form("Form13").surface_state().items();
    }

    shared::fixtures::TempFolder data{"obsview-print-data"};
    platform::headless::Driver d;
    ObservationTableWindow* display = nullptr;
    std::unique_ptr<PrintWindows> windows;
};

// Texts of items, in drawing order.
template <class Items> std::vector<platform::draw::TextItem> texts_of(const Items& items) {
    std::vector<platform::draw::TextItem> out;
    for (const auto& it : items) {
        const platform::draw::Item& item = [&]() -> const platform::draw::Item& {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(it)>>)
                return *it;
            else
                return it;
        }();
        if (auto* t = std::get_if<platform::draw::TextItem>(&item))
            out.push_back(*t);
    }
    return out;
}

// The first text item with that text, or null.
inline const platform::draw::TextItem* find_text(const std::vector<platform::draw::TextItem>& texts,
                                                 const std::string& text) {
    for (const auto& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

} // namespace obsview::testing
