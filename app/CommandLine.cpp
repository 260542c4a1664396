/*
 * Turns the program's arguments into checked CommandLineOptions or into one line saying what is
 * wrong with them, not both. MakeParser declares the options for the help text and for the parsing
 * alike; ParseCommandLine then reads them block by block into one object, leaving the window's
 * options and the lesson's clashes to helpers. The order of the blocks matters, because later ones
 * test fields that earlier ones filled. CommandLineLanguage stands apart: it scans the raw
 * arguments beforehand, so that even an error message comes in the right language.
 */
#include "CommandLine.h"

#include "Animation.h"
#include "Examples.h"
#include "Lesson.h"
#include "OutputFile.h"
#include "PictureFile.h"
#include "Scenes.h"
#include "Settings.h"
#include "SpinEdit.h"
#include "WriteFailure.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <iterator>
#include <memory>

#ifndef KALVEROTINEN_VERSION
// Used when the build defines no version. It must be a string literal, since VersionLine joins it
// to the literal before it.
#define KALVEROTINEN_VERSION "0"
#endif

namespace kalv {
namespace {

// Large enough for any slide, small enough for the driver's renderbuffers.
constexpr int kMaxSnapshotSide = 8192;
// The window's dialog has the same limit as kMostFrames in app/AnimationSaving.cpp; change both
// together.
constexpr int kMaxFrames = 9999;

// A name's place is cast to ControlsPlace in ReadWindowOptions, so the order must be that of the
// enum.
constexpr const char* kControlsPlaces[] = {"over", "beside", "hidden"};
// Must keep the order of the pointers in ReadWindowOptions; the static_assert there compares only
// the number of entries, so two swapped names would switch on the wrong tools unnoticed.
constexpr const char* kToolNames[] = {"depth", "linear", "state", "history", "steps", "volume"};

// The options that open the window as a lesson needs it.
template <typename Add>
void AddWindowOptions(const Add& add)
{
    add({QStringLiteral("fullscreen")}, QCoreApplication::translate("CommandLine", "Das Fenster im Vollbild öffnen."));
    add({QStringLiteral("text-size")},
        QCoreApplication::translate("CommandLine", "Textgröße der Szenentexte in Prozent: 100, 150 oder 200 (auch für --snapshot)."),
        QCoreApplication::translate("CommandLine", "PROZENT"));
    add({QStringLiteral("controls")},
        QCoreApplication::translate("CommandLine", "Bedienelemente: over (über der Szene), beside (neben der Szene) oder hidden (ausgeblendet)."),
        QCoreApplication::translate("CommandLine", "ORT"));
    add({QStringLiteral("tools")},
        QCoreApplication::translate("CommandLine", "Werkzeuge einschalten, durch Kommas getrennt: depth (Tiefenpuffer), linear (Tiefe linear), "
                       "state (GL-Zustand), history (Pixel-Geschichte), steps (Schritt für Schritt), volume (Sichtvolumen); "
                       "depth und linear auch für --snapshot."),
        QCoreApplication::translate("CommandLine", "LISTE"));
    add({QStringLiteral("probe")},
        QCoreApplication::translate("CommandLine", "Das Fenster mit der Pixel-Geschichte des Pixels X,Y der Zeichenfläche öffnen "
                       "(Ursprung oben links, y nach unten)."),
        QCoreApplication::translate("CommandLine", "X,Y"));
}

// The parser with every option; help and version are our own so that their
// descriptions are German as well.
std::unique_ptr<QCommandLineParser> MakeParser()
{
    // Handed out by pointer because a QCommandLineParser can be neither copied nor moved.
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Tiefentest, Tiefenpuffer und Culling in OpenGL an fünf Beispielen.\n"
                       "Ohne --snapshot, --gif, --volume, --state, --history und --steps öffnet sich das Fenster im angegebenen Zustand."));
    // A value name makes Qt demand a value after the option; where it is left empty, the option is
    // a mere switch and refuses one.
    auto add = [&](const QStringList& names, const QString& description, const QString& value = {}) {
        parser->addOption(QCommandLineOption(names, description, value));
    };
    add({QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("CommandLine", "Diese Hilfe anzeigen."));
    add({QStringLiteral("v"), QStringLiteral("version")}, QCoreApplication::translate("CommandLine", "Die Version anzeigen."));
    add({QStringLiteral("example")}, QCoreApplication::translate("CommandLine", "Mit diesem Beispiel beginnen: 6.1 bis 6.5."), QCoreApplication::translate("CommandLine", "6.x"));
    add({QStringLiteral("value1")}, QCoreApplication::translate("CommandLine", "Wert im Feld Value1 (ganze Zahl, 32 Bit)."), QCoreApplication::translate("CommandLine", "N"));
    add({QStringLiteral("value2")}, QCoreApplication::translate("CommandLine", "Wert im Feld Value2 (ganze Zahl, 32 Bit)."), QCoreApplication::translate("CommandLine", "N"));
    add({QStringLiteral("value3")}, QCoreApplication::translate("CommandLine", "Wert im Feld Value3 (ganze Zahl, 32 Bit)."), QCoreApplication::translate("CommandLine", "N"));
    add({QStringLiteral("motion")}, QCoreApplication::translate("CommandLine", "Bewegung: none, x, y, z oder all (alle Achsen)."), QCoreApplication::translate("CommandLine", "ACHSE"));
    add({QStringLiteral("speed")}, QCoreApplication::translate("CommandLine", "Geschwindigkeit in Grad je Takt (ganze Zahl)."), QCoreApplication::translate("CommandLine", "N"));
    add({QStringLiteral("angle")}, QCoreApplication::translate("CommandLine", "Anfangswinkel der Drehung in Grad."), QCoreApplication::translate("CommandLine", "GRAD"));
    add({QStringLiteral("paused")}, QCoreApplication::translate("CommandLine", "\"Bewegung aus / ein\" ausgeschaltet."));
    add({QStringLiteral("parallel")}, QCoreApplication::translate("CommandLine", "Parallelprojektion statt Perspektivprojektion."));
    add({QStringLiteral("axes")}, QCoreApplication::translate("CommandLine", "Koordinatenachsen einblenden."));
    add({QStringLiteral("lang")},
        QCoreApplication::translate("CommandLine", "Sprache der Oberfläche und der Szenentexte: de oder en (Vorgabe: die zuletzt gewählte, "
                       "sonst de). Wird nicht gespeichert."),
        QCoreApplication::translate("CommandLine", "SPRACHE"));
    add({QStringLiteral("snapshot")},
        QCoreApplication::translate("CommandLine", "Ohne Fenster zeichnen, das Bild als PNG in DATEI schreiben und enden. Endet DATEI nicht "
                       "auf .png, wird .png angehängt (ebenso beim Speichern im Fenster), außer bei einem Gerät wie /dev/stdout."),
        QCoreApplication::translate("CommandLine", "DATEI"));
    add({QStringLiteral("size")}, QCoreApplication::translate("CommandLine", "Bildgröße in Pixeln (Vorgabe 1280x1000)."), QCoreApplication::translate("CommandLine", "BxH"));
    add({QStringLiteral("frames")},
        QCoreApplication::translate("CommandLine", "Mit --snapshot: N aufeinanderfolgende Takte als DATEI-001.png, DATEI-002.png ... schreiben; "
                       "mit --gif: N Takte als Bilder der Animation."),
        QCoreApplication::translate("CommandLine", "N"));
    add({QStringLiteral("gif")},
        QCoreApplication::translate("CommandLine", "Ohne Fenster zeichnen und die Takte (--frames, Vorgabe 1) als animiertes GIF in DATEI "
                       "schreiben, 100 ms je Bild."),
        QCoreApplication::translate("CommandLine", "DATEI"));
    add({QStringLiteral("lesson")},
        QCoreApplication::translate("CommandLine", "Die Lektion DATEI (*.kalv.json) im Fenster öffnen; mit --snapshot, --gif, --state oder "
                       "--history den Zustand eines ihrer Schritte zeichnen, nach den Schritten davor."),
        QCoreApplication::translate("CommandLine", "DATEI"));
    add({QStringLiteral("lesson-step")}, QCoreApplication::translate("CommandLine", "Mit --lesson: der Schritt (Vorgabe 1)."), QCoreApplication::translate("CommandLine", "N"));
    add({QStringLiteral("depth")},
        QCoreApplication::translate("CommandLine", "Mit --snapshot: die Tiefenpuffer-Ansicht statt des Farbbildes schreiben."));
    add({QStringLiteral("depth-scale")},
        QCoreApplication::translate("CommandLine", "Mit --depth: Grauskala frame (an dieses Bild angepasst), full (0 bis 1) oder objects "
                       "(nur Objekte, ohne den Szenentext). Vorgabe: frame."),
        QCoreApplication::translate("CommandLine", "SKALA"));
    add({QStringLiteral("linear")}, QCoreApplication::translate("CommandLine", "Mit --depth: Grau nach dem Abstand zum Auge statt der Fenstertiefe."));
    add({QStringLiteral("volume")},
        QCoreApplication::translate("CommandLine", "Ohne Fenster zeichnen und das Sichtvolumen von der Seite mit der Tiefenkurve als PNG in "
                       "DATEI schreiben (mit --history: die Fragmente des Pixels als Punkte)."),
        QCoreApplication::translate("CommandLine", "DATEI"));
    add({QStringLiteral("state")},
        QCoreApplication::translate("CommandLine", "Ohne Fenster zeichnen und den GL-Zustand nach dem Bild als JSON ausgeben."));
    add({QStringLiteral("history")},
        QCoreApplication::translate("CommandLine", "Ohne Fenster zeichnen und die Pixel-Geschichte des Pixels X,Y als JSON ausgeben "
                       "(Ursprung oben links, y nach unten)."),
        QCoreApplication::translate("CommandLine", "X,Y"));
    add({QStringLiteral("steps")},
        QCoreApplication::translate("CommandLine", "Ohne Fenster zeichnen und die Schritte des Bildes (Löschen, dann jedes gezeichnete "
                       "Objekt mit dem GL-Zustand, mit dem es gezeichnet wurde) als JSON ausgeben."));
    add({QStringLiteral("step")},
        QCoreApplication::translate("CommandLine", "Mit --snapshot, --state oder --history: Bild, Zustand oder Pixel-Geschichte nach "
                       "Schritt N (0: nach dem Löschen)."),
        QCoreApplication::translate("CommandLine", "N"));
    AddWindowOptions(add);
    return parser;
}

QString OptionError(const QString& option, const QString& problem)
{
    return QStringLiteral("kalverotinen: --%1: %2").arg(option, problem);
}

// What Qt's message `source` (in the language installed) says about the
// option named at its %1, without the dashes; empty when it is another message.
QString QtMessageOption(const QString& errorText, const char* source)
{
    // Qt tells this kind of mistake only as text, so its pattern is translated the same way and
    // split at %1, and both ends are compared with the message. "Missing value after '%1'."
    // against "Missing value after '--size'." leaves "--size", which is returned as "size".
    const QString message = QCoreApplication::translate("QCommandLineParser", source);
    const qsizetype at = message.indexOf(QLatin1String("%1"));
    const QString before = message.left(at), after = message.mid(at + 2);
    // A translation without %1 can't be used and counts as no match. The length test demands at
    // least one character between the two ends, and keeps a short message from matching when the
    // ends would overlap in it.
    if (at < 0 || !errorText.startsWith(before) || !errorText.endsWith(after) ||
        errorText.size() <= before.size() + after.size())
        return {};
    QString option = errorText.mid(before.size(), errorText.size() - before.size() - after.size());
    while (option.startsWith(QLatin1Char('-')))
        option.remove(0, 1);
    return option;
}

// The parser's own messages, as the same facts in our one-line form.
QString ParserError(const QCommandLineParser& parser)
{
    // Unknown options are asked for first, as Qt lists their names and no message has to be taken
    // apart. Only the first is reported, to keep to one line.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        // Qt's list has the names without dashes. They are put back by length: "x" is shown as -x,
        // "sizes" as --sizes.
        return QCoreApplication::translate("CommandLine", "kalverotinen: %1%2: unbekannte Option")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    const QString missing = QtMessageOption(parser.errorText(), "Missing value after '%1'.");
    if (!missing.isEmpty())
        return OptionError(missing, QCoreApplication::translate("CommandLine", "Wert fehlt"));
    const QString unexpected = QtMessageOption(parser.errorText(), "Unexpected value after '%1'.");
    if (!unexpected.isEmpty())
        return OptionError(unexpected, QCoreApplication::translate("CommandLine", "erwartet keinen Wert"));
    // Whatever fits neither pattern is passed on in Qt's own words rather than lost.
    return QStringLiteral("kalverotinen: ") + parser.errorText();
}

// Each option at most once: a second value would silently win over the
// first, which the user may have meant.
QString RepeatedOption(const QCommandLineParser& parser)
{
    QStringList seen;
    // optionNames() holds an entry for each time an option was given, in the spelling used. The
    // two options with a short form are brought to their long name first, so that "-h --help"
    // counts as a repetition too.
    for (QString name : parser.optionNames()) {
        if (name == QLatin1String("h"))
            name = QStringLiteral("help");
        else if (name == QLatin1String("v"))
            name = QStringLiteral("version");
        if (seen.contains(name))
            return QCoreApplication::translate("CommandLine", "kalverotinen: --%1 zweimal angegeben").arg(name);
        seen << name;
    }
    return {};
}

QString PixelError(const QString& option, const QString& text)
{
    return OptionError(option, QCoreApplication::translate("CommandLine", "\"%1\" ist kein Pixel X,Y (zwei ganze Zahlen ab 0)").arg(text));
}

std::optional<QPoint> ParsePixel(const QString& text)
{
    // Digits alone are allowed, so signs and blanks are refused: "12,40" gives the point 12,40,
    // while "-1,5" and "1, 5" give nothing. At most six digits also keep toInt from overflowing.
    static const QRegularExpression xy(QStringLiteral("^([0-9]{1,6}),([0-9]{1,6})$"));
    const QRegularExpressionMatch match = xy.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

QString WindowOnly(const QString& option)
{
    return OptionError(option, QCoreApplication::translate("CommandLine", "gilt nur für das Fenster, nicht mit --snapshot, --gif, --volume, --state, --history oder --steps"));
}

// The window's options into o; the first error, or empty.
QString ReadWindowOptions(const QCommandLineParser& parser, CommandLineOptions& o)
{
    // nullopt means the option wasn't given; "--tools=" does give a value, an empty one, which is
    // then refused like any wrong name.
    auto value = [&](const char* name) -> std::optional<QString> {
        const QString option = QLatin1String(name);
        return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
    };
    // From here on Headless() is asked, so the caller must have read the options that draw without
    // a window into o before.
    o.fullScreen = parser.isSet(QStringLiteral("fullscreen"));
    if (o.fullScreen && o.Headless())
        return WindowOnly(QStringLiteral("fullscreen"));
    // There is no test for a window here, unlike for the controls, since the text size also
    // applies to a snapshot.
    if (const std::optional<QString> text = value("text-size")) {
        const std::optional<std::int32_t> percent = ParseInteger(*text);
        if (!percent || (*percent != 100 && *percent != 150 && *percent != 200))
            return OptionError(QStringLiteral("text-size"),
                               QCoreApplication::translate("CommandLine", "\"%1\" ist keine Textgröße (100, 150, 200)").arg(*text));
        o.textPercent = *percent;
    }
    if (const std::optional<QString> text = value("controls")) {
        // The index found becomes the enum value, so "beside" is stored as place 1. A name that
        // isn't in the table leaves o.controls empty, which is what the next test looks for.
        for (int place = 0; place < 3; ++place)
            if (*text == QLatin1String(kControlsPlaces[place]))
                o.controls = static_cast<ControlsPlace>(place);
        if (!o.controls)
            return OptionError(QStringLiteral("controls"),
                               QCoreApplication::translate("CommandLine", "\"%1\" ist kein Ort der Bedienelemente (over, beside, hidden)").arg(*text));
        if (o.Headless())
            return WindowOnly(QStringLiteral("controls"));
    }
    if (const std::optional<QString> text = value("tools")) {
        // Empty pieces are kept by split, so "depth,,state" is refused for its middle piece. A
        // tool named twice just has its flag set again.
        for (const QString& name : text->split(QLatin1Char(','))) {
            bool* chosen[] = {&o.tools.depth, &o.tools.linear, &o.tools.state, &o.tools.history, &o.tools.steps,
                              &o.tools.volume};
            static_assert(std::size(chosen) == std::size(kToolNames));
            bool known = false;
            for (std::size_t tool = 0; tool < std::size(kToolNames); ++tool)
                if (name == QLatin1String(kToolNames[tool]))
                    known = *chosen[tool] = true;
            if (!known)
                return OptionError(QStringLiteral("tools"),
                                   QCoreApplication::translate("CommandLine", "\"%1\" ist kein Werkzeug (depth, linear, state, history, steps, volume)").arg(name));
        }
        // depth and linear pass here without a window. They are set in o.tools and not in o.depth
        // and o.linear, so the rules for --depth and --linear in ParseCommandLine don't see them.
        if (o.Headless() && (o.tools.state || o.tools.history || o.tools.steps || o.tools.volume))
            return OptionError(QStringLiteral("tools"),
                               QCoreApplication::translate("CommandLine", "state, history, steps und volume gelten nur für das Fenster; mit --snapshot nur depth, linear"));
    }
    if (const std::optional<QString> text = value("probe")) {
        // Only the form is checked: the size of the window's drawing area isn't known while the
        // command line is read.
        o.probe = ParsePixel(*text);
        if (!o.probe)
            return PixelError(QStringLiteral("probe"), *text);
        if (o.Headless())
            return WindowOnly(QStringLiteral("probe"));
    }
    return {};
}

// The step gives the scene's state: options that set it would be lost.
QString LessonOptionError(CommandLineOptions& o, const QString& path)
{
    if (path.isEmpty())
        return OptionError(QStringLiteral("lesson"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
    if (const QString problem = NameEncodingProblem(path); !problem.isEmpty())
        return OptionError(QStringLiteral("lesson"), problem);
    // Reads the fields and not the parser, so the state options must already be in o when this
    // runs. If several were given, the first in this list is the one named. The numbers are
    // optionals, so "--value1 0" counts as given although its value is zero.
    const std::pair<bool, const char*> stateOptions[] = {
        {o.example.has_value(), "example"}, {o.value1.has_value(), "value1"}, {o.value2.has_value(), "value2"},
        {o.value3.has_value(), "value3"},   {o.motion.has_value(), "motion"}, {o.speed.has_value(), "speed"},
        {o.angle.has_value(), "angle"},     {o.paused, "paused"},             {o.parallel, "parallel"},
        {o.axes, "axes"},
    };
    for (const auto& [given, name] : stateOptions)
        if (given)
            return OptionError(QLatin1String(name), QCoreApplication::translate("CommandLine", "nicht zusammen mit --lesson (der Schritt gibt den Zustand)"));
    // Set only once nothing speaks against the lesson; --lesson-step looks at this field to learn
    // whether there is one.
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
    // The same MakeParser serves the real parsing, so the help can't list other options than those
    // accepted.
    QString text = MakeParser()->helpText();
    // The first line names the program as it is called, whatever its path;
    // the heading is ours, so it follows the language even without Qt's catalogue.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QCoreApplication::translate("CommandLine", "Aufruf: kalverotinen [Optionen]"));
    static const char* const qtHeading = "Options:";  // Qt's own text, not ours to translate
    const QString heading = QCoreApplication::translate("QCommandLineParser", qtHeading);
    // With a line break on both sides only a line made up of the heading alone is replaced, not
    // the same word inside a description. If Qt's heading isn't found, the text stays as it is.
    text.replace(QLatin1Char('\n') + heading + QLatin1Char('\n'),
                 QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Optionen:") + QLatin1Char('\n'));
    return text;
}

// "--lang X" or "--lang=X" where X is a language, else the one remembered:
// read before the whole line is, so that a mistake anywhere is told in it.
Language CommandLineLanguage(const QStringList& arguments)
{
    // Argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        std::optional<Language> language;
        // The first valid language wins. A wrong one, or --lang as the last argument, is passed
        // over in silence here, because ParseCommandLine reports it afterwards and needs a
        // language to do so. The 7 below is the length of "--lang=".
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            language = ParseLanguage(arguments[i + 1]);
        else if (argument.startsWith(QLatin1String("--lang=")))
            language = ParseLanguage(argument.mid(7));
        if (language)
            return *language;
    }
    return RememberedLanguage();
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    std::unique_ptr<QCommandLineParser> parser = MakeParser();
    // parse() merely reports a mistake, whereas Qt's process() would print it and end the program,
    // leaving the caller nothing to show.
    if (!parser->parse(arguments))
        return {std::nullopt, ParserError(*parser)};
    // One lesson file may stand alone, as a file manager passes it.
    const QStringList positional = parser->positionalArguments();
    // A bare file name is taken only if it is the sole one, ends like a lesson and doesn't compete
    // with --lesson. In all other cases a bare argument is an error, two lesson files included.
    const bool lessonFile = positional.size() == 1 && positional.first().endsWith(QLatin1String(kLessonSuffix)) &&
                            !parser->isSet(QStringLiteral("lesson"));
    if (!positional.isEmpty() && !lessonFile)
        return {std::nullopt, QCoreApplication::translate("CommandLine", "kalverotinen: %1: unerwartetes Argument (Optionen beginnen mit --)")
                                  .arg(positional.last())};
    // Once this has passed, each option has a single value, so the reads below needn't choose
    // between several.
    if (const QString repeated = RepeatedOption(*parser); !repeated.isEmpty())
        return {std::nullopt, repeated};

    CommandLineOptions o;
    // The switches can't have a wrong value, so they are read first, without a test;
    // --depth-scale, --linear, --step and the lesson's clashes look at them further down.
    o.help = parser->isSet(QStringLiteral("help"));
    o.version = parser->isSet(QStringLiteral("version"));
    o.paused = parser->isSet(QStringLiteral("paused"));
    o.parallel = parser->isSet(QStringLiteral("parallel"));
    o.axes = parser->isSet(QStringLiteral("axes"));
    o.state = parser->isSet(QStringLiteral("state"));
    o.depth = parser->isSet(QStringLiteral("depth"));
    o.linear = parser->isSet(QStringLiteral("linear"));
    o.steps = parser->isSet(QStringLiteral("steps"));

    // The first mistake wins. Each block below does its work only while error is empty, so that it
    // neither replaces an earlier message nor judges its option by fields that an earlier failure
    // left unfilled.
    QString error;
    auto value = [&](const char* name) -> std::optional<QString> {
        const QString option = QLatin1String(name);
        if (!parser->isSet(option))
            return std::nullopt;
        return parser->value(option);
    };
    // Leaves the field alone when the option is missing or a mistake is already known. As the
    // field is an optional, "not given" stays distinct from a given 0.
    auto integer = [&](const char* name, std::optional<std::int32_t>& into) {
        const std::optional<QString> text = value(name);
        if (!text || !error.isEmpty())
            return;
        into = ParseInteger(*text);
        if (!into)
            error = OptionError(QLatin1String(name),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine ganze Zahl im 32-Bit-Bereich").arg(*text));
    };

    if (const std::optional<QString> text = value("example")) {
        // Compared as text, not as a number: "6.1" matches only if it is written exactly as in the
        // table, so "6.10" is refused.
        for (const Example& example : kExamples)
            if (*text == QLatin1String(example.number))
                o.example = example.id;
        if (!o.example)
            error = OptionError(QStringLiteral("example"), QCoreApplication::translate("CommandLine", "\"%1\" ist kein Beispiel (6.1 bis 6.5)").arg(*text));
    }
    integer("value1", o.value1);
    integer("value2", o.value2);
    integer("value3", o.value3);
    integer("speed", o.speed);
    if (const std::optional<QString> text = value("motion"); text && error.isEmpty()) {
        // What is stored is the entry's place in kMotions and not its name, so reordering that
        // table changes what an option means.
        for (std::size_t item = 0; item < kMotions.size(); ++item)
            if (*text == QLatin1String(kMotions[item].optionName))
                o.motion = static_cast<int>(item);
        if (!o.motion)
            error = OptionError(QStringLiteral("motion"),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine Bewegung (none, x, y, z, all)").arg(*text));
    }
    if (const std::optional<QString> text = value("angle"); text && error.isEmpty()) {
        bool ok = false;
        // toFloat reads a decimal point whatever the language, so "22.5" works in both. It also
        // takes "inf" and "nan", which the isfinite test shuts out: AdvancedAngle returns such an
        // angle unchanged, and the scene would never turn.
        const float angle = text->toFloat(&ok);
        if (ok && std::isfinite(angle))
            o.angle = angle;
        else
            error = OptionError(QStringLiteral("angle"), QCoreApplication::translate("CommandLine", "\"%1\" ist kein Winkel in Grad").arg(*text));
    }
    if (const std::optional<QString> text = value("lang"); text && error.isEmpty()) {
        // CommandLineLanguage has looked at the same option before but skips a wrong value; here
        // it becomes an error.
        o.language = ParseLanguage(*text);
        if (!o.language)
            error = OptionError(QStringLiteral("lang"), QCoreApplication::translate("CommandLine", "\"%1\" ist keine Sprache (de, en)").arg(*text));
    }
    // o.snapshot gets the path as PngPath returns it, not the text as typed, and only when the
    // name has passed. The tests below therefore see an empty string whenever there is no
    // snapshot.
    if (const std::optional<QString> text = value("snapshot"); text && error.isEmpty()) {
        if (text->isEmpty())
            error = OptionError(QStringLiteral("snapshot"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (const QString problem = OutputNameProblem(*text); !problem.isEmpty())
            error = OptionError(QStringLiteral("snapshot"), QStringLiteral("%1: %2").arg(ShownName(*text), problem));
        else
            o.snapshot = PngPath(*text);
    }
    if (const std::optional<QString> text = value("gif"); text && error.isEmpty()) {
        // The name is kept as given, while the window's dialog appends .gif to one that lacks it.
        // The snapshot must have been read before, or the clash between the two would go
        // unnoticed.
        o.gif = *text;
        if (o.gif.isEmpty())
            error = OptionError(QStringLiteral("gif"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (!o.snapshot.isEmpty())
            error = OptionError(QStringLiteral("gif"), QCoreApplication::translate("CommandLine", "nicht zusammen mit --snapshot"));
        else if (const QString problem = OutputNameProblem(o.gif); !problem.isEmpty())
            error = OptionError(QStringLiteral("gif"), QStringLiteral("%1: %2").arg(ShownName(o.gif), problem));
    }
    if (const std::optional<QString> text = value("volume"); text && error.isEmpty()) {
        o.volume = *text;
        if (o.volume.isEmpty())
            error = OptionError(QStringLiteral("volume"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (const QString problem = OutputNameProblem(o.volume); !problem.isEmpty())
            error = OptionError(QStringLiteral("volume"), QStringLiteral("%1: %2").arg(ShownName(o.volume), problem));
    }
    // Only the form is checked at this point. Whether the pixel lies inside the picture can't be
    // said before --size has been read, so that test follows further down.
    std::optional<QString> historyText = value("history");
    if (historyText && error.isEmpty()) {
        o.history = ParsePixel(*historyText);
        if (!o.history)
            error = PixelError(QStringLiteral("history"), *historyText);
    }
    // Comes after all the options that draw without a window, because Headless() decides whether a
    // size has any meaning.
    if (const std::optional<QString> text = value("size"); text && error.isEmpty()) {
        static const QRegularExpression wxh(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
        const QRegularExpressionMatch match = wxh.match(*text);
        // Text of the wrong form yields 0 and so fails in the same test as a side of zero:
        // "800x600" passes, while "800*600", "0x600" and "9000x600" are refused with one message.
        const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (w < 1 || h < 1 || w > kMaxSnapshotSide || h > kMaxSnapshotSide)
            error = OptionError(QStringLiteral("size"),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine Größe BxH von 1x1 bis %2x%2").arg(*text).arg(kMaxSnapshotSide));
        else if (!o.Headless())
            error = OptionError(QStringLiteral("size"), QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot, --gif, --volume, --state oder --history"));
        else
            o.size = ClientSize{w, h};
    }
    if (const std::optional<QString> text = value("frames"); text && error.isEmpty()) {
        // A snapshot with several frames writes a file for each, which a device or pipe can't
        // provide. A GIF holds them all in one file, so the stream test is left out for it.
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 1 || *n > kMaxFrames)
            error = OptionError(QStringLiteral("frames"),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine Anzahl von 1 bis %2").arg(*text).arg(kMaxFrames));
        else if (o.snapshot.isEmpty() && o.gif.isEmpty())
            error = OptionError(QStringLiteral("frames"), QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot oder --gif"));
        else if (o.gif.isEmpty() && IsStreamTarget(o.snapshot))
            error = OptionError(QStringLiteral("frames"),
                                QCoreApplication::translate("CommandLine", "jedes Bild braucht eine eigene Datei; %1 ist ein Gerät oder eine Pipe")
                                    .arg(o.snapshot));
        else
            o.frames = *n;
    }
    // A lone lesson file goes through the same checks as one given with --lesson. The state
    // options have been read by now, which the search for clashes needs.
    if (const std::optional<QString> text = lessonFile ? std::optional<QString>(positional.first()) : value("lesson"); text && error.isEmpty())
        error = LessonOptionError(o, *text);
    if (const std::optional<QString> text = value("lesson-step"); text && error.isEmpty()) {
        const std::optional<std::int32_t> n = ParseInteger(*text);
        // Only the lower end is tested, since the lesson hasn't been opened yet and its number of
        // steps isn't known.
        if (!n || *n < 1)
            error = OptionError(QStringLiteral("lesson-step"), QCoreApplication::translate("CommandLine", "\"%1\" ist keine Schrittnummer ab 1").arg(*text));
        else if (o.lesson.isEmpty())
            error = OptionError(QStringLiteral("lesson-step"), QCoreApplication::translate("CommandLine", "gilt nur mit --lesson"));
        else
            o.lessonStep = *n;
    }
    if (o.depth && o.snapshot.isEmpty() && o.gif.isEmpty() && error.isEmpty())
        error = OptionError(QStringLiteral("depth"), QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot oder --gif"));
    if (const std::optional<QString> text = value("depth-scale"); text && error.isEmpty()) {
        static const std::pair<const char*, DepthScale> kScales[] = {
            {"frame", DepthScale::Frame}, {"full", DepthScale::Full}, {"objects", DepthScale::Objects}};
        // A flag is needed because o.depthScale has a value even when no name matched, so the
        // field itself can't show a mistake.
        bool known = false;
        for (const auto& [name, scale] : kScales)
            if (*text == QLatin1String(name)) {
                o.depthScale = scale;
                known = true;
            }
        if (!known)
            error = OptionError(QStringLiteral("depth-scale"),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine Skala (frame, full, objects)").arg(*text));
        else if (!o.depth)
            error = OptionError(QStringLiteral("depth-scale"), QCoreApplication::translate("CommandLine", "gilt nur mit --depth"));
    }
    if (o.linear && !o.depth && error.isEmpty())
        error = OptionError(QStringLiteral("linear"), QCoreApplication::translate("CommandLine", "gilt nur mit --depth"));
    if (const std::optional<QString> text = value("step"); text && error.isEmpty()) {
        // 0 is allowed, unlike for --lesson-step, as it stands for the picture just after
        // clearing. The tests rely on frames and gif having been read: "--state --gif a.gif --step
        // 2" passes the second test thanks to --state and is then refused because of the GIF.
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 0)
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "\"%1\" ist keine Schrittnummer (ganze Zahl ab 0)").arg(*text));
        else if (o.snapshot.isEmpty() && !o.state && !o.history)
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot, --state oder --history"));
        else if (o.frames > 0)
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "gilt nicht mit --frames"));
        else if (!o.gif.isEmpty())
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "gilt nicht mit --gif"));
        else
            o.step = *n;
    }
    // The size is final here, whether given or the default. Pixels count from 0, so in a picture
    // of 1280x1000 the last one is 1279,999, and 1280,0 is already outside. Negative values can't
    // occur, as ParsePixel takes no sign.
    if (o.history && error.isEmpty() &&
        (o.history->x() >= o.size.width || o.history->y() >= o.size.height))
        error = OptionError(QStringLiteral("history"), QCoreApplication::translate("CommandLine", "%1,%2 liegt außerhalb des Bildes (%3x%4)")
                                                           .arg(o.history->x())
                                                           .arg(o.history->y())
                                                           .arg(o.size.width)
                                                           .arg(o.size.height));
    // Last, because the window's options are refused or accepted according to Headless(), and all
    // that bears on it is in o by now.
    if (error.isEmpty())
        error = ReadWindowOptions(*parser, o);
    // The half-filled options are dropped on a mistake, so a caller can't go on with them by
    // accident.
    if (!error.isEmpty())
        return {std::nullopt, error};
    return {o, {}};
}

}  // namespace kalv
