// Lesson files that could hang or exhaust a run, given on the command line:
// each is refused in one line, before more than its cap is read, with the
// run's memory staying small.

#include "ChildProcess.h"
#include "LessonInputs.h"

#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

struct Measured {
    // Stays -1 when the child could not be started or did not exit by itself, for instance when a
    // signal ended it, so such a run can't pass for a refusal with 2.
    int exitCode = -1;
    QString err;
    long peakKiB = 0;  // the child's largest resident set
};

// Spawned and waited for here, so that the resources it used are its own.
Measured RunMeasured(const QStringList& arguments, const QString& errFile)
{
    // The byte arrays own the text that argv points into, so they must outlive the spawn call, and
    // the pointers are taken once the list is complete.
    std::vector<QByteArray> storage{QByteArrayLiteral(KALVEROTINEN_BINARY)};
    for (const QString& argument : arguments)
        storage.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // Both lists end in a null pointer, as posix_spawn expects.
    argv.push_back(nullptr);
    std::vector<QByteArray> environment;
    for (const QString& entry : kalv::test::ChildEnvironment().toStringList())
        environment.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to files instead of pipes, so the child can't block while this process just
    // waits. O_TRUNC clears the message of the input before.
    posix_spawn_file_actions_addopen(&actions, 2, QFile::encodeName(errFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, QFile::encodeName(errFile + QStringLiteral(".out")).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage {};
    // wait4 reports the usage of this one child, where a total over all children would keep the
    // largest peak of earlier runs. Linux gives ru_maxrss in KiB.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return {};
    QFile err(errFile);
    err.open(QIODevice::ReadOnly);
    return {WEXITSTATUS(status), QString::fromUtf8(err.readAll()), usage.ru_maxrss};
}

TEST(LessonInputs, RefusedInOneLineWithoutReadingThemWhole)
{
    QTemporaryDir dir;
    QTemporaryDir work;
    const std::vector<kalv::test::LessonInput> inputs = kalv::test::LessonInputs(dir);
    // An empty list is accepted only without root rights; as root it fails below.
    if (inputs.empty() && ::geteuid() != 0)
        GTEST_SKIP() << "a device node needs root, as in CI";
    ASSERT_FALSE(inputs.empty());
    for (const kalv::test::LessonInput& input : inputs) {
        SCOPED_TRACE(input.name);
        const Measured run =
            RunMeasured({"--lesson", input.path, "--state", "--size", "8x8"}, work.filePath(QStringLiteral("err")));
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalverotinen: --lesson: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(input.reason))) << run.err.toStdString();
        // The limit is 300 MiB, written in KiB like the measured value: 307200.
        EXPECT_LT(run.peakKiB, 300 * 1024);
    }
}

}  // namespace
