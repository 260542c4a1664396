/*
 * Draws each named sequence of frames into a headless target, keeps the last frame as a picture
 * and measures how far two pictures differ. A case from the table goes through DrawReferenceCase,
 * its stored counterpart is found under ReferencePath, and CompareFrames takes the two images.
 * Within a case the steps share one target and one view state, so their order is part of the
 * result.
 */
#include "ReferenceFrames.h"

#include "Scenes.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>

namespace kalv::test {
namespace {

// Repeats the step so that the picture is taken from a frame which already starts with what the
// same example left behind.
std::vector<FrameStep> Steady(FrameStep s) { return {s, s}; }

}  // namespace

void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

// The table is built on the first call and lives until the process ends, so callers may keep the
// reference. Values left out of a step take FrameStep's defaults: {kExample61, 1} is a perspective
// view without axes or turn.
const std::vector<ReferenceCase>& ReferenceCases()
{
    using T = Turn;
    // {example, value1, perspective, axes, angle, turn}
    static const std::vector<ReferenceCase> cases = {
        {"Title", Steady({kExampleNone})},
        {"TitleWithAxesParallel", Steady({kExampleNone, 0, false, true})},
        {"Cone61Even", Steady({kExample61, 0})},
        {"Cone61Odd", Steady({kExample61, 1})},
        {"Cone61Parallel", Steady({kExample61, -2, false})},
        {"Cone61TurnedWithAxes", Steady({kExample61, 0, true, true, 60.0f, T::Y})},
        {"Tori62", Steady({kExample62, 0})},
        {"Tori62TurnedAboutAll", Steady({kExample62, 7, true, false, 135.0f, T::All})},
        {"Tori62Parallel", Steady({kExample62, 0, false, false, 30.0f, T::X})},
        {"Tori63Whole", Steady({kExample63, 0})},
        {"Tori63CutEven", Steady({kExample63, -40})},
        {"Tori63CutOdd", Steady({kExample63, -41, true, false, 50.0f, T::Z})},
        {"Tori63Parallel", Steady({kExample63, -68, false})},
        {"Cubes64Even", Steady({kExample64, 0})},
        {"Cubes64Odd", Steady({kExample64, 1})},
        {"Cubes64TurnedAboutX", Steady({kExample64, 2, true, true, 30.0f, T::X})},
        {"Church65Even", Steady({kExample65, 0})},
        {"Church65Odd", Steady({kExample65, 1})},
        {"Church65Parallel", Steady({kExample65, 0, false, false, 200.0f, T::Y})},
        {"Church65FirstFrameWithAxes", {{kExample65, 0, true, true}}},
        // What one example leaves to the next is part of the picture.
        {"FrontCullingChurchThenCone", {{kExample65, 1}, {kExample65, 1}, {kExample61, 0, true, false, 90.0f, T::Y}}},
        {"BackCullingChurchThenTori", {{kExample65, 0}, {kExample65, 0}, {kExample62, 0}, {kExample62, 0}}},
        {"CutToriThenCone", {{kExample63, -100}, {kExample63, -100}, {kExample61, 0}}},
        {"CutToriThenChurch", {{kExample63, -60}, {kExample63, -60}, {kExample65, 0}, {kExample65, 0}}},
        {"CubesResetClearDepthForChurch", {{kExample63, -60}, {kExample63, -60}, {kExample64, 0}, {kExample65, 0}}},
    };
    return cases;
}

QImage DrawReferenceCase(const ReferenceCase& c)
{
    // Target and state are made once per case, outside the loop: a new target per step would lose
    // the GL state that the sequences are there to show.
    HeadlessTarget target(kReferenceSize);
    ViewState state;
    for (const FrameStep& s : c.steps) {
        state.ExampleId = static_cast<std::int8_t>(s.example);
        state.Perspective = s.perspective;
        state.AxesVisible = s.axes;
        state.RotAngle = s.angle;
        // The rows follow the order of Turn's enumerators, which serve as the index: Turn::Y is 2
        // and picks {0, 1, 0}. A new or moved enumerator needs its row here as well.
        const float axes[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
        std::copy(std::begin(axes[static_cast<int>(s.turn)]), std::end(axes[static_cast<int>(s.turn)]), state.RotAxis);
        state.Moving = s.turn != Turn::None;
        target.Draw(state, FieldValues{1, s.value1, 0, 0});
    }
    return target.Image().convertToFormat(QImage::Format_RGB32);
}

FrameDifference CompareFrames(const QImage& seenImage, const QImage& referenceImage, int tolerance)
{
    // Both images get the same 32-bit layout first, because the loop below reads whole lines as
    // QRgb.
    const QImage seen = seenImage.convertToFormat(QImage::Format_RGB32);
    const QImage reference = referenceImage.convertToFormat(QImage::Format_RGB32);
    FrameDifference d;
    if (seen.size() != reference.size()) {
        // Sizes that differ leave no pixels to pair, so the larger area counts as differing and
        // the picture stays null. A null reference against a 480 x 360 frame gives 172800.
        d.differing = std::max(seen.width() * seen.height(), reference.width() * reference.height());
        d.largest = 255;
        return d;
    }
    d.picture = QImage(reference.size(), QImage::Format_RGB32);
    for (int y = 0; y < reference.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
        const QRgb* r = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(d.picture.scanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            // The worst channel decides, not the sum: (250, 10, 10) against (245, 10, 30) gives
            // 20, which a tolerance of 20 still accepts.
            const int diff = std::max({std::abs(qRed(s[x]) - qRed(r[x])), std::abs(qGreen(s[x]) - qGreen(r[x])),
                                       std::abs(qBlue(s[x]) - qBlue(r[x]))});
            d.largest = std::max(d.largest, diff);
            if (diff > tolerance) {
                ++d.differing;
                out[x] = qRgb(255, 0, 255);
            } else {
                // Halving and lifting keeps the grey between 128 and 255, so the reference looks
                // faded and the magenta stands out.
                const int grey = 128 + qGray(r[x]) / 2;
                out[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return d;
}

QString ReferencePath(const QString& directory, const ReferenceCase& c)
{
    // The case name is also the file name, so names must be unique and renaming a case means
    // renaming its picture.
    return QDir(directory).filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
}

}  // namespace kalv::test
