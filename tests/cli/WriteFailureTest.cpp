// Writing that fails, as on a full disk, a closed output or too little
// memory: the program says why in one line, ends with a non-zero code, and
// loses nothing (a picture already there stays as it was, a new one is not
// left cut off, no temporary file stays behind).

#include "ChildProcess.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString err;
};

Outcome Kalverotinen(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {})
{
    QProcess program;
    program.setProcessEnvironment(kalv::test::ChildEnvironment());
    if (prepare)
        prepare(program);
    program.start(QStringLiteral(KALVEROTINEN_BINARY), arguments);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

using kalv::test::EntryNames;
using kalv::test::FolderContents;
using kalv::test::LimitFileSize;

struct FullDiskCase {
    const char* name;
    QStringList options;   // besides --snapshot FOLDER/bild.png
    QStringList existing;  // pictures already in the folder
};

TEST(WriteFailure, AFullDiskKeepsWhatWasThereAndSaysSo)
{
    const QStringList scene = {"--example", "6.2", "--size", "900x700"};  // a PNG of about 60 KiB
    const FullDiskCase cases[] = {
        {"a new picture", {}, {}},
        {"over a picture", {}, {"bild.png"}},
        {"the depth view", {"--depth"}, {"bild.png"}},
        {"new frames", {"--frames", "3"}, {}},
        {"over frames", {"--frames", "2"}, {"bild-001.png", "bild-002.png"}},
    };
    for (const FullDiskCase& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir dir;
        for (const QString& name : test.existing)
            ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(dir.filePath(name)));
        const std::map<QString, QByteArray> before = FolderContents(dir.path());
        const Outcome run =
            Kalverotinen(QStringList(scene) << test.options << "--snapshot" << dir.filePath(QStringLiteral("bild.png")),
                         LimitFileSize);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalverotinen: --snapshot: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Der Datenträger ist voll."))) << run.err.toStdString();
        EXPECT_TRUE(FolderContents(dir.path()) == before) << EntryNames(FolderContents(dir.path()));
    }
}

// A run's files are all written or none: a frame that fails takes the
// frames before it along, and a frame it replaced comes back as it was.
TEST(WriteFailure, AFailingFrameUndoesTheRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bild-003.png")));  // cannot be replaced by a file
    QFile old(dir.filePath(QStringLiteral("bild-001.png")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("vorher") == 6);
    old.close();
    const std::map<QString, QByteArray> before = FolderContents(dir.path());
    const Outcome run = Kalverotinen({"--example", "6.2", "--size", "200x150", "--frames", "4", "--snapshot",
                                      dir.filePath(QStringLiteral("bild.png"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("bild-003.png"))) << run.err.toStdString();
    EXPECT_EQ(FolderContents(dir.path()), before) << EntryNames(FolderContents(dir.path()));
}

// Output that cannot be written (a node of /dev/full's kind, made here,
// fails every write with ENOSPC) is a failure as well, in one line of ours.
TEST(WriteFailure, OutputThatCannotBeWrittenFails)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full"));
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        ASSERT_NE(::geteuid(), 0u) << "could not make the device node";
        GTEST_SKIP() << "a device node needs root, as in CI";
    }
    const QStringList cases[] = {
        {"--state", "--size", "64x48"},
        {"--history", "5,5", "--size", "64x48"},
        {"--help"},
        {"--version"},
        {"--snapshot", full, "--size", "64x48"},
        {"--gif", full, "--size", "64x48"},
        {"--volume", full, "--size", "64x48"},
    };
    for (const QStringList& arguments : cases) {
        const std::string args = arguments.join(' ').toStdString();
        const Outcome run = Kalverotinen(arguments, [&](QProcess& program) { program.setStandardOutputFile(full); });
        EXPECT_EQ(run.exitCode, 1) << args << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << args << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Der Datenträger ist voll."))) << args << ": " << run.err.toStdString();
    }
    // And the node is still the device, not a file put in its place, alone in its folder.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(full).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
}

// A run that writes several files and fails after some: the ones written
// are removed and the ones they replaced come back, the failure said once.
TEST(WriteFailure, ARunThatFailsLateLeavesWhatWasThere)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full"));
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        ASSERT_NE(::geteuid(), 0u) << "could not make the device node";
        GTEST_SKIP() << "a device node needs root, as in CI";
    }
    QFile old(dir.filePath(QStringLiteral("v.png")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("vorher") == 6);
    old.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bild-003.png")));
    const std::map<QString, QByteArray> before = FolderContents(dir.path());
    struct Case {
        const char* name;
        QStringList arguments;
        std::function<void(QProcess&)> prepare;
    };
    const Case cases[] = {
        // The state cannot be written after the animation was.
        {"--gif with --state", {"--size", "64x48", "--gif", dir.filePath(QStringLiteral("ok.gif")), "--state"},
         [&](QProcess& program) { program.setStandardOutputFile(full); }},
        // A frame cannot replace a folder, after the volume figure was written.
        {"--volume with --snapshot --frames",
         {"--size", "64x48", "--volume", dir.filePath(QStringLiteral("v.png")), "--snapshot",
          dir.filePath(QStringLiteral("bild.png")), "--frames", "3"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Kalverotinen(c.arguments, c.prepare);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_EQ(FolderContents(dir.path()), before) << EntryNames(FolderContents(dir.path()));
    }
}

// Ctrl+C or a polite kill while frames are written: what this run wrote is
// removed, what was there stays, and the run says so in one line.
TEST(WriteFailure, AnInterruptDuringFramesUndoesTheRun)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("bild-0002.png")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("vorher") == 6);
        old.close();
        const std::map<QString, QByteArray> before = FolderContents(dir.path());
        QProcess program;
        program.setProcessEnvironment(kalv::test::ChildEnvironment());
        program.start(QStringLiteral(KALVEROTINEN_BINARY), {"--size", "64x48", "--frames", "9999", "--snapshot",
                                                            dir.filePath(QStringLiteral("bild.png"))});
        // Once the run has replaced a file, while it goes on.
        while (FolderContents(dir.path()).at(QStringLiteral("bild-0002.png")) == "vorher" &&
               program.state() != QProcess::NotRunning)
            program.waitForFinished(20);
        ASSERT_EQ(program.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 128 + signal);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("abgebrochen"))) << err.toStdString();
        EXPECT_EQ(FolderContents(dir.path()), before) << EntryNames(FolderContents(dir.path()));
    }
}

// Under a memory limit the largest picture cannot be had: the driver's
// framebuffer or one of the picture's buffers is refused. Either way one
// line naming the size and the reason in the language asked for, and no
// file.
// The software rasteriser starts as many threads as LP_NUM_THREADS asks
// on any machine, and each takes its share of the address space: the
// limit is weighed before the context is made, at every thread count.
TEST(WriteFailure, TooLittleMemoryIsOneLineNamingTheSize)
{
    // The sanitizers reserve terabytes of address space at start.
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS") || qEnvironmentVariableIsSet("TSAN_OPTIONS"))
        GTEST_SKIP() << "an address-space limit cannot be combined with a sanitizer";
    struct Language {
        const char* code;
        QRegularExpression reason;  // out of memory, or too large for the driver
    };
    const Language languages[] = {{"de", QRegularExpression(QStringLiteral("zu wenig Speicher|zu groß"))},
                                  {"en", QRegularExpression(QStringLiteral("not enough memory|too large"))}};
    for (const char* threads : {"2", "32"})
        for (const rlim_t kib : {700'000, 1'300'000})
            for (const Language& language : languages) {
                SCOPED_TRACE(testing::Message() << threads << " driver threads, " << kib << " KiB, " << language.code);
                QTemporaryDir dir;
                const Outcome run = Kalverotinen(
                    {"--lang", language.code, "--size", "8192x8192", "--depth", "--snapshot",
                     dir.filePath(QStringLiteral("gross.png"))},
                    [kib, threads](QProcess& program) {
                        QProcessEnvironment environment = program.processEnvironment();
                        environment.insert(QStringLiteral("LP_NUM_THREADS"), QString::fromLatin1(threads));
                        program.setProcessEnvironment(environment);
                        program.setChildProcessModifier([kib] {
                            const rlimit limit{kib * 1024, kib * 1024};
                            setrlimit(RLIMIT_AS, &limit);
                        });
                    });
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
                EXPECT_TRUE(run.err.contains(QStringLiteral("8192x8192"))) << run.err.toStdString();
                EXPECT_TRUE(run.err.contains(language.reason)) << run.err.toStdString();
                EXPECT_TRUE(FolderContents(dir.path()).empty());
            }
    // And a limit with room for a small picture lets it be drawn.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("klein.png"));
    const Outcome small = Kalverotinen({"--size", "64x64", "--snapshot", picture}, [](QProcess& program) {
        QProcessEnvironment environment = program.processEnvironment();
        environment.insert(QStringLiteral("LP_NUM_THREADS"), QStringLiteral("2"));
        program.setProcessEnvironment(environment);
        program.setChildProcessModifier([] {
            constexpr rlim_t kBytes = rlim_t{3000} * 1024 * 1024;
            const rlimit limit{kBytes, kBytes};
            setrlimit(RLIMIT_AS, &limit);
        });
    });
    EXPECT_EQ(small.exitCode, 0) << small.err.toStdString();
    EXPECT_TRUE(QImage(picture).size() == QSize(64, 64));
}

}  // namespace
