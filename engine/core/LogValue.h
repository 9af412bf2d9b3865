#pragma once
#include <string>
#include <string_view>

namespace engine {

// A value from outside the code (a file's text, a key name, an address, an identifier) as it may
// stand in a log line: control characters, backslashes and bytes that are not UTF-8 are written
// as escapes (\n, \\, \x1b), so a value can never end the line, start a forged one or steer the
// terminal. Every log line that shows such a value passes it through here.
std::string LogValue(std::string_view value);

}  // namespace engine
