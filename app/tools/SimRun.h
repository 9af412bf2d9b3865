#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// kestrava-sim as a function: parses the arguments, plays the battles, prints the report to out
// and the wall time and problems to err. Returns the exit code: 0 done, 1 the content or a battle failed, 2 bad
// arguments (an unknown contract or tank name included).
int RunSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools
