#pragma once
// obsview on the headless driver, with a data tree of its own: a test sets the choices that the selection
// windows will make, calls a reader on the display window and reads what the user sees.
#include "apps/obsview/program.h"
#include "platform/files/error.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <string>

namespace obsview::testing {

// A data file as a message names it: the path the program wrote with the disc's separators, and for a file
// gone the system's reason after it.
inline std::string shown_path(std::string p) {
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}
inline std::string gone(const std::string& p) {
    return shown_path(p) + ": " + platform::files::system_error_text(ENOENT);
}

inline void register_once() {
    static std::once_flag once;
    std::call_once(once, [] { register_obsview(); });
}

class Obsview {
  public:
    Obsview() {
        register_once();
        d.start("obsview");
        // The start-up finds no data root beside the program and says so; the tests set their own root.
        if (d.box())
            d.answer("ok");
        display = &dynamic_cast<ObservationTableWindow&>(d.form("Form4"));
        // The display window on show and empty, as the selection window's display command leaves it before
        // a reader runs.
        run([](ObservationTableWindow& f, Module&) { f.show(); });
        // The tests name their own stations and code texts: the reference tables read at start-up are
        // emptied.
        run([this](ObservationTableWindow&, Module& m) {
            m.data_path = data.str() + "\\";
            m.zenstn_count = 0;
            for (auto& t : m.tenki_table)
                t.clear();
            for (auto& t : m.gensyo_table)
                t.clear();
        });
    }

    // Runs work on the program's thread, as an event handler would, and returns when the program is idle
    // (also when the work shows a message box, which the test then reads and answers).
    void run(const std::function<void(ObservationTableWindow&, Module&)>& work) {
        d.backend().post_and_wait([&] { d.app().dispatch([&] { work(*display, display->module()); }); });
    }

    // A station of the list.
    void station(std::int32_t number, const std::string& name) {
        run([&](ObservationTableWindow&, Module& m) {
            ++m.zenstn_count;
            m.zenstn[static_cast<std::size_t>(m.zenstn_count)] = number;
            m.zenstn_name[static_cast<std::size_t>(m.zenstn_count)] = name;
        });
    }

    // The choices of a register-file month / a daily-text month.
    void choose_register(const std::string& station, int year, int month, int day = 1) {
        std::string path = data.str() + "\\surface\\genbo\\" + std::to_string(year) + "\\" + station +
                           "\\sd" + std::to_string(year) + (month < 10 ? "0" : "") + std::to_string(month) +
                           "." + station.substr(station.size() - 3);
        run([&](ObservationTableWindow&, Module& m) {
            m.chiten_no = station;
            m.sel_year = std::to_string(year);
            m.sel_month = std::to_string(month);
            m.sel_day = day;
            m.genbo_mode = 1;
            m.sdp_mode = 0;
            m.genbo_path = path;
            m.read_path = path;
        });
    }
    void choose_text(const std::string& station, int year, int month, int day = 1) {
        run([&](ObservationTableWindow&, Module& m) {
            m.chiten_no = station;
            m.sel_year = std::to_string(year);
            m.sel_month = std::to_string(month);
            m.sel_day = day;
            m.genbo_mode = 0;
            m.sdp_mode = 1;
        });
    }

    void write_register(const shared::fixtures::SdRegisterWriter& w, long station) {
        shared::fixtures::write_bytes(
            data.path(), shared::fixtures::sd_relative_path(w.header.year, w.header.month, station),
            w.bytes());
    }
    void write(const std::string& relative, const std::string& bytes) {
        shared::fixtures::write_bytes(data.path(), relative, bytes);
    }

    platform::ui::Grid& grid() { return d.grid("Form4.MSFlexGrid1"); }
    const std::string& cell(int r, int c) { return grid().text_matrix(r, c); }
    std::string title() { return d.control("Form4.lbltitle").state().caption; }
    // The message box on show, or the empty text.
    std::string box() { return d.box() ? d.box()->msg.prompt : std::string(); }

    shared::fixtures::TempFolder data{"obsview-data"};
    platform::headless::Driver d;
    ObservationTableWindow* display = nullptr;
};

} // namespace obsview::testing
