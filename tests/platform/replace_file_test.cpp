/*
 * Checks that replaceFile swaps a file's contents completely or leaves the earlier file alone.
 * Replacements for fdatasync and close make one chosen call fail, as a bad disk would, and the
 * tests then look at the contents and at the folder for leftovers. Other tests cover links,
 * permissions and targets that are not regular files.
 */
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>

#include "platform/core/files.h"
#include "tests/support/helpers.h"

namespace {

/// The system call that fails next, once.
thread_local long failingCall = -1;

// The real call is made first even when failure is to be reported, so a descriptor is truly closed
// and does not leak. The mark is cleared at once, which lets the clean-up after the error use the
// same call normally.
int callOrFail(long call, int descriptor) {
    const long result = syscall(call, descriptor);
    if (call != failingCall)
        return int(result);
    failingCall = -1;
    errno = EIO;
    return -1;
}

}  // namespace

// In this program these two take the place of the C library's, to act as a failing disk.
extern "C" int fdatasync(int descriptor) {
    return callOrFail(SYS_fdatasync, descriptor);
}
// Every close in the program that resolves to this symbol passes here, but it behaves as usual
// until failingCall is set.
extern "C" int close(int descriptor) {
    return callOrFail(SYS_close, descriptor);
}

namespace torvix {
namespace {

struct ReplaceFile : testing::Test {
    // The members are initialised before this body runs, so path is ready and each test starts
    // with "earlier" on disk.
    ReplaceFile() { replaceFile(path, "earlier"); }

    QStringList entries() const {
        // Hidden and system entries are included so that a temporary file left behind cannot go
        // unnoticed.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    const QString link = folder.filePath("link.pdf");
};

TEST_F(ReplaceFile, AFailureToSyncOrCloseLeavesTheEarlierFile) {
    for (const long call : {SYS_fdatasync, SYS_close}) {
        failingCall = call;
        EXPECT_THAT(errorOf([&] { replaceFile(path, "later"); }),
                    Mentions(path + ": " + qt_error_string(EIO)));
        EXPECT_EQ(readFile(path), "earlier");
        EXPECT_THAT(entries(), ElementsAre("out.pdf"));
    }
}

TEST_F(ReplaceFile, WritesThroughALinkAndKeepsThePermissions) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    // The permissions are read back and not taken from the line above, as Qt may report further
    // flags for the current user.
    const QFile::Permissions permissions = QFile::permissions(path);
    // The target is relative to the link's own folder, not to the working directory.
    QFile::link("out.pdf", link);
    replaceFile(link, "later");
    EXPECT_EQ(readFile(path), "later");
    EXPECT_EQ(QFile::permissions(path), permissions);
    EXPECT_THAT(entries(), ElementsAre("link.pdf", "out.pdf"));
}

TEST_F(ReplaceFile, RefusesWhatIsNoRegularFile) {
    const QString pipe = folder.filePath("pipe"), loop = folder.filePath("loop");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0666), 0);
    QFile::link(pipe, link);
    // A link to itself never resolves, so following links has to end in an error.
    QFile::link(loop, loop);
    for (const QString& target : {pipe, link, loop, folder.path()})
        EXPECT_THROW(replaceFile(target, "later"), IoError) << target;
    // is_fifo follows the link, which proves that both the link and the pipe behind it are still
    // there.
    EXPECT_TRUE(std::filesystem::is_fifo(link.toStdString()));
}

}  // namespace
}  // namespace torvix
