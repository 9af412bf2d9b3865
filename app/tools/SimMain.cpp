/*
 * Hands the arguments, without the program name, to RunSimulator.
 */
#include <iostream>
#include <string>
#include <vector>

#include "SimRun.h"

int main(int argc, char** argv) {
    return tools::RunSimulator(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
