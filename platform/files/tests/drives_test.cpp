/*
 * Checks how a Linux mount table is turned into drive letters, kinds and type codes, and how paths
 * are turned back into their lettered form. Mount text goes through parse_mounts, each entry gets
 * a kind, and DriveTable::from_mounts hands out the letters that find, drive_type and windows_path
 * then look up. Most tests pass their own mount text, so the results do not depend on the machine.
 * One test swaps the process-wide table, which resolve also uses, and relies on ScopedDrives to
 * put the former one back.
 */
#include "platform/files/drives.h"

#include "platform/files/path.h"
#include "platform/files/tests/temp_tree.h"

#include <gtest/gtest.h>

namespace platform::files {
namespace {

using testing::ScopedDrives;
using testing::TempTree;

// Twelve lines, ten of them entries: system mounts, two optical discs with a USB stick between
// them, a network share and a RAM disk. The doubled backslashes put a literal \040 in the text,
// the way a mount table writes a space.
constexpr std::string_view sample_mounts =
    "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
    "/dev/nvme0n1p2 / ext4 rw,relatime,errors=remount-ro 0 0\n"
    "tmpfs /run tmpfs rw,nosuid,nodev,size=1617716k,mode=755 0 0\n"
    "/dev/nvme0n1p3 /home ext4 rw,relatime 0 0\n"
    "/dev/sr0 /media/user/CLIMATE\\0401995 iso9660 ro,nosuid,nodev,relatime,uid=1000 0 0\n"
    "/dev/sdb1 /media/user/USB\\040STICK vfat rw,nosuid,nodev,relatime 0 0\n"
    "/dev/sr1 /media/user/NORMALS udf ro,nosuid,nodev,relatime 0 0\n"
    "server:/export /srv/share nfs4 rw,relatime,vers=4.2 0 0\n"
    "tmpfs /mnt/ram tmpfs rw,relatime 0 0\n"
    "short line\n"
    "\n";

TEST(MountTable, FieldsAndEscapes) {
    const auto entries = parse_mounts(sample_mounts);
    // The short line and the blank one are dropped without shifting the entries before them.
    // Asserted because the next lines index up to entry 6.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[5].device, "/dev/sr0");
    // The escape takes exactly three octal digits, so \0401995 is a space followed by 1995.
    EXPECT_EQ(entries[5].mount_point, "/media/user/CLIMATE 1995");
    EXPECT_EQ(entries[5].fs_type, "iso9660");
    EXPECT_EQ(entries[5].options, "ro,nosuid,nodev,relatime,uid=1000");
    EXPECT_EQ(entries[6].mount_point, "/media/user/USB STICK");

    // Octal 011 is a tab, 012 a newline and 134 the backslash itself.
    EXPECT_EQ(unescape_mount_field("a\\011b\\012c\\134d"), "a\tb\nc\\d");
    EXPECT_EQ(unescape_mount_field("end\\04"), "end\\04"); // cut short: left as it is
    // 9 is no octal digit, so the text stays unchanged.
    EXPECT_EQ(unescape_mount_field("\\999"), "\\999");
}

TEST(MountTable, KindsOfMounts) {
    struct Case {
        MountEntry entry;
        DriveKind kind;
    };
    // Either sign is enough for an optical disc: a disc file system on a loop device, or an sr
    // device whose type says only auto. Sticks are tried under both /media and /run/media, and an
    // overlay falls through to unknown.
    const Case cases[] = {
        {{"/dev/sr0", "/media/cd", "iso9660", "ro"}, DriveKind::optical},
        {{"/dev/loop3", "/mnt/iso", "udf", "ro"}, DriveKind::optical},
        {{"/dev/sr0", "/media/cd", "auto", "ro"}, DriveKind::optical},
        {{"/dev/sdb1", "/media/u/STICK", "vfat", "rw"}, DriveKind::removable},
        {{"/dev/sdb1", "/run/media/u/STICK", "exfat", "rw"}, DriveKind::removable},
        {{"//host/share", "/mnt/share", "cifs", "rw"}, DriveKind::network},
        {{"tmpfs", "/mnt/ram", "tmpfs", "rw"}, DriveKind::ramdisk},
        {{"/dev/sda2", "/home", "ext4", "rw"}, DriveKind::fixed},
        {{"overlay", "/merged", "overlay", "rw"}, DriveKind::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.mount_point + " " + c.entry.fs_type);
        EXPECT_EQ(kind_of_mount(c.entry), c.kind);
    }
}

TEST(DriveLetters, OpticalDiscsFirstInMountOrderThenUserMounts) {
    // The sample has discs, so the cdrom folder passed here must not appear in the table.
    const DriveTable table = DriveTable::from_mounts(sample_mounts, "/nonexistent/cdrom");
    struct Expect {
        char letter;
        const char* mount_point;
        DriveKind kind;
    };
    // The stick is mounted between the two discs yet comes after both, at f. The mounts at /sys,
    // /proc, /run and /home get no letter, which leaves six drives from ten entries.
    const Expect expected[] = {
        {'c', "/", DriveKind::fixed},
        {'d', "/media/user/CLIMATE 1995", DriveKind::optical},
        {'e', "/media/user/NORMALS", DriveKind::optical},
        {'f', "/media/user/USB STICK", DriveKind::removable},
        {'g', "/srv/share", DriveKind::network},
        {'h', "/mnt/ram", DriveKind::ramdisk},
    };
    // Asserted, since the loop indexes the drives by the expected count.
    ASSERT_EQ(table.drives().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].letter);
        EXPECT_EQ(table.drives()[i].letter, expected[i].letter);
        EXPECT_EQ(table.drives()[i].mount_point, expected[i].mount_point);
        EXPECT_EQ(table.drives()[i].kind, expected[i].kind);
        EXPECT_TRUE(table.drives()[i].ready);
    }
}

TEST(DriveLetters, DriveTypeCodesAsTheOldProbeGaveThem) {
    const DriveTable table = DriveTable::from_mounts(sample_mounts, "/nonexistent/cdrom");
    // A root may be a bare letter, a letter with a colon, or that with one slash of either kind,
    // in either case. Anything longer, such as a folder on d:, gives 1, the same as a letter with
    // no drive.
    const std::pair<const char*, int> cases[] = {
        {"C:", 3}, {"d:", 5}, {"D:\\", 5}, {"E:/", 5}, {"e", 5},  {"F:", 2},          {"g:", 4},
        {"h:", 6}, {"z:", 1}, {"a:", 1},   {"", 1},    {"1:", 1}, {"d:\\surface", 1}, {"dd", 1},
    };
    for (const auto& [root, type] : cases) {
        SCOPED_TRACE(root);
        EXPECT_EQ(table.drive_type(root), type);
    }
    // A drive of unknown kind gives 0, which keeps it apart from the 1 for no drive at all.
    EXPECT_EQ(drive_type_code(DriveKind::unknown), 0);
}

TEST(DriveLetters, WithoutADiscDIsTheCdromFolderReadyOnlyWithContent) {
    TempTree tree;
    const std::string mounts = "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/u/STICK vfat rw 0 0\n";
    const auto cdrom = tree.root() / "cdrom";

    // Nothing in these mounts is a disc, so d: falls to the cdrom folder and the stick moves on to
    // e:. The folder does not exist yet.
    auto table = DriveTable::from_mounts(mounts, cdrom);
    ASSERT_NE(table.find('d'), nullptr);
    EXPECT_EQ(table.find('d')->mount_point, cdrom);
    EXPECT_EQ(table.find('d')->kind, DriveKind::optical);
    EXPECT_FALSE(table.find('d')->ready) << "absent folder";
    // The type is optical even while the drive is not ready, so the type alone does not tell that
    // a disc can be read.
    EXPECT_EQ(table.drive_type("d:"), 5);
    EXPECT_EQ(table.find('e')->mount_point, "/media/u/STICK");

    tree.folder("cdrom");
    // The table is built anew for each check, so that it sees the folder as it is now.
    EXPECT_FALSE(DriveTable::from_mounts(mounts, cdrom).find('d')->ready) << "empty folder";
    // The entry that counts is the subfolder; the file inside it is empty.
    tree.write("cdrom/surface/x", "");
    EXPECT_TRUE(DriveTable::from_mounts(mounts, cdrom).find('d')->ready);
}

TEST(DriveLetters, LaterMountOnTheSamePointHidesTheEarlier) {
    // /media/cd is listed twice. Only its last line counts, so it ranks after /media/dvd: the DVD
    // gets d: and the CD e:, the reverse of where they first appear.
    const std::string mounts = "/dev/sr0 /media/cd iso9660 ro 0 0\n"
                               "/dev/sr1 /media/dvd udf ro 0 0\n"
                               "/dev/sr0 /media/cd iso9660 ro 0 0\n";
    const auto table = DriveTable::from_mounts(mounts, "/nonexistent");
    // Two distinct mount points give d: and e:. The third drive comes from none of these lines, as
    // none of them mounts /.
    ASSERT_EQ(table.drives().size(), 3u);
    EXPECT_EQ(table.find('d')->mount_point, "/media/dvd");
    EXPECT_EQ(table.find('e')->mount_point, "/media/cd");
}

TEST(DriveLetters, PathsBackToTheirDriveLetter) {
    DriveTable table = DriveTable::from_mounts(sample_mounts, "/nonexistent");
    // Both / and the disc's mount point contain this path; the deeper one decides the letter, and
    // the rest is written with backslashes.
    EXPECT_EQ(table.windows_path("/media/user/NORMALS/normal_phenology/x.csv"),
              "e:\\normal_phenology\\x.csv");
    EXPECT_EQ(table.windows_path("/media/user/NORMALS"), "e:\\");
    // With or without the trailing slash, the mount point itself becomes the root of the drive.
    EXPECT_EQ(table.windows_path("/media/user/NORMALS/"), "e:\\");
    // The mount point must match whole path components: NORMALSX only begins with the same
    // letters, so it belongs to c:.
    EXPECT_EQ(table.windows_path("/media/user/NORMALSX/a"), "c:\\media\\user\\NORMALSX\\a");
    // /home is a mount of its own in the sample but has no letter, so its paths are given under
    // c:.
    EXPECT_EQ(table.windows_path("/home/user"), "c:\\home\\user");
    EXPECT_EQ(table.drive_of("/media/user/CLIMATE 1995/surface")->letter, 'd');
    // With no drives there is no letter to give, and the path comes back unchanged.
    EXPECT_EQ(DriveTable().windows_path("/x/y"), "/x/y");
}

TEST(DriveLetters, SetReplacesALetterAndKeepsTheOrder) {
    DriveTable table;
    // F is set before d and in upper case. The table stores letters in lower case and sorts them,
    // so the later f replaces this entry and d comes first.
    table.set({'F', "/f", DriveKind::removable, true, {}});
    table.set({'d', "/d", DriveKind::optical, true, {}});
    table.set({'f', "/f2", DriveKind::fixed, true, "DATA"});
    ASSERT_EQ(table.drives().size(), 2u);
    EXPECT_EQ(table.drives()[0].letter, 'd');
    EXPECT_EQ(table.drives()[1].mount_point, "/f2");
    EXPECT_EQ(table.find('F')->label, "DATA");
    // Removal ignores case too.
    table.remove('D');
    EXPECT_EQ(table.find('d'), nullptr);
}

TEST(DriveLetters, ProcessWideTableCanBeReplacedAndRestored) {
    TempTree tree;
    tree.write("sgdata/sgtable.stb", "table");
    {
        DriveTable table;
        table.set({'q', tree.root(), DriveKind::network, true, {}});
        // Replaces the process-wide table until the end of this block, where its destructor runs.
        ScopedDrives drives(table);
        EXPECT_EQ(DriveTable::current().drive_type("Q:"), 4);
        // The letter is looked up in the current table, and the rest of the path matches the names
        // on disc whatever their case.
        EXPECT_EQ(resolve("q:\\SGDATA\\SGTABLE.STB"), tree.root() / "sgdata/sgtable.stb");
    }
    // The system's own table again: the root is c:.
    EXPECT_EQ(DriveTable::current().find('c')->mount_point, "/");
    // Only the presence of d: is checked, because its kind and readiness depend on the machine
    // running the test.
    EXPECT_NE(DriveTable::current().find('d'), nullptr);
}

TEST(DriveLetters, LetterAtTheStartOfAPath) {
    EXPECT_EQ(drive_letter_of("D:\\x"), 'd');
    EXPECT_EQ(drive_letter_of("d:"), 'd');
    // A path needs the colon: a bare d could be a file name. drive_type is looser and accepts the
    // letter alone.
    EXPECT_EQ(drive_letter_of("d"), std::nullopt);
    EXPECT_EQ(drive_letter_of("/d:"), std::nullopt);
    EXPECT_EQ(drive_letter_of("1:"), std::nullopt);
}

} // namespace
} // namespace platform::files
