// A full disk for a test: while a FullDisk lives, no file of this process can grow beyond a few bytes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace driver {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 16) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
};

}  // namespace driver
