/*
 * Runs require_packages from common.sh in a real bash process against a throwaway apt and dpkg
 * tree. The constructor builds the tree, require() starts the script and returns at once, and each
 * test then reads the merged output and the exit code.
 */
#include <fcntl.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/core/files.h"
#include "tests/support/helpers.h"

namespace torvix {
namespace {

/// The scripts' set-up with the real apt-get, on a private system whose one package is "present".
struct PackageSetUp : testing::Test {
    PackageSetUp() {
        // The lock files that a test opens below can be created only if their folders exist.
        for (const char* folder : {"etc/apt/apt.conf.d", "var/lib/dpkg", "var/lib/apt/lists/partial",
                                   "var/cache/apt/archives/partial"})
            QDir(system.path()).mkpath(folder);
        replaceFile(system.filePath("apt.conf"), "Dir \"" + system.path().toUtf8() + "/\";");
        replaceFile(system.filePath("var/lib/dpkg/status"),
                    "Package: present\nStatus: install ok installed\nVersion: 1\nArchitecture: all\n");
    }

    void require(const QString& package) {
        script.setProcessChannelMode(QProcess::MergedChannels);
        // The word "bash" after the script fills $0, so the three real arguments become $1 to $3.
        // The shell function sudo runs its arguments directly, which spares the test any root
        // rights.
        script.start("bash",
                     {"-euc", R"(export APT_CONFIG=$1; sudo() { "$@"; }; source "$2"; require_packages "$3")",
                      "bash", system.filePath("apt.conf"), SCRIPTS "/common.sh", package});
    }

    QTemporaryDir system;
    QProcess script;
};

TEST_F(PackageSetUp, WaitsForAnotherInstall) {
    for (const char* name : {"var/lib/dpkg/lock-frontend", "var/lib/apt/lists/lock"}) {
        QFile lock(system.filePath(name));
        struct flock whole = {.l_type = F_WRLCK};
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly) && fcntl(lock.handle(), F_SETLK, &whole) == 0);

        require("present");
        QString output;
        // Ends on the message, or when the script stops or stays silent until the time-out; the
        // assertion then tells which.
        while (!output.contains("Waiting") && script.waitForReadyRead())
            output += script.readAll();
        ASSERT_THAT(output, Mentions("Waiting for another install")) << name;
        // Closing the file drops the fcntl lock, without which the script would go on waiting.
        lock.close();
        ASSERT_TRUE(script.waitForFinished());
        EXPECT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
    }
}

TEST_F(PackageSetUp, FailsAtOnceForAnyOtherReason) {
    require("absent");
    ASSERT_TRUE(script.waitForFinished());
    EXPECT_NE(script.exitCode(), 0);
    EXPECT_THAT(QString(script.readAll()), Mentions("Unable to locate package absent"));
}

}  // namespace
}  // namespace torvix
