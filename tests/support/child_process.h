#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The path of a program that is built beside the running one.
std::string BuiltProgram(std::string_view name);

/// Another program, spoken to line by line. It is killed if it outlives this, or this process.
class ChildProcess {
public:
    struct Launch {
        std::vector<std::string> command;
        /// "NAME=value" sets a variable for it, and "NAME" removes one.
        std::vector<std::string> environment;
        /// Its standard error is read along with its standard output, instead of being shown.
        bool readErrors = false;
    };

    explicit ChildProcess(Launch launch);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(std::string_view line);
    /// Waits for one; nothing at the end of its output.
    std::optional<std::string> ReadLine();
    /// Ends its input, and reads its output to the end.
    std::vector<std::string> ReadToEnd();

    void Signal(int signal) const;
    /// Ends its input and waits for it. Its exit status, or 128 plus the signal that ended it.
    int Wait();

    int Id() const { return id; }

private:
    int id = -1;
    std::FILE* channel = nullptr;
    std::optional<int> status;
};
