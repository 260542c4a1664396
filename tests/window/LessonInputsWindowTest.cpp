// Lesson files that could hang or exhaust the window ("Lektion öffnen …"):
// each is refused in one line while the window goes on (its timer keeps
// ticking), and its memory stays small.

#include "LessonInputs.h"
#include "LessonPlayer.h"
#include "ShownWindow.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace kalv {
namespace {

class LessonInputsWindowTest : public test::ShownWindow {};

long ProcessKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

TEST_F(LessonInputsWindowTest, RefusedInOneLineWhileTheWindowGoesOn)
{
    QTemporaryDir dir;
    const std::vector<test::LessonInput> inputs = test::LessonInputs(dir);
    if (inputs.empty() && ::geteuid() != 0)
        GTEST_SKIP() << "a device node needs root, as in CI";
    ASSERT_FALSE(inputs.empty());
    const long before = ProcessKiB("VmRSS:");
    for (const test::LessonInput& input : inputs) {
        SCOPED_TRACE(input.name);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        std::optional<bool> opened;
        QTimer::singleShot(0, &form, [&] { opened = form.Lessons().Open(input.path); });
        // Opened (or refused) and the timer ticking on afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 10000));
        const int ticksWhenDone = ticks;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= ticksWhenDone + 3; }, 10000));
        EXPECT_FALSE(*opened);
        const QString& error = form.Lessons().LastError();
        EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(input.reason))) << error.toStdString();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->close();
    }
    // None was read whole: the peak stays within a few pages of what the
    // window held before.
    EXPECT_LT(ProcessKiB("VmHWM:") - before, 300 * 1024);
}

}  // namespace
}  // namespace kalv
