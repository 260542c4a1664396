#include "CommandLine.h"

#include "Animation.h"
#include "Examples.h"
#include "PictureFile.h"
#include "Scenes.h"
#include "SpinEdit.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <memory>

#ifndef KALVEROTINEN_VERSION
#define KALVEROTINEN_VERSION "0"
#endif

namespace kalv {
namespace {

// Large enough for any slide, small enough for the driver's renderbuffers.
constexpr int kMaxSnapshotSide = 8192;
constexpr int kMaxFrames = 9999;

// The parser with every option; help and version are our own so that their
// descriptions are German as well.
std::unique_ptr<QCommandLineParser> MakeParser()
{
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(
        QStringLiteral("Tiefentest, Tiefenpuffer und Culling in OpenGL an fünf Beispielen.\n"
                       "Ohne --snapshot, --gif, --volume, --state, --history und --steps öffnet sich das Fenster "
                       "im angegebenen Zustand."));
    auto add = [&](const QStringList& names, const QString& description, const QString& value = {}) {
        parser->addOption(QCommandLineOption(names, description, value));
    };
    add({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Diese Hilfe anzeigen."));
    add({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Die Version anzeigen."));
    add({QStringLiteral("example")}, QStringLiteral("Mit diesem Beispiel beginnen: 6.1 bis 6.5."), QStringLiteral("6.x"));
    add({QStringLiteral("value1")}, QStringLiteral("Wert im Feld Value1 (ganze Zahl, 32 Bit)."), QStringLiteral("N"));
    add({QStringLiteral("value2")}, QStringLiteral("Wert im Feld Value2 (ganze Zahl, 32 Bit)."), QStringLiteral("N"));
    add({QStringLiteral("value3")}, QStringLiteral("Wert im Feld Value3 (ganze Zahl, 32 Bit)."), QStringLiteral("N"));
    add({QStringLiteral("motion")}, QStringLiteral("Bewegung: none, x, y, z oder all (alle Achsen)."), QStringLiteral("ACHSE"));
    add({QStringLiteral("speed")}, QStringLiteral("Geschwindigkeit in Grad je Takt (ganze Zahl)."), QStringLiteral("N"));
    add({QStringLiteral("angle")}, QStringLiteral("Anfangswinkel der Drehung in Grad."), QStringLiteral("GRAD"));
    add({QStringLiteral("paused")}, QStringLiteral("\"Bewegung aus / ein\" ausgeschaltet."));
    add({QStringLiteral("parallel")}, QStringLiteral("Parallelprojektion statt Perspektivprojektion."));
    add({QStringLiteral("axes")}, QStringLiteral("Koordinatenachsen einblenden."));
    add({QStringLiteral("lang")},
        QStringLiteral("Sprache der Oberfläche und der Szenentexte: de oder en (Vorgabe: die zuletzt gewählte, "
                       "sonst de). Wird nicht gespeichert."),
        QStringLiteral("SPRACHE"));
    add({QStringLiteral("snapshot")},
        QStringLiteral("Ohne Fenster zeichnen, das Bild als PNG in DATEI schreiben und enden. Endet DATEI nicht "
                       "auf .png, wird .png angehängt (ebenso beim Speichern im Fenster), außer bei einem Gerät wie /dev/stdout."),
        QStringLiteral("DATEI"));
    add({QStringLiteral("size")}, QStringLiteral("Bildgröße in Pixeln (Vorgabe 1280x1000)."), QStringLiteral("BxH"));
    add({QStringLiteral("frames")},
        QStringLiteral("Mit --snapshot: N aufeinanderfolgende Takte als DATEI-001.png, DATEI-002.png ... schreiben; "
                       "mit --gif: N Takte als Bilder der Animation."),
        QStringLiteral("N"));
    add({QStringLiteral("gif")},
        QStringLiteral("Ohne Fenster zeichnen und die Takte (--frames, Vorgabe 1) als animiertes GIF in DATEI "
                       "schreiben, 100 ms je Bild."),
        QStringLiteral("DATEI"));
    add({QStringLiteral("lesson")},
        QStringLiteral("Den Zustand eines Schritts der Lektion DATEI (*.kalv.json) zeichnen, nach den Schritten "
                       "davor; mit --snapshot, --gif, --state oder --history."),
        QStringLiteral("DATEI"));
    add({QStringLiteral("lesson-step")}, QStringLiteral("Mit --lesson: der Schritt (Vorgabe 1)."), QStringLiteral("N"));
    add({QStringLiteral("depth")},
        QStringLiteral("Mit --snapshot: die Tiefenpuffer-Ansicht statt des Farbbildes schreiben."));
    add({QStringLiteral("depth-scale")},
        QStringLiteral("Mit --depth: Grauskala frame (an dieses Bild angepasst), full (0 bis 1) oder objects "
                       "(nur Objekte, ohne den Szenentext). Vorgabe: frame."),
        QStringLiteral("SKALA"));
    add({QStringLiteral("linear")}, QStringLiteral("Mit --depth: Grau nach dem Abstand zum Auge statt der Fenstertiefe."));
    add({QStringLiteral("volume")},
        QStringLiteral("Ohne Fenster zeichnen und das Sichtvolumen von der Seite mit der Tiefenkurve als PNG in "
                       "DATEI schreiben (mit --history: die Fragmente des Pixels als Punkte)."),
        QStringLiteral("DATEI"));
    add({QStringLiteral("state")},
        QStringLiteral("Ohne Fenster zeichnen und den GL-Zustand nach dem Bild als JSON ausgeben."));
    add({QStringLiteral("history")},
        QStringLiteral("Ohne Fenster zeichnen und die Pixel-Geschichte des Pixels X,Y als JSON ausgeben "
                       "(Ursprung oben links, y nach unten)."),
        QStringLiteral("X,Y"));
    add({QStringLiteral("steps")},
        QStringLiteral("Ohne Fenster zeichnen und die Schritte des Bildes (Löschen, dann jedes gezeichnete "
                       "Objekt mit dem GL-Zustand, mit dem es gezeichnet wurde) als JSON ausgeben."));
    add({QStringLiteral("step")},
        QStringLiteral("Mit --snapshot, --state oder --history: Bild, Zustand oder Pixel-Geschichte nach "
                       "Schritt N (0: nach dem Löschen)."),
        QStringLiteral("N"));
    return parser;
}

QString OptionError(const QString& option, const QString& problem)
{
    return QStringLiteral("kalverotinen: --%1: %2").arg(option, problem);
}

// The parser's own messages are English; give the same facts in German.
QString ParserError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        return QStringLiteral("kalverotinen: %1%2: unbekannte Option")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    static const QRegularExpression missing(QStringLiteral("^Missing value after '-*([^']*)'"));
    const QRegularExpressionMatch match = missing.match(parser.errorText());
    if (match.hasMatch())
        return OptionError(match.captured(1), QStringLiteral("Wert fehlt"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '-*([^']*)'"));
    const QRegularExpressionMatch value = unexpected.match(parser.errorText());
    if (value.hasMatch())
        return OptionError(value.captured(1), QStringLiteral("erwartet keinen Wert"));
    return QStringLiteral("kalverotinen: ") + parser.errorText();
}

// Each option at most once: a second value would silently win over the
// first, which the user may have meant.
QString RepeatedOption(const QCommandLineParser& parser)
{
    QStringList seen;
    for (QString name : parser.optionNames()) {
        if (name == QLatin1String("h"))
            name = QStringLiteral("help");
        else if (name == QLatin1String("v"))
            name = QStringLiteral("version");
        if (seen.contains(name))
            return QStringLiteral("kalverotinen: --%1 zweimal angegeben").arg(name);
        seen << name;
    }
    return {};
}

// A name the file system cannot store as given (bytes that are not UTF-8,
// decoded with replacement characters) would be written under another.
bool SurvivesFileSystem(const QString& name)
{
    return !name.contains(QChar::ReplacementCharacter) && QFile::decodeName(QFile::encodeName(name)) == name;
}

// The step gives the scene's state: options that set it would be lost.
QString LessonOptionError(CommandLineOptions& o, const QString& path)
{
    if (path.isEmpty())
        return OptionError(QStringLiteral("lesson"), QStringLiteral("Dateiname fehlt"));
    if (!o.Headless())
        return OptionError(QStringLiteral("lesson"), QStringLiteral("gilt nur mit --snapshot, --gif, --state oder --history"));
    const std::pair<bool, const char*> stateOptions[] = {
        {o.example.has_value(), "example"}, {o.value1.has_value(), "value1"}, {o.value2.has_value(), "value2"},
        {o.value3.has_value(), "value3"},   {o.motion.has_value(), "motion"}, {o.speed.has_value(), "speed"},
        {o.angle.has_value(), "angle"},     {o.paused, "paused"},             {o.parallel, "parallel"},
        {o.axes, "axes"},
    };
    for (const auto& [given, name] : stateOptions)
        if (given)
            return OptionError(QLatin1String(name), QStringLiteral("nicht zusammen mit --lesson (der Schritt gibt den Zustand)"));
    o.lesson = path;
    return {};
}

}  // namespace

QString VersionLine()
{
    return QStringLiteral("kalverotinen " KALVEROTINEN_VERSION);
}

QString CommandLineHelp()
{
    QString text = MakeParser()->helpText();
    // The headings come from Qt's catalogue, which has no German here.
    text.replace(QRegularExpression(QStringLiteral("^Usage: \\S*")), QStringLiteral("Aufruf: kalverotinen"));
    text.replace(QStringLiteral(" [options]"), QStringLiteral(" [Optionen]"));
    text.replace(QStringLiteral("\nOptions:\n"), QStringLiteral("\nOptionen:\n"));
    return text;
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    std::unique_ptr<QCommandLineParser> parser = MakeParser();
    if (!parser->parse(arguments))
        return {std::nullopt, ParserError(*parser)};
    if (!parser->positionalArguments().isEmpty())
        return {std::nullopt, QStringLiteral("kalverotinen: %1: unerwartetes Argument (Optionen beginnen mit --)")
                                  .arg(parser->positionalArguments().first())};
    if (const QString repeated = RepeatedOption(*parser); !repeated.isEmpty())
        return {std::nullopt, repeated};

    CommandLineOptions o;
    o.help = parser->isSet(QStringLiteral("help"));
    o.version = parser->isSet(QStringLiteral("version"));
    o.paused = parser->isSet(QStringLiteral("paused"));
    o.parallel = parser->isSet(QStringLiteral("parallel"));
    o.axes = parser->isSet(QStringLiteral("axes"));
    o.state = parser->isSet(QStringLiteral("state"));
    o.depth = parser->isSet(QStringLiteral("depth"));
    o.linear = parser->isSet(QStringLiteral("linear"));
    o.steps = parser->isSet(QStringLiteral("steps"));

    QString error;
    auto value = [&](const char* name) -> std::optional<QString> {
        const QString option = QLatin1String(name);
        if (!parser->isSet(option))
            return std::nullopt;
        return parser->value(option);
    };
    auto integer = [&](const char* name, std::optional<std::int32_t>& into) {
        const std::optional<QString> text = value(name);
        if (!text || !error.isEmpty())
            return;
        into = ParseInteger(*text);
        if (!into)
            error = OptionError(QLatin1String(name),
                                QStringLiteral("\"%1\" ist keine ganze Zahl im 32-Bit-Bereich").arg(*text));
    };

    if (const std::optional<QString> text = value("example")) {
        for (const Example& example : kExamples)
            if (*text == QLatin1String(example.number))
                o.example = example.id;
        if (!o.example)
            error = OptionError(QStringLiteral("example"), QStringLiteral("\"%1\" ist kein Beispiel (6.1 bis 6.5)").arg(*text));
    }
    integer("value1", o.value1);
    integer("value2", o.value2);
    integer("value3", o.value3);
    integer("speed", o.speed);
    if (const std::optional<QString> text = value("motion"); text && error.isEmpty()) {
        for (std::size_t item = 0; item < kMotions.size(); ++item)
            if (*text == QLatin1String(kMotions[item].optionName))
                o.motion = static_cast<int>(item);
        if (!o.motion)
            error = OptionError(QStringLiteral("motion"),
                                QStringLiteral("\"%1\" ist keine Bewegung (none, x, y, z, all)").arg(*text));
    }
    if (const std::optional<QString> text = value("angle"); text && error.isEmpty()) {
        bool ok = false;
        const float angle = text->toFloat(&ok);
        if (ok && std::isfinite(angle))
            o.angle = angle;
        else
            error = OptionError(QStringLiteral("angle"), QStringLiteral("\"%1\" ist kein Winkel in Grad").arg(*text));
    }
    if (const std::optional<QString> text = value("lang"); text && error.isEmpty()) {
        o.language = ParseLanguage(*text);
        if (!o.language)
            error = OptionError(QStringLiteral("lang"), QStringLiteral("\"%1\" ist keine Sprache (de, en)").arg(*text));
    }
    if (const std::optional<QString> text = value("snapshot"); text && error.isEmpty()) {
        if (text->isEmpty())
            error = OptionError(QStringLiteral("snapshot"), QStringLiteral("Dateiname fehlt"));
        else if (!SurvivesFileSystem(*text))
            error = OptionError(QStringLiteral("snapshot"),
                                QStringLiteral("der Dateiname enthält Bytes, die kein UTF-8 sind; so ließe er sich "
                                               "nicht unverändert speichern"));
        else
            o.snapshot = PngPath(*text);
    }
    if (const std::optional<QString> text = value("gif"); text && error.isEmpty()) {
        o.gif = *text;
        if (o.gif.isEmpty())
            error = OptionError(QStringLiteral("gif"), QStringLiteral("Dateiname fehlt"));
        else if (!o.snapshot.isEmpty())
            error = OptionError(QStringLiteral("gif"), QStringLiteral("nicht zusammen mit --snapshot"));
    }
    if (const std::optional<QString> text = value("volume"); text && error.isEmpty()) {
        o.volume = *text;
        if (o.volume.isEmpty())
            error = OptionError(QStringLiteral("volume"), QStringLiteral("Dateiname fehlt"));
    }
    std::optional<QString> historyText = value("history");
    if (historyText && error.isEmpty()) {
        static const QRegularExpression xy(QStringLiteral("^([0-9]{1,6}),([0-9]{1,6})$"));
        const QRegularExpressionMatch match = xy.match(*historyText);
        if (match.hasMatch())
            o.history = QPoint(match.captured(1).toInt(), match.captured(2).toInt());
        else
            error = OptionError(QStringLiteral("history"),
                                QStringLiteral("\"%1\" ist kein Pixel X,Y (zwei ganze Zahlen ab 0)").arg(*historyText));
    }
    if (const std::optional<QString> text = value("size"); text && error.isEmpty()) {
        static const QRegularExpression wxh(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
        const QRegularExpressionMatch match = wxh.match(*text);
        const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (w < 1 || h < 1 || w > kMaxSnapshotSide || h > kMaxSnapshotSide)
            error = OptionError(QStringLiteral("size"),
                                QStringLiteral("\"%1\" ist keine Größe BxH von 1x1 bis %2x%2").arg(*text).arg(kMaxSnapshotSide));
        else if (!o.Headless())
            error = OptionError(QStringLiteral("size"), QStringLiteral("gilt nur mit --snapshot, --gif, --volume, --state oder --history"));
        else
            o.size = ClientSize{w, h};
    }
    if (const std::optional<QString> text = value("frames"); text && error.isEmpty()) {
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 1 || *n > kMaxFrames)
            error = OptionError(QStringLiteral("frames"),
                                QStringLiteral("\"%1\" ist keine Anzahl von 1 bis %2").arg(*text).arg(kMaxFrames));
        else if (o.snapshot.isEmpty() && o.gif.isEmpty())
            error = OptionError(QStringLiteral("frames"), QStringLiteral("gilt nur mit --snapshot oder --gif"));
        else
            o.frames = *n;
    }
    if (const std::optional<QString> text = value("lesson"); text && error.isEmpty())
        error = LessonOptionError(o, *text);
    if (const std::optional<QString> text = value("lesson-step"); text && error.isEmpty()) {
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 1)
            error = OptionError(QStringLiteral("lesson-step"), QStringLiteral("\"%1\" ist keine Schrittnummer ab 1").arg(*text));
        else if (o.lesson.isEmpty())
            error = OptionError(QStringLiteral("lesson-step"), QStringLiteral("gilt nur mit --lesson"));
        else
            o.lessonStep = *n;
    }
    if (o.depth && o.snapshot.isEmpty() && o.gif.isEmpty() && error.isEmpty())
        error = OptionError(QStringLiteral("depth"), QStringLiteral("gilt nur mit --snapshot oder --gif"));
    if (const std::optional<QString> text = value("depth-scale"); text && error.isEmpty()) {
        static const std::pair<const char*, DepthScale> kScales[] = {
            {"frame", DepthScale::Frame}, {"full", DepthScale::Full}, {"objects", DepthScale::Objects}};
        bool known = false;
        for (const auto& [name, scale] : kScales)
            if (*text == QLatin1String(name)) {
                o.depthScale = scale;
                known = true;
            }
        if (!known)
            error = OptionError(QStringLiteral("depth-scale"),
                                QStringLiteral("\"%1\" ist keine Skala (frame, full, objects)").arg(*text));
        else if (!o.depth)
            error = OptionError(QStringLiteral("depth-scale"), QStringLiteral("gilt nur mit --depth"));
    }
    if (o.linear && !o.depth && error.isEmpty())
        error = OptionError(QStringLiteral("linear"), QStringLiteral("gilt nur mit --depth"));
    if (const std::optional<QString> text = value("step"); text && error.isEmpty()) {
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 0)
            error = OptionError(QStringLiteral("step"), QStringLiteral("\"%1\" ist keine Schrittnummer (ganze Zahl ab 0)").arg(*text));
        else if (o.snapshot.isEmpty() && !o.state && !o.history)
            error = OptionError(QStringLiteral("step"), QStringLiteral("gilt nur mit --snapshot, --state oder --history"));
        else if (o.frames > 0)
            error = OptionError(QStringLiteral("step"), QStringLiteral("gilt nicht mit --frames"));
        else
            o.step = *n;
    }
    if (o.depth && o.snapshot.isEmpty() && error.isEmpty())
        error = OptionError(QStringLiteral("depth"), QStringLiteral("gilt nur mit --snapshot"));
    if (o.history && error.isEmpty() &&
        (o.history->x() >= o.size.width || o.history->y() >= o.size.height))
        error = OptionError(QStringLiteral("history"), QStringLiteral("%1,%2 liegt außerhalb des Bildes (%3x%4)")
                                                           .arg(o.history->x())
                                                           .arg(o.history->y())
                                                           .arg(o.size.width)
                                                           .arg(o.size.height));
    if (!error.isEmpty())
        return {std::nullopt, error};
    return {o, {}};
}

}  // namespace kalv
