#pragma once
// The synthetic data disc: each part writes the files of one kind of data, with the project's fixture
// writers, so that every program has something real to show on a fresh machine. A part may also set up the
// installed suite (a program's settings file pointing at the disc).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace demodisc {

struct Disc {
    std::filesystem::path root; // the disc's root folder
    // Writes a file under the root (folders made as needed); a path with "/" separators.
    void write(std::string_view relative, std::string_view bytes) const;
};

struct Suite {
    std::filesystem::path root; // build/suite
    std::filesystem::path disc; // the demo disc
    void write(std::string_view relative, std::string_view bytes) const;
    // A program's settings file as its path dialog writes it: the disc's path as one quoted item in code page
    // 932, CR LF.
    void write_settings(std::string_view relative) const;
};

struct Part {
    std::string name;
    std::function<void(const Disc&)> write_disc;
    std::function<void(const Suite&)> configure_suite; // may be empty
};

std::vector<Part>& parts();

struct Register {
    explicit Register(Part p) { parts().push_back(std::move(p)); }
};

} // namespace demodisc
