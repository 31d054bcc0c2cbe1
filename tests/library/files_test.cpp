/*
 * Checks how the library tells that a file is in use, how it picks numbered file names, and how it
 * reads server settings from an ini file. The tests work on real files in a temporary folder and
 * use a second process, a named pipe or permissions to bring about each state.
 */
#include <sys/file.h>
#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

#include "host/packages/installation.h"
#include "platform/core/files.h"
#include "tests/library/library_fixture.h"

namespace torvix {
namespace {

// The folder's own name has a dot, so a search for the extension that looks at the whole path
// would cut in the wrong place.
struct Files : Library {
    QString path(const QString& name) const { return folder.filePath(name); }

    QString create(const QString& name, bool writable = true) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.setPermissions(writable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner);
        return path(name);
    }

    QTemporaryDir folder{QDir::tempPath() + "/with.dot-XXXXXX"};
};

TEST_F(Files, AFileIsInUseWhileAnotherProcessHasItOpenOrIfItIsReadOnly) {
    const QString first = create("a.txt_001.txt");
    EXPECT_FALSE(library.ArchivoenUso(path("missing")));
    EXPECT_TRUE(library.ArchivoenUso(create("read-only", false)));
    // The last extension is set aside and the number goes in front of it. Number 001 exists but is
    // free, so it is returned again and not skipped.
    EXPECT_EQ(library.GenerarSecuenciaArchivo(path("a.txt.txt"), true), first);

    QProcess reader;
    // The shell holds the file open on descriptor 3 until its input closes. The word it prints
    // tells the test that the file is open by now.
    reader.start("sh", {"-c", "exec 3<\"$0\"; echo open; read line", first});
    ASSERT_TRUE(reader.waitForReadyRead());
    EXPECT_TRUE(library.ArchivoenUso(first));
    EXPECT_EQ(library.GenerarSecuenciaArchivo(path("a.txt.txt"), true), path("a.txt_002.txt"));
    reader.closeWriteChannel();
    reader.waitForFinished();
    EXPECT_FALSE(library.ArchivoenUso(first));
}

// The kernel grants no lease on a named pipe, as on someone else's file.
TEST_F(Files, WhereThereIsNoLeaseALockTells) {
    const QByteArray pipe = QFile::encodeName(path("pipe"));
    ASSERT_EQ(mkfifo(pipe, 0600), 0);
    QFile holder(pipe);
    // On Linux, opening a pipe for both reading and writing does not block; opening it for writing
    // alone would wait for a reader.
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    // An open handle alone goes unnoticed here; it takes the flock below.
    EXPECT_FALSE(library.ArchivoenUso(pipe));
    flock(holder.handle(), LOCK_SH);
    EXPECT_TRUE(library.ArchivoenUso(pipe));
}

TEST_F(Files, NumberingGoesOnPastSixteenBits) {
    const std::filesystem::path target = create("target").toStdString();
    // Links to one file are cheap to make in bulk. 32768 is one more than a signed 16-bit number
    // holds, and the next name must be 32769.
    for (int number = 1; number <= 32768; ++number)
        std::filesystem::create_symlink(target, path(u"n_%1"_s.arg(number, 3, 10, QChar('0'))).toStdString());
    EXPECT_EQ(library.GenerarSecuenciaArchivo(path("n"), false), path("n_32769"));
}

TEST_F(Files, TheRandomSuffixFindsTheLastUsableNameAndThenGivesUp) {
    // Only number 42 is writable, so a random search has to reach that single name.
    for (int number = 0; number < 100; ++number)
        create(u"e%1.log"_s.arg(number, 3, 10, QChar('0')), number == 42);
    QString name;
    library.GenerarSecuenciaArchivo(path("e"), "log", name);
    EXPECT_EQ(name, path("e042.log"));
    // Makes the last usable file read-only, after which the search must end in an error and not
    // run forever.
    create("e042.log", false);
    EXPECT_THROW(library.GenerarSecuenciaArchivo(path("e"), "log", name), IoError);
    library.GenerarSecuenciaArchivo(path("f"), "", name);
    EXPECT_TRUE(name.contains(QRegularExpression(R"(/f0\d\d\.$)"))) << name;
}

TEST_F(Files, ServerSettingsAreReadAnewFromTheSuitesFile) {
    gInstallation.textosIni = path("Textos.ini");
    EXPECT_EQ(errorOf([&] { library.FechaServidor(now()); }),
              "No se ha configurado un formato para fecha de servidor");
    EXPECT_EQ(library.VersionMSSQL(), 65);

    // Section and key differ in case from the later file, and the quotes keep the "d" of "de" from
    // being read as a day.
    replaceFile(
        path("Textos.ini"),
        "; note\r\n[formatofechaservidor]\r\nFORMATO = dd, mm \"de\" yyyy\r\n[Version]\r\nmssql=90\r\n");
    EXPECT_EQ(library.FechaServidor(date(2024, 3, 5)), "05, 03 de 2024");
    EXPECT_EQ(library.VersionMSSQL(), 90);
    // The same library object must see the new file, so no value may be kept from before. A
    // version that isn't a number falls back to 65.
    replaceFile(path("Textos.ini"), "[VERSION]\nMSSQL=abc");
    EXPECT_EQ(library.VersionMSSQL(), 65);
}

}  // namespace
}  // namespace torvix
