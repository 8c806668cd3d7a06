#include "platform/files/io.h"

#include "platform/files/listing.h"
#include "platform/files/tests/temp_tree.h"
#include "platform/headless/unprivileged_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::files {
namespace {

using testing::TempTree;

// Every entry of a folder, hidden ones too: a failed write must leave no temporary file behind.
std::vector<std::string> everything_in(const std::string& folder) {
    ListOptions options;
    options.folders = true;
    options.hidden = true;
    std::vector<std::string> names;
    if (auto entries = list_folder(folder, "*", options))
        for (const auto& e : *entries)
            names.push_back(e.name);
    return names;
}

TEST(ReadAll, WholeFilesAndWhyNot) {
    TempTree tree;
    const std::string bytes("head\0\x82\xa0tail\r\n", 13);
    tree.write("DATA/ALLST.CSV", bytes);
    EXPECT_EQ(read_all(tree.path("data\\allst.csv")), bytes);
    EXPECT_EQ(read_all(tree.path("DATA/none.csv")), std::nullopt);
    EXPECT_EQ(read_file(tree.path("DATA/none.csv")).error(), FileError::file_not_found);
    EXPECT_EQ(read_file(tree.path("none/x.csv")).error(), FileError::path_not_found);
    EXPECT_EQ(read_file(tree.path("DATA")).error(), FileError::path_file_access);
    tree.write("empty", "");
    EXPECT_EQ(read_all(tree.path("empty")), "");
    // Files whose length the system reports as 0 are still read to their end.
    const auto proc = read_all("/proc/self/status");
    ASSERT_TRUE(proc);
    EXPECT_NE(proc->find("Name:"), std::string::npos);
}

// A reader states a bound; nothing beyond it is loaded, and what is not a regular file is never waited on.
TEST(ReadAll, BoundedAndOnlyRegularFiles) {
    TempTree tree;
    tree.write("small", "0123456789");
    EXPECT_EQ(read_file(tree.path("small"), 10).value(), "0123456789");
    EXPECT_EQ(read_file(tree.path("small"), 9).error(), FileError::too_large);
    EXPECT_EQ(read_file_head(tree.path("small"), 4).value(), "0123");
    EXPECT_EQ(read_file_head(tree.path("small"), 40).value(), "0123456789");

    // 40 GB on the disc's say-so, a few bytes in fact: refused by its length, its head still readable.
    tree.write("huge", "head");
    std::filesystem::resize_file(tree.path("huge"), 40ull << 30);
    EXPECT_EQ(read_file(tree.path("huge")).error(), FileError::too_large);
    EXPECT_EQ(read_file_head(tree.path("huge"), 4).value(), "head");

    // A FIFO nobody writes, a device that never ends, a folder: refused at once.
    ASSERT_EQ(::mkfifo(tree.path("fifo").c_str(), 0644), 0);
    for (const std::string& path : {tree.path("fifo"), std::string("/dev/zero"), tree.path()}) {
        EXPECT_EQ(open_read(path).error(), FileError::path_file_access) << path;
        EXPECT_EQ(read_file(path).error(), FileError::path_file_access) << path;
        EXPECT_EQ(read_file_head(path, 16).error(), FileError::path_file_access) << path;
    }
    // A length the system does not know beforehand is bounded as it is read.
    EXPECT_EQ(read_file("/proc/self/status", 8).error(), FileError::too_large);
}

TEST(OpenRead, ReadOnlyHandleReadsAtOffsets) {
    TempTree tree;
    tree.write("x.bin", "0123456789");
    auto file = open_read(tree.path("X.BIN"));
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file->length(), 10u);
    EXPECT_EQ(file->path(), tree.root() / "x.bin");
    char buffer[8] = {};
    EXPECT_EQ(file->read_at(7, buffer, 8).value(), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(file->read_at(50, buffer, 8).value(), 0u);
    auto moved = std::move(*file);
    EXPECT_TRUE(moved.is_open());
    EXPECT_FALSE(file->is_open());
}

TEST(AtomicWrite, CreatesAndReplaces) {
    TempTree tree;
    ASSERT_EQ(write_file_atomic(tree.path("out.txt"), "first"), FileError::none);
    EXPECT_EQ(tree.read("out.txt"), "first");
    ASSERT_EQ(write_file_atomic(tree.path("OUT.TXT"), "second, longer"), FileError::none);
    EXPECT_EQ(tree.read("out.txt"), "second, longer")
        << "the existing name is kept, whatever the case written";
    EXPECT_EQ(everything_in(tree.path()), (std::vector<std::string>{"out.txt"}));
}

TEST(AtomicWrite, KeepsTheModeOfTheFileItReplaces) {
    TempTree tree;
    tree.write("settings.txt", "old");
    ::chmod(tree.path("settings.txt").c_str(), 0640);
    ASSERT_EQ(write_file_atomic(tree.path("settings.txt"), "new"), FileError::none);
    struct stat st {};
    ASSERT_EQ(::stat(tree.path("settings.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicWrite, FailedWriteLeavesTheOldFileIntact) {
    TempTree tree;
    tree.write("table.stb", "the old table");
    // Files may grow to 16 bytes only: the write of a longer content fails half-way.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const FileError result = write_file_atomic(tree.path("table.stb"), std::string(1000, 'x'));

    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(result, FileError::disk_full);
    EXPECT_EQ(tree.read("table.stb"), "the old table");
    EXPECT_EQ(everything_in(tree.path()), (std::vector<std::string>{"table.stb"}));
}

TEST(AtomicWrite, ReadOnlyFolderLeavesTheOldFileIntact) {
    RUN_AS_UNPRIVILEGED_USER();
    TempTree tree;
    tree.write("ro/settings.txt", "old");
    ::chmod(tree.path("ro").c_str(), 0555);
    // Where the folder's mode does not stop even an unprivileged process (a file system without modes), the
    // case cannot arise.
    const std::string probe = tree.path("ro/probe");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        GTEST_SKIP() << "folder permissions do not apply to this process";
    }
    EXPECT_EQ(write_file_atomic(tree.path("ro/settings.txt"), "new"), FileError::permission_denied);
    EXPECT_EQ(tree.read("ro/settings.txt"), "old");
}

TEST(AtomicWrite, ReadOnlyFileOrAbsentFolderIsRefused) {
    TempTree tree;
    tree.write("sg1995.401", "record");
    ::chmod(tree.path("sg1995.401").c_str(), 0444);
    EXPECT_EQ(write_file_atomic(tree.path("sg1995.401"), "changed"), FileError::path_file_access);
    EXPECT_EQ(tree.read("sg1995.401"), "record");
    EXPECT_EQ(write_file_atomic(tree.path("none\\x.txt"), "x"), FileError::path_not_found);
    tree.folder("dir");
    EXPECT_EQ(write_file_atomic(tree.path("dir"), "x"), FileError::path_file_access);
}

// The toolkit's number groups many reasons; the system's own is kept for the message that names it.
TEST(AtomicWrite, FailuresKeepTheSystemsReason) {
    TempTree tree;
    tree.write("sg1995.401", "record");
    ::chmod(tree.path("sg1995.401").c_str(), 0444);
    tree.write("plain.txt", "x");
    tree.folder("dir");
    const struct {
        std::string path;
        int reason;
    } cases[] = {
        {tree.path("sg1995.401"), EACCES},
        {tree.path("dir"), EISDIR},
        {tree.path("plain.txt/x.csv"), ENOTDIR},
        {tree.path("none/x.csv"), ENOENT},
    };
    for (const auto& c : cases) {
        EXPECT_NE(write_file_atomic(c.path, "x"), FileError::none) << c.path;
        EXPECT_EQ(last_system_error(), c.reason) << c.path;
    }
    ASSERT_EQ(write_file_atomic(tree.path("out.txt"), "x"), FileError::none);
    EXPECT_EQ(last_system_error(), 0) << "a write that went well leaves no reason behind";
}

// The reason of a failed file operation is told in the suite's language, Japanese, whatever the environment
// names: here the one that many desktops and CI machines have, which has no Japanese texts of the system's.
TEST(SystemErrorText, TheReasonIsJapaneseWhateverTheEnvironmentSays) {
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    std::setlocale(LC_ALL, "");
    const struct {
        int reason;
        const char* text;
    } cases[] = {
        {ENOSPC, "デバイスに空き領域がありません"},
        {EACCES, "許可がありません"},
        {EPERM, "許可がありません"},
        {EROFS, "読み込み専用ファイルシステムです"},
        {ENOENT, "そのようなファイルやフォルダーはありません"},
        {EISDIR, "フォルダーです"},
        {ELOOP, "シンボリックリンクの階層が多すぎます"},
        {ENOTDIR, "フォルダーではありません"},
        {EIO, "入力/出力エラーです"},
        {EDQUOT, "ディスク使用量制限を超過しました"},
        {EFBIG, "ファイルが大きすぎます"},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
        {EMFILE, "オープンされているファイルが多すぎます"},
        {ENFILE, "システム内でオープンされているファイルが多すぎます"},
        {ENXIO, "そのようなデバイスやアドレスはありません"},
        {ENODEV, "そのようなデバイスはありません"},
        {ENOMEDIUM, "メディアが見つかりません"},
        {ETXTBSY, "テキストファイルが使用中です"},
        {EBUSY, "デバイスもしくはリソースがビジー状態です"},
        {EEXIST, "ファイルが存在します"},
        {ENOTEMPTY, "フォルダーが空ではありません"},
        {EXDEV, "無効なクロスデバイスリンクです"},
        {EINVAL, "無効な引数です"},
        {EILSEQ, "無効な、または不完全なマルチバイト文字またはワイド文字です"},
        {EAGAIN, "リソースが一時的に利用できません"},
        {EINTR, "システムコールが中断されました"},
        {ESTALE, "古いファイルハンドルです"},
        {EOPNOTSUPP, "サポートされていない操作です"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(system_error_text(c.reason), c.text) << "errno " << c.reason;
    // One that no file operation meets still says something, without English.
    EXPECT_EQ(system_error_text(EHOSTUNREACH), "システムのエラー " + std::to_string(EHOSTUNREACH));
}

// A writer killed before its commit leaves its temporary beside the file; the next write of that file removes
// it. A temporary of a writer that still runs, another file's temporary and a name not of a writer's pattern
// stay.
TEST(AtomicWrite, AKilledWritersTemporaryGoesAtTheNextWriteOfItsFile) {
    TempTree tree;
    tree.write("sa_zurude.txt", "old");
    tree.write(".sa_zurude.txt.tmpnotes", "a user's own file");
    // A writer that is killed: its temporaries of this file and of another stay behind it.
    auto killed_writer = [&](const std::vector<std::string>& files) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<AtomicWriter> writers;
            for (const std::string& f : files) {
                auto w = AtomicWriter::create(tree.path(f));
                if (!w || w->write("half") != FileError::none)
                    ::_exit(1);
                writers.push_back(std::move(*w));
            }
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    };
    // A writer that lives on, waiting on a pipe while its temporary is half written.
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t live = ::fork();
    if (live == 0) {
        ::close(pipe_fds[1]);
        auto w = AtomicWriter::create(tree.path("sa_zurude.txt"));
        if (!w || w->write("half") != FileError::none)
            ::_exit(1);
        char c;
        (void)::read(pipe_fds[0], &c, 1);
        ::_exit(0); // no destructor runs: the temporary stays, as behind a killed writer
    }
    ::close(pipe_fds[0]);
    auto temporaries = [&](const std::string& of) {
        std::vector<std::string> names;
        for (const std::string& n : everything_in(tree.path()))
            if (n.rfind("." + of + ".tmp", 0) == 0 && n != ".sa_zurude.txt.tmpnotes")
                names.push_back(n);
        return names;
    };
    for (int i = 0; i < 5000 && temporaries("sa_zurude.txt").empty(); ++i)
        ::usleep(1000);
    ASSERT_EQ(temporaries("sa_zurude.txt").size(), 1u);
    // Each start of a write clears only what dead writers left, so the living one's stays through this one's.
    killed_writer({"sa_zurude.txt", "other.txt"});
    ASSERT_EQ(temporaries("sa_zurude.txt").size(), 2u);
    ASSERT_EQ(temporaries("other.txt").size(), 1u);
    const std::string live_one = ".sa_zurude.txt.tmp" + std::to_string(live) + "-";

    ASSERT_EQ(write_file_atomic(tree.path("sa_zurude.txt"), "new"), FileError::none);
    EXPECT_EQ(tree.read("sa_zurude.txt"), "new");
    const std::vector<std::string> after = temporaries("sa_zurude.txt");
    ASSERT_EQ(after.size(), 1u) << "the killed writers' temporaries are gone";
    EXPECT_EQ(after[0].rfind(live_one, 0), 0u) << "the living writer's stays: " << after[0];
    EXPECT_EQ(temporaries("other.txt").size(), 1u) << "another file's waits for that file's next write";
    EXPECT_EQ(tree.read(".sa_zurude.txt.tmpnotes"), "a user's own file");

    ::close(pipe_fds[1]);
    int status = 0;
    ::waitpid(live, &status, 0);
    ASSERT_EQ(write_file_atomic(tree.path("sa_zurude.txt"), "newer"), FileError::none);
    EXPECT_TRUE(temporaries("sa_zurude.txt").empty()) << "its writer has gone now";
    ASSERT_EQ(write_file_atomic(tree.path("other.txt"), "x"), FileError::none);
    EXPECT_TRUE(temporaries("other.txt").empty());
}

// A killed writer's number is soon another process's: its temporary, which no writer holds, still goes at the
// next write, whatever process now bears the number in its name (this one, or one that lives on, as the
// first process does), while a temporary this process is writing now stays.
TEST(AtomicWrite, AKilledWritersTemporaryGoesAlsoWhenItsNumberIsAnotherProcesssNow) {
    TempTree tree;
    tree.write("sa_zurude.txt", "old");
    const std::vector<std::string> left = {".sa_zurude.txt.tmp" + std::to_string(::getpid()) + "-7-123456",
                                           ".sa_zurude.txt.tmp1-0-42"};
    for (const std::string& name : left)
        tree.write(name, std::string(4096, 'h'));
    auto writing = AtomicWriter::create(tree.path("sa_zurude.txt"));
    ASSERT_TRUE(writing.ok());
    ASSERT_EQ(writing->write("half"), FileError::none);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(write_file_atomic(tree.path("sa_zurude.txt"), "new" + std::to_string(round)),
                  FileError::none);
        std::vector<std::string> temporaries;
        for (const std::string& n : everything_in(tree.path()))
            if (n != "sa_zurude.txt")
                temporaries.push_back(n);
        ASSERT_EQ(temporaries.size(), 1u) << "round " << round << ": " << temporaries.size();
        EXPECT_EQ(std::count(left.begin(), left.end(), temporaries[0]), 0) << temporaries[0];
    }
    ASSERT_EQ(writing->commit(), FileError::none) << "the living writer's temporary stayed";
    EXPECT_EQ(tree.read("sa_zurude.txt"), "half");
    EXPECT_EQ(everything_in(tree.path()), (std::vector<std::string>{"sa_zurude.txt"}));
}

TEST(AtomicWriter, NothingChangesBeforeTheCommit) {
    TempTree tree;
    tree.write("out.csv", "old");
    {
        auto writer = AtomicWriter::create(tree.path("out.csv"));
        ASSERT_TRUE(writer.ok());
        EXPECT_EQ(writer->write("a,b\r\n"), FileError::none);
        EXPECT_EQ(tree.read("out.csv"), "old");
        // dropped without commit
    }
    EXPECT_EQ(tree.read("out.csv"), "old");
    EXPECT_EQ(everything_in(tree.path()), (std::vector<std::string>{"out.csv"}));

    auto writer = AtomicWriter::create(tree.path("out.csv"));
    ASSERT_TRUE(writer.ok());
    writer->write("a,b\r\n");
    writer->write("1,2\r\n");
    EXPECT_EQ(writer->commit(), FileError::none);
    EXPECT_EQ(tree.read("out.csv"), "a,b\r\n1,2\r\n");
    EXPECT_NE(writer->commit(), FileError::none) << "a writer commits once";
    EXPECT_EQ(everything_in(tree.path()), (std::vector<std::string>{"out.csv"}));
}

TEST(AtomicWriteWithBackup, OldContentKeptBesideTheFile) {
    TempTree tree;
    ASSERT_EQ(write_file_atomic_with_backup(tree.path("sgtable.stb"), "one", ".bak"), FileError::none);
    EXPECT_FALSE(tree.exists("sgtable.stb.bak")) << "nothing to keep the first time";
    ASSERT_EQ(write_file_atomic_with_backup(tree.path("sgtable.stb"), "two", ".bak"), FileError::none);
    ASSERT_EQ(write_file_atomic_with_backup(tree.path("sgtable.stb"), "three", ".bak"), FileError::none);
    EXPECT_EQ(tree.read("sgtable.stb"), "three");
    EXPECT_EQ(tree.read("sgtable.stb.bak"), "two");
}

TEST(AtomicWriteWithBackup, BackupNamedAfterTheFileOnTheDisc) {
    TempTree tree;
    tree.write("FUKEN01/SG1995011.401", "old record");
    ASSERT_EQ(write_file_atomic_with_backup(tree.path("fuken01\\sg1995011.401"), "new record", ".bak"),
              FileError::none);
    EXPECT_EQ(tree.read("FUKEN01/SG1995011.401.bak"), "old record");
    EXPECT_EQ(tree.read("FUKEN01/SG1995011.401"), "new record");

    ASSERT_EQ(write_file_atomic_with_backup_at(tree.path("fuken01\\sg1995011.401"), "newer",
                                               tree.path("fuken01\\sg1995011.bak")),
              FileError::none);
    EXPECT_EQ(tree.read("FUKEN01/sg1995011.bak"), "new record");
    EXPECT_EQ(tree.read("FUKEN01/SG1995011.401"), "newer");
}

TEST(AtomicWriteWithBackup, NoBackupNoChange) {
    TempTree tree;
    tree.write("record.401", "old");
    EXPECT_EQ(write_file_atomic_with_backup_at(tree.path("record.401"), "new", tree.path("none/record.bak")),
              FileError::path_not_found);
    EXPECT_EQ(tree.read("record.401"), "old");
}

} // namespace
} // namespace platform::files
