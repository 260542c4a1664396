// --compare from the command line as a teacher uses it: the figure of two
// frames, each half the --snapshot of its own options at the half's size,
// the states of both with what differs, and refusals that write nothing.

#include "ChildProcess.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process and checks its exit code, its printed JSON and the
// pictures it writes. The tests pass their argument lists through Kalverotinen, which hands back
// an Outcome, and pictures go into a temporary directory owned by the test. An Outcome left at its
// defaults, with exit code -1, stands for a run that did not end normally, so it matches neither
// the 0 nor the 2 the tests expect.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome Kalverotinen(const QStringList& arguments)
{
    QProcess program;
    program.setProcessEnvironment(kalv::test::ChildEnvironment());
    program.start(QStringLiteral(KALVEROTINEN_BINARY), arguments);
    // The exit status is checked before the exit code is used, because after a crash the code
    // means nothing. A child still running after 60 seconds is killed when the QProcess is
    // destroyed on return.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// Pixels that differ outside the top band where the labels lie.
int DifferingBelow(const QImage& figure, int left, const QImage& alone, int band)
{
    // The loops run over alone, shifted right by left in the figure, so the figure must be at
    // least left + alone.width() wide and as high as alone. A band of 0 compares the full height.
    int differing = 0;
    for (int y = band; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            differing += figure.pixel(left + x, y) != alone.pixel(x, y) ? 1 : 0;
    return differing;
}

TEST(CompareOption, TheFiguresHalvesAreTheSnapshotsOfTheirOwnOptions)
{
    QTemporaryDir dir;
    const QString figure = dir.filePath(QStringLiteral("vergleich.png"));
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString b = dir.filePath(QStringLiteral("b.png"));
    // An odd width shows where the spare column goes: 401 splits into 200 for A and 201 for B, so
    // B starts at column 200. B's options travel as one argument, "--value1 1", while its own
    // snapshot below takes them as two.
    const Outcome run = Kalverotinen({"--example", "6.1", "--compare", "--value1 1", "--snapshot", figure, "--size", "401x300"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(Kalverotinen({"--example", "6.1", "--snapshot", a, "--size", "200x300"}).exitCode, 0);
    ASSERT_EQ(Kalverotinen({"--example", "6.1", "--value1", "1", "--snapshot", b, "--size", "201x300"}).exitCode, 0);
    const QImage shown(figure);
    ASSERT_EQ(shown.size(), QSize(401, 300));
    const QImage ia(a);
    const QImage ib(b);
    EXPECT_EQ(DifferingBelow(shown, 0, ia, 40), 0);
    EXPECT_EQ(DifferingBelow(shown, 200, ib, 40), 0);
    // Each label lies in its own half: the band differs from the snapshot there and nowhere across the middle.
    EXPECT_GT(DifferingBelow(shown.copy(0, 0, 200, 40), 0, ia.copy(0, 0, 200, 40), 0), 0);
    // Both strips are cut to the top 40 rows and counted from row 0, so the counter now looks at
    // just the band that the checks above skip.
    EXPECT_GT(DifferingBelow(shown.copy(200, 0, 201, 40), 0, ib.copy(0, 0, 201, 40), 0), 0);
    // Column 199 is the last of A's half and column 400 the last of B's, which is 400 - 200 = 200
    // in B's own snapshot. A label running up to either edge would change a pixel there.
    for (int y = 0; y < 40; ++y) {
        ASSERT_EQ(shown.pixel(199, y), ia.pixel(199, y)) << y;
        ASSERT_EQ(shown.pixel(400, y), ib.pixel(200, y)) << y;
    }
}

TEST(CompareOption, StatePrintsBothAndTheNamesOfWhatDiffers)
{
    // The lists are compared position by position, so order counts: the 6.5 case expects
    // GL_CULL_FACE before glCullFace.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"--example", "6.1", "--compare", ""}, {}},
        {{"--example", "6.1", "--compare", "--value1 1"}, {"GL_DEPTH_TEST"}},
        {{"--example", "6.3", "--compare", "--value1 -40"}, {"glClearDepth"}},
        {{"--example", "6.4", "--compare", "--value1 1"}, {"glCullFace"}},
        {{"--example", "6.1", "--compare", "--example 6.5 --value1 1"}, {"GL_CULL_FACE", "glCullFace"}},
        // The depth lab's options are B's scene too, and A's edits B's unless B gives its own.
        {{"--example", "6.1", "--compare", "--depth-func GL_ALWAYS"}, {"GL_DEPTH_FUNC"}},
        {{"--example", "6.1", "--compare", "--near 0.5"}, {"near"}},
        {{"--example", "6.1", "--compare", "--depth-mask off"}, {"glDepthMask"}},
        {{"--example", "6.1", "--depth-func", "GL_ALWAYS", "--compare", ""}, {}},
        {{"--example", "6.3", "--clear-depth", "0.976", "--compare", "--clear-depth 0.98"}, {"glClearDepth"}},
    };
    for (const auto& [arguments, differs] : cases) {
        const Outcome run = Kalverotinen(QStringList{"--state", "--size", "160x120"} << arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QStringList names;
        for (const QJsonValue& name : json.value(QStringLiteral("differs")).toArray())
            names << name.toString();
        EXPECT_EQ(names, differs) << arguments.join(' ').toStdString();
        // Output that is not JSON parses to an empty object and so gives no names, just like the
        // cases that expect no difference. Requiring depth_test on both sides makes such a run
        // fail.
        for (const QString& side : {QStringLiteral("a"), QStringLiteral("b")})
            EXPECT_TRUE(json.value(side).toObject().contains(QStringLiteral("depth_test")));
    }
    // B's state is the one its own run prints, edited or not.
    const std::pair<QStringList, QString> ofB[] = {
        {{"--example", "6.3", "--value1", "-40"}, QStringLiteral("--value1 -40")},
        {{"--example", "6.1", "--depth-func", "GL_ALWAYS", "--near", "0.5"}, QStringLiteral("--depth-func GL_ALWAYS --near 0.5")},
    };
    // own.at(1) is the example's number, so A is the plain example and the edits reach B through
    // the given string alone.
    for (const auto& [own, given] : ofB) {
        const Outcome b = Kalverotinen(QStringList{"--state", "--size", "160x120"} << own);
        const Outcome pair = Kalverotinen({"--example", own.at(1), "--compare", given, "--state", "--size", "160x120"});
        const QJsonObject alone = QJsonDocument::fromJson(b.out.toUtf8()).object();
        const QJsonObject ofPair = QJsonDocument::fromJson(pair.out.toUtf8()).object().value(QStringLiteral("b")).toObject();
        ASSERT_FALSE(ofPair.isEmpty()) << pair.err.toStdString();
        // The keys come from the pair's "b", so a key that is printed just by the single run is
        // not compared. The assertion above keeps an empty object from passing without a
        // comparison.
        for (const QString& key : ofPair.keys())
            EXPECT_EQ(ofPair.value(key), alone.value(key)) << key.toStdString() << " " << given.toStdString();
    }
}

TEST(CompareOption, BadValuesFailInOneLineNamingTheOptionAndWriteNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vergleich.png"));
    // The first two cases run the same arguments, because the one error line must name both
    // --compare and the option inside its value.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--compare", "--value1 x", "--snapshot", file}, "--compare"},
        {{"--compare", "--value1 x", "--snapshot", file}, "--value1"},
        {{"--compare", "--snapshot b.png", "--snapshot", file}, "--snapshot"},
        {{"--compare", "--value1 1 --value1 2", "--snapshot", file}, "--value1"},
        {{"--compare", "--value1 1"}, "--compare"},
        {{"--compare", "--value1 1", "--gif", file}, "--gif"},
        {{"--compare", "--value1 1", "--snapshot", file, "--compare-layout", "oben"}, "--compare-layout"},
        {{"--snapshot", file, "--compare-layout", "wipe"}, "--compare-layout"},
    };
    for (const auto& [arguments, option] : cases) {
        const Outcome run = Kalverotinen(arguments);
        // Exit code 2 marks a refusal by the program itself; a crash or timeout would come back as
        // -1.
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(option))) << run.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << option;
    }
}

TEST(CompareOption, TheLayoutsWriteTheWholeSize)
{
    QTemporaryDir dir;
    for (const char* layout : {"wipe", "diff"}) {
        const QString file = dir.filePath(QStringLiteral("%1.png").arg(QLatin1String(layout)));
        const Outcome run = Kalverotinen(
            {"--example", "6.3", "--compare", "--value1 -40", "--compare-layout", layout, "--snapshot", file, "--size", "320x200"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A picture that is missing or unreadable loads as a null image of size 0x0, so this also
        // checks that the file was written. The layout is part of the file name, so the second run
        // cannot pass on the first one's picture.
        EXPECT_EQ(QImage(file).size(), QSize(320, 200));
    }
}

}  // namespace
