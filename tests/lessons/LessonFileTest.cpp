// Lesson files read and written: every fault refused in one line naming the
// file, the page and the key; unknown keys passed over; what is written is
// read back to the same lesson; a state means what the same command line
// means.

#include "CommandLine.h"
#include "Lesson.h"
#include "OptionTable.h"
#include "StartState.h"
#include "Scenes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalv {
namespace {

// A lesson with `pages` spliced into an otherwise valid file.
QByteArray WithPages(const char* pages)
{
    // The text becomes the value of "steps" as it stands, so callers pass the whole array with its
    // brackets. Only the closing brace of the file is added here.
    return QByteArray(R"({"format": 1, "title": "T", "language": "de", "steps": )") + pages + "}";
}

constexpr const char* kGoodStep = R"({"state": {"example": "6.1"}})";

// One faulty file. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Broken {
    const char* name;
    QByteArray json;
    std::vector<const char*> says;  // each must appear in the message
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Broken. It
// makes a failure show the case's name instead of the raw contents of the struct.
void PrintTo(const Broken& b, std::ostream* out) { *out << b.name; }

// The fixture holds nothing; it only ties the table of cases below to the one test body.
class BrokenLesson : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLesson, IsRefusedInOneLineNamingFilePageAndKey)
{
    const Broken& broken = GetParam();
    const LessonRead read = ParseLesson(broken.json, QStringLiteral("kaputt.kalv.json"));
    // The error is only worth checking if no lesson came back: a fault refuses the whole file and
    // does not leave out the faulty page.
    ASSERT_FALSE(read.lesson);
    const std::string message = read.error.toStdString();
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the file's name and not just contain it.
    EXPECT_EQ(message.rfind("kaputt.kalv.json: ", 0), 0u) << message;
    for (const char* part : broken.says)
        EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
}

// Ends inside the open choices array. A case adds its candidates, then "]}" to close the array and
// the question, and "}]" to close the page and the steps.
const QByteArray kPictureQuestion = R"({"kind": "picture", "text": "Welches Bild?", "answer": 1, "choices": [)";

// Each case lists the parts its message must hold. Several files with a faulty format, title or
// language have empty steps too, which is a fault by itself, so these cases also fix the order:
// the head of the file is judged before its pages. In the same way an unknown question kind is
// reported before its empty choices. Numbers stand just beyond a limit where there is one, such as
// 4001 characters for 4000 allowed, or 2147483648, one above the largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLesson,
    ::testing::Values(
        Broken{"NotJson", "{\n  \"format\": 1,\n  \"title\": \"T\"\n  \"steps\": []\n}", {"Zeile 4", "kein gültiges JSON"}},
        Broken{"Truncated", "{\n\"format\": 1,\n", {"Zeile 3", "kein gültiges JSON"}},
        Broken{"NotAnObject", "[1, 2]", {"keine Lektion"}},
        Broken{"NewerFormat", R"({"format": 2, "title": "T", "language": "de", "steps": []})",
               {"„format“", "Version 2 wird nicht unterstützt: erwartet die Zahl 1"}},
        Broken{"FormatAsText", R"({"format": "1", "title": "T", "language": "de", "steps": []})",
               {"„format“", "Version \"1\" (Text) wird nicht unterstützt: erwartet die Zahl 1"}},
        Broken{"KindWithALineBreak",
               WithPages(R"([{"state": {}, "question": {"kind": "qu\niz", "text": "?", "choices": [], "answer": 1}}])"),
               {"Seite 1, Frage, „kind“", "qu\\niz"}},
        Broken{"LongNote", WithPages("[{\"state\": {}, \"note\": \"" + QByteArray(4001, 'x') + "\"}]"),
               {"Seite 1, „note“", "ist 4001 Zeichen lang, höchstens 4000"}},
        Broken{"LongTitle", "{\"format\": 1, \"title\": \"" + QByteArray(501, 't') + "\", \"language\": \"de\", \"steps\": []}",
               {"„title“", "höchstens 500"}},
        Broken{"NoFormat", R"({"title": "T", "language": "de", "steps": []})", {"„format“: fehlt"}},
        Broken{"EmptyTitle", R"({"format": 1, "title": " ", "language": "de", "steps": []})", {"„title“"}},
        Broken{"UnknownLanguage", R"({"format": 1, "title": "T", "language": "fr", "steps": []})",
               {"„language“", "keine Sprache"}},
        Broken{"NoPages", WithPages("[]"), {"„steps“", "1 bis"}},
        Broken{"PageNotObject", WithPages(R"([{"state": {}}, 7])"), {"Seite 2", "Objekt"}},
        Broken{"StateMissing", WithPages(R"([{"state": {}}, {"note": "n"}])"), {"Seite 2, „state“: fehlt"}},
        Broken{"ValueAsText", WithPages(R"([{"state": {}}, {"state": {"value1": "zwei"}}])"),
               {"Seite 2, „value1“: erwartet eine Zahl"}},
        Broken{"ValueWithFraction", WithPages(R"([{"state": {"value1": 3.5}}])"),
               {"Seite 1, „value1“", "\"3.5\" ist keine ganze Zahl"}},
        Broken{"ValueBeyond32Bits", WithPages(R"([{"state": {"value3": 2147483648}}])"),
               {"Seite 1, „value3“", "\"2147483648\" ist keine ganze Zahl im 32-Bit-Bereich"}},
        Broken{"UnknownExample", WithPages(R"([{"state": {"example": "7.1"}}])"),
               {"Seite 1, „example“", "\"7.1\" ist kein Beispiel"}},
        Broken{"UnknownMotion", WithPages(R"([{"state": {"motion": "w"}}])"), {"„motion“", "keine Bewegung"}},
        Broken{"FlagAsText", WithPages(R"([{"state": {"paused": "ja"}}])"), {"„paused“: erwartet true oder false"}},
        Broken{"PixelOutside", WithPages(R"([{"state": {"history": "1280,0"}}])"), {"„history“", "außerhalb"}},
        Broken{"NoteNotText", WithPages(R"([{"state": {}, "note": 5}])"), {"Seite 1, „note“"}},
        Broken{"UnknownQuestionKind",
               WithPages(R"([{"state": {}, "question": {"kind": "quiz", "text": "?", "choices": [], "answer": 1}}])"),
               {"Seite 1, Frage, „kind“", "quiz"}},
        Broken{"OnePicture", WithPages("[{\"state\": {}, \"question\": " + kPictureQuestion + "{}]}}]"),
               {"Seite 1, Frage, „choices“", "2 bis 4"}},
        Broken{"AnswerBeyondChoices",
               WithPages(R"([{"state": {}, "question": {"kind": "picture", "text": "?", "answer": 3,
                             "choices": [{}, {}]}}])"),
               {"Seite 1, Frage, „answer“", "1 bis 2"}},
        Broken{"BadCandidate",
               WithPages("[{\"state\": {}}, {\"state\": {}, \"question\": " + kPictureQuestion +
                         R"({}, {"value2": "x"}]}}])"),
               {"Seite 2, Frage, Bild 2, „value2“"}},
        Broken{"BadCandidateHistory",
               WithPages("[{\"state\": {}, \"question\": " + kPictureQuestion +
                         R"({"after": [{"example": "6.9"}]}, {}]}}])"),
               {"Seite 1, Frage, Bild 1, vorher 1, „example“"}},
        Broken{"BadPixel",
               WithPages(R"([{"state": {}, "question": {"kind": "pixel", "text": "?", "pixel": "a,b",
                             "choices": ["Kegel", "Kugel"], "answer": 1}}])"),
               {"Seite 1, Frage, „pixel“", "kein Pixel"}},
        Broken{"PixelChoiceNotText",
               WithPages(R"([{"state": {}, "question": {"kind": "pixel", "text": "?", "pixel": "1,2",
                             "choices": ["Kegel", 3], "answer": 1}}])"),
               {"Seite 1, Frage, „choices“"}},
        // The depth lab's keys by the command line's rules (the page's word
        // is left out: it is being renamed).
        Broken{"LabUnknownDepthFunc", WithPages(R"([{"state": {}}, {"state": {"depth-func": "GL_SOMETIMES"}}])"),
               {" 2, „depth-func“", "\"GL_SOMETIMES\" ist keine Tiefenfunktion"}},
        Broken{"LabNearZero", WithPages(R"([{"state": {"example": "6.1", "near": 0}}])"), {" 1, „near“", "größer als 0"}},
        Broken{"LabFarBeforeNear", WithPages(R"([{"state": {"near": 5, "far": 2}}])"),
               {" 1, „far“", "muss weiter als die nahe"}},
        Broken{"LabRangeBeyondOne", WithPages(R"([{"state": {"depth-range": "2,1"}}])"),
               {" 1, „depth-range“", "kein Tiefenbereich"}},
        Broken{"LabMaskAsFlag", WithPages(R"([{"state": {"depth-mask": false}}])"),
               {" 1, „depth-mask“", "erwartet eine Zeichenkette"}},
        Broken{"LabSceneBesideAnExample", WithPages(R"([{"state": {"example": "6.2", "lab": "zfight"}}])"),
               {" 1, „lab“", "--example"}}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// A name with a line break (a file can be called so) stays on the error's one line.
TEST(LessonFile, ANameWithALineBreakIsShownEscaped)
{
    // The file has to exist under this name, as LoadLesson is given a path and takes the name for
    // its message from there.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("zeile\nzwei.kalv.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON but not an object, so reading fails for a plain reason and the error has to show
    // the file's name.
    file.write("[1]");
    file.close();
    const LessonRead read = LoadLesson(file.fileName());
    ASSERT_FALSE(read.lesson);
    EXPECT_FALSE(read.error.contains(QLatin1Char('\n'))) << read.error.toStdString();
    // The doubled backslash stands for one, so the message must hold a backslash and the letter n
    // where the name has its line break.
    EXPECT_TRUE(read.error.contains(QStringLiteral("zeile\\nzwei.kalv.json"))) << read.error.toStdString();
}

// Shared by the reading, saving and failed-save tests, so a change here reaches their expected
// values as well. It holds both kinds of question and an unknown key at each of three levels:
// "author" in the file, "colour" in a state and "hint" in a question.
constexpr const char* kFullLesson = R"({
  "format": 1, "title": "Beispiel 6.1", "language": "en", "author": "new key",
  "steps": [
    {"state": {"example": "6.1", "motion": "all", "angle": 12.5, "paused": true, "colour": "red"}, "note": "Start"},
    {"state": {"example": "6.1", "value1": -3, "parallel": true, "axes": true, "speed": 7, "history": "10,20"},
     "question": {"kind": "picture", "text": "Welches Bild?", "answer": 2, "hint": "x",
                  "choices": [{"example": "6.1"}, {"example": "6.1", "value1": -3, "after": [{"example": "6.5"}]}]}},
    {"state": {"example": "6.4", "value1": 3},
     "question": {"kind": "pixel", "text": "Wer gewinnt?", "pixel": "640,500",
                  "choices": ["Würfel links", "keins / Hintergrund"], "answer": 2}}
  ]
})";

// Unknown keys must not fail the file, but they are not dropped in silence either: each is
// reported with the place where it stood.
TEST(LessonFile, ReadsEveryPartAndPassesOverUnknownKeys)
{
    const LessonRead read = ParseLesson(kFullLesson, QStringLiteral("l.kalv.json"));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    const Lesson& lesson = *read.lesson;
    EXPECT_EQ(lesson.title, QStringLiteral("Beispiel 6.1"));
    EXPECT_EQ(lesson.language, Language::English);
    ASSERT_EQ(lesson.pages.size(), 3u);
    // Keys at the top of the file stand alone, those deeper down have their page in front, counted
    // from 1. The list is compared in reading order.
    EXPECT_EQ(read.ignored, (QStringList{"author", "Seite 1: colour", "Seite 2, Frage: hint"}));

    const CommandLineOptions& first = lesson.pages[0].state.options;
    EXPECT_EQ(first.example, kExample61);
    // The word "all" is stored as the number 4.
    EXPECT_EQ(first.motion, 4);
    // 12.5 has an exact float value, so comparing for equality is sound here.
    EXPECT_EQ(first.angle, 12.5f);
    EXPECT_TRUE(first.paused);
    EXPECT_EQ(lesson.pages[0].note, QStringLiteral("Start"));

    const CommandLineOptions& second = lesson.pages[1].state.options;
    EXPECT_EQ(second.value1, -3);
    EXPECT_EQ(second.speed, 7);
    EXPECT_TRUE(second.parallel && second.axes);
    EXPECT_EQ(second.history, QPoint(10, 20));
    const LessonQuestion& picture = lesson.pages[1].question.value();
    EXPECT_EQ(picture.kind, LessonQuestion::Kind::Picture);
    // Answers count from 1 in the file and from 0 in memory, so the 2 written there becomes 1.
    EXPECT_EQ(picture.answer, 1);
    ASSERT_EQ(picture.pictures.size(), 2u);
    // A missing "after" stays unset and is not turned into an empty list. The difference matters
    // when the choice is drawn: unset means the pages before the question, while an empty list
    // means none.
    EXPECT_FALSE(picture.pictures[0].after);
    ASSERT_TRUE(picture.pictures[1].after);
    EXPECT_EQ(picture.pictures[1].after->at(0).options.example, kExample65);

    const LessonQuestion& pixel = lesson.pages[2].question.value();
    EXPECT_EQ(pixel.kind, LessonQuestion::Kind::Pixel);
    EXPECT_EQ(pixel.pixel, QPoint(640, 500));
    // The second choice must be equal to kNoObject, the text that stands for no object at the
    // pixel.
    EXPECT_EQ(pixel.objects, (QStringList{"Würfel links", kNoObject}));
    EXPECT_EQ(pixel.answer, 1);
}

// The lesson goes from text to memory, to a file and back to memory, and both versions in memory
// must give the same JSON.
TEST(LessonFile, WhatIsSavedReadsBackTheSame)
{
    const LessonRead read = ParseLesson(kFullLesson, QStringLiteral("l.kalv.json"));
    ASSERT_TRUE(read.lesson);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.kalv.json"));
    // SaveLesson returns the error text, so an empty string means success.
    ASSERT_EQ(SaveLesson(*read.lesson, path), QString());
    const LessonRead again = LoadLesson(path);
    ASSERT_TRUE(again.lesson) << again.error.toStdString();
    // The three unknown keys of the source were not kept in the lesson, so the saved file has none
    // left to report.
    EXPECT_TRUE(again.ignored.isEmpty()) << again.ignored.join(';').toStdString();
    // A part that LessonJson failed to write would be missing from only one side, because the left
    // lesson was read from the saved file while the right one came from the original text.
    EXPECT_EQ(LessonJson(*again.lesson), LessonJson(*read.lesson));
    // The arguments come in a fixed order, not that of the file: "speed" stands after "axes" in
    // the source but before "--parallel" here. The default angle and other unset keys add no
    // argument.
    EXPECT_EQ(LessonStateArguments(again.lesson->pages[1].state),
              (QStringList{"--example", "6.1", "--value1", "-3", "--speed", "7", "--parallel", "--axes", "--history",
                           "10,20"}));
}

// Every key a page's state holds is an option of the command line, read by
// its rules: a state means what the same command line means, and a wrong
// value is told under its key.
TEST(LessonFile, AStatesKeysAreTheCommandLinesOptions)
{
    // One state key with a good value, the same setting typed as arguments, and up to two bad
    // values. The wrong kind has the wrong JSON type, while the wrong value has the right type but
    // breaks the option's own rule.
    struct KeyCase {
        const char* key;
        QJsonValue value;
        QStringList arguments;  // the same on the command line
        QJsonValue wrongKind;
        QJsonValue wrongValue;  // of the right kind; undefined where every value of it is one
        bool lab = false;       // the depth lab's: typed, it needs a run without a window
    };
    // Must list every state option in the order of kOptions, as the names are compared as a list.
    // The integer cases sit at the edges of 32 bits: 2147483647 is read, while 2147483648 and
    // -2147483649 are refused. An angle or a flag has no wrong value of its own type, so theirs is
    // undefined.
    const KeyCase cases[] = {
        {"example", "6.3", {"--example", "6.3"}, 6.3, "6.9"},
        {"value1", -3, {"--value1", "-3"}, "-3", 0.5},
        {"value2", 2147483647, {"--value2", "2147483647"}, true, 2147483648.0},
        {"value3", 9, {"--value3", "9"}, QJsonArray{}, -2147483649.0},
        {"motion", "z", {"--motion", "z"}, 3, "w"},
        {"speed", 7, {"--speed", "7"}, "7", 1e20},
        {"angle", 12.5, {"--angle", "12.5"}, "12.5", QJsonValue::Undefined},
        {"turn", "0.6,0,0.8,0", {"--turn", "0.6,0,0.8,0"}, 0.6, "2,0,0,0"},
        {"paused", true, {"--paused"}, 1, QJsonValue::Undefined},
        {"parallel", true, {"--parallel"}, "ja", QJsonValue::Undefined},
        {"axes", true, {"--axes"}, QJsonObject{}, QJsonValue::Undefined},
        {"history", "10,20", {"--history", "10,20"}, 10, "1280,0"},
        {"lab", "zfight", {"--lab", "zfight"}, 1, "zfighting", true},
        {"depth-func", "GL_GEQUAL", {"--depth-func", "GL_GEQUAL"}, 515, "GL_GEQ", true},
        {"depth-mask", "off", {"--depth-mask", "off"}, false, "aus", true},
        {"depth-range", "0.2,0.8", {"--depth-range", "0.2,0.8"}, 0.2, "0.8,1.2", true},
        {"polygon-offset", "1,-2", {"--polygon-offset", "1,-2"}, 1, "1", true},
        {"near", 0.5, {"--near", "0.5"}, "0.5", -1, true},
        {"far", 60, {"--far", "60"}, "60", 0.5, true},
        {"front-face", "cw", {"--front-face", "cw"}, true, "left", true},
        {"cull", "on", {"--cull", "on"}, true, "yes", true},
        {"cull-face", "both", {"--cull-face", "both"}, 2, "GL_BACK", true},
        {"clear-depth", 0.25, {"--clear-depth", "0.25"}, "0.25", 1.5, true},
    };
    QStringList stateKeys, expected;
    for (const Option& option : kOptions)
        if (option.state != StateOption::No)
            stateKeys << QLatin1String(option.name);
    for (const KeyCase& test : cases)
        expected << QLatin1String(test.key);
    // Fails as soon as an option is opened to lesson states without a case here, so a new key
    // cannot go untested.
    EXPECT_EQ(stateKeys, expected);

    for (const KeyCase& test : cases) {
        SCOPED_TRACE(test.key);
        const QString key = QLatin1String(test.key);
        // A state with this key alone, so that a difference or a problem can come from nothing
        // else.
        const LessonStateRead read = ReadLessonState(QJsonObject{{key, test.value}});
        ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
        const ParsedCommandLine typed =
            ParseCommandLine(QStringList{"kalverotinen"} << test.arguments << (test.lab ? QStringList{"--state"} : QStringList{}));
        ASSERT_TRUE(typed.options) << typed.error.toStdString();
        // Compares what the two ways lead to, not only how they are stored: both sets of options
        // go through the same step to a start state.
        const StartState fromLesson = StartStateFor(read.state.options), fromTyped = StartStateFor(*typed.options);
        EXPECT_EQ(fromLesson.view.ExampleId, fromTyped.view.ExampleId);
        EXPECT_EQ(fromLesson.view.RotAngle, fromTyped.view.RotAngle);
        EXPECT_EQ(fromLesson.view.MotionEnabled, fromTyped.view.MotionEnabled);
        EXPECT_EQ(fromLesson.view.Perspective, fromTyped.view.Perspective);
        EXPECT_EQ(fromLesson.view.AxesVisible, fromTyped.view.AxesVisible);
        // Motion is compared in the options too, since the view's field is checked separately
        // above and the chosen motion is what both ways have to agree on.
        EXPECT_EQ(read.state.options.motion, typed.options->motion);
        EXPECT_EQ(fromLesson.fields.value1, fromTyped.fields.value1);
        EXPECT_EQ(fromLesson.fields.value2, fromTyped.fields.value2);
        EXPECT_EQ(fromLesson.fields.value3, fromTyped.fields.value3);
        EXPECT_EQ(fromLesson.fields.speed, fromTyped.fields.speed);
        EXPECT_EQ(read.state.options.history, typed.options->history);
        EXPECT_TRUE(SameScene(fromLesson, fromTyped)) << "the lab's edits differ";
        // The way back: the state must give exactly the typed arguments. This also shows that keys
        // left unset add nothing.
        EXPECT_EQ(LessonStateArguments(read.state), test.arguments);

        // The reader must name the key apart from the problem, so that a caller can put page and
        // key in front of the message.
        const LessonStateRead wrongKind = ReadLessonState(QJsonObject{{key, test.wrongKind}});
        EXPECT_EQ(wrongKind.key, key);
        EXPECT_FALSE(wrongKind.problem.isEmpty());
        // Skipped where each value of the right type is accepted.
        if (!test.wrongValue.isUndefined()) {
            const LessonStateRead wrong = ReadLessonState(QJsonObject{{key, test.wrongValue}});
            EXPECT_EQ(wrong.key, key);
            EXPECT_FALSE(wrong.problem.isEmpty());
            // The rules are shared with the command line, but the program's name in front of its
            // messages has no place in a lesson's error.
            EXPECT_FALSE(wrong.problem.contains(QStringLiteral("kalverotinen"))) << "the problem alone";
        }
    }
}

TEST(LessonFile, ASaveThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    const LessonRead read = ParseLesson(kFullLesson, QStringLiteral("l.kalv.json"));
    ASSERT_TRUE(read.lesson);
    QTemporaryDir dir;
    // The folder "fehlt" does not exist, and saving must report that instead of creating it.
    EXPECT_FALSE(SaveLesson(*read.lesson, dir.filePath(QStringLiteral("fehlt/neu.kalv.json"))).isEmpty());
    // Neither the folder nor a partly written file may stay behind after the failure.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    const LessonRead missing = LoadLesson(dir.filePath(QStringLiteral("nichts.kalv.json")));
    EXPECT_FALSE(missing.lesson);
    // For a file that cannot be opened the message begins with the full path as it was given,
    // followed by a colon.
    EXPECT_TRUE(missing.error.startsWith(dir.filePath(QStringLiteral("nichts.kalv.json")) + QStringLiteral(": ")));
}

// The example in the README is a lesson as it stands.
TEST(LessonFile, TheReadmesExampleReads)
{
    QFile readme(QStringLiteral(KALVEROTINEN_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QByteArray text = readme.readAll();
    // Looks for a fenced block whose object begins with the "format" key, so other JSON blocks in
    // the README are passed over. The key must stay first there, with this indentation, or the
    // example is not found.
    const qsizetype from = text.indexOf("```json\n{\n  \"format\"");
    ASSERT_GE(from, 0) << "no lesson example in the README";
    // The opening fence with its "json" is 7 characters long. Starting behind it keeps the search
    // from finding the opening fence again, and the text between the two fences is the lesson.
    const qsizetype to = text.indexOf("```", from + 7);
    const LessonRead read = ParseLesson(text.mid(from + 7, to - from - 7), QStringLiteral("README.md"));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    // An unknown key would not fail the reading, so a misspelt one in the README would go
    // unnoticed without this check.
    EXPECT_TRUE(read.ignored.isEmpty());
    EXPECT_EQ(read.lesson->pages.size(), 3u);
}

}  // namespace
}  // namespace kalv
