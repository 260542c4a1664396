// The program run from the command line as a teacher would: pictures,
// numbered frames, the GL state as JSON, and refusals that write nothing.

#include "ChildProcess.h"
#include "CommandLine.h"
#include "HeadlessRun.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome Kalverotinen(const QStringList& arguments, const QProcessEnvironment& environment = kalv::test::ChildEnvironment())
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KALVEROTINEN_BINARY), arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(CommandLineProcess, BadInputFailsInOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    const std::pair<QStringList, const char*> cases[] = {
        {{"--example", "7.9", "--snapshot", file}, "--example"},
        {{"--snapshot", file, "--size", "0x0"}, "--size"},
        {{"--snapshot", file, "--value1", "zwei"}, "--value1"},
        {{"--snapshot", file, "--farbe", "rot"}, "--farbe"},
    };
    for (const auto& [arguments, option] : cases) {
        const Outcome run = Kalverotinen(arguments);
        EXPECT_NE(run.exitCode, 0) << option;
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(option))) << run.err.toStdString();
        EXPECT_TRUE(Entries(dir).isEmpty()) << option;
    }
}

TEST(CommandLineProcess, AnUnwritablePathGivesTheSystemsReasonAndNoFile)
{
    QTemporaryDir dir;
    const Outcome run = Kalverotinen({"--example", "6.1", "--snapshot", dir.filePath(QStringLiteral("fehlt/bild.png"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("--snapshot"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("No such file or directory"))) << run.err.toStdString();
    EXPECT_TRUE(Entries(dir).isEmpty());
}

TEST(CommandLineProcess, FramesAreConsecutiveTicksNumberedFromOne)
{
    QTemporaryDir dir;
    const QStringList scene = {"--example", "6.2", "--motion", "z", "--speed", "15", "--size", "320x250"};
    const Outcome frames = Kalverotinen(QStringList(scene) << "--snapshot" << dir.filePath("tori.png") << "--frames" << "3");
    ASSERT_EQ(frames.exitCode, 0) << frames.err.toStdString();
    EXPECT_EQ(Entries(dir), (QStringList{"tori-001.png", "tori-002.png", "tori-003.png"}));

    // The first is the plain snapshot, each next one a tick (15 degrees) further.
    const Outcome first = Kalverotinen(QStringList(scene) << "--snapshot" << dir.filePath("plain.png"));
    const Outcome third = Kalverotinen(QStringList(scene) << "--angle" << "30" << "--snapshot" << dir.filePath("at30.png"));
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(third.exitCode, 0);
    const QImage f1(dir.filePath("tori-001.png")), f2(dir.filePath("tori-002.png")), f3(dir.filePath("tori-003.png"));
    EXPECT_EQ(f1, QImage(dir.filePath("plain.png")));
    EXPECT_NE(f1, f2);
    EXPECT_EQ(f3, QImage(dir.filePath("at30.png")));
}

struct StateCase {
    QStringList arguments;
    QJsonObject expected;  // the keys to check
};

// In-process, through the same run the program's main calls.
TEST(HeadlessRun, StateIsJsonWithTheExamplesLeftovers)
{
    QTemporaryDir dir;
    const StateCase cases[] = {
        {{"--example", "6.2"}, {{"depth_test", false}, {"clear_depth", 1.0}, {"cull_face", false}}},
        {{"--example", "6.3"}, {{"depth_test", true}, {"depth_func", "GL_LESS"}, {"clear_depth", 0.98}}},
        {{"--example", "6.3", "--value1", "-40"}, {{"clear_depth", 0.976}}},
        {{"--example", "6.4", "--value1", "1"}, {{"cull_face", false}, {"cull_face_mode", "GL_FRONT_AND_BACK"}}},
        {{"--example", "6.5", "--value1", "1", "--snapshot", dir.filePath(QStringLiteral("kirche.png"))},
         {{"cull_face", true}, {"cull_face_mode", "GL_FRONT"}, {"front_face", "GL_CCW"}, {"lighting", true},
          {"two_side", true}}},
    };
    for (const StateCase& test : cases) {
        const std::string args = test.arguments.join(' ').toStdString();
        const kalv::ParsedCommandLine parsed = kalv::ParseCommandLine(
            QStringList{"kalverotinen"} << test.arguments << "--state" << "--size" << "200x160");
        ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
        std::FILE* out = std::tmpfile();
        ASSERT_EQ(kalv::RunHeadless(*parsed.options, out, stderr), 0) << args;
        std::rewind(out);
        char buffer[4096] = {};
        const size_t length = std::fread(buffer, 1, sizeof buffer - 1, out);
        std::fclose(out);
        QJsonParseError error;
        const QJsonObject state = QJsonDocument::fromJson(QByteArray(buffer, static_cast<int>(length)), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << buffer;
        for (const char* key : {"depth_test", "depth_func", "clear_depth", "cull_face", "cull_face_mode",
                                "front_face", "lighting", "two_side"})
            EXPECT_TRUE(state.contains(QLatin1String(key))) << key;
        for (auto it = test.expected.begin(); it != test.expected.end(); ++it) {
            if (it->isDouble())
                EXPECT_NEAR(state.value(it.key()).toDouble(), it->toDouble(), 1e-6) << args << " " << it.key().toStdString();
            else
                EXPECT_EQ(state.value(it.key()), *it) << args << " " << it.key().toStdString();
        }
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kirche.png"))));
}

TEST(CommandLineProcess, StatePrintsJsonOnStandardOutput)
{
    const Outcome run = Kalverotinen({"--example", "6.5", "--state", "--size", "200x160"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject state = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(state.value(QStringLiteral("cull_face_mode")), QJsonValue(QStringLiteral("GL_BACK")));
}

TEST(CommandLineProcess, HelpAndVersionNeedNoDisplayWhileDrawingDoes)
{
    QProcessEnvironment noDisplay = kalv::test::ChildEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    const Outcome help = Kalverotinen({"--help"}, noDisplay);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--snapshot")));
    const Outcome version = Kalverotinen({"-v"}, noDisplay);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kalverotinen " KALVEROTINEN_VERSION))) << version.out.toStdString();

    QTemporaryDir dir;
    const Outcome snapshot = Kalverotinen({"--snapshot", dir.filePath(QStringLiteral("bild.png"))}, noDisplay);
    EXPECT_EQ(snapshot.exitCode, 1);
    EXPECT_EQ(snapshot.err.count(u'\n'), 1);
    EXPECT_TRUE(snapshot.err.contains(QStringLiteral("DISPLAY"))) << snapshot.err.toStdString();
    EXPECT_TRUE(Entries(dir).isEmpty());
}

}  // namespace
