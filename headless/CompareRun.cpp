/*
 * Draws two scenes, A and B, and puts out a figure of both, their GL states, or both of these.
 * FrameOf turns each set of options into a KeptFrame; the frames' inputs supply the labels, and
 * one target per frame supplies the picture and later the state. Both pictures are drawn even when
 * only the states are wanted. The figure is written first but kept only once the states are
 * printed.
 */
#include "CompareRun.h"

#include "CompareFigure.h"
#include "FrameDifference.h"
#include "KeptFrameTarget.h"
#include "PictureFile.h"
#include "RunFiles.h"
#include "StartState.h"
#include "StateJson.h"
#include "WriteFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalv {
namespace {

// The scene from `scene` with its depth lab's edits, the text size and the
// depth buffer the run's (B's options hold only a scene).
KeptFrame FrameOf(const CommandLineOptions& scene, const CommandLineOptions& run, ClientSize size)
{
    const StartState start = StartStateFor(scene);
    ToolView tools;
    // Held as the offset from 100 percent: 150 gives 50, and no option gives 0.
    tools[ToolInput::TextPercent] = run.textPercent.value_or(100) - 100;
    KeptFrame frame{GatherFrameInputs(start.view, start.fields, size, 1.0, tools), {}};
    frame.inputs.edits = start.edits;
    frame.depthBits = run.depthBits.value_or(kWindowDepthBits);
    return frame;
}

}  // namespace

// options.compare must hold a value, as B's scene is read from it.
int RunCompare(const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    const ClientSize whole = options.size;
    const bool side = options.compareLayout == CompareLayout::Side;
    // Side by side each is the frame of its own inputs at half the width.
    const ClientSize sizeA = side ? ClientSize{whole.width / 2, whole.height} : whole;
    // B takes what the halving leaves: a width of 801 gives A 400 and B 401, so no column is lost.
    const ClientSize sizeB = side ? ClientSize{whole.width - whole.width / 2, whole.height} : whole;
    const KeptFrame a = FrameOf(options, options, sizeA);
    const KeptFrame b = FrameOf(*options.compare, options, sizeB);
    KeptFrameTarget targetA;
    KeptFrameTarget targetB;
    const std::vector<ValueDifference> inputs = InputDifferences(a, b);
    // The braces evaluate left to right, so A is drawn before B.
    FigureParts parts{targetA.Picture(a, sizeA), targetB.Picture(b, sizeB), FrameLabel(inputs, false),
                      FrameLabel(inputs, true), whole.width / 2, options.textPercent.value_or(100) / 100.0};

    RunFiles files;
    if (!options.snapshot.isEmpty()) {
        const QImage figure = CompareFigure(options.compareLayout, parts);
        const QString reason = files.Write(options.snapshot, [&](const QString& name) { return WritePng(figure, name); });
        if (!reason.isEmpty()) {
            std::fprintf(err, "kalverotinen: --snapshot: %s: %s\n", qPrintable(ShownName(options.snapshot)), qPrintable(reason));
            return 1;
        }
    }
    if (options.state) {
        QJsonArray differs;
        for (const QString& name : StateDifferenceNames(targetA.State(), targetB.State()))
            differs.append(name);
        // Each state's text is parsed back into an object so that it nests here instead of
        // appearing as a quoted string.
        const QJsonObject json{
            {QStringLiteral("a"), QJsonDocument::fromJson(GLStateJson(targetA.State())).object()},
            {QStringLiteral("b"), QJsonDocument::fromJson(GLStateJson(targetB.State())).object()},
            {QStringLiteral("differs"), differs},
        };
        // Compact JSON has no line breaks, so the document stays on one line. A failure returns
        // before Keep, and the destructor of files then removes the figure or puts back the file
        // it replaced.
        if (!WriteOutput(out, QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n', "--state", err))
            return 1;
    }
    files.Keep();
    return 0;
}

}  // namespace kalv
