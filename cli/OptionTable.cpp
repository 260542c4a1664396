/*
 * Holds every command line option as one row of a table and builds the help texts from it. A row
 * gives the name, an optional short letter, the kind of value, the German help, the value's
 * placeholder, how the option relates to a scene's state, and a function that completes the help
 * where it has gaps. The texts are only marked for translation in the table and are looked up when
 * asked for, so they follow the language installed at that moment. FindOption leads from a name to
 * its row and OptionHelp from a row to its finished text; the tools' part of the help comes from
 * the tools' registry.
 */
#include "OptionTable.h"

#include "CommandLine.h"
#include "Examples.h"
#include "ToolRegistry.h"

#include <QCoreApplication>
#include <QStringList>

namespace kalv {
namespace {

// The context must be the "CommandLine" that QT_TRANSLATE_NOOP marks the texts with, or the lookup
// misses. A text without a translation comes back as the German source, which is why help works
// with no translator installed.
QString Translated(const char* source)
{
    return QCoreApplication::translate("CommandLine", source);
}

// Stands in the last column of the "example" row. It gets the help already translated, so each
// translation must keep its %1.
QString WithExampleRange(const QString& help)
{
    return help.arg(ExampleRange());
}

// Stands in the last column of the "tools" row: %1 becomes every tool with its words in brackets,
// %2 just the names of those that also work without a window. A translation may swap the two
// places but must keep both numbers.
QString WithTools(const QString& help)
{
    // Two lists from one pass over the tools, so both keep the registry's order.
    QStringList listed, alsoWithoutWindow;
    for (const ToolOption& tool : ToolOptions()) {
        // The name stays as it is, since it is what the user types; only the words are translated.
        listed << QStringLiteral("%1 (%2)").arg(QLatin1String(tool.name), Translated(tool.words));
        if (tool.alsoWithoutWindow)
            alsoWithoutWindow << QLatin1String(tool.name);
    }
    // Both texts go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" inside the tools' words would be taken for a place to fill.
    return help.arg(listed.join(QStringLiteral(", ")), ListedWithAnd(alsoWithoutWindow));
}

// Short names for the table's columns, so that a row stays readable. A kFlag row takes no value
// and so has nullptr for its placeholder; each row of another kind names one.
constexpr OptionValue kFlag = OptionValue::None;
// Text covers every value with a form of its own, such as "X,Y" or a word from a list; the code
// that reads the option checks it. "depth-bits" is text as well, because it is matched against
// three fixed words.
constexpr OptionValue kText = OptionValue::Text;
// For whole numbers. The kind says nothing of an option's narrower limits: "text-size" is an
// integer, yet its help allows only 100, 150 and 200.
constexpr OptionValue kInteger = OptionValue::Integer;
// For values that may have a fraction: the angle, the near and far planes and the clear depth.
constexpr OptionValue kNumber = OptionValue::Number;
// For what concerns this run and not the scene: the files to write, the picture's size, the
// language, the window. A new row that changes what is drawn in the scene belongs under kScene
// instead.
constexpr StateOption kRun = StateOption::No;
// For what makes up the scene: the example and its values, the motion, the projection and the
// lab's edits of the calls.
constexpr StateOption kScene = StateOption::Scene;
// Used by "history" alone, which picks a pixel to look at and leaves the scene as it is.
constexpr StateOption kBeside = StateOption::Beside;

}  // namespace

// clang-format off
const std::array<Option, 53> kOptions{{
    // help and version are ours, so that their descriptions are German as well.
    {"help", 'h', kFlag, QT_TRANSLATE_NOOP("CommandLine", "Diese Hilfe anzeigen."), nullptr, kRun, nullptr},
    {"version", 'v', kFlag, QT_TRANSLATE_NOOP("CommandLine", "Die Version anzeigen."), nullptr, kRun, nullptr},
    {"example", 0, kText, QT_TRANSLATE_NOOP("CommandLine", "Mit diesem Beispiel beginnen: %1."),
     QT_TRANSLATE_NOOP("CommandLine", "6.x"), kScene, WithExampleRange},
    {"value1", 0, kInteger, QT_TRANSLATE_NOOP("CommandLine", "Wert im Feld Value1 (ganze Zahl, 32 Bit)."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kScene, nullptr},
    {"value2", 0, kInteger, QT_TRANSLATE_NOOP("CommandLine", "Wert im Feld Value2 (ganze Zahl, 32 Bit)."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kScene, nullptr},
    {"value3", 0, kInteger, QT_TRANSLATE_NOOP("CommandLine", "Wert im Feld Value3 (ganze Zahl, 32 Bit)."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kScene, nullptr},
    {"motion", 0, kText, QT_TRANSLATE_NOOP("CommandLine", "Bewegung: none, x, y, z oder all (alle Achsen)."),
     QT_TRANSLATE_NOOP("CommandLine", "ACHSE"), kScene, nullptr},
    {"speed", 0, kInteger, QT_TRANSLATE_NOOP("CommandLine", "Geschwindigkeit in Grad je Takt (ganze Zahl)."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kScene, nullptr},
    {"angle", 0, kNumber, QT_TRANSLATE_NOOP("CommandLine", "Anfangswinkel der Drehung in Grad."),
     QT_TRANSLATE_NOOP("CommandLine", "GRAD"), kScene, nullptr},
    {"turn", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Die Drehung mit der Maus als Einheitsquaternion W,X,Y,Z in Augenkoordinaten "
                       "(Vorgabe 1,0,0,0: nicht gedreht)."),
     QT_TRANSLATE_NOOP("CommandLine", "W,X,Y,Z"), kScene, nullptr},
    {"paused", 0, kFlag, QT_TRANSLATE_NOOP("CommandLine", "\"Bewegung aus / ein\" ausgeschaltet."), nullptr, kScene, nullptr},
    {"parallel", 0, kFlag, QT_TRANSLATE_NOOP("CommandLine", "Parallelprojektion statt Perspektivprojektion."), nullptr,
     kScene, nullptr},
    {"axes", 0, kFlag, QT_TRANSLATE_NOOP("CommandLine", "Koordinatenachsen einblenden."), nullptr, kScene, nullptr},
    {"lang", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Sprache der Oberfläche und der Szenentexte: de oder en (Vorgabe: die zuletzt gewählte, "
                       "sonst de). Wird nicht gespeichert."),
     QT_TRANSLATE_NOOP("CommandLine", "SPRACHE"), kRun, nullptr},
    {"snapshot", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen, das Bild als PNG in DATEI schreiben und enden. Endet DATEI nicht "
                       "auf .png, wird .png angehängt (ebenso beim Speichern im Fenster), außer bei einem Gerät wie /dev/stdout."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"size", 0, kText, QT_TRANSLATE_NOOP("CommandLine", "Bildgröße in Pixeln (Vorgabe 1280x1000)."),
     QT_TRANSLATE_NOOP("CommandLine", "BxH"), kRun, nullptr},
    {"frames", 0, kInteger,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --snapshot: N aufeinanderfolgende Takte als DATEI-001.png, DATEI-002.png ... schreiben; "
                       "mit --gif: N Takte als Bilder der Animation."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kRun, nullptr},
    {"gif", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen und die Takte (--frames, Vorgabe 1) als animiertes GIF in DATEI "
                       "schreiben, 100 ms je Bild."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"lesson", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Die Lektion DATEI (*.kalv.json) im Fenster öffnen; mit --snapshot, --gif, --state oder "
                       "--history den Zustand einer ihrer Seiten zeichnen, nach den Seiten davor."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"lesson-page", 0, kInteger, QT_TRANSLATE_NOOP("CommandLine", "Mit --lesson: die Seite (Vorgabe 1)."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kRun, nullptr},
    // The name scripts written before knew the page by.
    {"lesson-step", 0, kInteger, QT_TRANSLATE_NOOP("CommandLine", "Alter Name von --lesson-page."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kRun, nullptr},
    // A lesson for the classroom: on paper, in the learning platform, a class's answers.
    {"worksheet", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --lesson: die Lektion als Arbeitsblatt (PDF) in DATEI schreiben: Notizen, Fragen, "
                       "die Bilder der Möglichkeiten (in der Größe von --size) und Kästen für „Ich erwarte …“ und „Weil …“."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"answer-key", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --lesson: die Lösungen zum Arbeitsblatt (PDF) in DATEI schreiben: die Antworten, das "
                       "richtige Bild und die Pixel-Geschichte."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"moodle", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --lesson: die Fragen der Lektion als Moodle-XML-Test (Multiple Choice, Bilder "
                       "eingebettet) in DATEI schreiben."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"class-results", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --lesson: die Ergebnisdateien (*.kalv-result.json) im Ordner ORDNER zählen und je "
                       "Frage die Wahlen mit ihrer Sicherheit als JSON ausgeben."),
     QT_TRANSLATE_NOOP("CommandLine", "ORDNER"), kRun, nullptr},
    {"depth", 0, kFlag,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --snapshot: die Tiefenpuffer-Ansicht statt des Farbbildes schreiben."), nullptr,
     kRun, nullptr},
    {"depth-scale", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --depth: Grauskala frame (an dieses Bild angepasst), full (0 bis 1) oder objects "
                       "(nur Objekte, ohne den Szenentext). Vorgabe: frame."),
     QT_TRANSLATE_NOOP("CommandLine", "SKALA"), kRun, nullptr},
    {"linear", 0, kFlag,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --depth: Grau nach der Tiefe vor dem Auge (z im Augenraum) statt der Fenstertiefe."), nullptr, kRun,
     nullptr},
    {"volume", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen und das Sichtvolumen von der Seite mit der Tiefenkurve in DATEI "
                       "schreiben: als SVG oder PDF, wenn der Name auf .svg oder .pdf endet, sonst als PNG (mit "
                       "--history: die Fragmente des Pixels als Punkte)."),
     QT_TRANSLATE_NOOP("CommandLine", "DATEI"), kRun, nullptr},
    {"state", 0, kFlag,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen und den GL-Zustand nach dem Bild als JSON ausgeben."), nullptr,
     kRun, nullptr},
    {"history", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen und die Pixel-Geschichte des Pixels X,Y als JSON ausgeben "
                       "(Ursprung oben links, y nach unten)."),
     QT_TRANSLATE_NOOP("CommandLine", "X,Y"), kBeside, nullptr},
    {"steps", 0, kFlag,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen und die Schritte des Bildes (Löschen, dann jedes gezeichnete "
                       "Objekt mit dem GL-Zustand, mit dem es gezeichnet wurde) als JSON ausgeben."),
     nullptr, kRun, nullptr},
    {"calls", 0, kFlag,
     QT_TRANSLATE_NOOP("CommandLine", "Ohne Fenster zeichnen und die GL-Aufrufe des Bildes in der Reihenfolge ausgeben, in der "
                       "GL sie erhält: einer je Zeile, darüber der Zustand vom letzten Bild, vor jedem Zeichenaufruf die "
                       "Nummer seines Schritts, Änderungen angewandt."),
     nullptr, kRun, nullptr},
    {"step", 0, kInteger,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --snapshot, --state oder --history: Bild, Zustand oder Pixel-Geschichte nach "
                       "Schritt N (0: nach dem Löschen); mit --calls: die Aufrufe bis dahin markiert."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kRun, nullptr},
    {"compare", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --snapshot oder --state: ein zweites Bild B vergleichen, das die Optionen des "
                       "ersten mit OPTIONEN geändert zeigt (nur Optionen der Szene), z. B. --compare \"--value1 1\"; "
                       "--snapshot schreibt beide nebeneinander, --state beide Zustände und was sich unterscheidet."),
     QT_TRANSLATE_NOOP("CommandLine", "OPTIONEN"), kRun, nullptr},
    {"compare-layout", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --compare: side (nebeneinander, Vorgabe), wipe (B rechts der Mitte) oder diff "
                       "(A mit den Pixeln getönt, die sich von B unterscheiden)."),
     QT_TRANSLATE_NOOP("CommandLine", "ART"), kRun, nullptr},
    // The depth lab: each overrides the frame's calls in every frame drawn. A
    // lesson's page may hold them (not the bits: the window's buffer has its own).
    {"lab", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Szene des Tiefenlabors statt eines Beispiels: zfight (zwei Quadrate im Abstand Value1 "
                       "× 0,01, Vorgabe 10, im Auge 30 entfernt)."),
     QT_TRANSLATE_NOOP("CommandLine", "SZENE"), kScene, nullptr},
    {"depth-func", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Tiefenfunktion: GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_GEQUAL, GL_NOTEQUAL, "
                       "GL_ALWAYS oder GL_NEVER (glDepthFunc)."),
     QT_TRANSLATE_NOOP("CommandLine", "FUNKTION"), kScene, nullptr},
    {"depth-mask", 0, kText, QT_TRANSLATE_NOOP("CommandLine", "Tiefenwerte schreiben: on oder off (glDepthMask)."),
     QT_TRANSLATE_NOOP("CommandLine", "AN"), kScene, nullptr},
    {"depth-range", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Fenstertiefe der nahen und fernen Ebene, je von 0 bis 1 (glDepthRange)."),
     QT_TRANSLATE_NOOP("CommandLine", "N,F"), kScene, nullptr},
    {"polygon-offset", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Tiefenversatz der Flächen: Faktor F und Einheiten E (glPolygonOffset, "
                       "GL_POLYGON_OFFSET_FILL an)."),
     QT_TRANSLATE_NOOP("CommandLine", "F,E"), kScene, nullptr},
    {"near", 0, kNumber,
     QT_TRANSLATE_NOOP("CommandLine", "Abstand der nahen Ebene vom Auge, in beiden Projektionen (Vorgabe 1)."),
     QT_TRANSLATE_NOOP("CommandLine", "N"), kScene, nullptr},
    {"far", 0, kNumber,
     QT_TRANSLATE_NOOP("CommandLine", "Abstand der fernen Ebene vom Auge, in beiden Projektionen (Vorgabe 100)."),
     QT_TRANSLATE_NOOP("CommandLine", "F"), kScene, nullptr},
    {"depth-bits", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Bits des Tiefenpuffers, in den das Bild gezeichnet wird: 16, 24 oder 32 "
                       "(Vorgabe ohne Fenster 24, im Fenster dessen eigener)."),
     QT_TRANSLATE_NOOP("CommandLine", "BITS"), kRun, nullptr},
    {"front-face", 0, kText, QT_TRANSLATE_NOOP("CommandLine", "Umlaufsinn der Vorderseite: ccw oder cw (glFrontFace)."),
     QT_TRANSLATE_NOOP("CommandLine", "SINN"), kScene, nullptr},
    {"cull", 0, kText, QT_TRANSLATE_NOOP("CommandLine", "Culling: on oder off (glEnable/glDisable(GL_CULL_FACE))."),
     QT_TRANSLATE_NOOP("CommandLine", "AN"), kScene, nullptr},
    {"cull-face", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Weggelassene Seite: front, back oder both (glCullFace)."),
     QT_TRANSLATE_NOOP("CommandLine", "SEITE"), kScene, nullptr},
    {"clear-depth", 0, kNumber,
     QT_TRANSLATE_NOOP("CommandLine", "Löschwert des Tiefenpuffers von 0 bis 1 (glClearDepth), statt des Werts des Beispiels."),
     QT_TRANSLATE_NOOP("CommandLine", "D"), kScene, nullptr},
    // The window as a lesson needs it at the projector.
    {"fullscreen", 0, kFlag, QT_TRANSLATE_NOOP("CommandLine", "Das Fenster im Vollbild öffnen."), nullptr, kRun, nullptr},
    {"text-size", 0, kInteger,
     QT_TRANSLATE_NOOP("CommandLine", "Textgröße der Szenentexte in Prozent: 100, 150 oder 200 (auch für --snapshot)."),
     QT_TRANSLATE_NOOP("CommandLine", "PROZENT"), kRun, nullptr},
    {"controls", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Bedienelemente: over (über der Szene), beside (neben der Szene) oder hidden (ausgeblendet)."),
     QT_TRANSLATE_NOOP("CommandLine", "ORT"), kRun, nullptr},
    {"tools", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Werkzeuge einschalten, durch Kommas getrennt: %1; %2 auch für --snapshot."),
     QT_TRANSLATE_NOOP("CommandLine", "LISTE"), kRun, WithTools},
    {"probe", 0, kText,
     QT_TRANSLATE_NOOP("CommandLine", "Das Fenster mit der Pixel-Geschichte des Pixels X,Y der Zeichenfläche öffnen "
                       "(Ursprung oben links, y nach unten)."),
     QT_TRANSLATE_NOOP("CommandLine", "X,Y"), kRun, nullptr},
}};

// clang-format on

const std::vector<ToolOption>& ToolOptions()
{
    // Built on the first call and kept for the rest of the run, so the reference returned stays
    // valid. The words are stored untranslated: a list kept this long would otherwise be stuck in
    // the language of the first call.
    static const std::vector<ToolOption> options = [] {
        std::vector<ToolOption> rows;
        // A tool with an empty name has no place in "--tools" and is passed over. The test reads
        // the first character, so a name in the registry must be "" and not null.
        for (const ToolDescription& tool : ToolTable())
            if (*tool.name)
                rows.push_back({tool.id, tool.name, tool.optionWords, tool.alsoWithoutWindow});
        return rows;
    }();
    return options;
}

// Takes the first and the last row of the examples as they stand and compares no numbers, so the
// table has to stay in ascending order for the range to be true.
QString ExampleRange()
{
    return QCoreApplication::translate("CommandLine", "%1 bis %2")
        .arg(QLatin1String(kExamples[0].number), QLatin1String(kExamples[kExamples.size() - 1].number));
}

// Expects the long name without dashes, in the exact case; the short letters are not looked at, so
// "h" finds nothing. The pointer leads into the table itself and stays valid; an unknown name
// gives nullptr, which the caller must test.
const Option* FindOption(QStringView name)
{
    // The array's size is written out by hand and must grow with each row added. Too small a
    // number does not compile, but too large a one leaves rows at the end without a name, which an
    // empty name would match here.
    for (const Option& option : kOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// Nothing is stored: the text is put together anew on each call and so follows a change of
// language.
QString OptionHelp(const Option& option)
{
    const QString help = Translated(option.help);
    // The gaps are filled after the translation, because the lookup needs the source text with its
    // %1 untouched. Only "example" and "tools" have such a function; the other rows' help is
    // complete as it stands.
    return option.complete ? option.complete(help) : help;
}

// Joins names as a sentence does, with commas and a translated "und" before the last: three items
// give "a, b und c", two give "a und b".
QString ListedWithAnd(const QStringList& items)
{
    // No items give an empty text and a single one comes back unchanged. The test also keeps
    // last() below from being called on an empty list, which Qt does not allow.
    if (items.size() < 2)
        return items.join(QString());
    // All but the last item fill %1 and the last fills %2, so a translation can choose its own
    // word between them.
    return QCoreApplication::translate("CommandLine", "%1 und %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

}  // namespace kalv
