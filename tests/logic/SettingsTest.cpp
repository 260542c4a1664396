// Settings that cannot be saved (a configuration folder that cannot be
// made or written) cost the run nothing: the first failure is logged in
// one line, later ones are not, and the program goes on.

#include "Language.h"
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <sys/stat.h>

namespace kalv {
namespace {

QStringList& Logged()
{
    static QStringList messages;
    return messages;
}

TEST(Settings, ThatCannotBeSavedAreLoggedOnceAndTheRunGoesOn)
{
    // The test run's own folder, to return to afterwards.
    const QString folder = QFileInfo(ProgramSettings()->fileName()).dir().absolutePath();
    const QByteArray runFolder = qgetenv("XDG_CONFIG_HOME");
    // Below a plain file no folder can be made, not even by root.
    QTemporaryFile blocker;
    ASSERT_TRUE(blocker.open());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/config")));

    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { Logged() << message; });
    RememberLanguage(Language::English);
    RememberTextPercent(150);
    RememberLanguage(Language::German);
    qInstallMessageHandler(previous);
    qputenv("XDG_CONFIG_HOME", runFolder);

    ASSERT_EQ(Logged().size(), 1) << Logged().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Logged().first().contains(QLatin1Char('\n')));
    EXPECT_TRUE(Logged().first().contains(QStringLiteral("Einstellungen nicht gespeichert"))) << Logged().first().toStdString();
    EXPECT_TRUE(Logged().first().contains(blocker.fileName())) << Logged().first().toStdString();
    EXPECT_EQ(QFileInfo(ProgramSettings()->fileName()).dir().absolutePath(), folder);
}

// A pipe in the settings file's place (or a device) is not waited on: the
// defaults hold, and choosing something says once that it is not kept.
TEST(Settings, APipeInTheFilesPlaceIsNotWaitedOn)
{
    const QString folder = QFileInfo(ProgramSettings()->fileName()).dir().absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray pipe = QFile::encodeName(ProgramSettings()->fileName());
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // Asked on a thread of its own: were it to wait, the test fails instead
    // of hanging (the thread is then left to the process's end).
    auto answered = std::make_shared<std::promise<std::pair<Language, int>>>();
    std::future<std::pair<Language, int>> answer = answered->get_future();
    std::thread([answered] {
        RememberLanguage(Language::English);
        answered->set_value({RememberedLanguage(), RememberedTextPercent()});
    }).detach();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(answer.get(), std::make_pair(Language::German, 100));
    struct stat status {};
    ASSERT_EQ(::stat(pipe.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

}  // namespace
}  // namespace kalv
