#include "platform/headless/unprivileged.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::headless {

namespace {

// Only async-signal-safe calls between fork and exec: the parent may run other threads (a driven program).
[[noreturn]] void child_fails(int code, const char* what) {
    const char* reason = std::strerror(errno);
    (void)!::write(2, what, std::strlen(what));
    (void)!::write(2, ": ", 2);
    (void)!::write(2, reason, std::strlen(reason));
    (void)!::write(2, "\n", 1);
    ::_exit(code);
}

constexpr int kCannotDrop = 126, kCannotStart = 127;
constexpr const char* kChildMark = "SUITE_UNPRIVILEGED_CHILD";

// Whether a user who is neither owner nor in the group reaches `path`: every folder on the way searchable,
// the file itself readable (and searchable, for a folder or a program).
bool others_reach(const std::filesystem::path& path) {
    std::filesystem::path p;
    for (const auto& part : std::filesystem::absolute(path)) {
        p /= part;
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IROTH);
}

// The superuser without the capabilities that pass over file permissions, for good: what a test of a file's
// mode needs where `nobody` cannot reach the test program or the sources. Files the test made are the
// superuser's own, so their modes apply to it as to any owner.
bool drop_file_capabilities() {
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            return false;
    return true;
}

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

} // namespace

UnprivilegedRun run_test_unprivileged(const std::string& test_name) {
    UnprivilegedRun run;
    if (::geteuid() != 0 || std::getenv(kChildMark))
        return run;
    run.outcome = UnprivilegedRun::impossible;
    const passwd* pw = ::getpwnam("nobody");
    if (!pw) {
        run.output = "no user 'nobody' on this system";
        return run;
    }
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    // `nobody` needs the test program and the sources; failing that, the superuser drops the capabilities
    // that pass over file permissions instead.
    // After the change of user the child may no longer read its own /proc entries: the program file is found
    // first.
    std::error_code ec;
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) {
        run.output = "the test program's own file is unknown: " + ec.message();
        return run;
    }
    const char* sources = std::getenv("SUITE_SOURCE_DIR");
    const bool as_nobody = others_reach(exe) && (!sources || others_reach(sources));
    char home_template[] = "/tmp/suite-nobody-XXXXXX";
    const char* home = ::mkdtemp(home_template);
    if (!home || (as_nobody && ::chown(home, uid, gid) != 0)) {
        run.output = std::string("no home folder for nobody: ") + std::strerror(errno);
        if (home)
            std::filesystem::remove_all(home, ec);
        return run;
    }

    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.starts_with("HOME=") || v.starts_with("XDG_RUNTIME_DIR=") || v.starts_with("GTEST_"))
            continue;
        env_strings.push_back(std::move(v));
    }
    env_strings.push_back(std::string("HOME=") + home);
    env_strings.push_back(std::string(kChildMark) + "=" + (as_nobody ? "nobody" : "no-file-capabilities"));
    std::vector<char*> envp;
    for (auto& v : env_strings)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=" + test_name;
    std::string color = "--gtest_color=no";
    std::vector<char*> argv{const_cast<char*>(exe.c_str()), filter.data(), color.data(), nullptr};

    int fds[2];
    if (::pipe(fds) != 0) {
        run.output = std::string("no pipe: ") + std::strerror(errno);
        std::filesystem::remove_all(home, ec);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.output = std::string("no child process: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        std::filesystem::remove_all(home, ec);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[1]);
        if (as_nobody) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                child_fails(kCannotDrop, "cannot become nobody");
            // A change of user that can be undone has not dropped anything.
            if (::geteuid() != uid || ::setuid(0) == 0)
                child_fails(kCannotDrop, "the privileges could not be dropped for good");
        } else if (!drop_file_capabilities()) {
            child_fails(kCannotDrop,
                        "nobody cannot reach the test program, and its capabilities cannot be dropped");
        }
        ::execve(argv[0], argv.data(), envp.data());
        child_fails(kCannotStart, "cannot start the test program as nobody");
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::filesystem::remove_all(home, ec);
    run.output = out;
    if (WIFEXITED(status) && (WEXITSTATUS(status) == kCannotDrop || WEXITSTATUS(status) == kCannotStart))
        run.outcome = UnprivilegedRun::impossible;
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.outcome = UnprivilegedRun::failed;
    else if (contains(out, "[  SKIPPED ] 1 test"))
        run.outcome = UnprivilegedRun::skipped;
    else if (contains(out, "[  PASSED  ] 1 test"))
        run.outcome = UnprivilegedRun::passed;
    else {
        run.outcome = UnprivilegedRun::failed;
        run.output = "the test did not run as nobody:\n" + out;
    }
    return run;
}

} // namespace platform::headless
