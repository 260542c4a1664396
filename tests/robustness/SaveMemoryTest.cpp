// "Bild speichern …" and "Animation speichern …" when memory runs out: the
// window says so in one line and goes on, and the file that was there is
// kept. Each runs in a child process (this test program again) whose
// address space is capped just above what the shown window already uses.

#include "AnimationSaving.h"
#include "ChildProcess.h"
#include "PictureSaving.h"
#include "ShownWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace kalv {
namespace {

constexpr const char* kActionVariable = "KALVEROTINEN_SAVE_UNDER_LIMIT";
constexpr const char* kFolderVariable = "KALVEROTINEN_SAVE_FOLDER";
constexpr const char* kOldContent = "was here before";

// The address space this process uses now, in bytes.
rlim_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// The open warnings' texts, one line each (their lines joined by " | "), closed.
QStringList TakeWarnings()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            texts << box->text().replace(QLatin1Char('\n'), QStringLiteral(" | "));
            box->close();
        }
    return texts;
}

class SaveUnderLimit : public test::ShownWindow {};

// The child's part: run only when the parent asks for it.
TEST_F(SaveUnderLimit, DISABLED_Child)
{
    const QString action = qEnvironmentVariable(kActionVariable);
    const QString folder = qEnvironmentVariable(kFolderVariable);
    ASSERT_FALSE(folder.isEmpty());
    // Larger than the screen: the picture's buffers then need far more than
    // the heap has free, whatever it holds.
    form.resize(4000, 3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Frames().DrawingClientSize().width > 3000; }, 5000));
    for (int i = 0; i < 3; ++i)
        form.repaint();
    QCoreApplication::processEvents();
    const QString path = folder + (action == QLatin1String("picture") ? QStringLiteral("/bild.png")
                                                                      : QStringLiteral("/animation.gif"));
    auto save = [&](const QString& to) {
        return action == QLatin1String("picture") ? (form.Pictures().Save(to) ? QString() : QStringLiteral("-"))
                                                  : form.Animations().Save(to, 36);
    };

    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // Room for small allocations, none for a picture's buffers.
    limit.rlim_cur = AddressSpaceInUse() + 2 * 1024 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const QString reason = save(path);
    limit.rlim_cur = unlimited;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);

    std::printf("reason: %s\n", qPrintable(reason));
    for (const QString& warning : TakeWarnings())
        std::printf("warning: %s\n", qPrintable(warning));
    // With the memory back, the same window saves again.
    std::printf("afterwards: %s\n", qPrintable(save(folder + QStringLiteral("/danach") + path.right(4))));
    std::fflush(stdout);
}

TEST(SaveUnderMemoryLimit, TellsInOneLineKeepsTheOldFileAndTheWindowGoesOn)
{
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS") || qEnvironmentVariableIsSet("TSAN_OPTIONS"))
        GTEST_SKIP() << "an address-space limit cannot be combined with a sanitizer";
    for (const char* action : {"picture", "animation"}) {
        SCOPED_TRACE(action);
        QTemporaryDir dir;
        const QString target = dir.filePath(QLatin1String(action) == QLatin1String("picture")
                                                ? QStringLiteral("bild.png")
                                                : QStringLiteral("animation.gif"));
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(kOldContent);
        }
        QProcess child;
        QProcessEnvironment environment = test::ChildEnvironment();
        environment.insert(QLatin1String(kActionVariable), QLatin1String(action));
        environment.insert(QLatin1String(kFolderVariable), dir.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=SaveUnderLimit.DISABLED_Child")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        QStringList told;
        for (const QString& line : out.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("warning: ")) ||
                (line.startsWith(QLatin1String("reason: ")) && line.size() > 9 && line != QLatin1String("reason: -")))
                told << line;
        ASSERT_EQ(told.size(), 1) << out.toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("zu wenig Speicher"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("afterwards: \n"))) << out.toStdString();
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray(kOldContent));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "the old file and the one saved afterwards";
    }
}

}  // namespace
}  // namespace kalv
