#pragma once
// The command line: a plain options record and a parse that either fills
// it or names the one option that is wrong. No window, no display needed,
// so it can be checked directly and run before anything else starts.

#include "DepthView.h"
#include "Language.h"
#include "Render.h"
#include "ToolRegistry.h"

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalv {

// How a lesson file's name ends: the command line takes such a file alone
// as the lesson to open, as a file manager passes it.
inline constexpr const char* kLessonSuffix = ".kalv.json";

// Where the four control groups lie ("--controls").
enum class ControlsPlace : std::int8_t { Over, Beside, Hidden };

// The tools "--tools" can switch on (ToolOptions() names them).
// By their rows in the tools' registry; the linear depth view turns the
// depth view on, the history is armed for the next click.
struct ToolChoice {
    std::vector<ToolId> chosen;  // in the order given, each once
    bool Has(ToolId id) const { return std::find(chosen.begin(), chosen.end(), id) != chosen.end(); }
    void Add(ToolId id)
    {
        if (!Has(id))
            chosen.push_back(id);
    }
    bool Any() const { return !chosen.empty(); }
};

struct CommandLineOptions {
    bool help = false;
    bool version = false;

    std::optional<std::int8_t> example;  // ExampleId (1, 2, 3, 11, 12)
    std::optional<std::int32_t> value1, value2, value3;
    std::optional<int> motion;           // "Bewegungen" item 0..4
    std::optional<std::int32_t> speed;
    std::optional<float> angle;          // starting RotAngle, degrees
    std::optional<std::array<float, 4>> turn;  // the drag's turn, a unit quaternion w, x, y, z
    bool paused = false;
    bool parallel = false;
    bool axes = false;
    std::optional<Language> language;    // for this run; else the one remembered

    QString snapshot;                    // PNG to write; empty: none
    ClientSize size{1280, 1000};
    int frames = 0;                      // consecutive ticks to write; 0: one picture
    bool depth = false;                  // the snapshot shows the depth view
    DepthScale depthScale = DepthScale::Frame;  // with depth: what its grey runs over
    bool linear = false;                 // with depth: grey by eye distance
    QString volume;                      // PNG of the view volume from the side; empty: none
    bool state = false;                  // print the GL state after the frame
    std::optional<QPoint> history;       // print this pixel's history; origin top left, y down
    QString gif;                         // animated picture of `frames` ticks to write; empty: none
    QString lesson;                      // lesson file whose page gives the state; empty: none
    int lessonPage = 1;                  // that page, from 1
    // With lesson: handouts to write and a class's result files to count; empty: none.
    QString worksheet;                   // PDF
    QString answerKey;                   // PDF
    QString moodle;                      // Moodle XML
    QString classResults;                // a folder of result files (or one file)

    bool steps = false;                  // print the frame's steps
    bool calls = false;                  // print the frame's calls
    std::optional<int> step;             // picture, state and history as of this step (0: the clear)

    // The depth lab: the learner's edits of every frame's calls, the depth buffer's bits.
    FrameEdits edits;
    std::optional<int> depthBits;        // 16, 24, 32; none: the target's own

    // The window as a lesson needs it at the projector; none is remembered.
    bool fullScreen = false;
    std::optional<int> textPercent;      // "Textgröße": 100, 150, 200 (also for pictures)
    std::optional<ControlsPlace> controls;
    ToolChoice tools;                    // depth and linear also for pictures
    std::optional<QPoint> probe;         // the history of this pixel shown; origin top left, y down

    // Drawn without a window: pictures, the GL state, a pixel's history, the steps.
    bool Headless() const
    {
        return Drawing() || Classroom();
    }
    // A picture, the state, a pixel's history or the steps of one frame.
    bool Drawing() const
    {
        return !snapshot.isEmpty() || !volume.isEmpty() || state || history || !gif.isEmpty() || steps || calls;
    }
    // The lesson as handouts or a class's results, without a window.
    bool Classroom() const
    {
        return !worksheet.isEmpty() || !answerKey.isEmpty() || !moodle.isEmpty() || !classResults.isEmpty();
    }
};

struct ParsedCommandLine {
    std::optional<CommandLineOptions> options;
    QString error;    // one line naming the option, when options is empty
    QString option;   // the option at fault, without the dashes; empty when the fault is no one option's
    QString problem;  // what is wrong with that option, without its name
};

// arguments includes the program name first, as argv does.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// Options by name (without the dashes, as OptionTable.h names them) with
// their values as text, empty for a flag: read by the command line's rules.
// A lesson page's state is read this way, without a command line.
using GivenOptions = QMap<QString, QString>;
// Where the options come from: a lesson's page holds the depth lab's edits
// for the pictures drawn of it, which the command line takes only where it
// draws without a window.
enum class OptionSource : std::int8_t { CommandLine, LessonPage };

ParsedCommandLine ReadOptions(const GivenOptions& given, OptionSource source = OptionSource::CommandLine);

// Usage with every option, in the language installed (German without one).
QString CommandLineHelp();

// "6.1 bis 6.5": the first and the last number of the table of examples.
QString ExampleRange();

// The language for the command line's own words: the valid "--lang" given,
// else the one remembered, else German.
Language CommandLineLanguage(const QStringList& arguments);

// "kalverotinen 1.0"
QString VersionLine();

}  // namespace kalv
