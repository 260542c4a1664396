/*
 * Turns the arguments of a command line, or a ready map of option names and texts, into
 * CommandLineOptions or a one-line message about the first fault found. ParseCommandLine builds a
 * Qt parser from kOptions, refuses unknown, stray and repeated arguments, and passes the rest as a
 * map keyed by long names to ReadOptions. There the values and their combinations are checked into
 * one options object, and once a fault is recorded the later checks are skipped. The order of the
 * blocks matters, because many checks read fields that an earlier block has filled. The help text
 * comes from the same table as the parser, so the two accept and describe the same options.
 */
#include "CommandLine.h"

#include "Animation.h"
#include "Examples.h"
#include "OptionTable.h"
#include "OutputFile.h"
#include "PictureFile.h"
#include "Scenes.h"
#include "Settings.h"
#include "IntegerText.h"
#include "LabOptions.h"
#include "WriteFailure.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#ifndef KALVEROTINEN_VERSION
// Stands in when the build defines no version. It must be a string literal, because VersionLine
// joins it to its own literal at compile time.
#define KALVEROTINEN_VERSION "0"
#endif

namespace kalv {
namespace {

// Large enough for any slide, small enough for the driver's renderbuffers.
constexpr int kMaxSnapshotSide = 8192;
// Inclusive upper bound of --frames: 9999 is accepted, 10000 refused.
constexpr int kMaxFrames = 9999;

// The index of a name is cast to ControlsPlace, so the order here must be that of the enum:
// "beside", at index 1, becomes the place with the value 1.
constexpr const char* kControlsPlaces[] = {"over", "beside", "hidden"};

// The parser with every option of the table.
std::unique_ptr<QCommandLineParser> MakeParser()
{
    // Held by pointer because a QCommandLineParser can be neither copied nor moved out of the
    // function.
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Tiefentest, Tiefenpuffer und Culling in OpenGL an fünf Beispielen.\n"
                       "Ohne --snapshot, --gif, --volume, --state, --history, --steps und --calls öffnet sich das Fenster im angegebenen Zustand."));
    for (const Option& option : kOptions) {
        QStringList names{QLatin1String(option.name)};
        // A zero shortName means that the option has its long name only.
        if (option.shortName)
            names.prepend(QString(QLatin1Char(option.shortName)));
        // Without a value name Qt takes the option for a plain flag and rejects --name=x, which
        // ParserError then reports as a value not expected.
        const QString valueName =
            option.value == OptionValue::None ? QString() : QCoreApplication::translate("CommandLine", option.valueName);
        parser->addOption(QCommandLineOption(names, OptionHelp(option), valueName));
    }
    return parser;
}

// A fault of one option: which, and what is wrong with its value.
struct Fault {
    QString option;   // without the dashes
    QString problem;  // in the language installed
    // True when there is a fault. Only the problem counts, so a default Fault means that all is
    // well, and a Fault with an empty problem would go unnoticed.
    explicit operator bool() const { return !problem.isEmpty(); }
};

QString Line(const Fault& fault)
{
    // Both texts go into one arg call, which fills the places in a single pass, so a %1 typed by
    // the user inside the problem is left as it is.
    return QStringLiteral("kalverotinen: --%1: %2").arg(fault.option, fault.problem);
}

Fault OptionError(const QString& option, const QString& problem)
{
    return {option, problem};
}

// What Qt's message `source` (in the language installed) says about the
// option named at its %1, without the dashes; empty when it is another message.
QString QtMessageOption(const QString& errorText, const char* source)
{
    // Looked up in Qt's own translation context, so that the pattern has the wording the parser
    // used for errorText, translated or not.
    const QString message = QCoreApplication::translate("QCommandLineParser", source);
    const qsizetype at = message.indexOf(QLatin1String("%1"));
    const QString before = message.left(at), after = message.mid(at + 2);
    // A translation without %1 gives at = -1, which makes before and after meaningless, so that is
    // ruled out first. The size test keeps the two ends from overlapping and the name between them
    // from being empty.
    if (at < 0 || !errorText.startsWith(before) || !errorText.endsWith(after) ||
        errorText.size() <= before.size() + after.size())
        return {};
    // For "Missing value after '--size'." the part before is 21 characters long and the part after
    // 2, so of the 29 the 6 of "--size" remain, and the loop below leaves "size".
    QString option = errorText.mid(before.size(), errorText.size() - before.size() - after.size());
    while (option.startsWith(QLatin1Char('-')))
        option.remove(0, 1);
    return option;
}

// The parser's own messages, as the same facts in our one-line form.
QString ParserError(const QCommandLineParser& parser)
{
    // Asked before the message texts, because Qt lists unknown names directly and no wording has
    // to be matched. Only the first one is reported.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        // The dashes are put back by length, since Qt gives names without them: "x" is shown as -x
        // and "foo" as --foo.
        return QCoreApplication::translate("CommandLine", "kalverotinen: %1%2: unbekannte Option")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    // An empty answer only says that errorText is some other message, so the next pattern is
    // tried.
    const QString missing = QtMessageOption(parser.errorText(), "Missing value after '%1'.");
    if (!missing.isEmpty())
        return Line(OptionError(missing, QCoreApplication::translate("CommandLine", "Wert fehlt")));
    const QString unexpected = QtMessageOption(parser.errorText(), "Unexpected value after '%1'.");
    if (!unexpected.isEmpty())
        return Line(OptionError(unexpected, QCoreApplication::translate("CommandLine", "erwartet keinen Wert")));
    // Any message that fits neither pattern is passed on in Qt's words, so a failed parse does not
    // end without an explanation.
    return QStringLiteral("kalverotinen: ") + parser.errorText();
}

// Each option at most once: a second value would silently win over the
// first, which the user may have meant.
QString RepeatedOption(const QCommandLineParser& parser)
{
    QStringList seen;
    // optionNames has one entry for each time an option was typed, in the form it was typed. The
    // copy is changed to the long name below, so that the short and the long form of one option
    // count as a repetition.
    for (QString name : parser.optionNames()) {
        for (const Option& option : kOptions)
            if (option.shortName && name == QLatin1Char(option.shortName))
                name = QLatin1String(option.name);
        if (seen.contains(name))
            return QCoreApplication::translate("CommandLine", "kalverotinen: --%1 zweimal angegeben").arg(name);
        seen << name;
    }
    return {};
}

// Shared by --probe and --history, so that both refuse a bad pixel in the same words.
Fault PixelError(const QString& option, const QString& text)
{
    return OptionError(option, QCoreApplication::translate("CommandLine", "\"%1\" ist kein Pixel X,Y (zwei ganze Zahlen ab 0)").arg(text));
}

std::optional<QPoint> ParsePixel(const QString& text)
{
    // At most six digits a side, so toInt cannot overflow. "12,34" gives the point (12, 34), while
    // "12, 34" and "-1,2" give nullopt. Whether the pixel lies inside the picture is not checked
    // here.
    static const QRegularExpression xy(QStringLiteral("^([0-9]{1,6}),([0-9]{1,6})$"));
    const QRegularExpressionMatch match = xy.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

Fault WindowOnly(const QString& option)
{
    return OptionError(option, QCoreApplication::translate("CommandLine", "gilt nur für das Fenster, nicht mit --snapshot, --gif, --volume, --state, --history, --steps oder --calls"));
}

// The text of an option given; nullopt when it is not.
std::optional<QString> ValueOf(const GivenOptions& given, const char* name)
{
    // An option given with an empty text yields an empty string, not nullopt. The callers rely on
    // this to tell a missing file name from an option that was not given.
    const auto at = given.constFind(QLatin1String(name));
    return at == given.cend() ? std::nullopt : std::optional<QString>(*at);
}

// The window's options into o; the first fault, or none.
Fault ReadWindowOptions(const GivenOptions& given, CommandLineOptions& o)
{
    auto value = [&](const char* name) { return ValueOf(given, name); };
    o.fullScreen = given.contains(QStringLiteral("fullscreen"));
    // Headless() is asked here and further down, so o must already hold the options that decide
    // it. That is why ReadOptions calls this function last.
    if (o.fullScreen && o.Headless())
        return WindowOnly(QStringLiteral("fullscreen"));
    if (const std::optional<QString> text = value("text-size")) {
        const std::optional<std::int32_t> percent = ParseInteger(*text);
        // The empty optional is tested first, because the comparisons after it read the number.
        if (!percent || (*percent != 100 && *percent != 150 && *percent != 200))
            return OptionError(QStringLiteral("text-size"),
                               QCoreApplication::translate("CommandLine", "\"%1\" ist keine Textgröße (100, 150, 200)").arg(*text));
        o.textPercent = *percent;
    }
    if (const std::optional<QString> text = value("controls")) {
        // The bound 3 is the length of kControlsPlaces. If no name matches, o.controls stays
        // empty, and the test below reports the text.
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
        // Filled from the table for the messages only: names lists what may be typed, the other
        // two say which tools need the window and which do not.
        QStringList names, windowOnly, alsoWithoutWindow;
        for (const ToolOption& tool : ToolOptions()) {
            names << QLatin1String(tool.name);
            (tool.alsoWithoutWindow ? alsoWithoutWindow : windowOnly) << QLatin1String(tool.name);
        }
        bool windowTool = false;
        // split keeps empty parts, so an empty text or a doubled comma is looked up as an empty
        // name like any other.
        for (const QString& name : text->split(QLatin1Char(','))) {
            const std::vector<ToolOption>& options = ToolOptions();
            const auto tool = std::find_if(options.begin(), options.end(),
                                           [&](const ToolOption& row) { return name == QLatin1String(row.name); });
            if (tool == options.end())
                return OptionError(QStringLiteral("tools"),
                                   QCoreApplication::translate("CommandLine", "\"%1\" ist kein Werkzeug (%2)")
                                       .arg(name, names.join(QStringLiteral(", "))));
            o.tools.Add(tool->id);
            // Stays true once one tool of the list needs the window.
            windowTool = windowTool || !tool->alsoWithoutWindow;
        }
        // One tool that needs the window is enough to refuse the whole list without one. This
        // waits for the end of the loop, so an unknown name is reported first.
        if (o.Headless() && windowTool)
            return OptionError(QStringLiteral("tools"),
                               QCoreApplication::translate("CommandLine", "%1 gelten nur für das Fenster; mit --snapshot nur %2")
                                   .arg(ListedWithAnd(windowOnly), alsoWithoutWindow.join(QStringLiteral(", "))));
    }
    if (const std::optional<QString> text = value("probe")) {
        o.probe = ParsePixel(*text);
        if (!o.probe)
            return PixelError(QStringLiteral("probe"), *text);
        if (o.Headless())
            return WindowOnly(QStringLiteral("probe"));
    }
    return {};
}

// The page gives the scene's state: options that set it would be lost.
Fault LessonOptionError(const GivenOptions& given, CommandLineOptions& o, const QString& path)
{
    if (path.isEmpty())
        return OptionError(QStringLiteral("lesson"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
    if (const QString problem = NameEncodingProblem(path); !problem.isEmpty())
        return OptionError(QStringLiteral("lesson"), QStringLiteral("%1: %2").arg(ShownName(path), problem));
    // Only options marked as scene state clash with the page; others may stand beside --lesson.
    // With several clashes, the first in the order of the table is named.
    for (const Option& option : kOptions)
        if (option.state == StateOption::Scene && given.contains(QLatin1String(option.name)))
            return OptionError(QLatin1String(option.name), QCoreApplication::translate("CommandLine", "nicht zusammen mit --lesson (die Seite gibt den Zustand)"));
    // Set only after the checks above, and before ReadOptions reaches the page number, which needs
    // a lesson to be there.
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
    // The first line names the program as it is called, whatever its path;
    // the heading is ours, so it follows the language even without Qt's catalogue.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QCoreApplication::translate("CommandLine", "Aufruf: kalverotinen [Optionen]"));
    static const char* const qtHeading = "Options:";  // Qt's own text, not ours to translate
    const QString heading = QCoreApplication::translate("QCommandLineParser", qtHeading);
    // The line breaks on both sides let only a whole line match, not the word inside a
    // description. If no such line exists, the text stays unchanged.
    text.replace(QLatin1Char('\n') + heading + QLatin1Char('\n'),
                 QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Optionen:") + QLatin1Char('\n'));
    return text;
}

// "--lang X" or "--lang=X" where X is a language, else the one remembered:
// read before the whole line is, so that a mistake anywhere is told in it.
Language CommandLineLanguage(const QStringList& arguments)
{
    // Starts at 1 because the first argument is the program itself. The first valid language wins;
    // an invalid one is passed over here and reported later by ReadOptions.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        std::optional<Language> language;
        // The bound on i + 1 covers --lang as the last argument, without a value. In the other
        // form mid(7) skips the seven characters of "--lang=".
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            language = ParseLanguage(arguments[i + 1]);
        else if (argument.startsWith(QLatin1String("--lang=")))
            language = ParseLanguage(argument.mid(7));
        if (language)
            return *language;
    }
    return RememberedLanguage();
}

// The result holds either the options or the line for the user. Faults found in this function
// leave the separate option and problem empty; only ReadOptions fills them.
ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    std::unique_ptr<QCommandLineParser> parser = MakeParser();
    if (!parser->parse(arguments))
        return {std::nullopt, ParserError(*parser), {}, {}};
    // One lesson file may stand alone, as a file manager passes it.
    const QStringList positional = parser->positionalArguments();
    // Two files, another suffix, or a file beside --lesson make the argument unexpected, and the
    // next test refuses it.
    const bool lessonFile = positional.size() == 1 && positional.first().endsWith(QLatin1String(kLessonSuffix)) &&
                            !parser->isSet(QStringLiteral("lesson"));
    if (!positional.isEmpty() && !lessonFile)
        return {std::nullopt, QCoreApplication::translate("CommandLine", "kalverotinen: %1: unerwartetes Argument (Optionen beginnen mit --)")
                                  .arg(positional.last()),
                {},
                {}};
    if (const QString repeated = RepeatedOption(*parser); !repeated.isEmpty())
        return {std::nullopt, repeated, {}, {}};

    GivenOptions given;
    for (const Option& option : kOptions) {
        const QString name = QLatin1String(option.name);
        // isSet finds an option by its long name even if the short one was typed, so given has
        // long names only. value would return the last of several, but RepeatedOption has already
        // refused those.
        if (parser->isSet(name))
            given.insert(name, option.value == OptionValue::None ? QString() : parser->value(name));
    }
    // From here on the bare file is treated like --lesson with that path, including the checks in
    // LessonOptionError. It cannot overwrite a given one, since lessonFile requires that --lesson
    // is not set.
    if (lessonFile)
        given.insert(QStringLiteral("lesson"), positional.first());
    return ReadOptions(given);
}

// The source matters only to ReadLabOptions, which is told whether the options come from a lesson
// page; the other checks are the same for both.
ParsedCommandLine ReadOptions(const GivenOptions& given, OptionSource source)
{
    CommandLineOptions o;
    // For flags only their presence counts. They are read before the values because later checks
    // depend on them: --linear asks for depth, --step for state and calls.
    o.help = given.contains(QStringLiteral("help"));
    o.version = given.contains(QStringLiteral("version"));
    o.paused = given.contains(QStringLiteral("paused"));
    o.parallel = given.contains(QStringLiteral("parallel"));
    o.axes = given.contains(QStringLiteral("axes"));
    o.state = given.contains(QStringLiteral("state"));
    o.depth = given.contains(QStringLiteral("depth"));
    o.linear = given.contains(QStringLiteral("linear"));
    o.steps = given.contains(QStringLiteral("steps"));
    o.calls = given.contains(QStringLiteral("calls"));

    // Holds the first fault. The blocks below test it before they write, so a later fault cannot
    // replace an earlier one.
    Fault error;
    auto value = [&](const char* name) { return ValueOf(given, name); };
    // Does nothing if the option is absent or a fault already stands. A text that is no 32-bit
    // integer leaves the target empty and records the fault.
    auto integer = [&](const char* name, std::optional<std::int32_t>& into) {
        const std::optional<QString> text = value(name);
        if (!text || error)
            return;
        into = ParseInteger(*text);
        if (!into)
            error = OptionError(QLatin1String(name),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine ganze Zahl im 32-Bit-Bereich").arg(*text));
    };

    if (const std::optional<QString> text = value("example")) {
        for (const Example& example : kExamples)
            if (*text == QLatin1String(example.number))
                o.example = example.id;
        // Still empty after the loop means that no number in kExamples matched. No earlier fault
        // can stand here, since this is the first value checked.
        if (!o.example)
            error = OptionError(QStringLiteral("example"), QCoreApplication::translate("CommandLine", "\"%1\" ist kein Beispiel (%2)").arg(*text, ExampleRange()));
    }
    integer("value1", o.value1);
    integer("value2", o.value2);
    integer("value3", o.value3);
    integer("speed", o.speed);
    if (const std::optional<QString> text = value("motion"); text && !error) {
        // The option's value is the index in kMotions, so reordering that table changes which
        // number a name stands for.
        for (std::size_t item = 0; item < kMotions.size(); ++item)
            if (*text == QLatin1String(kMotions[item].optionName))
                o.motion = static_cast<int>(item);
        if (!o.motion)
            error = OptionError(QStringLiteral("motion"),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine Bewegung (none, x, y, z, all)").arg(*text));
    }
    if (const std::optional<QString> text = value("angle"); text && !error) {
        bool ok = false;
        const float angle = text->toFloat(&ok);
        // toFloat also accepts inf and nan, which isfinite keeps out. It reads the C locale
        // whatever language is set, so 12.5 is an angle and 12,5 is not.
        if (ok && std::isfinite(angle))
            o.angle = angle;
        else
            error = OptionError(QStringLiteral("angle"), QCoreApplication::translate("CommandLine", "\"%1\" ist kein Winkel in Grad").arg(*text));
    }
    if (const std::optional<QString> text = value("turn"); text && !error) {
        const QStringList parts = text->split(QLatin1Char(','));
        std::array<float, 4> turn{};
        // Sum of the squares, in double; its root must lie within 0.001 of 1. 0.7071,0.7071,0,0
        // gives about 0.99999 and passes, 1,1,0,0 gives about 1.414 and is refused.
        double norm = 0.0;
        bool ok = parts.size() == 4;
        // With a number of parts other than four, ok is false from the start, so parts[i] is not
        // read out of range. The loop also ends at the first part that is no finite number.
        for (int i = 0; ok && i < 4; ++i) {
            turn[static_cast<std::size_t>(i)] = parts[i].trimmed().toFloat(&ok);
            ok = ok && std::isfinite(turn[static_cast<std::size_t>(i)]);
            norm += double(turn[static_cast<std::size_t>(i)]) * turn[static_cast<std::size_t>(i)];
        }
        // A drag composes unit quaternions; anything far from one is a typing error, not a turn.
        if (ok && std::fabs(std::sqrt(norm) - 1.0) <= 1e-3)
            o.turn = turn;
        else
            error = OptionError(QStringLiteral("turn"),
                                QCoreApplication::translate("CommandLine", "\"%1\" ist keine Drehung W,X,Y,Z (vier Zahlen, Länge 1)").arg(*text));
    }
    if (const std::optional<QString> text = value("lang"); text && !error) {
        // CommandLineLanguage passes over a value that is no language; here it becomes a fault.
        o.language = ParseLanguage(*text);
        if (!o.language)
            error = OptionError(QStringLiteral("lang"), QCoreApplication::translate("CommandLine", "\"%1\" ist keine Sprache (de, en)").arg(*text));
    }
    if (const std::optional<QString> text = value("snapshot"); text && !error) {
        if (text->isEmpty())
            error = OptionError(QStringLiteral("snapshot"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (const QString problem = OutputNameProblem(*text); !problem.isEmpty())
            error = OptionError(QStringLiteral("snapshot"), QStringLiteral("%1: %2").arg(ShownName(*text), problem));
        else
            o.snapshot = PngPath(*text);
    }
    if (const std::optional<QString> text = value("gif"); text && !error) {
        // Stored before it is checked, which does no harm: on a fault the whole of o is dropped at
        // the end. The clash with --snapshot can be seen because that block has already run.
        o.gif = *text;
        if (o.gif.isEmpty())
            error = OptionError(QStringLiteral("gif"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (!o.snapshot.isEmpty())
            error = OptionError(QStringLiteral("gif"), QCoreApplication::translate("CommandLine", "nicht zusammen mit --snapshot"));
        else if (const QString problem = OutputNameProblem(o.gif); !problem.isEmpty())
            error = OptionError(QStringLiteral("gif"), QStringLiteral("%1: %2").arg(ShownName(o.gif), problem));
    }
    if (const std::optional<QString> text = value("volume"); text && !error) {
        o.volume = *text;
        if (o.volume.isEmpty())
            error = OptionError(QStringLiteral("volume"), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (const QString problem = OutputNameProblem(o.volume); !problem.isEmpty())
            error = OptionError(QStringLiteral("volume"), QStringLiteral("%1: %2").arg(ShownName(o.volume), problem));
    }
    std::optional<QString> historyText = value("history");
    if (historyText && !error) {
        // Only the form is checked here. The bounds wait until --size has been read.
        o.history = ParsePixel(*historyText);
        if (!o.history)
            error = PixelError(QStringLiteral("history"), *historyText);
    }
    // Four options with the same checks, each paired with the member that receives its file name.
    const std::pair<const char*, QString CommandLineOptions::*> classroom[] = {
        {"worksheet", &CommandLineOptions::worksheet},
        {"answer-key", &CommandLineOptions::answerKey},
        {"moodle", &CommandLineOptions::moodle},
        {"class-results", &CommandLineOptions::classResults}};
    for (const auto& [name, into] : classroom) {
        const std::optional<QString> text = value(name);
        if (!text || error)
            continue;
        // The lesson is looked up in given because o.lesson is filled only further down.
        if (text->isEmpty())
            error = OptionError(QLatin1String(name), QCoreApplication::translate("CommandLine", "Dateiname fehlt"));
        else if (!given.contains(QStringLiteral("lesson")))
            error = OptionError(QLatin1String(name), QCoreApplication::translate("CommandLine", "gilt nur mit --lesson"));
        else
            o.*into = *text;
    }
    if (const std::optional<QString> text = value("size"); text && !error) {
        static const QRegularExpression wxh(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
        const QRegularExpressionMatch match = wxh.match(*text);
        // A text that does not match gives 0, so the range test below refuses it along with real
        // zeros. 8192x8192 passes, 8193x1 does not. Six digits cannot overflow an int.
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
    if (const std::optional<QString> text = value("frames"); text && !error) {
        const std::optional<std::int32_t> n = ParseInteger(*text);
        // Needs the snapshot and GIF names read above. The test for a device or pipe concerns
        // snapshots only, where each frame goes to a file of its own.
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
    if (const std::optional<QString> text = value("lesson"); text && !error)
        error = LessonOptionError(given, o, *text);
    // --lesson-step: the page's old name, which scripts still use.
    const bool oldName = given.contains(QStringLiteral("lesson-step"));
    // The name the user typed is both the one read and the one shown in messages, so a script with
    // the old name is told about that name.
    const char* pageOption = oldName ? "lesson-step" : "lesson-page";
    if (oldName && given.contains(QStringLiteral("lesson-page")) && !error)
        error = OptionError(QStringLiteral("lesson-step"), QCoreApplication::translate("CommandLine", "alter Name von --lesson-page: nur eines von beiden angeben"));
    if (const std::optional<QString> text = value(pageOption); text && !error) {
        // Pages count from 1, so 0 is refused. The block must follow --lesson, since it takes an
        // empty o.lesson to mean that none was given.
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 1)
            error = OptionError(QLatin1String(pageOption), QCoreApplication::translate("CommandLine", "\"%1\" ist keine Seitennummer ab 1").arg(*text));
        else if (o.lesson.isEmpty())
            error = OptionError(QLatin1String(pageOption), QCoreApplication::translate("CommandLine", "gilt nur mit --lesson"));
        else
            o.lessonPage = *n;
    }
    if (o.depth && o.snapshot.isEmpty() && o.gif.isEmpty() && !error)
        error = OptionError(QStringLiteral("depth"), QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot oder --gif"));
    if (const std::optional<QString> text = value("depth-scale"); text && !error) {
        static const std::pair<const char*, DepthScale> kScales[] = {
            {"frame", DepthScale::Frame}, {"full", DepthScale::Full}, {"objects", DepthScale::Objects}};
        // Tells a matched name from an unknown one without relying on what o.depthScale held
        // before.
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
    if (o.linear && !o.depth && !error)
        error = OptionError(QStringLiteral("linear"), QCoreApplication::translate("CommandLine", "gilt nur mit --depth"));
    if (const std::optional<QString> text = value("step"); text && !error) {
        // Unlike pages, steps count from 0. --frames accepts only 1 and up, so a count above 0
        // below means that it was given.
        const std::optional<std::int32_t> n = ParseInteger(*text);
        if (!n || *n < 0)
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "\"%1\" ist keine Schrittnummer (ganze Zahl ab 0)").arg(*text));
        else if (o.snapshot.isEmpty() && !o.state && !o.history && !o.calls)
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "gilt nur mit --snapshot, --state, --history oder --calls"));
        else if (o.frames > 0)
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "gilt nicht mit --frames"));
        else if (!o.gif.isEmpty())
            error = OptionError(QStringLiteral("step"), QCoreApplication::translate("CommandLine", "gilt nicht mit --gif"));
        else
            o.step = *n;
    }
    // Placed after --size so that the pixel is held against the final size. Pixels count from 0:
    // at 640x480, 639,479 is the last one inside and 640,0 is refused. ParsePixel accepts no minus
    // sign, so no lower bound is needed.
    if (o.history && !error &&
        (o.history->x() >= o.size.width || o.history->y() >= o.size.height))
        error = OptionError(QStringLiteral("history"), QCoreApplication::translate("CommandLine", "%1,%2 liegt außerhalb des Bildes (%3x%4)")
                                                           .arg(o.history->x())
                                                           .arg(o.history->y())
                                                           .arg(o.size.width)
                                                           .arg(o.size.height));
    // Receives o as filled so far, and its fault is recast as a Fault, so it is reported like the
    // others.
    if (!error)
        if (const std::optional<LabOptionFault> lab = ReadLabOptions(given, o, source == OptionSource::LessonPage))
            error = OptionError(lab->option, lab->problem);
    if (!error)
        error = ReadWindowOptions(given, o);
    // On a fault no half-filled options are handed out. The option and the problem are also
    // returned singly, so a caller can use them without taking the finished line apart.
    if (error)
        return {std::nullopt, Line(error), error.option, error.problem};
    return {o, {}, {}, {}};
}

}  // namespace kalv
