/*
 * Translates the depth lab's options between text and FrameEdits, in both directions.
 * ReadLabOptions takes the given texts one by one, checks each against a word table or the lab's
 * rules and stops at the first fault; LabOptionTexts writes the edits that are set back as text.
 * Both directions use the same word tables, so a word added to one is read, written and, where the
 * message lists the choices, offered to the user.
 */
#include "LabOptions.h"

#include "LabRules.h"
#include "Scenes.h"

#include <QCoreApplication>

#include <cmath>

namespace kalv {
namespace {

// Reads "A,B". Empty parts are kept by the split, so "0,1," has three parts and is refused just as
// "0" is.
std::optional<std::array<double, 2>> Pair(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> a = LabNumber(parts[0]), b = LabNumber(parts[1]);
    if (!a || !b)
        return std::nullopt;
    return std::array<double, 2>{*a, *b};
}

// One row of a word table: the spelling on the command line and the value it stands for.
template <typename Value>
struct Word {
    const char* text;
    Value value;
};

// The match is exact and case-sensitive: "gl_less" finds nothing. An empty result is what callers
// report as a fault.
template <typename Value, std::size_t N>
std::optional<Value> OneOf(const QString& text, const Word<Value> (&words)[N])
{
    for (const Word<Value>& word : words)
        if (text == QLatin1String(word.text))
            return word.value;
    return std::nullopt;
}

// Joins the words in table order for the fault messages, so these follow the tables without a
// second list to keep.
template <typename Value, std::size_t N>
QString Listed(const Word<Value> (&words)[N])
{
    QStringList names;
    for (const Word<Value>& word : words)
        names << QLatin1String(word.text);
    return names.join(QStringLiteral(", "));
}

constexpr Word<GLenum> kDepthFuncs[] = {
    {"GL_LESS", GL_LESS},       {"GL_LEQUAL", GL_LEQUAL},     {"GL_EQUAL", GL_EQUAL},
    {"GL_GREATER", GL_GREATER}, {"GL_GEQUAL", GL_GEQUAL},     {"GL_NOTEQUAL", GL_NOTEQUAL},
    {"GL_ALWAYS", GL_ALWAYS},   {"GL_NEVER", GL_NEVER},
};
constexpr Word<bool> kOnOff[] = {{"on", true}, {"off", false}};
constexpr Word<GLenum> kFrontFaces[] = {{"ccw", GL_CCW}, {"cw", GL_CW}};
constexpr Word<GLenum> kCullFaces[] = {{"front", GL_FRONT}, {"back", GL_BACK}, {"both", GL_FRONT_AND_BACK}};
// The bits are matched as words, so "024" or "+24" is refused though it is the same number.
constexpr Word<int> kDepthBits[] = {{"16", 16}, {"24", 24}, {"32", 32}};

// The reverse of OneOf. A value missing from the table gives an empty string, which OneOf would
// not read back.
template <typename Value, std::size_t N>
QString NameOf(Value value, const Word<Value> (&words)[N])
{
    for (const Word<Value>& word : words)
        if (word.value == value)
            return QLatin1String(word.text);
    return {};
}

// The shortest text that reads back to the same value (0.976, not 0.97599999999999998).
template <typename Real>
QString Number(Real value)
{
    // The test casts back to Real, so a float needs only the digits that tell floats apart: 0.1f
    // gives "0.1". Seventeen digits, the fallback, are enough for a double.
    for (int digits = 1; digits < 17; ++digits) {
        const QString text = QString::number(value, 'g', digits);
        if (static_cast<Real>(text.toDouble()) == value)
            return text;
    }
    return QString::number(value, 'g', 17);
}

}  // namespace

// Edits that are not set give no entry, so the reader leaves them unset too. The lab scene and the
// depth bits are not part of FrameEdits and do not appear here.
std::vector<std::pair<QString, QString>> LabOptionTexts(const FrameEdits& e)
{
    std::vector<std::pair<QString, QString>> texts;
    auto add = [&](const char* name, const QString& value) { texts.emplace_back(QLatin1String(name), value); };
    if (e.depthFunc)
        add("depth-func", NameOf(*e.depthFunc, kDepthFuncs));
    if (e.depthMask)
        add("depth-mask", NameOf(*e.depthMask, kOnOff));
    // Joined by a comma without a space, the form Pair splits.
    if (e.depthRange)
        add("depth-range", Number((*e.depthRange)[0]) + u',' + Number((*e.depthRange)[1]));
    if (e.polygonOffset)
        add("polygon-offset", Number((*e.polygonOffset)[0]) + u',' + Number((*e.polygonOffset)[1]));
    if (e.zNear)
        add("near", Number(*e.zNear));
    if (e.zFar)
        add("far", Number(*e.zFar));
    if (e.frontFace)
        add("front-face", NameOf(*e.frontFace, kFrontFaces));
    if (e.cull)
        add("cull", NameOf(*e.cull, kOnOff));
    if (e.cullFace)
        add("cull-face", NameOf(*e.cullFace, kCullFaces));
    if (e.clearDepth)
        add("clear-depth", Number(*e.clearDepth));
    return texts;
}

// Call this after the example, value1 and the output options have been read into o: the lab scene
// tests the first two, and the last check asks Classroom() and Drawing(). Values go into o as they
// are read, so after a fault o is only partly filled, and may even hold the refused value.
std::optional<LabOptionFault> ReadLabOptions(const GivenOptions& given, CommandLineOptions& o, bool page)
{
    // Tells an option that is absent from one given with empty text; the latter goes on to be
    // checked like any other value.
    auto value = [&](const char* name) -> std::optional<QString> {
        const auto at = given.constFind(QLatin1String(name));
        return at == given.cend() ? std::nullopt : std::optional<QString>(*at);
    };
    auto fault = [](const char* name, const QString& problem) {
        return std::optional<LabOptionFault>(LabOptionFault{QLatin1String(name), problem});
    };
    FrameEdits& e = o.edits;

    if (const auto text = value("lab")) {
        if (*text != QLatin1String("zfight"))
            return fault("lab", QCoreApplication::translate("CommandLine", "\"%1\" ist keine Szene des Labors (zfight)").arg(*text));
        // The lab scene takes the place of the example, so one that is already set, or a lesson
        // that would supply it, contradicts it.
        if (o.example || given.contains(QStringLiteral("lesson")))
            return fault("lab", QCoreApplication::translate("CommandLine", "nicht zusammen mit --example oder --lesson"));
        o.example = kLabZFight;
        // Tests whether value1 was given, not what it is, so an explicit 0 stays 0.
        if (!o.value1)
            o.value1 = 10;  // 0.1 apart
    }

    if (const auto text = value("depth-func")) {
        e.depthFunc = OneOf(*text, kDepthFuncs);
        if (!e.depthFunc)
            return fault("depth-func", QCoreApplication::translate("CommandLine", "\"%1\" ist keine Tiefenfunktion (%2)").arg(*text, Listed(kDepthFuncs)));
    }
    if (const auto text = value("depth-mask")) {
        e.depthMask = OneOf(*text, kOnOff);
        if (!e.depthMask)
            return fault("depth-mask", QCoreApplication::translate("CommandLine", "\"%1\" ist weder on noch off").arg(*text));
    }
    if (const auto text = value("depth-range")) {
        const auto range = Pair(*text);
        // Each end is checked by itself and the two are not compared, so a reversed range such as
        // "1,0" is not refused for its order.
        if (!range || !DepthRangeAllowed((*range)[0]) || !DepthRangeAllowed((*range)[1]))
            return fault("depth-range", DepthRangeFault(*text));
        e.depthRange = range;
    }
    if (const auto text = value("polygon-offset")) {
        const auto offset = Pair(*text);
        if (!offset || !PolygonOffsetAllowed((*offset)[0]) || !PolygonOffsetAllowed((*offset)[1]))
            return fault("polygon-offset", PolygonOffsetFault(*text));
        // The limits are checked on the doubles, before the narrowing to float.
        e.polygonOffset = std::array<float, 2>{static_cast<float>((*offset)[0]), static_cast<float>((*offset)[1])};
    }
    if (const auto text = value("near")) {
        e.zNear = LabNumber(*text);
        if (!e.zNear || !PlaneAllowed(*e.zNear))
            return fault("near", NearFault(*text));
    }
    if (const auto text = value("far")) {
        e.zFar = LabNumber(*text);
        if (!e.zFar || !PlaneAllowed(*e.zFar))
            return fault("far", FarFault(*text));
    }
    // A plane that was not given is represented by the lab's default, so --near 200 alone is held
    // against kLabFar. The fault is laid to far whenever far was given, also when both were.
    if ((e.zNear || e.zFar) && !PlanesInOrder(e.zNear.value_or(kLabNear), e.zFar.value_or(kLabFar)))
        return fault(e.zFar ? "far" : "near", PlanesFault(e.zNear.value_or(kLabNear), e.zFar.value_or(kLabFar)));
    if (const auto text = value("front-face")) {
        e.frontFace = OneOf(*text, kFrontFaces);
        if (!e.frontFace)
            return fault("front-face", QCoreApplication::translate("CommandLine", "\"%1\" ist keine Vorderseite (%2)").arg(*text, Listed(kFrontFaces)));
    }
    if (const auto text = value("cull")) {
        e.cull = OneOf(*text, kOnOff);
        if (!e.cull)
            return fault("cull", QCoreApplication::translate("CommandLine", "\"%1\" ist weder on noch off").arg(*text));
    }
    if (const auto text = value("cull-face")) {
        e.cullFace = OneOf(*text, kCullFaces);
        if (!e.cullFace)
            return fault("cull-face", QCoreApplication::translate("CommandLine", "\"%1\" ist keine Seite (%2)").arg(*text, Listed(kCullFaces)));
    }
    if (const auto text = value("clear-depth")) {
        e.clearDepth = LabNumber(*text);
        if (!e.clearDepth || !ClearDepthAllowed(*e.clearDepth))
            return fault("clear-depth", ClearDepthFault(*text));
    }
    if (const auto text = value("depth-bits")) {
        // The bits belong to the buffer rather than to a call of the frame, so they go into o and
        // not into the edits.
        o.depthBits = OneOf(*text, kDepthBits);
        if (!o.depthBits)
            return fault("depth-bits", QCoreApplication::translate("CommandLine", "\"%1\" ist keine Bitzahl des Tiefenpuffers (%2)").arg(*text, Listed(kDepthBits)));
    }
    // The window takes them all (its calls pane opens with them); a
    // handout takes none; a lesson page's state takes them all.
    const bool dropped = o.Classroom() && (o.depthBits || o.example == kLabZFight || e.Any());
    // A handout alone would ignore these options, so they are refused; with --snapshot beside
    // --worksheet the picture uses them and they pass. The loop blames the first name in this list
    // that was given, whatever order they were typed in.
    if (dropped && !o.Drawing() && !page) {
        for (const char* name : {"lab", "depth-func", "depth-mask", "depth-range", "polygon-offset", "near", "far",
                                 "front-face", "cull", "cull-face", "clear-depth", "depth-bits"})
            if (given.contains(QLatin1String(name)))
                return fault(name, QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot, --gif, --volume, --state, --history, --steps oder --calls"));
    }
    return std::nullopt;
}

}  // namespace kalv
