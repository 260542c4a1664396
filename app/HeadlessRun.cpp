#include "HeadlessRun.h"

#include "Animation.h"
#include "DepthView.h"
#include "Headless.h"
#include "HistoryJson.h"
#include "Language.h"
#include "PictureFile.h"
#include "StartState.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalv {
namespace {

QString Name(unsigned glEnum)
{
    return QString::fromStdString(GLEnumName(glEnum));
}

}  // namespace

QByteArray GLStateJson(const GLStateReadout& s)
{
    QJsonObject json;
    json[QStringLiteral("depth_test")] = s.depthTest;
    json[QStringLiteral("depth_func")] = Name(s.depthFunc);
    json[QStringLiteral("clear_depth")] = s.clearDepth;
    json[QStringLiteral("cull_face")] = s.cullFace;
    json[QStringLiteral("cull_face_mode")] = Name(s.cullFaceMode);
    json[QStringLiteral("front_face")] = Name(s.frontFace);
    json[QStringLiteral("lighting")] = s.lighting;
    json[QStringLiteral("two_side")] = s.twoSide;
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

namespace {

int RunOn(HeadlessTarget* target, const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    // The scene texts in the language asked for, else the one remembered.
    ActiveLanguage language;
    language.Set(options.language.value_or(RememberedLanguage()));
    StartState start = StartStateFor(options);
    if (options.textPercent)
        target->SetTextScale(*options.textPercent / 100.0);
    const bool depthView = options.depth || options.tools.depth || options.tools.linear;
    // A frame as the window shows it, with the depth view over it when asked.
    auto drawShown = [&] {
        double clearDepth = 1.0;
        if (depthView) {
            target->Bind();
            clearDepth = CurrentClearDepth();  // before the frame: examples change it while drawing
        }
        target->Draw(start.view, start.fields);
        if (depthView) {
            target->Bind();
            // The legend's text grows with the scene's.
            ShowDepthView(options.size, clearDepth, DepthViewOptions{options.tools.linear},
                          options.textPercent.value_or(100) / 100.0);
        }
    };
    // As the window after a few ticks without motion: the fields are copied
    // and what the example leaves for the next frame (6.3's clear depth) is
    // in effect.
    target->Draw(start.view, start.fields);
    std::optional<PixelHistory> history;
    if (options.history) {
        // Of the frame drawn next, the one the (first) picture shows.
        const QPoint p = *options.history;
        history = TakePixelHistory(*target, start.view, start.fields, p.x(), options.size.height - 1 - p.y());
    }
    drawShown();

    if (!options.snapshot.isEmpty()) {
        const int count = std::max(options.frames, 1);
        for (int i = 1; i <= count; ++i) {
            if (i > 1) {
                AdvanceRotation(start.view);  // one timer tick, then its frame
                drawShown();
            }
            const QString path = options.frames > 0 ? FramePath(options.snapshot, i, count) : options.snapshot;
            const QString reason = WritePng(target->RgbImage(), path);
            if (!reason.isEmpty()) {
                std::fprintf(err, "kalverotinen: --snapshot: %s: %s\n", qPrintable(path), qPrintable(reason));
                return 1;
            }
        }
    }
    if (options.state) {
        target->Context().MakeCurrent();
        std::fprintf(out, "%s\n", GLStateJson(ReadGLState()).constData());
    }
    if (history) {
        if (!history->valid) {
            std::fprintf(err, "kalverotinen: --history: %s\n",
                         qPrintable(QCoreApplication::translate("CommandLine", "keine Geschichte für dieses Pixel")));
            return 1;
        }
        std::fprintf(out, "%s\n", PixelHistoryJson(*history, options.size.height).constData());
    }
    return 0;
}

}  // namespace

int RunHeadless(const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    // The context can be lost at any step (the display going away): one
    // line, and no picture half written, since pictures are read before
    // their file is opened.
    try {
        HeadlessTarget target(options.size);
        return RunOn(&target, options, out, err);
    } catch (const GLBindingError& error) {
        std::fprintf(err, "kalverotinen: %s\n", error.what());
        return 1;
    }
}

}  // namespace kalv
