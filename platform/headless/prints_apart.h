#pragma once
// What the headless backend finds in every document printed on it: texts that run into each other.
#include <string>
#include <vector>

namespace platform::headless {

// Every overprint (see draw::overprinted_texts) of every document printed in this process so far, each as
// "TITLE: fault", in the order printed.
std::vector<std::string> overprints_seen();

} // namespace platform::headless
