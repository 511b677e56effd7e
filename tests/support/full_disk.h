#pragma once

#include <sys/resource.h>

/// While this lives, a write stops after a file's first few bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 8) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};
