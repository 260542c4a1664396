// Every option that writes a file, against every kind of place it can be
// asked to write to: a file is replaced whole or not at all, a device or a
// pipe is written in place and stays what it was, a name that cannot be a
// file is refused in one line, and nothing new is left behind on failure.

#include "ChildProcess.h"
#include "FullDisk.h"
#include "OutputTargets.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>
#include <unistd.h>

namespace {

using kalv::test::EntryNames;
using kalv::test::FolderContents;
using kalv::test::OutputTarget;
using kalv::test::TargetKind;

struct Ran {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

QString ShellQuoted(const QString& argument)
{
    QString quoted = QLatin1Char('\'') + QString(argument).replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
    // The byte 0xFF, which no UTF-8 text holds: only a shell passes it on unchanged.
    return quoted.replace(QChar::ReplacementCharacter, QLatin1String("'\"$(printf '\\377')\"'"));
}

// The program through a shell, so that a name can hold bytes that are not UTF-8.
Ran Kalverotinen(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {})
{
    QStringList quoted{ShellQuoted(QStringLiteral(KALVEROTINEN_BINARY))};
    for (const QString& argument : arguments)
        quoted << ShellQuoted(argument);
    QProcess shell;
    shell.setProcessEnvironment(kalv::test::ChildEnvironment());
    if (prepare)
        prepare(shell);
    shell.start(QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec ") + quoted.join(QLatin1Char(' '))});
    if (!shell.waitForFinished(120000) || shell.exitStatus() != QProcess::NormalExit)
        return {};
    return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardError()), shell.readAllStandardOutput()};
}

struct WritingOption {
    const char* name;
    const char* suffix;
    std::function<QStringList(const QString&)> arguments;
    // The files a run writes for this target name.
    std::function<QStringList(const QString&)> files;
    bool streams;  // can go to a device or a pipe
};

const QStringList kScene = {"--example", "6.2", "--size", "64x48"};

std::vector<WritingOption> WritingOptions()
{
    auto one = [](const QString& path) { return QStringList{path}; };
    return {
        {"--snapshot", ".png", [](const QString& p) { return QStringList(kScene) << "--snapshot" << p; }, one, true},
        {"--snapshot --frames", ".png",
         [](const QString& p) { return QStringList(kScene) << "--snapshot" << p << "--frames" << "2"; },
         [](const QString& p) {
             return QStringList{p.chopped(4) + QStringLiteral("-001.png"), p.chopped(4) + QStringLiteral("-002.png")};
         },
         false},
        {"--gif", ".gif", [](const QString& p) { return QStringList(kScene) << "--gif" << p << "--frames" << "2"; }, one, true},
        {"--volume", ".png", [](const QString& p) { return QStringList(kScene) << "--volume" << p; }, one, true},
        {"--volume (SVG)", ".svg", [](const QString& p) { return QStringList(kScene) << "--volume" << p; }, one, true},
        {"--volume (PDF)", ".pdf", [](const QString& p) { return QStringList(kScene) << "--volume" << p; }, one, true},
    };
}

bool LooksLike(const QByteArray& bytes, const char* suffix)
{
    const QLatin1String kind(suffix);
    if (kind == QLatin1String(".gif"))
        return bytes.startsWith("GIF89a");
    if (kind == QLatin1String(".svg"))
        return bytes.startsWith("<?xml") && bytes.contains("<svg");
    if (kind == QLatin1String(".pdf"))
        return bytes.startsWith("%PDF-");
    return bytes.startsWith("\x89PNG");
}

TEST(OutputTargets, EveryWritingOptionAtEveryKindOfTarget)
{
    for (const WritingOption& option : WritingOptions())
        for (const TargetKind kind : kalv::test::kAllTargets) {
            SCOPED_TRACE(testing::Message() << option.name << " to a " << kalv::test::TargetName(kind));
            OutputTarget target(kind, option.suffix);
            // A device node needs root (as in CI); elsewhere that row is left out.
            if (!target.Made()) {
                EXPECT_NE(::geteuid(), 0u) << "could not make the target";
                continue;
            }
            QElapsedTimer clock;
            clock.start();
            const Ran run = Kalverotinen(option.arguments(target.Path()));
            const std::map<QString, QByteArray> after = FolderContents(target.Folder());
            const std::string where = EntryNames(after) + " / " + run.err.toStdString();
            if (kind == TargetKind::ReadOnlyFile && run.exitCode != 0) {
                // Not root: the system's reason, the old file as it was.
                EXPECT_EQ(run.exitCode, 1) << where;
                EXPECT_EQ(run.err.count(u'\n'), 1) << where;
                EXPECT_EQ(after, target.Before()) << where;
                continue;
            }
            switch (kind) {
            case TargetKind::NewFile:
            case TargetKind::ReadOnlyFile:
            case TargetKind::OldFile: {
                ASSERT_EQ(run.exitCode, 0) << where;
                EXPECT_TRUE(run.err.isEmpty()) << where;
                const QStringList files = option.files(target.Path());
                // Those, and what was there besides (the file frames are named after).
                std::set<QString> names;
                for (const QString& file : files)
                    names.insert(QFileInfo(file).fileName());
                for (const auto& [name, bytes] : target.Before())
                    names.insert(name);
                EXPECT_EQ(after.size(), names.size()) << where;
                for (const QString& file : files) {
                    QFile written(file);
                    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString() << ": " << where;
                    EXPECT_TRUE(LooksLike(written.readAll(), option.suffix)) << file.toStdString();
                }
                break;
            }
            case TargetKind::Device:
            case TargetKind::PipeWithReader:
                EXPECT_TRUE(target.StillTheNode());
                EXPECT_EQ(after, target.Before()) << where;
                if (!option.streams) {
                    // Each frame needs a file of its own: refused before drawing.
                    EXPECT_EQ(run.exitCode, 2) << where;
                    EXPECT_EQ(run.err.count(u'\n'), 1) << where;
                    break;
                }
                EXPECT_EQ(run.exitCode, 0) << where;
                if (kind == TargetKind::PipeWithReader)
                    EXPECT_TRUE(LooksLike(target.Read(), option.suffix));
                break;
            case TargetKind::PipeNoReader:
                EXPECT_TRUE(target.StillTheNode());
                EXPECT_EQ(after, target.Before()) << where;
                EXPECT_EQ(run.exitCode, option.streams ? 1 : 2) << where;
                EXPECT_EQ(run.err.count(u'\n'), 1) << where;
                if (option.streams)
                    EXPECT_TRUE(run.err.contains(QStringLiteral("an der Pipe liest niemand"))) << where;
                break;
            case TargetKind::MissingFolder:
            case TargetKind::LongName:
                EXPECT_EQ(run.exitCode, 1) << where;
                EXPECT_EQ(run.err.count(u'\n'), 1) << where;
                EXPECT_TRUE(run.err.contains(kind == TargetKind::LongName ? QStringLiteral("der Name ist zu lang")
                                                                          : QStringLiteral("nicht gefunden")))
                    << where;
                EXPECT_EQ(after, target.Before()) << where;
                break;
            case TargetKind::Folder:
            case TargetKind::TrailingSlash:
            case TargetKind::NotUtf8:
                // Refused before anything is drawn, naming the option.
                EXPECT_EQ(run.exitCode, 2) << where;
                EXPECT_EQ(run.err.count(u'\n'), 1) << where;
                EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalverotinen: ") +
                                               QString::fromLatin1(option.name).section(QLatin1Char(' '), 0, 0)))
                    << where;
                EXPECT_TRUE(run.err.contains(kind == TargetKind::NotUtf8 ? QStringLiteral("kein UTF-8")
                                                                         : QStringLiteral("ist ein Ordner, keine Datei")))
                    << where;
                EXPECT_EQ(after, target.Before()) << where;
                break;
            }
            // Nothing waits: not on a pipe, not on its reader.
            EXPECT_LT(clock.elapsed(), 20000);
        }
}

// A full disk keeps the file that was there byte for byte, and leaves no
// new one; the reason is said.
TEST(OutputTargets, AFullDiskKeepsTheOldFileForEveryOption)
{
    for (const WritingOption& option : WritingOptions())
        for (const TargetKind kind : {TargetKind::NewFile, TargetKind::OldFile}) {
            SCOPED_TRACE(testing::Message() << option.name << " to a " << kalv::test::TargetName(kind));
            OutputTarget target(kind, option.suffix);
            QStringList arguments = option.arguments(target.Path());
            arguments.replace(arguments.indexOf(QStringLiteral("64x48")), QStringLiteral("900x700"));
            const Ran run = Kalverotinen(arguments, kalv::test::LimitFileSize);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QStringLiteral("Der Datenträger ist voll."))) << run.err.toStdString();
            EXPECT_EQ(FolderContents(target.Folder()), target.Before()) << EntryNames(FolderContents(target.Folder()));
        }
}

// /dev/stdout is what the shell made of it, a file or a pipe: written
// through, never replaced or given a suffix.
TEST(OutputTargets, StandardOutputIsWrittenThrough)
{
    for (const WritingOption& option : WritingOptions()) {
        SCOPED_TRACE(option.name);
        // A figure's format follows the name's ending: /dev/stdout gets the
        // PNG, which --volume's own row checks.
        if (QLatin1String(option.suffix) == QLatin1String(".svg") || QLatin1String(option.suffix) == QLatin1String(".pdf"))
            continue;
        const QStringList arguments = option.arguments(QStringLiteral("/dev/stdout"));
        const Ran piped = Kalverotinen(arguments);
        if (!option.streams) {
            EXPECT_EQ(piped.exitCode, 2) << piped.err.toStdString();
            EXPECT_EQ(piped.err.count(u'\n'), 1) << piped.err.toStdString();
            continue;
        }
        EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
        EXPECT_TRUE(LooksLike(piped.out, option.suffix));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("umgeleitet"));
        const Ran redirected =
            Kalverotinen(arguments, [&](QProcess& shell) { shell.setStandardOutputFile(file); });
        EXPECT_EQ(redirected.exitCode, 0) << redirected.err.toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(LooksLike(written.readAll(), option.suffix));
        EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
    }
}

}  // namespace
