/*
 * Reads the command line into ServerOptions, prepares the process and hands over to Serve, which
 * runs until the server stops. A standard exception from any of this ends as one line on stderr
 * and exit code 1.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "server/serve.h"

namespace {

/// Every player is one open socket, and the usual allowance is about a thousand.
void AllowManySockets() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    // Raising the soft limit as far as the hard one needs no privilege. If it fails, the server
    // runs on with the limit it had.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int main(int argc, char** argv) try {
    ServerOptions options;
    CLI::App app("Accounts, cloud saves, payments and shared rooms for Ironvale Fit Vidi.");
    app.add_option("--data-dir", options.dataDir, "The folder of the database")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", options.listen, "Where to listen, without TLS")
        ->type_name("ADDRESS:PORT")
        ->capture_default_str();
    app.add_option("--public-url", options.api.publicUrl,
                   "The address that players use, when a reverse proxy stands in front")
        ->type_name("URL");
    app.add_option("--live-content", options.api.liveContentFile,
                   "The document to serve as /live-content.json")
        ->check(CLI::ExistingFile);
    app.add_flag("--sandbox-payments", options.api.sandboxPayments,
                 "Let players buy on a checkout page where no money moves");
    // Returns from main here on bad arguments and on --help, before anything is created.
    CLI11_PARSE(app, argc, argv);

    // Must precede Serve, which creates the folder and the database: a file asked for with mode
    // 0666 then gets 0600.
    umask(S_IRWXG | S_IRWXO);  // The database holds phone numbers and birth dates.
    AllowManySockets();
    Serve(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "ironvale-server: %s\n", error.what());
    return 1;
}
