// Animated pictures for slides: the frames decoded from the file are the
// numbered PNG frames of the same ticks, exactly where 256 colours suffice
// and within a quality palette's error where not, 100 ms each and
// looping; each tick is drawn once; refusals, failures and interrupts
// leave no file.

#include "ChildProcess.h"
#include "GifRun.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <numeric>
#include <set>
#include <vector>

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

int DistinctColours(const std::vector<QImage>& frames)
{
    std::set<QRgb> colours;
    for (const QImage& frame : frames)
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                colours.insert(frame.pixel(x, y));
    return static_cast<int>(colours.size());
}

// The same ticks as numbered PNG frames (the truth) and as one animation.
struct Scene {
    const char* example;
    bool exact;  // at most 256 colours: every pixel as in the PNG
};

TEST(AnimationFile, FramesAreThePngFramesExactlyOrWithinAQualityPalettesError)
{
    constexpr int kFrames = 6;
    // 6.1: 143 colours in all. 6.2's shaded tori: 310, more than a palette holds.
    const Scene scenes[] = {{"6.1", true}, {"6.2", false}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.example);
        const QStringList options = {"--example", scene.example, "--motion", "y", "--speed", "20", "--size", "400x300",
                                     "--frames", QString::number(kFrames)};
        QTemporaryDir dir;
        const ChildRun gif = Kalverotinen(QStringList(options) << "--gif" << dir.filePath("a.gif"));
        ASSERT_EQ(gif.exitCode, 0) << gif.err.toStdString();
        EXPECT_TRUE(gif.err.isEmpty()) << "progress is for terminals only: " << gif.err.toStdString();
        const ChildRun png = Kalverotinen(QStringList(options) << "--snapshot" << dir.filePath("a.png"));
        ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
        std::vector<QImage> frames;
        for (int i = 1; i <= kFrames; ++i)
            frames.emplace_back(dir.filePath(QStringLiteral("a-%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        ASSERT_EQ(DistinctColours(frames) <= 256, scene.exact) << DistinctColours(frames) << " colours";

        QImageReader reader(dir.filePath("a.gif"));
        EXPECT_EQ(reader.imageCount(), kFrames);
        EXPECT_EQ(reader.loopCount(), -1) << "plays in a loop";
        for (int i = 1; i <= kFrames; ++i) {
            const QImage decoded = reader.read();
            ASSERT_FALSE(decoded.isNull()) << "frame " << i << ": " << reader.errorString().toStdString();
            EXPECT_EQ(reader.nextImageDelay(), 100) << "frame " << i;
            const QImage& frame = frames[static_cast<std::size_t>(i - 1)];
            ASSERT_EQ(decoded.size(), frame.size());
            const ColourError error = Compare(decoded, frame);
            if (scene.exact) {
                EXPECT_EQ(error.largest, 0) << "frame " << i;
            } else {
                // ffmpeg 5.1's palettegen and paletteuse on these PNG frames,
                // measured once: a mean error of 0.0002 and a largest of 2.
                EXPECT_LE(error.mean, 0.0002 + 0.01) << "frame " << i;
                EXPECT_LE(error.largest, 3) << "frame " << i;
            }
        }
    }
}

// Frames of a test pattern: `colours` colours scattered so that the codes
// meet every width and the code table fills and starts again many times.
QImage Pattern(QSize size, int colours, int tick)
{
    QImage frame(size, QImage::Format_RGB888);
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(tick);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int c = static_cast<int>((state >> 16) % static_cast<std::uint32_t>(colours));
            frame.setPixel(x, y, qRgb(c, 255 - c, (c * 37) % 256));
        }
    return frame;
}

struct PatternRun {
    const char* what;
    QSize size;
    int colours;
    int frames;
    std::size_t mostKeptBytes;
};

// Each tick drawn once, in order, whether all frames are kept until the
// palette is known or the palette is fixed early; decoded, every frame is
// the one drawn.
TEST(AnimationFile, EachTickIsDrawnOnceAndDecodesToItsFrame)
{
    const PatternRun runs[] = {
        {"one pixel", {1, 1}, 1, 2, kMostKeptBytes},
        {"two colours", {37, 5}, 2, 3, kMostKeptBytes},
        {"256 colours", {300, 200}, 256, 4, kMostKeptBytes},
        {"the palette fixed after the first frame", {300, 200}, 200, 4, 1},
    };
    for (const PatternRun& run : runs) {
        SCOPED_TRACE(run.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.gif"));
        std::vector<int> drawn;
        const auto tick = [&](int i) {
            drawn.push_back(i);
            return Pattern(run.size, run.colours, i);
        };
        const GifOutcome outcome = WriteGif(path, run.frames, tick, [](int, int) { return true; }, run.mostKeptBytes);
        ASSERT_EQ(outcome.result, GifOutcome::Result::Written) << outcome.error.toStdString();
        std::vector<int> once(static_cast<std::size_t>(run.frames));
        std::iota(once.begin(), once.end(), 1);
        EXPECT_EQ(drawn, once);
        QImageReader reader(path);
        for (int i = 1; i <= run.frames; ++i) {
            const QImage decoded = reader.read();
            ASSERT_FALSE(decoded.isNull()) << "frame " << i << ": " << reader.errorString().toStdString();
            EXPECT_EQ(Compare(decoded, Pattern(run.size, run.colours, i)).largest, 0) << "frame " << i;
        }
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
    // Cancelled at the n-th question: while frames are kept, after the last
    // is drawn, while the kept frames are written, and with the file begun
    // early (the palette fixed after the first frame).
    const std::pair<int, std::size_t> stops[] = {{2, kMostKeptBytes}, {5, kMostKeptBytes}, {7, kMostKeptBytes}, {3, 1}};
    for (const auto& [stopAt, mostKeptBytes] : stops) {
        int asked = 0;
        const GifOutcome outcome =
            WriteGif(path, 5, tick, [&](int, int) { return ++asked < stopAt; }, mostKeptBytes);
        EXPECT_EQ(outcome.result, GifOutcome::Result::Cancelled) << stopAt;
        EXPECT_EQ(asked, stopAt) << "no question after the cancel";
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
