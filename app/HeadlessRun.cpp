#include "HeadlessRun.h"

#include "Language.h"

#include "Animation.h"
#include "Headless.h"
#include "PictureFile.h"
#include "StartState.h"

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

int RunHeadless(const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    std::unique_ptr<HeadlessTarget> target;
    try {
        target = std::make_unique<HeadlessTarget>(options.size);
    } catch (const GLBindingError& error) {
        std::fprintf(err, "kalverotinen: %s\n", error.what());
        return 1;
    }
    // The scene texts in the language asked for, else the one remembered.
    ActiveLanguage language;
    language.Set(options.language.value_or(RememberedLanguage()));
    StartState start = StartStateFor(options);
    // As the window after a few ticks without motion: the fields are copied
    // and what the example leaves for the next frame (6.3's clear depth) is
    // in effect.
    target->Draw(start.view, start.fields);
    target->Draw(start.view, start.fields);

    if (!options.snapshot.isEmpty()) {
        const int count = std::max(options.frames, 1);
        for (int i = 1; i <= count; ++i) {
            if (i > 1) {
                AdvanceRotation(start.view);  // one timer tick, then its frame
                target->Draw(start.view, start.fields);
            }
            const QString path = options.frames > 0 ? FramePath(options.snapshot, i, count) : options.snapshot;
            const QString reason = WritePng(target->Image().convertToFormat(QImage::Format_RGB888), path);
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
    return 0;
}

}  // namespace kalv
