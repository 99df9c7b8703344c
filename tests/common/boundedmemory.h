// Running out of memory on purpose: a document whose word table cannot fit, and a child
// process whose address space is bounded, so the test process itself is not at risk.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zumvo::testing {

// The sanitizers reserve terabytes of address space up front: no bound fits them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kAddressSpaceCanBeBounded = false;
#else
inline constexpr bool kAddressSpaceCanBeBounded = true;
#endif

// A page of count distinct words ("w" and a number in base 26), about 8 bytes a word.
inline bool writeDistinctWords(const std::string &path, int count)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::string words;
    words.reserve(1 << 20);
    for (int i = 0; i < count; ++i) {
        words += " w";
        for (int n = i;; n /= 26) {
            words += static_cast<char>('a' + n % 26);
            if (n < 26)
                break;
        }
        if (words.size() >= (1 << 20) - 16 || i + 1 == count) {
            std::fwrite(words.data(), 1, words.size(), f);
            words.clear();
        }
    }
    return std::fclose(f) == 0;
}

// The address space this process takes now, in bytes.
inline std::size_t addressSpaceInUse()
{
    unsigned long pages = 0;
    std::FILE *f = std::fopen("/proc/self/statm", "r");
    if (f) {
        if (std::fscanf(f, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Runs body in a child process whose address space may grow by only headroom bytes, and
// returns what body returned, or how the child ended when it did not return (a crash, an
// uncaught exception).
inline std::string withBoundedMemory(std::size_t headroom, const std::function<std::string()> &body)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "<no pipe>";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return "<no fork>";
    if (child == 0) {
        ::close(pipe[0]);
        const rlimit limit{addressSpaceInUse() + headroom, addressSpaceInUse() + headroom};
        ::setrlimit(RLIMIT_AS, &limit);
        std::string said;
        try {
            said = body();
        } catch (...) {
            said = "<uncaught exception>"; // the test's own process would go on from here
        }
        const ssize_t written = ::write(pipe[1], said.data(), said.size());
        ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return said + "<child ended with status " + std::to_string(status) + ">";
    return said;
}

} // namespace zumvo::testing
