// Animated pictures for slides: the frames decoded from the file are the
// numbered PNG frames of the same ticks within the palette's error, 100 ms
// each and looping; refusals, failures and interrupts leave no file.

#include "ChildProcess.h"
#include "GifRun.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

namespace kalv {
namespace {

using test::ChildRun;

ChildRun Kalverotinen(const QStringList& arguments)
{
    return test::RunChild(QStringLiteral(KALVEROTINEN_BINARY), arguments, 120000);
}

QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The palette's error as a learner would see it: the mean over all pixels
// and channels, and the largest of any one channel.
struct ColourError {
    double mean = 0.0;
    int largest = 0;
};

ColourError Compare(const QImage& decoded, const QImage& png)
{
    const QImage a = decoded.convertToFormat(QImage::Format_RGB888);
    const QImage b = png.convertToFormat(QImage::Format_RGB888);
    ColourError error;
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < 3 * a.width(); ++i) {
            const int d = std::abs(p[i] - q[i]);
            sum += d;
            error.largest = std::max(error.largest, d);
        }
    }
    error.mean = sum / (3.0 * a.width() * a.height());
    return error;
}

// Shaded tori turning through every angle: the hardest colours for one palette.
const QStringList kScene = {"--example", "6.2", "--motion", "y", "--speed", "20", "--size", "400x300"};
constexpr int kFrames = 6;

TEST(AnimationFile, FramesAreThePngFramesWithinThePalettesError)
{
    QTemporaryDir dir;
    const ChildRun gif = Kalverotinen(QStringList(kScene) << "--gif" << dir.filePath("tori.gif") << "--frames"
                                                       << QString::number(kFrames));
    ASSERT_EQ(gif.exitCode, 0) << gif.err.toStdString();
    EXPECT_TRUE(gif.err.isEmpty()) << "progress is for terminals only: " << gif.err.toStdString();
    const ChildRun png = Kalverotinen(QStringList(kScene) << "--snapshot" << dir.filePath("tori.png") << "--frames"
                                                       << QString::number(kFrames));
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();

    QImageReader reader(dir.filePath("tori.gif"));
    EXPECT_EQ(reader.imageCount(), kFrames);
    EXPECT_EQ(reader.loopCount(), -1) << "plays in a loop";
    for (int i = 1; i <= kFrames; ++i) {
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << "frame " << i << ": " << reader.errorString().toStdString();
        EXPECT_EQ(reader.nextImageDelay(), 100) << "frame " << i;
        const QImage frame(dir.filePath(QStringLiteral("tori-%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        ASSERT_EQ(decoded.size(), frame.size());
        const ColourError error = Compare(decoded, frame);
        // Measured here: means of 0.03 to 0.05 and a largest error of 4 to 6
        // levels. A fixed palette (6 levels a channel) errs by up to 25.
        EXPECT_LT(error.mean, 0.5) << "frame " << i;
        EXPECT_LE(error.largest, 12) << "frame " << i;
    }
}

TEST(AnimationFile, BadInputIsRefusedInOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.gif"));
    const std::pair<QStringList, const char*> cases[] = {
        {{"--gif", file, "--frames", "0"}, "--frames"},
        {{"--gif", file, "--frames", "viele"}, "--frames"},
        {{"--gif", file, "--snapshot", dir.filePath(QStringLiteral("a.png"))}, "--gif"},
        {{"--gif", ""}, "--gif"},
        {{"--gif", file, "--example", "6.6"}, "--example"},
    };
    for (const auto& [arguments, option] : cases) {
        const ChildRun run = Kalverotinen(arguments);
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(option))) << run.err.toStdString();
    }
    const ChildRun unwritable = Kalverotinen({"--gif", dir.filePath(QStringLiteral("fehlt/a.gif")), "--size", "64x48"});
    EXPECT_EQ(unwritable.exitCode, 1);
    // The system's reason in the interface's language (German by default, through Qt's own catalogue).
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("Die Datei oder das Verzeichnis konnte nicht gefunden werden")))
        << unwritable.err.toStdString();
    EXPECT_TRUE(Entries(dir).isEmpty()) << Entries(dir).join(' ').toStdString();
}

TEST(AnimationFile, ACancelledAnimationLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gif"));
    int frames = 0;
    auto tick = [&](int) {
        ++frames;
        QImage frame(32, 24, QImage::Format_RGB888);
        frame.fill(QColor(20 * frames % 256, 90, 200));
        return frame;
    };
    // In the colour run, and in the writing run with the file begun.
    for (const int stopAt : {2, 7}) {
        const GifOutcome outcome = WriteGif(path, 5, tick, [&](int done, int) { return done < stopAt; });
        EXPECT_EQ(outcome.result, GifOutcome::Result::Cancelled) << stopAt;
        EXPECT_TRUE(Entries(dir).isEmpty()) << stopAt << ": " << Entries(dir).join(' ').toStdString();
    }
    EXPECT_EQ(WriteGif(path, 5, tick, [](int, int) { return true; }).result, GifOutcome::Result::Written);
    EXPECT_EQ(Entries(dir), QStringList{"a.gif"});
}

// Ctrl+C or a polite kill while the file is written: the run is told and
// cancels as above instead of ending with the file half written (where
// the system gives no unnamed file for QSaveFile to write into).
TEST(AnimationFile, AnInterruptIsARequestToCancelWhileTheRunLasts)
{
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
        const InterruptRequest interrupt;
        EXPECT_FALSE(interrupt.Requested());
        std::raise(SIGTERM);
        EXPECT_TRUE(interrupt.Requested());
        EXPECT_EQ(interrupt.Signal(), SIGTERM);
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handler before the run is back";
}

}  // namespace
}  // namespace kalv
