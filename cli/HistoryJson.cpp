/*
 * Turns one pixel's recorded history into a single line of compact JSON. PixelHistoryJson walks
 * the fragments in the order they are held, names the enum values through the helpers above it,
 * and frames the list with the clear and final values. Depths are given twice, as the value and as
 * the integer a buffer of the history's bit depth stores.
 */
#include "HistoryJson.h"

#include "DepthPrecision.h"
#include "GLStateReadout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalv {
namespace {

QJsonArray Colour(const ColourRgba& c)
{
    // Alpha is left out: readers get three components.
    return QJsonArray{c.r, c.g, c.b};
}

QString FacingName(Facing facing)
{
    // None leaves the switch by break, so a value outside the enumerators also gets "none".
    switch (facing) {
    case Facing::Front: return QStringLiteral("front");
    case Facing::Back: return QStringLiteral("back");
    case Facing::None: break;
    }
    return QStringLiteral("none");  // text has no facing
}

QString OutcomeName(Outcome outcome)
{
    // Only Written and DepthFailed return from inside the switch; what remains is reported as
    // "culled".
    switch (outcome) {
    case Outcome::Written: return QStringLiteral("written");
    case Outcome::DepthFailed: return QStringLiteral("depth-failed");
    case Outcome::Culled: break;
    }
    return QStringLiteral("culled");
}

}  // namespace

// QJsonObject keeps its keys sorted, so the order of the inserts here does not show in the output.
QByteArray PixelHistoryJson(const PixelHistory& h, int height)
{
    QJsonArray fragments;
    for (const FragmentStep& s : h.steps) {
        QJsonObject fragment{
            {QStringLiteral("order"), s.order},
            {QStringLiteral("step"), s.frameStep},
            {QStringLiteral("object"), QString::fromStdString(s.object)},
            {QStringLiteral("facing"), FacingName(s.facing)},
            {QStringLiteral("depth"), s.depth},
            {QStringLiteral("depth_integer"), static_cast<qint64>(StoredDepthInteger(s.depth, h.depthBits))},
            {QStringLiteral("stored"), s.storedBefore},
            {QStringLiteral("stored_integer"), static_cast<qint64>(StoredDepthInteger(s.storedBefore, h.depthBits))},
            {QStringLiteral("test"), s.depthTest ? QString::fromStdString(GLEnumName(s.depthFunc)) : QStringLiteral("off")},
            {QStringLiteral("result"), OutcomeName(s.outcome)},
        };
        // A fragment that was not written has no "colour" key at all, so scripts must test for it.
        if (s.outcome == Outcome::Written)
            fragment.insert(QStringLiteral("colour"), Colour(s.colour));
        fragments.append(fragment);
    }
    // The history counts y from the bottom, the output from the top: in a frame 1000 high, y 999
    // becomes 0.
    const QJsonObject json{
        {QStringLiteral("pixel"), QJsonArray{h.x, height - 1 - h.y}},
        {QStringLiteral("depth_bits"), h.depthBits},
        {QStringLiteral("clear"), QJsonObject{{QStringLiteral("depth"), h.clearDepth},
                                              {QStringLiteral("depth_integer"), static_cast<qint64>(StoredDepthInteger(h.clearDepth, h.depthBits))},
                                              {QStringLiteral("colour"), Colour(h.clearColour)}}},
        {QStringLiteral("fragments"), fragments},
        {QStringLiteral("final"), QJsonObject{{QStringLiteral("depth"), h.finalDepth},
                                              {QStringLiteral("depth_integer"), static_cast<qint64>(StoredDepthInteger(h.finalDepth, h.depthBits))},
                                              {QStringLiteral("colour"), Colour(h.finalColour)}}},
    };
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

}  // namespace kalv
