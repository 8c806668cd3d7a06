#pragma once
// The explanation text that a program keeps beside itself and shows read-only in its commentary window.
#include <optional>
#include <string>

namespace shared {

// The file's lines in order, each followed by CR LF (a line ends at CR LF or at a lone CR), decoded from code
// page 932. Empty when the file cannot be opened or read. The path is written as the programs write it
// (app().path() + "\\yoso_zivirur.txt").
std::optional<std::string> read_commentary_file(const std::string& windows_path);

// Where the caret goes once the text is shown, in characters from 0: 280 past the 1-based position of the
// first occurrence of the key (0 when it does not occur, 1 when the key is empty and the text is not), but
// never beyond the end of the text.
int commentary_caret(const std::string& text, const std::string& key);

} // namespace shared
