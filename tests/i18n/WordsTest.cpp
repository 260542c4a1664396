// What the tools say, read for its meaning in every language: the state
// panel, the pixel history and the scene description are read in German and
// in English, each word mapped back to a value through a table of that
// language's words kept here (never taken from the catalogue), and the
// values compared with what the program prints for scripts (--state, the
// history's JSON), which no catalogue touches. A catalogue entry that says
// "off" for "an" reads back as the opposite value and fails.

#include "ChildProcess.h"
#include "Examples.h"
#include "GLStateReadout.h"
#include "Headless.h"
#include "HeadlessRun.h"
#include "HistoryJson.h"
#include "HistoryText.h"
#include "Language.h"
#include "PixelHistory.h"
#include "SceneDescription.h"
#include "Scenes.h"
#include "StatePanel.h"
#include "StateJson.h"
#include "StateReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace kalv {
namespace {

// ---- each language's words, as a reader understands them --------------------------

struct OutcomeWords {
    QString text;      // the whole text, or its start when `prefix`
    bool prefix;
    QString result;    // the history's JSON name for it
    std::optional<bool> depthTestOn;  // what the words say of the depth test (failing implies on)
};

// Both tables below fill this struct by position, so a member that is added or moved has to change
// in kGerman and kEnglish alike. Neighbouring QStrings that trade places still compile and show up
// only as failing checks.
struct Words {
    Language language;
    QChar decimal;
    std::map<QString, bool> onOff;
    QString projection, angle, axis, noAxis;
    QString nearPlane, farPlane, depthBuffer, bits;  // bits: "%1 Bit"'s word
    std::map<QString, bool> perspective;  // the projection's words: true for perspective
    std::map<QString, QString> facing;    // word -> JSON facing
    // CheckHistory takes the first entry that fits. Whole texts are compared exactly, so the short
    // word for a written fragment cannot swallow the longer one that adds that the depth test is
    // off; only a `prefix` entry tolerates more text after its own.
    std::vector<OutcomeWords> outcomes;
    QString example;    // how a title names an example
    QString laterPair;  // 6.2's description: the pair drawn last, whose state the frame leaves
};

const Words kGerman{
    Language::German,
    u',',
    {{"an", true}, {"aus", false}},
    "Projektion",
    "Drehwinkel",
    "Drehachse",
    "keine",
    "Nahe Ebene",
    "Ferne Ebene",
    "Tiefenpuffer",
    "Bit",
    {{"perspektivisch", true}, {"parallel", false}},
    {{"Vorderseite", "front"}, {"Rückseite", "back"}},
    {{"geschrieben (Tiefentest aus: keine Tiefe gespeichert)", false, "written", false},
     {"geschrieben", false, "written", true},
     {"weggeschnitten (Culling)", false, "culled", std::nullopt},
     {"Tiefentest nicht bestanden (", true, "depth-failed", true}},
    "Beispiel",
    "rechts",
};

const Words kEnglish{
    Language::English,
    u'.',
    {{"on", true}, {"off", false}},
    "Projection",
    "Rotation angle",
    "Rotation axis",
    "none",
    "Near plane",
    "Far plane",
    "Depth buffer",
    "bits",
    {{"perspective", true}, {"parallel", false}},
    {{"front face", "front"}, {"back face", "back"}},
    {{"written (depth test off: no depth stored)", false, "written", false},
     {"written", false, "written", true},
     {"removed (culling)", false, "culled", std::nullopt},
     {"failed the depth test (", true, "depth-failed", true}},
    "Example",
    "right",
};

// A number as the language writes it: its own decimal mark, never the other's.
std::optional<double> Number(QString text, const Words& words)
{
    // The other language's mark is refused before the replacement below, because afterwards the
    // two could not be told apart. In German "0,5" becomes "0.5" and reads as 0.5, while "0.5"
    // gives nullopt; in English it is the other way round.
    const QChar other = words.decimal == u',' ? u'.' : u',';
    if (text.contains(other))
        return std::nullopt;
    bool ok = false;
    const double value = text.replace(words.decimal, u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// ---- the cases -----------------------------------------------------------------------

struct Step {
    std::int8_t example;
    int value1;
};

// The steps are drawn in order into one target, so GL state that one example leaves behind reaches
// the next. The checks look at the state after the last step, and the list must not be empty
// because the test reads steps.back().
struct WordsCase {
    const char* name;
    std::vector<Step> steps;
    bool perspective = true;
};
void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.name; }

constexpr ClientSize kSize{640, 480};

// GoogleTest builds a new fixture for each case, so a case starts with its own target and
// ViewState, and carried state can come only from its own steps.
class WordsInEveryLanguage : public ::testing::TestWithParam<WordsCase> {
protected:
    // Returns void because the ASSERT macros need it. A failed one leaves only this function, so
    // the test body has to ask HasFatalFailure() before it uses the readout.
    void Draw()
    {
        const WordsCase& c = GetParam();
        state.Perspective = c.perspective;
        for (const Step& s : c.steps) {
            state.ExampleId = s.example;
            // The speed is 1, yet nothing turns: no code here calls AdvanceRotation, which is why
            // CheckPanel can expect an angle of 0°.
            fields = FieldValues{1, s.value1, 0, 0};
            // One frame is not enough where an example sets a state that acts only at the next
            // clear, as 6.3 does with its clear depth. The second frame then starts from what the
            // first one left.
            ASSERT_TRUE(target.Draw(state, fields));
            ASSERT_TRUE(target.Draw(state, fields));  // the fixed point, as --state draws it
        }
        target.Context().MakeCurrent();
        readout = ReadGLState();
        // The panel's lines and this JSON come from the same readout, so a difference between them
        // lies in how the state is worded and not in a second reading of GL.
        stateJson = QJsonDocument::fromJson(GLStateJson(readout)).object();
    }

    void CheckPanel(const Words& words);
    void CheckHistory(const PixelHistory& history, const QJsonObject& json, const Words& words);
    void CheckDescription(const Words& words);

    HeadlessTarget target{kSize};
    ViewState state;
    FieldValues fields{};
    GLStateReadout readout;
    QJsonObject stateJson;
};

// The panel as a learner reads it: every line's name and value understood.
void WordsInEveryLanguage::CheckPanel(const Words& words)
{
    // Declared before the panel that is built on it, so that it is destroyed after the panel.
    QWidget area;
    area.resize(kSize.width, kSize.height);
    StatePanel panel(&area);
    panel.ShowLines(DescribeState(readout, state, QLocale()));
    // The branches below place exactly 18 names: five switches, three enums, four other GL names
    // and six names in the reader's language. A new panel line needs a branch here as well as a
    // higher count.
    ASSERT_EQ(panel.LineCount(), 18);
    // Panel name to JSON key. A QJsonObject answers a missing key with a value that toBool() turns
    // into false, so the keys have to be spelled exactly as GLStateJson writes them.
    const std::map<QString, QString> booleans{{"GL_DEPTH_TEST", "depth_test"},
                                              {"GL_CULL_FACE", "cull_face"},
                                              {"GL_POLYGON_OFFSET_FILL", "polygon_offset_fill"},
                                              {"GL_LIGHTING", "lighting"},
                                              {"GL_LIGHT_MODEL_TWO_SIDE", "two_side"}};
    const std::map<QString, QString> enums{
        {"GL_DEPTH_FUNC", "depth_func"}, {"glCullFace", "cull_face_mode"}, {"glFrontFace", "front_face"}};
    for (int i = 0; i < panel.LineCount(); ++i) {
        const QString name = panel.Name(i), value = panel.Value(i);
        SCOPED_TRACE(testing::Message() << name.toStdString() << ": " << value.toStdString());
        if (booleans.count(name)) {
            // Has to stop the check here, since at() on the next line throws for a word that is
            // not in the table.
            ASSERT_TRUE(words.onOff.count(value)) << "not a word for on or off";
            EXPECT_EQ(words.onOff.at(value), stateJson[booleans.at(name)].toBool()) << "--state says otherwise";
        } else if (enums.count(name)) {
            EXPECT_EQ(value, stateJson[enums.at(name)].toString());
        } else if (name == QLatin1String("glClearDepth")) {
            const std::optional<double> d = Number(value, words);
            ASSERT_TRUE(d) << "not a number in this language";
            // Half a unit of the fourth decimal, which allows for a value rounded to four places:
            // 0.33333 shown as 0.3333 is off by about 0.00003 and passes.
            EXPECT_NEAR(*d, stateJson["clear_depth"].toDouble(), 0.5e-4);
        } else if (name == QLatin1String("glDepthMask")) {
            EXPECT_EQ(value, stateJson["depth_mask"].toBool() ? "GL_TRUE" : "GL_FALSE");
        } else if (name == QLatin1String("glDepthRange") || name == QLatin1String("glPolygonOffset")) {
            // Drops the brackets and splits at the semicolon, which keeps the parts apart from
            // decimal commas: "(0,5; 1)" gives "0,5" and "1". The size check below must come
            // before pair[1] is read.
            const QStringList pair = value.mid(1, value.size() - 2).split(QStringLiteral("; "));
            ASSERT_TRUE(value.startsWith('(') && value.endsWith(')') && pair.size() == 2);
            const std::optional<double> a = Number(pair[0], words), b = Number(pair[1], words);
            ASSERT_TRUE(a && b) << "not two numbers in this language";
            if (name == QLatin1String("glDepthRange")) {
                EXPECT_NEAR(*a, stateJson["depth_range"][0].toDouble(), 0.5e-4);
                EXPECT_NEAR(*b, stateJson["depth_range"][1].toDouble(), 0.5e-4);
            } else {
                // Compared exactly, unlike the depth range: an offset that the panel had to round
                // would fail here.
                EXPECT_EQ(*a, stateJson["polygon_offset_factor"].toDouble());
                EXPECT_EQ(*b, stateJson["polygon_offset_units"].toDouble());
            }
        } else if (name == words.nearPlane || name == words.farPlane) {
            const std::optional<double> d = Number(value, words);
            ASSERT_TRUE(d) << "not a number in this language";
            EXPECT_EQ(*d, stateJson[name == words.nearPlane ? "near" : "far"].toDouble());
        } else if (name == words.depthBuffer) {
            EXPECT_EQ(value, QStringLiteral("%1 %2").arg(stateJson["depth_bits"].toInt()).arg(words.bits));
        } else if (name == words.projection) {
            ASSERT_TRUE(words.perspective.count(value)) << "not a projection's word";
            // The reference is the case's own setting, which Draw() put into the ViewState, and
            // not a value from the JSON.
            EXPECT_EQ(words.perspective.at(value), GetParam().perspective);
        } else if (name == words.angle) {
            EXPECT_EQ(value, QStringLiteral("0°"));  // at rest
        } else if (name == words.axis) {
            EXPECT_EQ(value, words.noAxis);
        } else {
            // An untranslated name ends up here too, for example "Near plane" in the German panel,
            // because the names are matched only against the current language's words.
            ADD_FAILURE() << "a line no reader of this language can place";
        }
    }
}

// The history's lines, one per step after the clear: facing and outcome as
// words, depths as the language writes numbers.
void WordsInEveryLanguage::CheckHistory(const PixelHistory& history, const QJsonObject& json, const Words& words)
{
    const QStringList lines = DescribeHistory(history, QLocale());
    // Three lines are fixed, so two fragments make five lines; no fragments make four, as one line
    // then says there are none.
    const QJsonArray fragments = json["fragments"].toArray();
    // The pixel, the clear, a line a step (or one saying there is none), the result.
    ASSERT_EQ(lines.size(), std::max<qsizetype>(fragments.size(), 1) + 3) << lines.join('\n').toStdString();
    // Captures the number, the object, the facing, the depth, the stored depth and the outcome.
    // "2. Cube, front face: depth 0.512345, stored 1.000000 – written" gives 2, Cube, front face,
    // 0.512345, 1.000000 and written. Facing and depths are optional groups and come back empty
    // when absent. A depth may hold a decimal comma, since the match backs off to the comma that
    // is followed by a space.
    static const QRegularExpression stepLine(QStringLiteral("^(\\d+)\\. (.+?)(?:, ([^,:]+))?(?:: \\S+ (\\S+), \\S+ (\\S+))? – (.+)$"));
    for (int i = 0; i < fragments.size(); ++i) {
        const QString line = lines[i + 2];
        const QJsonObject fragment = fragments[i].toObject();
        SCOPED_TRACE(line.toStdString());
        const QRegularExpressionMatch m = stepLine.match(line);
        ASSERT_TRUE(m.hasMatch());
        // The clear counts as step 1, so the fragment at index 0 is numbered 2. The same offset in
        // lines[i + 2] skips the pixel's line and the clear's.
        EXPECT_EQ(m.captured(1).toInt(), i + 2);

        const QString facing = m.captured(3);
        if (fragment["facing"].toString() == QLatin1String("none")) {
            EXPECT_TRUE(facing.isEmpty()) << "text has no facing";
        } else {
            ASSERT_TRUE(words.facing.count(facing)) << "not a facing's word";
            EXPECT_EQ(words.facing.at(facing), fragment["facing"].toString());
        }

        const QString said = m.captured(6);
        const OutcomeWords* outcome = nullptr;
        for (const OutcomeWords& o : words.outcomes)
            if (o.prefix ? said.startsWith(o.text) : said == o.text) {
                outcome = &o;
                break;
            }
        ASSERT_TRUE(outcome) << "not an outcome's words";
        EXPECT_EQ(outcome->result, fragment["result"].toString());
        if (outcome->depthTestOn) {
            // Relies on history.steps and the JSON's fragments having the same order. A culled
            // fragment never gets here, as its words say nothing of the depth test.
            EXPECT_EQ(*outcome->depthTestOn, history.steps[static_cast<std::size_t>(i)].depthTest);
        }

        // Culling discards a fragment before the depth test, so depths are not demanded of such a
        // line. The others must match to half a unit of the sixth decimal.
        if (fragment["result"].toString() != QLatin1String("culled")) {
            const std::optional<double> depth = Number(m.captured(4), words);
            const std::optional<double> stored = Number(m.captured(5), words);
            ASSERT_TRUE(depth && stored) << "depths not written as this language writes numbers";
            EXPECT_NEAR(*depth, fragment["depth"].toDouble(), 0.5e-6);
            EXPECT_NEAR(*stored, fragment["stored"].toDouble(), 0.5e-6);
        }
    }
}

// The description names the example and the state that decides visibility;
// the GL calls in it stay as GL spells them.
void WordsInEveryLanguage::CheckDescription(const Words& words)
{
    const QString text = DescribeScene(state.ExampleId, fields.value1, QLocale());
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.startsWith(words.example + u' ' + QLatin1String(ExampleNumber(state.ExampleId)) + u':'));
    // Looks for glEnable first, so a text holding both calls counts as on; 6.2 is therefore split
    // before it is asked. A text with neither call gives nullopt, which equals neither true nor
    // false and so fails the comparison.
    auto saysDepthTest = [](const QString& part) -> std::optional<bool> {
        if (part.contains(QLatin1String("glEnable(GL_DEPTH_TEST)")))
            return true;
        if (part.contains(QLatin1String("glDisable(GL_DEPTH_TEST)")))
            return false;
        return std::nullopt;
    };
    static const QRegularExpression cullFace(QStringLiteral("glCullFace\\((GL_[A-Z_]+)\\)"));
    // The full stop at the end is matched apart from the number: "glClearDepth 0.4." captures
    // "0.4", which Number() would otherwise refuse.
    static const QRegularExpression clearDepth(QStringLiteral("glClearDepth (\\S+)\\.$"));
    switch (state.ExampleId) {
    case kExample61:
        EXPECT_EQ(saysDepthTest(text), stateJson["depth_test"].toBool());
        break;
    case kExample62: {
        // The spaces around the word keep it from matching inside a longer one. From there on the
        // text describes the pair drawn last, and only that pair's depth test is still set when
        // the state is read.
        const int later = text.indexOf(u' ' + words.laterPair + u' ');
        ASSERT_GE(later, 0) << "no word for the pair drawn last";
        EXPECT_EQ(saysDepthTest(text.mid(later)), stateJson["depth_test"].toBool());
        EXPECT_EQ(saysDepthTest(text.left(later)), true) << "the first pair is depth tested";
        break;
    }
    case kExample63: {
        const QRegularExpressionMatch m = clearDepth.match(text);
        ASSERT_TRUE(m.hasMatch());
        const std::optional<double> d = Number(m.captured(1), words);
        ASSERT_TRUE(d) << "not a number in this language";
        EXPECT_NEAR(*d, stateJson["clear_depth"].toDouble(), 0.5e-4);
        break;
    }
    case kExample64:
    case kExample65: {
        const QRegularExpressionMatch m = cullFace.match(text);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1), stateJson["cull_face_mode"].toString());
        break;
    }
    default:
        break;
    }
}

TEST_P(WordsInEveryLanguage, PanelHistoryAndDescriptionSayWhatTheStateIs)
{
    Draw();
    if (HasFatalFailure())
        return;
    // A few pixels across the middle of the frame, where the examples' objects lie.
    std::vector<std::pair<PixelHistory, QJsonObject>> histories;
    for (const auto& [fx, fy] : {std::pair{0.25, 0.5}, {0.4, 0.55}, {0.5, 0.5}, {0.6, 0.45}, {0.75, 0.5}}) {
        // Taken once, ahead of the language loop, so both languages describe the same histories.
        // With a width of 640 and a height of 480 the first point is pixel (160, 240).
        PixelHistory h = TakePixelHistory(target, state, fields, static_cast<int>(fx * kSize.width),
                                          static_cast<int>(fy * kSize.height));
        ASSERT_TRUE(h.valid);
        // Has to be made before the next line moves `h` away.
        const QJsonObject json = QJsonDocument::fromJson(PixelHistoryJson(h, kSize.height)).object();
        histories.emplace_back(std::move(h), json);
    }
    for (const Words* words : {&kGerman, &kEnglish}) {
        SCOPED_TRACE(LanguageCode(words->language).toStdString());
        ActiveLanguage language;
        // If another language came back, the checks below would hold the texts against the wrong
        // table, so the test ends here.
        ASSERT_EQ(language.Set(words->language), words->language);
        CheckPanel(*words);
        for (const auto& [history, json] : histories)
            CheckHistory(history, json, *words);
        if (GetParam().steps.back().example != kExampleNone)
            CheckDescription(*words);
    }
}

// The names become part of the test names and must be unique and free of spaces and punctuation.
// In the Carried cases only the last step is described; the earlier ones are there for the state
// they leave.
INSTANTIATE_TEST_SUITE_P(
    States, WordsInEveryLanguage,
    ::testing::Values(WordsCase{"StartUp", {{kExampleNone, 0}}},
                      WordsCase{"Even61", {{kExample61, 0}}},
                      WordsCase{"Odd61", {{kExample61, 1}}},
                      WordsCase{"Even62", {{kExample62, 0}}},
                      WordsCase{"Odd62Parallel", {{kExample62, 1}}, false},
                      WordsCase{"Even63", {{kExample63, -40}}},
                      WordsCase{"Odd63", {{kExample63, 7}}},
                      WordsCase{"Even64", {{kExample64, 0}}},
                      WordsCase{"Odd64", {{kExample64, 1}}},
                      WordsCase{"Even65", {{kExample65, 0}}},
                      WordsCase{"Odd65", {{kExample65, 1}}},
                      WordsCase{"CullingOf65CarriedInto62", {{kExample65, 1}, {kExample62, 0}}},
                      WordsCase{"CullingOf65CarriedInto61", {{kExample65, 0}, {kExample61, 1}}},
                      WordsCase{"ClearDepthOf63CarriedInto61", {{kExample63, -40}, {kExample61, 0}}},
                      WordsCase{"The64ResetsWhatThe63And65Left", {{kExample63, -40}, {kExample65, 1}, {kExample64, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --state, the words' reference above, is what the program itself prints
// for each example and parity.
TEST(StateOfTheProgram, IsTheReadoutTheWordsAreCheckedAgainst)
{
    // One target serves the whole loop, while the program starts afresh for each combination. The
    // comparison therefore also needs each example's final state not to depend on the examples
    // drawn before it.
    HeadlessTarget target{kSize};
    for (const Example& row : kExamples)
        for (const int value1 : {0, 1}) {
            const std::int8_t example = row.id;
            SCOPED_TRACE(testing::Message() << row.number << ", Value1 " << value1);
            ViewState state;
            state.ExampleId = example;
            const FieldValues fields{1, value1, 0, 0};
            target.Draw(state, fields);
            target.Draw(state, fields);
            target.Context().MakeCurrent();
            const QJsonObject inProcess = QJsonDocument::fromJson(GLStateJson(ReadGLState())).object();

            QProcess program;
            program.setProcessEnvironment(test::ChildEnvironment());
            program.start(QStringLiteral(KALVEROTINEN_BINARY),
                          {"--state", "--example", ExampleNumber(example), "--value1", QString::number(value1)});
            // Waits up to a minute, and also returns false if the program could not be started.
            // The exit code means something only after this.
            ASSERT_TRUE(program.waitForFinished(60000));
            ASSERT_EQ(program.exitCode(), 0);
            const QByteArray out = program.readAllStandardOutput();
            // The state after the frame; the per-object list beside it has tests of its own.
            QJsonObject printed = QJsonDocument::fromJson(out).object();
            // QJsonObject equality covers all keys on both sides, so the list has to go first; any
            // other key found on one side only fails the test.
            printed.remove(QStringLiteral("objects"));
            EXPECT_EQ(printed, inProcess) << out.toStdString();
        }
}

}  // namespace
}  // namespace kalv
