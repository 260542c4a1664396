// Settings that cannot be saved (a configuration folder that cannot be
// made or written) cost the run nothing: the first failure is logged in
// one line, later ones are not, and the program goes on.

#include "Language.h"
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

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
    const QString runFolder = QFileInfo(folder).absolutePath();
    // Below a plain file no folder can be made, not even by root.
    QTemporaryFile blocker;
    ASSERT_TRUE(blocker.open());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/config"));

    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { Logged() << message; });
    RememberLanguage(Language::English);
    RememberTextPercent(150);
    RememberLanguage(Language::German);
    qInstallMessageHandler(previous);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runFolder);

    ASSERT_EQ(Logged().size(), 1) << Logged().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Logged().first().contains(QLatin1Char('\n')));
    EXPECT_TRUE(Logged().first().contains(QStringLiteral("Einstellungen nicht gespeichert"))) << Logged().first().toStdString();
    EXPECT_TRUE(Logged().first().contains(blocker.fileName())) << Logged().first().toStdString();
    EXPECT_EQ(QFileInfo(ProgramSettings()->fileName()).dir().absolutePath(), folder);
}

}  // namespace
}  // namespace kalv
