/*
 * Runs the registered topics. Without an argument it starts its own executable once for each
 * topic, passing the name, and echoes what the child prints; with a name it measures that topic in
 * this process. Peak memory and static state therefore start afresh for every topic. The exit code
 * tells whether the topics ran, not whether they kept to their budgets.
 */
#include <sys/resource.h>

#include <cstdlib>
#include <map>

#include "bench/bench.h"
#include "platform/core/text.h"
#include "support/child_process.h"

// ironvale-bench [TOPIC]

namespace {

// Topics register from other files while statics are still being initialised, in no fixed order
// between files, so the map is made on first use.
std::map<std::string, void (*)()>& Topics() {
    static std::map<std::string, void (*)()> topics;
    return topics;
}

bool MeasureAll() {
    bool allRan = true;
    for (const auto& [name, measure] : Topics()) {
        fmt::print("{}\n", name);
        ChildProcess run({.command = {"/proc/self/exe", name}});
        for (const std::string& line : run.ReadToEnd()) fmt::print("{}\n", line);
        std::fflush(stdout);
        // `Wait` stands on the left so that it still runs after an earlier topic has failed.
        allRan = run.Wait() == 0 && allRan;
    }
    return allRan;
}

bool Measure(const std::string& name) try {
    const auto topic = Topics().find(name);
    if (topic == Topics().end()) throw std::runtime_error("there is no such topic");

    topic->second();
    return true;
} catch (const std::runtime_error& error) {
    fmt::print("  {} was not measured: {}\n", name, error.what());
    return false;
}

}  // namespace

Topic::Topic(const char* name, void (*measure)()) {
    Topics()[name] = measure;
}

void Report(std::string_view what, double value, std::string_view unit,
            std::optional<double> budget) {
    fmt::print("  {:<48}{:>10} {:<4}", what, Decimal(value, 2), unit);
    if (budget) fmt::print(" budget {}{}", Decimal(*budget, 2), value > *budget ? "  OVER" : "");
    fmt::print("\n");
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int main(int argc, char** argv) {
    return (argc > 1 ? Measure(argv[1]) : MeasureAll()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
