// A jump in a lesson draws only the pages whose GL state still stands
// (CarriedState.h). Checked against GL itself: what a frame of each example
// writes, read back after frames from two start states that differ in every
// carried part; and against the full replay of every page before, for the
// built-in lessons and for random lessons, picture for picture and state
// for state.

#include "CarriedState.h"
#include "Examples.h"
#include "GLStateReadout.h"
#include "Headless.h"
#include "Lesson.h"
#include "LessonPictures.h"
#include "LessonPlayer.h"
#include "SceneMenu.h"
#include "Scenes.h"
#include "StartState.h"

#include <GL/gl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace kalv {
namespace {

// Count is used as the number of carried parts, so arrays indexed by Carried and the frame limit
// for a jump grow with the enumeration.
constexpr std::size_t kParts = static_cast<std::size_t>(Carried::Count);
constexpr ClientSize kSmall{160, 125};

// Names a part for failure messages by its position in Carried, so the list must keep that
// enumeration's order. A part added there needs its name at the same place here: too many names do
// not compile, while too few leave null pointers at the end.
const char* PartName(std::size_t part)
{
    static constexpr std::array<const char*, kParts> kNames = {
        "clear depth",   "depth test",   "culling",        "cull-face mode", "lighting", "light 1",
        "light 1 position", "two-sided", "front ambient", "front diffuse", "front specular",
        "front shininess", "back ambient", "back diffuse", "back specular", "back shininess",
        "depth function", "depth mask", "depth range", "polygon offset", "front face"};
    return kNames[part];
}

// Each carried part as GL holds it.
using CarriedValues = std::array<std::vector<double>, kParts>;

// Brings GL's floats into the common form of CarriedValues, so that parts with one, two, three or
// four numbers compare with the same operator.
std::vector<double> Floats(const GLfloat* values, int count)
{
    return std::vector<double>(values, values + count);
}

// Shininess is a single number and the colours have four, so only the first element counts for
// GL_SHININESS. Without that distinction the three zeros behind it would be compared as if GL had
// returned them.
std::vector<double> MaterialValue(GLenum face, GLenum name)
{
    GLfloat value[4] = {};
    glGetMaterialfv(face, name, value);
    return Floats(value, name == GL_SHININESS ? 1 : 4);
}

// Reads the current context, so the wanted target must be bound first. Switches become 1 or 0 and
// enumerations become numbers. A part left out here would stay an empty vector, which
// EachExampleWritesExactlyWhatItsTableSays reports, since both start states would then look alike.
CarriedValues ReadCarried()
{
    const GLStateReadout gl = ReadGLState();
    CarriedValues v;
    auto at = [&v](Carried part) -> std::vector<double>& { return v[static_cast<std::size_t>(part)]; };
    at(Carried::ClearDepth) = {gl.clearDepth};
    at(Carried::DepthTest) = {gl.depthTest ? 1.0 : 0.0};
    at(Carried::Culling) = {gl.cullFace ? 1.0 : 0.0};
    at(Carried::CullFaceMode) = {static_cast<double>(gl.cullFaceMode)};
    at(Carried::Lighting) = {gl.lighting ? 1.0 : 0.0};
    at(Carried::Light1) = {glIsEnabled(GL_LIGHT1) ? 1.0 : 0.0};
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT1, GL_POSITION, position);
    // GL gives the position back in eye coordinates, already transformed by the modelview matrix
    // that was in force when it was set.
    at(Carried::Light1Position) = Floats(position, 4);
    at(Carried::TwoSided) = {gl.twoSide ? 1.0 : 0.0};
    at(Carried::FrontAmbient) = MaterialValue(GL_FRONT, GL_AMBIENT);
    at(Carried::FrontDiffuse) = MaterialValue(GL_FRONT, GL_DIFFUSE);
    at(Carried::FrontSpecular) = MaterialValue(GL_FRONT, GL_SPECULAR);
    at(Carried::FrontShininess) = MaterialValue(GL_FRONT, GL_SHININESS);
    at(Carried::BackAmbient) = MaterialValue(GL_BACK, GL_AMBIENT);
    at(Carried::BackDiffuse) = MaterialValue(GL_BACK, GL_DIFFUSE);
    at(Carried::BackSpecular) = MaterialValue(GL_BACK, GL_SPECULAR);
    at(Carried::BackShininess) = MaterialValue(GL_BACK, GL_SHININESS);
    at(Carried::DepthFunc) = {static_cast<double>(gl.depthFunc)};
    at(Carried::DepthMask) = {gl.depthMask ? 1.0 : 0.0};
    GLdouble range[2] = {};
    glGetDoublev(GL_DEPTH_RANGE, range);
    at(Carried::DepthRange) = {range[0], range[1]};
    GLfloat factor = 0.0f, units = 0.0f;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
    // The switch, factor and units count as one part: a change in one of the three changes the
    // whole part.
    at(Carried::PolygonOffset) = {glIsEnabled(GL_POLYGON_OFFSET_FILL) ? 1.0 : 0.0, factor, units};
    at(Carried::FrontFace) = {static_cast<double>(gl.frontFace)};
    return v;
}

// Sets every carried part; `other` gives values no example writes, so that
// after a frame a part either holds what the frame wrote or still this.
void SetCarried(bool other)
{
    // The base of the position and material values. The two start states lie 0.26 apart in each
    // colour component set from it, so a value left over from one cannot pass for the other's.
    const float k = other ? 0.37f : 0.11f;
    glClearDepth(other ? 0.31 : 0.77);
    other ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    other ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glCullFace(other ? GL_FRONT_AND_BACK : GL_BACK);
    other ? glDisable(GL_LIGHTING) : glEnable(GL_LIGHTING);
    other ? glEnable(GL_LIGHT1) : glDisable(GL_LIGHT1);
    // glLightfv transforms the position by the current modelview matrix. With the identity loaded,
    // GL stores the numbers as given, whatever matrix an earlier frame left, and push and pop keep
    // that matrix. The matrix mode stays at modelview afterwards.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const GLfloat position[4] = {k, 2 * k, 3 * k, other ? 1.0f : 0.0f};
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glPopMatrix();
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, other ? 0.0f : 1.0f);
    const GLenum names[3] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR};
    for (int face = 0; face < 2; ++face) {
        for (int n = 0; n < 3; ++n) {
            // Gives each face and colour its own value, so that a mix-up of faces or names would
            // show. In the first start state front ambient begins at 0.11 and back specular at
            // 0.11 + 0.05 * 5 = 0.36; in the other they begin at 0.37 and 0.62.
            const float c = k + 0.05f * static_cast<float>(n + 3 * face);
            const GLfloat value[4] = {c, c + 0.01f, c + 0.02f, 1.0f};
            glMaterialfv(face == 0 ? GL_FRONT : GL_BACK, names[n], value);
        }
        glMaterialf(face == 0 ? GL_FRONT : GL_BACK, GL_SHININESS, (other ? 7.0f : 3.0f) + static_cast<float>(face));
    }
    glDepthFunc(other ? GL_NOTEQUAL : GL_LEQUAL);
    glDepthMask(other ? GL_FALSE : GL_TRUE);
    glDepthRange(other ? 0.1 : 0.2, other ? 0.9 : 0.7);
    other ? glEnable(GL_POLYGON_OFFSET_FILL) : glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(other ? 3.0f : -1.0f, other ? 4.0f : -2.0f);
    glFrontFace(other ? GL_CW : GL_CCW);
}

// The depth lab's edits, alone and all at once, with values no start state holds.
std::vector<FrameEdits> LabEdits()
{
    // Entry 0 must stay the one without edits: the table test gives it the full set of cases, and
    // RandomState skips it when it wants a real edit.
    std::vector<FrameEdits> all(1);  // none
    FrameEdits e;
    e.clearDepth = 0.55;
    all.push_back(e);
    // Clears the edit before, so that the next entry holds its own alone.
    e = {};
    e.depthFunc = GL_GEQUAL;
    all.push_back(e);
    e = {};
    e.depthMask = false;
    e.zNear = 0.5;
    e.zFar = 60.0;
    all.push_back(e);
    e = {};
    e.cull = true;
    all.push_back(e);
    e = {};
    e.cullFace = GL_FRONT;
    all.push_back(e);
    // Not reset here: the last entry builds on the cull-face edit above and adds the rest, apart
    // from near and far. Depth range, polygon offset and front face are edited in this entry only.
    e.clearDepth = 0.45;
    e.depthFunc = GL_ALWAYS;
    e.depthMask = true;
    e.depthRange = std::array<double, 2>{0.25, 0.75};
    e.polygonOffset = std::array<float, 2>{1.5f, 2.0f};
    e.frontFace = GL_CW;
    e.cull = false;
    all.push_back(e);
    return all;
}

std::string Described(const FrameEdits& e)
{
    std::string text;
    if (e.clearDepth)
        text += " clear-depth";
    if (e.depthFunc)
        text += " depth-func";
    if (e.depthMask)
        text += " depth-mask";
    if (e.depthRange)
        text += " depth-range";
    if (e.polygonOffset)
        text += " polygon-offset";
    if (e.frontFace)
        text += " front-face";
    if (e.cull)
        text += " cull";
    if (e.cullFace)
        text += " cull-face";
    // Stands for far as well, since LabEdits sets the two planes together.
    if (e.zNear)
        text += " near";
    return text.empty() ? std::string(" no edits") : text;
}

// Every row of the example table and an id that names none.
std::vector<std::int8_t> ExampleIds()
{
    // Two ids put in beside the table's rows: 0, which the callers turn into a state with no
    // example set, and the depth lab's scene.
    std::vector<std::int8_t> ids{0, kLabZFight};
    for (const Example& example : kExamples)
        ids.push_back(example.id);
    return ids;
}

// The frame of each example, for both parities (and for 6.3 clear depths
// beyond [0, 1]), with and without axes, in both projections: the parts
// the table lists end the same from both start states, every other part is
// left as it was.
TEST(CarriedStateTest, EachExampleWritesExactlyWhatItsTableSays)
{
    // The two targets serve all cases. That works because SetCarried overwrites every carried part
    // before each frame, so no case sees what the one before it left there.
    HeadlessTarget first(kSmall), second(kSmall);
    const std::vector<FrameEdits> labEdits = LabEdits();
    for (const std::int8_t id : ExampleIds())
        for (const std::int32_t value1 : {0, 1, -9801, 250})
            for (const bool axes : {false, true})
                for (std::size_t edit = 0; edit < labEdits.size(); ++edit)
                for (const bool perspective : {true, false}) {
                    // The lab's edits with both parities and projections suffice.
                    if (edit > 0 && (axes || value1 > 1 || value1 < 0))
                        continue;
                    LessonState page;
                    page.options.example = id == 0 ? std::nullopt : std::optional<std::int8_t>(id);
                    page.options.value1 = value1;
                    page.options.edits = labEdits[edit];
                    // Asked with the same id, value and edits that are drawn below, as the answer
                    // depends on the page's options and not on the id alone. No value means an
                    // unknown frame, and the checks below could not read a set from it.
                    const std::optional<CarriedSet> written = WrittenBy(page);
                    ASSERT_TRUE(written) << "example id " << int(id) << " is not in the table";
                    CallLayer layer(labEdits[edit]);
                    CarriedValues before[2], after[2];
                    HeadlessTarget* targets[2] = {&first, &second};
                    for (int t = 0; t < 2; ++t) {
                        // SetCarried and ReadCarried call GL directly and so act on whichever
                        // context is current.
                        targets[t]->Bind();
                        SetCarried(t == 1);
                        before[t] = ReadCarried();
                        ViewState view;
                        view.ExampleId = id;
                        view.AxesVisible = axes;
                        view.Perspective = perspective;
                        FieldValues fields;
                        fields.value1 = value1;
                        targets[t]->SetCallLayer(&layer);
                        const bool drawn = targets[t]->Draw(view, fields);
                        // The layer lives for this case only while the targets live on, so it is
                        // taken off before the assertion can leave the test.
                        targets[t]->SetCallLayer(nullptr);
                        ASSERT_TRUE(drawn);
                        targets[t]->Bind();
                        after[t] = ReadCarried();
                    }
                    for (std::size_t part = 0; part < kParts; ++part) {
                        SCOPED_TRACE(std::string("example id ") + std::to_string(id) + ", Value1 " +
                                     std::to_string(value1) + (axes ? ", axes" : "") + "," + Described(labEdits[edit]) +
                                     (perspective ? "" : ", parallel") + ": " + PartName(part));
                        // Without this difference the check for written parts would prove nothing:
                        // two equal starts would end equal even if the frame wrote nothing.
                        ASSERT_NE(before[0][part], before[1][part]) << "the start states must differ here";
                        // Take the depth function, which starts as GL_LEQUAL in one target and
                        // GL_NOTEQUAL in the other. A frame that sets GL_LESS leaves GL_LESS in
                        // both; a frame that does not leaves the two apart, and the table's claim
                        // fails.
                        if (written->test(part)) {
                            EXPECT_EQ(after[0][part], after[1][part]) << "written, yet from its start state";
                        } else {
                            // Both targets are checked because a frame may write the very value
                            // one of them started with. Writing a depth mask of true goes unseen
                            // in the first, which held true already, but shows in the second.
                            EXPECT_EQ(after[0][part], before[0][part]) << "changed, yet not in the table";
                            EXPECT_EQ(after[1][part], before[1][part]) << "changed, yet not in the table";
                        }
                    }
                }
}

// PagesThatCount takes what each page writes, in page order, and gives the indexes of the pages
// that must still be drawn, in ascending order.
TEST(CarriedStateTest, TheLastWriterOfEachPartCountsAndAnUnknownFrameAlways)
{
    auto set = [](std::initializer_list<Carried> parts) {
        CarriedSet s;
        for (Carried p : parts)
            s.set(static_cast<std::size_t>(p));
        return std::optional<CarriedSet>(s);
    };
    const auto depth = set({Carried::DepthTest});
    const auto both = set({Carried::DepthTest, Carried::ClearDepth});
    const auto none = set({});
    const std::optional<CarriedSet> unknown;
    using Pages = std::vector<std::size_t>;
    EXPECT_EQ(PagesThatCount({}), Pages{});
    // Page 1 writes the depth test last, but page 0 is still the last to write the clear depth, so
    // both count. Page 2 writes nothing and drops out.
    EXPECT_EQ(PagesThatCount({both, depth, none}), (Pages{0, 1}));
    // Page 1 writes all that page 0 wrote, so page 0 drops out.
    EXPECT_EQ(PagesThatCount({depth, both, none}), Pages{1});
    // Unknown pages 0 and 2 count in any case, but they are not taken to overwrite anything: page
    // 1 stays for its clear depth although page 2 follows, and page 3 is the last known writer of
    // the depth test.
    EXPECT_EQ(PagesThatCount({unknown, both, unknown, depth}), (Pages{0, 1, 2, 3}));
    EXPECT_EQ(PagesThatCount({none, none}), Pages{});
}

// Id 0 leaves the example unset instead of storing 0. Value1 is set in every state made here,
// which the random lesson's description relies on when it reads the value without asking.
LessonState StateOf(std::int8_t id, std::int32_t value1, bool parallel = false, bool axes = false, float angle = 0)
{
    LessonState state;
    if (id != 0)
        state.options.example = id;
    state.options.value1 = value1;
    state.options.parallel = parallel;
    state.options.axes = axes;
    state.options.angle = angle;
    return state;
}

// With the state's lab edits, as a page's frames are drawn.
void DrawUntilStill(HeadlessTarget& target, const LessonState& state)
{
    // Goes from options to view, fields and edits through StartStateFor, so a lesson's state is
    // drawn from the same start values that its options give elsewhere.
    StartState start = StartStateFor(state.options);
    CallLayer edits(start.edits);
    target.SetCallLayer(start.edits.Any() ? &edits : nullptr);
    // The second frame begins with the GL state the first one left, so a part that a frame uses
    // before writing it has the page's own value by then. If the first frame fails, the second is
    // not tried.
    const bool drawn = target.Draw(start.view, start.fields) && target.Draw(start.view, start.fields);
    // The layer is local to this function, so the target must let go of it before returning. The
    // assertion after it leaves only this helper, not the calling test.
    target.SetCallLayer(nullptr);
    ASSERT_TRUE(drawn);
}

// The truth: every state before drawn, in order, each until still.
QImage FullReplay(const std::vector<LessonState>& before, const LessonState& state, ClientSize size)
{
    // A target of its own for each replay, so that nothing but the listed states can shape the
    // picture.
    HeadlessTarget target(size);
    for (const LessonState& earlier : before)
        DrawUntilStill(target, earlier);
    DrawUntilStill(target, state);
    return target.RgbImage();
}

// The page is counted from 0 and not included itself. For page 0 the list is empty, and the replay
// then begins with the page's own state.
std::vector<LessonState> StatesBefore(const Lesson& lesson, std::size_t page)
{
    std::vector<LessonState> before;
    for (std::size_t i = 0; i < page; ++i)
        before.push_back(lesson.pages[i].state);
    return before;
}

TEST(CarriedStateTest, TheBuiltInLessonsShowTheFullReplaysPictures)
{
    const QStringList files = QDir(QStringLiteral(KALVEROTINEN_LESSON_DIR)).entryList({QStringLiteral("*.kalv.json")});
    // A wrong or empty directory would otherwise let the test pass without checking a single
    // lesson.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const LessonRead read = LoadLesson(QStringLiteral(KALVEROTINEN_LESSON_DIR "/") + file);
        ASSERT_TRUE(read.lesson) << read.error.toStdString();
        const Lesson& lesson = *read.lesson;
        for (std::size_t s = 0; s < lesson.pages.size(); ++s) {
            SCOPED_TRACE(file.toStdString() + " page " + std::to_string(s + 1));
            const std::vector<LessonState> before = StatesBefore(lesson, s);
            // The shortened way on the left, the full one on the right; the two images must agree
            // in every pixel.
            EXPECT_EQ(PagePicture(lesson, static_cast<int>(s), kSmall), FullReplay(before, lesson.pages[s].state, kSmall));
            const std::optional<LessonQuestion>& question = lesson.pages[s].question;
            if (!question || question->kind != LessonQuestion::Kind::Picture)
                continue;
            for (int c = 0; c < question->ChoiceCount(); ++c) {
                const PictureChoice& choice = question->pictures[static_cast<std::size_t>(c)];
                // A choice with its own list of earlier states is drawn after those, even if the
                // list is empty. Without one it follows the pages before the asking page, and the
                // asking page's own state is not among them.
                EXPECT_EQ(ChoicePicture(lesson, static_cast<int>(s), c, kSmall),
                          FullReplay(choice.after.value_or(before), choice.state, kSmall))
                    << "choice " << c + 1;
            }
        }
    }
}

// Value1 across both parities and 6.3's clear depths below 0, inside and above 1.
constexpr std::int32_t kValues[] = {0, 1, 2, 7, -1, -150, 150, 199, 200, 201, 9999, -9800, -9801, -12345};

// Takes all its choices from the generator passed in, so a seed gives the same lessons again
// within one build. Another standard library may draw different ones from the same seed.
LessonState RandomState(std::mt19937& random)
{
    const std::vector<std::int8_t> ids = ExampleIds();
    // Gives an index from 0 to n - 1, both included, so n must be at least 1.
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    LessonState state = StateOf(ids[pick(ids.size())], kValues[pick(std::size(kValues))], pick(2) == 1, pick(2) == 1,
                                static_cast<float>(pick(4) * 30));
    // One page in three with one of the lab's edits.
    static const std::vector<FrameEdits> kEdits = LabEdits();
    // Adding 1 passes over entry 0, the one without edits. With 7 entries, pick(6) gives 0 to 5
    // and so indexes 1 to 6.
    if (pick(3) == 0)
        state.options.edits = kEdits[1 + pick(kEdits.size() - 1)];
    return state;
}

// The parameter is the seed of the random generator.
class RandomLesson : public ::testing::TestWithParam<unsigned> {};

// Walking through a random lesson page by page is the full replay; each page
// jumped to from a fresh context starts from the same carried state and the
// same GL state otherwise, and shows the same picture.
TEST_P(RandomLesson, EveryJumpStartsFromTheFullReplaysStateAndShowsItsPicture)
{
    std::mt19937 random(GetParam());
    // The generator runs on from lesson to lesson, so the three lessons of a seed differ.
    for (int lessonRun = 0; lessonRun < 3; ++lessonRun) {
        Lesson lesson;
        for (int i = 0; i < 12; ++i)
            lesson.pages.push_back(LessonPage{RandomState(random), {}, {}});
        // Lives through the whole lesson: each page is drawn over the state that all pages before
        // it left, which makes this context the full replay without starting again for each page.
        HeadlessTarget walk(kSmall);
        for (std::size_t s = 0; s < lesson.pages.size(); ++s) {
            std::string described;
            for (std::size_t i = 0; i <= s; ++i) {
                const CommandLineOptions& o = lesson.pages[i].state.options;
                described += " [" + std::to_string(o.example.value_or(0)) + " " + std::to_string(*o.value1) +
                             (o.parallel ? " parallel" : "") + (o.axes ? " axes" : "") +
                             (o.edits.Any() ? Described(o.edits) : std::string()) + "]";
            }
            SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", pages" + described);
            walk.Bind();
            // Must be read before page s is drawn, because this is the state the pages before it
            // leave, and that is what a jump has to reproduce.
            const CarriedValues truthState = ReadCarried();
            const GLStateReadout truthGL = ReadGLState();
            DrawUntilStill(walk, lesson.pages[s].state);
            const QImage truth = walk.RgbImage();

            // A new context for each page, so that a part the jump fails to restore shows up as
            // GL's default and not as a leftover of the previous jump.
            HeadlessTarget jump(kSmall);
            DrawPagesBefore(jump, lesson, static_cast<int>(s));
            jump.Bind();
            const CarriedValues jumpState = ReadCarried();
            const GLStateReadout jumpGL = ReadGLState();
            for (std::size_t part = 0; part < kParts; ++part)
                EXPECT_EQ(jumpState[part], truthState[part]) << PartName(part);
            EXPECT_EQ(jumpGL.depthFunc, truthGL.depthFunc);
            EXPECT_EQ(jumpGL.frontFace, truthGL.frontFace);
            EXPECT_EQ(jumpGL.depthMask, truthGL.depthMask);
            // The page is drawn on top of the restored state in the same way as in the walk, so a
            // difference in the picture comes from the state before it.
            DrawUntilStill(jump, lesson.pages[s].state);
            EXPECT_EQ(jump.RgbImage(), truth);
            EXPECT_EQ(PagePicture(lesson, static_cast<int>(s), kSmall), truth);
        }
    }
}

// The end of the range is not included: seeds 1 to 8, with 3 lessons of 12 pages each, make 288
// jumps.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLesson, ::testing::Range(1u, 9u));

// 1000 pages, the last asking which of four pictures it shows, each after
// 100 states of its own; every example and both parities throughout.
QByteArray BigLesson()
{
    static constexpr const char* kNumbers[] = {"6.1", "6.2", "6.3", "6.4", "6.5"};
    auto state = [](int i) {
        // Each arg call fills the lowest marker left, so the first gives the example and the
        // second the value. Remainders by 5 and by 7 repeat together only after 35 states, so each
        // example meets each value from 0 to 6.
        return QStringLiteral(R"({"example": "%1", "value1": %2})").arg(QLatin1String(kNumbers[i % 5])).arg(i % 7);
    };
    QStringList pages;
    for (int i = 0; i < 999; ++i)
        pages << QStringLiteral(R"({"state": %1})").arg(state(i));
    QStringList choices;
    for (int c = 0; c < 4; ++c) {
        QStringList after;
        // Shifts each choice's history by 3 states, so the four differ: choice 0 runs from state 0
        // to 99, choice 1 from 3 to 102.
        for (int k = 0; k < 100; ++k)
            after << state(3 * c + k);
        choices << QStringLiteral(R"({"example": "6.%1", "after": [%2]})").arg(c + 1).arg(after.join(QLatin1Char(',')));
    }
    pages << QStringLiteral(R"({"state": {"example": "6.2"}, "question": {"kind": "picture", "text": "?",
                               "answer": 1, "choices": [%1]}})")
                 .arg(choices.join(QLatin1Char(',')));
    // Encoded as UTF-8, which the ß in the title needs.
    return QStringLiteral(R"({"format": 1, "title": "Groß", "language": "de", "steps": [%1]})")
        .arg(pages.join(QLatin1Char(',')))
        .toUtf8();
}

// Each page drawn writes a carried part no later one drawn writes, one frame each.
constexpr int kMostFramesForAJump = static_cast<int>(kParts);

TEST(CarriedStateTest, PageOneThousandIsReachedWithAHandfulOfFrames)
{
    const LessonRead read = ParseLesson(BigLesson(), QStringLiteral("gross.kalv.json"));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    ASSERT_EQ(read.lesson->pages.size(), 1000u);

    HeadlessTarget target(kSmall);
    // Pages count from 0, so 999 is the thousandth, with 999 pages before it. DrawPagesBefore
    // returns the number of frames it drew, and replaying every page would go far beyond the
    // limit.
    EXPECT_LE(DrawPagesBefore(target, *read.lesson, 999), kMostFramesForAJump);

    // The window's lesson player, its frames counted.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("gross.kalv.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BigLesson());
    // Closed before the player opens the same path, so that the whole text has reached the file.
    file.close();
    QWidget area;
    SceneMenu menu(&area);
    int frames = 0, restarts = 0, states = 0;
    // The callbacks only count. The restart callback also reports success, as its counter is above
    // 0 after the first call.
    LessonPlayer player(menu, area,
                        {[&states](const CommandLineOptions&) { ++states; }, [&frames] { ++frames; },
                         [&restarts] { return ++restarts > 0; }, [](bool) {}, [] { return Language::German; }, {}});
    ASSERT_TRUE(player.Open(file.fileName(), 999)) << player.LastError().toStdString();
    EXPECT_EQ(player.Page(), 999);
    EXPECT_TRUE(player.Asking());
    // A jump begins from one fresh start, however many pages lie before its target.
    EXPECT_EQ(restarts, 1);
    EXPECT_LE(frames, kMostFramesForAJump);
    // Each state handed over is followed by exactly one frame, so none is set without being drawn.
    EXPECT_EQ(frames, states);
    player.Answer(0);
    // The counter was not reset, so this limits the jump and the answer together: answering may
    // add only a couple of frames to a full jump and must not replay the choices' 100 states.
    EXPECT_LE(frames, kMostFramesForAJump + 2);
}

}  // namespace
}  // namespace kalv
