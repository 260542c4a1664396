// What --state, the state pane and the per-object table say of the lab's
// state against the options given and against GL's own answer: the depth
// mask, range and polygon offset as GL holds them, the planes of the
// projection matrix GL has loaded (against the matrix glFrustum/glOrtho
// make from those planes, written out here), the depth bits of the
// framebuffer drawn into and the front face.

#define GL_GLEXT_PROTOTYPES 1
#include "CommandLine.h"
#include "Headless.h"
#include "HeadlessRun.h"
#include "ObjectStateTable.h"
#include "Scenes.h"
#include "StateReading.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace kalv {
namespace {

// Checks the lab's state from two independent sides. StateOf runs the headless report into a
// temporary file and parses its JSON, while AskGL draws the same options on a target of its own
// and queries GL directly. The parameterised test holds the JSON against the values written in the
// case and then against GL's answer, so neither an echo of the options nor a misreading of GL
// passes unnoticed. The last test sets its edits without a command line and compares the German
// words of the pane and the table. Both sides draw at 200 by 160 pixels.
constexpr ClientSize kSize{200, 160};

// The cases fill this by position and may stop early, leaving the remaining members at their
// defaults. Reordering the members would silently shift values between neighbours of the same
// type, such as factor and units.
struct LabState {
    const char* name;
    QStringList arguments;
    // What the options ask for (the reference state where none is given).
    bool depthMask = true;
    double rangeNear = 0.0, rangeFar = 1.0;
    bool offset = false;
    double factor = 0.0, units = 0.0;
    double zNear = 1.0, zFar = 100.0;
    int bits = 24;
    const char* frontFace = "GL_CCW";
    // Picks the matrix formula in the test. Nothing derives it from the arguments, so a case with
    // --parallel must set it to false itself.
    bool perspective = true;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// LabState. A failure then shows the case's name instead of a dump of bytes.
void PrintTo(const LabState& c, std::ostream* out) { *out << c.name; }

// Returns an empty object when the options are refused or the output is no JSON object. The caller
// stops on that.
QJsonObject StateOf(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseCommandLine(QStringList{"kalverotinen"} << arguments << "--state" << "--size"
                                                                                 << "200x160");
    if (!parsed.options) {
        ADD_FAILURE() << parsed.error.toStdString();
        return {};
    }
    std::FILE* out = std::tmpfile();
    const int status = RunHeadless(*parsed.options, out, stderr);
    EXPECT_EQ(status, 0);
    // The stream stands at its end after the run has written to it. C also requires repositioning
    // between writing and reading on the same stream.
    std::rewind(out);
    QByteArray text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        text.append(buffer, static_cast<qsizetype>(n));
    std::fclose(out);
    return QJsonDocument::fromJson(text).object();
}

// GL's own answer after the frames the same options draw: its queries, not
// the program's reading of them.
struct GLAnswer {
    GLboolean mask = GL_TRUE;
    GLdouble range[2] = {};
    GLboolean offset = GL_FALSE;
    GLdouble factor = 0.0, units = 0.0;
    GLint frontFace = 0;
    GLdouble projection[16] = {};
    GLint bits = 0;
};

GLAnswer AskGL(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseCommandLine(QStringList{"kalverotinen"} << arguments << "--state");
    if (!parsed.options) {
        ADD_FAILURE() << parsed.error.toStdString();
        return {};
    }
    const CommandLineOptions& o = *parsed.options;
    HeadlessTarget target(kSize, o.depthBits.value_or(24));
    CallLayer layer(o.edits);
    target.SetCallLayer(&layer);
    ViewState state;
    // Reads the optional without a check, so each case has to give --example.
    state.ExampleId = static_cast<std::int8_t>(*o.example);
    state.Perspective = !o.parallel;
    FieldValues fields;
    // Of the three values just value1 is carried over. A case that set --value2, --value3 or a
    // motion would have StateOf and AskGL draw different scenes.
    fields.value1 = o.value1.value_or(0);
    EXPECT_TRUE(target.Draw(state, fields));
    EXPECT_TRUE(target.Draw(state, fields));
    target.Bind();
    GLAnswer a;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &a.mask);
    glGetDoublev(GL_DEPTH_RANGE, a.range);
    a.offset = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    glGetDoublev(GL_POLYGON_OFFSET_FACTOR, &a.factor);
    glGetDoublev(GL_POLYGON_OFFSET_UNITS, &a.units);
    glGetIntegerv(GL_FRONT_FACE, &a.frontFace);
    glGetDoublev(GL_PROJECTION_MATRIX, a.projection);
    // Asks for the size GL allocated in the framebuffer now bound, not the number requested.
    // GL_DEPTH_ATTACHMENT is valid for a framebuffer object; the default framebuffer would need
    // GL_DEPTH.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &a.bits);
    return a;
}

class LabStateReport : public ::testing::TestWithParam<LabState> {};

TEST_P(LabStateReport, StateSaysWhatTheOptionsAskAndGLHolds)
{
    const LabState& c = GetParam();
    const QJsonObject json = StateOf(c.arguments);
    // A missing key reads as false, 0 or an empty string, so an empty report would meet some
    // expectations, such as an offset that is off with factor 0.
    ASSERT_FALSE(json.isEmpty());

    // The options' values.
    EXPECT_EQ(json["depth_mask"].toBool(), c.depthMask);
    // Compared exactly: the report must give 0.1 as the double the case holds. The same value
    // passed through single precision would be about 0.1000000015 and fail.
    EXPECT_EQ(json["depth_range"].toArray(), (QJsonArray{c.rangeNear, c.rangeFar}));
    EXPECT_EQ(json["polygon_offset_fill"].toBool(), c.offset);
    EXPECT_EQ(json["polygon_offset_factor"].toDouble(), c.factor);
    EXPECT_EQ(json["polygon_offset_units"].toDouble(), c.units);
    EXPECT_EQ(json["near"].toDouble(), c.zNear);
    EXPECT_EQ(json["far"].toDouble(), c.zFar);
    EXPECT_EQ(json["depth_bits"].toInt(), c.bits);
    EXPECT_EQ(json["front_face"].toString(), QLatin1String(c.frontFace));
    // Every object was drawn with them: the added calls come right after the clear.
    const QJsonArray objects = json["objects"].toArray();
    // With no objects the loop below would check nothing and still pass.
    ASSERT_FALSE(objects.isEmpty());
    for (const QJsonValue& object : objects) {
        SCOPED_TRACE(object["object"].toString().toStdString());
        EXPECT_EQ(object["depth_mask"].toBool(), c.depthMask);
        EXPECT_EQ(object["depth_range"].toArray(), (QJsonArray{c.rangeNear, c.rangeFar}));
        EXPECT_EQ(object["polygon_offset_fill"].toBool(), c.offset);
        EXPECT_EQ(object["polygon_offset_factor"].toDouble(), c.factor);
        EXPECT_EQ(object["front_face"].toString(), QLatin1String(c.frontFace));
    }

    // GL's own answer, to GL's single precision.
    const GLAnswer gl = AskGL(c.arguments);
    EXPECT_EQ(gl.mask == GL_TRUE, json["depth_mask"].toBool());
    EXPECT_NEAR(gl.range[0], json["depth_range"][0].toDouble(), 1e-7);
    EXPECT_NEAR(gl.range[1], json["depth_range"][1].toDouble(), 1e-7);
    EXPECT_EQ(gl.offset == GL_TRUE, json["polygon_offset_fill"].toBool());
    EXPECT_NEAR(gl.factor, json["polygon_offset_factor"].toDouble(), 1e-6);
    EXPECT_NEAR(gl.units, json["polygon_offset_units"].toDouble(), 1e-6);
    // The comparison binds tighter than the conditional, so any text other than GL_CW expects
    // GL_CCW here. The exact text was checked above.
    EXPECT_EQ(gl.frontFace, json["front_face"].toString() == QLatin1String("GL_CW") ? GL_CW : GL_CCW);
    EXPECT_EQ(gl.bits, json["depth_bits"].toInt());
    // The matrix glFrustum (gluPerspective) or glOrtho makes of the planes --state names.
    const double n = json["near"].toDouble(), f = json["far"].toDouble();
    // GL returns the matrix column by column, so 10 and 14 are the third row's z and w terms. For
    // near 0.5 and far 40 in perspective they are -40.5/39.5 = -1.0253 and -40/39.5 = -1.0127.
    const double m10 = c.perspective ? -(f + n) / (f - n) : -2.0 / (f - n);
    const double m14 = c.perspective ? -2.0 * f * n / (f - n) : -(f + n) / (f - n);
    // The tolerance is relative because the parallel case with far 100000 has m10 near -0.00002,
    // where an absolute 1e-6 would let an error of five percent through.
    EXPECT_NEAR(gl.projection[10], m10, 1e-6 * std::fabs(m10));
    EXPECT_NEAR(gl.projection[14], m14, 1e-6 * std::fabs(m14));
    // glFrustum puts -1 here, which makes w follow the eye distance; glOrtho leaves 0.
    EXPECT_EQ(gl.projection[11] != 0.0, c.perspective);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabStateReport,
    ::testing::Values(
        LabState{"Reference61", {"--example", "6.1"}},
        LabState{"Reference65Parallel", {"--example", "6.5", "--parallel"}, true, 0.0, 1.0, false, 0.0, 0.0, 1.0,
                 100.0, 24, "GL_CCW", false},
        LabState{"Edited63",
                 {"--example", "6.3", "--depth-mask", "off", "--depth-range", "0.1,0.9", "--polygon-offset", "1.5,2",
                  "--near", "0.5", "--far", "40", "--depth-bits", "16", "--front-face", "cw"},
                 false, 0.1, 0.9, true, 1.5, 2.0, 0.5, 40.0, 16, "GL_CW"},
        LabState{"FarBeyondNearParallel",
                 {"--example", "6.2", "--parallel", "--near", "0.1", "--far", "100000", "--depth-bits", "32"},
                 true, 0.0, 1.0, false, 0.0, 0.0, 0.1, 100000.0, 32, "GL_CCW", false},
        LabState{"FarBeyondNear", {"--example", "6.2", "--near", "0.01", "--far", "1000"}, true, 0.0, 1.0, false, 0.0,
                 0.0, 0.01, 1000.0}),
    [](const ::testing::TestParamInfo<LabState>& info) { return std::string(info.param.name); });

// The pane and the table read the same state in words.
TEST(LabStatePane, PaneAndTableShowTheEditedState)
{
    HeadlessTarget target(kSize, 16);
    FrameEdits edits;
    edits.depthMask = false;
    // This and the other numbers below are exact in binary, so the expected texts need no
    // allowance for rounding.
    edits.depthRange = std::array<double, 2>{0.25, 0.75};
    edits.polygonOffset = std::array<float, 2>{-1.0f, 0.5f};
    edits.zNear = 2.0;
    edits.zFar = 7.5;
    edits.frontFace = GL_CW;
    CallLayer layer(edits);
    target.SetCallLayer(&layer);
    ViewState state;
    state.ExampleId = kExample61;
    ASSERT_TRUE(target.Draw(state, FieldValues{}));
    target.Bind();
    std::map<QString, QString> shown;
    for (const StateLine& line : DescribeState(ReadGLState(), state, QLocale(QLocale::German)))
        shown[line.name] = line.value;
    // A name the pane does not list reads as an empty string here and fails the comparison.
    EXPECT_EQ(shown["glDepthMask"], "GL_FALSE");
    // The German decimal comma is why the pair is separated by a semicolon.
    EXPECT_EQ(shown["glDepthRange"], "(0,2500; 0,7500)");
    EXPECT_EQ(shown["GL_POLYGON_OFFSET_FILL"], "an");
    EXPECT_EQ(shown["glPolygonOffset"], "(-1; 0,5)");
    EXPECT_EQ(shown["glFrontFace"], "GL_CW");
    EXPECT_EQ(shown["Nahe Ebene"], "2");
    EXPECT_EQ(shown["Ferne Ebene"], "7,5");
    EXPECT_EQ(shown["Tiefenpuffer"], "16 Bit");

    const std::vector<FrameStep> steps = ListFrameSteps(state, FieldValues{}, kSize, target.Fonts());
    // The loop below starts at the second step, so a single step would leave it empty.
    ASSERT_GT(steps.size(), 1u);
    const QStringList heads = ObjectStateHeads();
    // indexOf gives -1 for a heading that is absent; the two assertions stop before that could
    // index the cells.
    const int mask = static_cast<int>(heads.indexOf("Tiefe schreiben")), offset = static_cast<int>(heads.indexOf("Versatz"));
    ASSERT_GE(mask, 0);
    ASSERT_GE(offset, 0);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const QStringList cells = ObjectStateCells(steps[i], QLocale(QLocale::German));
        EXPECT_EQ(cells[mask], "aus");
        EXPECT_EQ(cells[offset], "(-1; 0,5)");
        EXPECT_EQ(steps[i].state.depthBits, 16) << "the frame's buffer, not the steps' sink";
    }
}

}  // namespace
}  // namespace kalv
