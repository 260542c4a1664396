#include "CommandLine.h"

#include "Scenes.h"
#include "SpinEdit.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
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

constexpr const char* kMotions[] = {"none", "x", "y", "z", "all"};

// The parser with every option; help and version are our own so that their
// descriptions are German as well.
std::unique_ptr<QCommandLineParser> MakeParser()
{
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(
        QStringLiteral("Tiefentest, Tiefenpuffer und Culling in OpenGL an fünf Beispielen.\n"
                       "Ohne --snapshot, --state, --history und --steps öffnet sich das Fenster im angegebenen "
                       "Zustand."));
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
        QStringLiteral("Ohne Fenster zeichnen, das Bild als PNG in DATEI schreiben und enden."), QStringLiteral("DATEI"));
    add({QStringLiteral("size")}, QStringLiteral("Bildgröße in Pixeln (Vorgabe 1280x1000)."), QStringLiteral("BxH"));
    add({QStringLiteral("frames")},
        QStringLiteral("Mit --snapshot: N aufeinanderfolgende Takte als DATEI-001.png, DATEI-002.png ... schreiben."),
        QStringLiteral("N"));
    add({QStringLiteral("depth")},
        QStringLiteral("Mit --snapshot: die Tiefenpuffer-Ansicht statt des Farbbildes schreiben."));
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

    CommandLineOptions o;
    o.help = parser->isSet(QStringLiteral("help"));
    o.version = parser->isSet(QStringLiteral("version"));
    o.paused = parser->isSet(QStringLiteral("paused"));
    o.parallel = parser->isSet(QStringLiteral("parallel"));
    o.axes = parser->isSet(QStringLiteral("axes"));
    o.state = parser->isSet(QStringLiteral("state"));
    o.depth = parser->isSet(QStringLiteral("depth"));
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
        for (const std::int8_t id : kExamplesInMenuOrder)
            if (*text == QLatin1String(ExampleNumber(id)))
                o.example = id;
        if (!o.example)
            error = OptionError(QStringLiteral("example"), QStringLiteral("\"%1\" ist kein Beispiel (6.1 bis 6.5)").arg(*text));
    }
    integer("value1", o.value1);
    integer("value2", o.value2);
    integer("value3", o.value3);
    integer("speed", o.speed);
    if (const std::optional<QString> text = value("motion"); text && error.isEmpty()) {
        for (int item = 0; item < 5; ++item)
            if (*text == QLatin1String(kMotions[item]))
                o.motion = item;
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
        o.snapshot = *text;
        if (o.snapshot.isEmpty())
            error = OptionError(QStringLiteral("snapshot"), QStringLiteral("Dateiname fehlt"));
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
            error = OptionError(QStringLiteral("size"), QStringLiteral("gilt nur mit --snapshot, --state oder --history"));
        else
            o.size = ClientSize{w, h};
    }
    if (const std::optional<QString> text = value("frames"); text && error.isEmpty()) {
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 1 || *n > kMaxFrames)
            error = OptionError(QStringLiteral("frames"),
                                QStringLiteral("\"%1\" ist keine Anzahl von 1 bis %2").arg(*text).arg(kMaxFrames));
        else if (o.snapshot.isEmpty())
            error = OptionError(QStringLiteral("frames"), QStringLiteral("gilt nur mit --snapshot"));
        else
            o.frames = *n;
    }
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
