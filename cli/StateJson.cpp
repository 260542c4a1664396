/*
 * Turns GL state readouts into compact JSON, either one state with the drawn objects beside it or
 * the list of a frame's steps. Both forms build on the same two helpers: a small object with what
 * can differ per draw, and a larger one that adds the values of the whole frame. QJsonObject keeps
 * its keys sorted, so the order of the assignments does not show in the output.
 */
#include "StateJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalv {
namespace {

QString Name(unsigned glEnum)
{
    return QString::fromStdString(GLEnumName(glEnum));
}

// What decides visibility; the whole readout for the state after a frame.
QJsonObject VisibilityState(const GLStateReadout& s)
{
    QJsonObject json;
    json[QStringLiteral("depth_test")] = s.depthTest;
    json[QStringLiteral("depth_func")] = Name(s.depthFunc);
    json[QStringLiteral("clear_depth")] = s.clearDepth;
    json[QStringLiteral("cull_face")] = s.cullFace;
    json[QStringLiteral("cull_face_mode")] = Name(s.cullFaceMode);
    json[QStringLiteral("front_face")] = Name(s.frontFace);
    json[QStringLiteral("depth_mask")] = s.depthMask;
    json[QStringLiteral("depth_range")] = QJsonArray{s.depthRange[0], s.depthRange[1]};
    json[QStringLiteral("polygon_offset_fill")] = s.polygonOffsetFill;
    json[QStringLiteral("polygon_offset_factor")] = s.polygonOffsetFactor;
    json[QStringLiteral("polygon_offset_units")] = s.polygonOffsetUnits;
    return json;
}

// Extends the per-draw object, so a key added there appears in both forms of the output.
QJsonObject WholeState(const GLStateReadout& s)
{
    QJsonObject json = VisibilityState(s);
    json[QStringLiteral("lighting")] = s.lighting;
    json[QStringLiteral("two_side")] = s.twoSide;
    json[QStringLiteral("near")] = s.zNear;
    json[QStringLiteral("far")] = s.zFar;
    json[QStringLiteral("depth_bits")] = s.depthBits;
    return json;
}

}  // namespace

QByteArray GLStateJson(const GLStateReadout& state, const std::vector<FrameStep>& steps)
{
    QJsonObject json = WholeState(state);
    // Without steps the key "objects" is missing altogether; with only the clear among them it is
    // an empty array.
    if (!steps.empty()) {
        QJsonArray objects;
        for (const FrameStep& step : steps) {
            // Index 0 is the clear, which draws no object. The others keep their index, so the
            // first entry can carry step 1.
            if (step.index == 0)
                continue;
            QJsonObject object = VisibilityState(step.state);
            object[QStringLiteral("step")] = step.index;
            object[QStringLiteral("object")] = QString::fromStdString(step.object);
            objects.append(object);
        }
        json[QStringLiteral("objects")] = objects;
    }
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QByteArray FrameStepsJson(const std::vector<FrameStep>& steps)
{
    QJsonArray list;
    for (const FrameStep& step : steps) {
        // The clear stays in this list, with null as its object. Both branches are spelled as
        // QJsonValue because the conditional needs one common type.
        list.append(QJsonObject{
            {QStringLiteral("index"), step.index},
            {QStringLiteral("object"),
             step.index == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(step.object))},
            {QStringLiteral("facing"), QLatin1String(StepFacing(step))},
            {QStringLiteral("state"), WholeState(step.state)},
        });
    }
    // No steps give an empty "steps" array, not a missing key.
    return QJsonDocument(QJsonObject{{QStringLiteral("steps"), list}}).toJson(QJsonDocument::Compact);
}

}  // namespace kalv
