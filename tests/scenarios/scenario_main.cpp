// scenario_runner FILE...: plays each console scenario and reports the first failed
// expectation of each; exits 1 when any failed.

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>

#include "scenario.hpp"

int main(int argc, char** argv) {
    spdlog::set_default_logger(spdlog::stderr_color_mt("scenario"));
    spdlog::set_level(spdlog::level::warn);
    const eng::scenario::DataRoots roots{SCRAPHEART_SOURCE_DIR, SCRAPHEART_TEST_DATA};
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string problem = eng::scenario::run_scenario(argv[i], roots);
        if (problem.empty()) continue;
        std::cerr << problem;
        ++failed;
    }
    return failed == 0 ? 0 : 1;
}
