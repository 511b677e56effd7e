/*
 * Gives each chosen test a process of its own and prints a result line for it. A listener gathers
 * the chosen tests before the first one runs. If there are several, it starts this program again
 * with a filter for each in turn, and then exits with the overall result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/text.h"
#include "support/child_process.h"

// The game's services live for a whole run, so every test has a process to itself: asked for more
// than one, a test program starts itself once for each.

namespace {

std::vector<std::string> ChosenTests(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(Format("{}.{}", suite.name(), test.name()));
        }
    }
    return names;
}

bool PassesAlone(const std::string& test) {
    ChildProcess run({.command = {"/proc/self/exe", "--gtest_brief=1", "--gtest_filter=" + test},
                      .readErrors = true});
    // Reading comes before waiting, since a child blocked on a full socket would never end.
    const std::vector<std::string> output = run.ReadToEnd();
    const int status = run.Wait();
    if (status != 0) fmt::print("{}\nExit status {}\n", Join(output, "\n"), status);
    fmt::print("{} {}\n", status == 0 ? "[       OK ]" : "[  FAILED  ]", test);
    std::fflush(stdout);
    return status == 0;
}

class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        const std::vector<std::string> tests = ChosenTests(all);
        // A child has one test chosen and goes on to run it here; without this return it would
        // start children endlessly.
        if (tests.size() <= 1) return;

        const auto passed = std::ranges::count_if(tests, PassesAlone);
        fmt::print("{} of {} tests passed.\n", passed, tests.size());
        // Leaving now keeps the parent from running the same tests itself.
        std::exit(passed == std::ssize(tests) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
