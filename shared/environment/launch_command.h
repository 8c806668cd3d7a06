#pragma once
// The command items of the launchers' tables. An item names a program relative to the table's folder, written
// the way the tables have always had it: the folder's path followed directly by the item
// ("\normals\normshub"). The launchers start it as an argument vector, never through a shell.
#include <string>
#include <string_view>
#include <vector>

namespace shared {

// The argument vector of a command item. An absolute item ("/opt/viewer/viewer", "c:\viewer\viewer") stands
// as it is; any other is the folder followed directly by the item. An item that names an existing file as a
// whole is that file, blanks and all; otherwise its blanks separate the program from its arguments (double
// quotes group). The program is looked up as the data discs need it (backslashes, names ignoring case, and
// "x.exe" found as "x"); when it is not found the path is handed on as it is, so that the start reports it
// missing. An empty item gives an empty vector.
std::vector<std::string> launch_argv(std::string_view table_folder, std::string_view item);

// The item the table editor stores for a program chosen in the file box: relative to the table's folder when
// the program lies inside it ("\normview\normview"), so that the suite can be moved as a whole; else its
// absolute path.
std::string launch_item_for(std::string_view table_folder, std::string_view chosen_path);

} // namespace shared
