#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process grows past `bytes`: a write beyond that fails with EFBIG, as a full disk's
/// fails with ENOSPC, without needing a disk of its own.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &_before);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
};
