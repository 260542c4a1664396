// The program run from the command line as a teacher would: pictures,
// numbered frames, the GL state as JSON, and refusals that write nothing.

#include "ChildProcess.h"
#include "CommandLine.h"
#include "DepthView.h"
#include "HeadlessRun.h"
#include "Probe.h"
#include "Scenes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// The defaults double as the failure value: when a run cannot be started, times out or crashes,
// exitCode stays -1 and both texts stay empty. None of the codes the tests expect (0, 1 and 2) can
// match that.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program once and blocks until it has ended. The arguments go over as a list without a
// shell, so spaces and the empty string in {"--volume", ""} arrive unchanged. The default
// environment is built anew for each call that leaves it out, so a test that changes its own copy
// does not affect other runs.
Outcome Kalverotinen(const QStringList& arguments, const QProcessEnvironment& environment = kalv::test::ChildEnvironment())
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KALVEROTINEN_BINARY), arguments);
    // waitForFinished is also false when the program could not be started. The limit is 60
    // seconds; a process still running then is killed when the QProcess is destroyed. The exit
    // status is asked because exitCode means nothing after a crash.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    // Decoded as UTF-8 because the German messages and object names contain umlauts, which the
    // tests compare with QString literals.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// Lists bare names, sorted by name as QDir does by default, so the result can be compared with a
// literal list. Hidden entries are included so that a leftover dot file also counts as something
// written.
QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(CommandLineProcess, BadInputFailsInOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    // Each case pairs the arguments with the option the message has to name. Where two values
    // conflict the choice matters: --near 5 with --far 2 must blame --far, while --near 200 given
    // alone must blame --near.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--example", "7.9", "--snapshot", file}, "--example"},
        {{"--snapshot", file, "--size", "0x0"}, "--size"},
        {{"--snapshot", file, "--value1", "zwei"}, "--value1"},
        {{"--snapshot", file, "--farbe", "rot"}, "--farbe"},
        {{"--snapshot", file, "--history", "1280,0"}, "--history"},
        {{"--depth", "--state"}, "--depth"},
        {{"--volume", file, "--size", "12"}, "--size"},
        {{"--volume", ""}, "--volume"},
        // The depth lab's values.
        {{"--snapshot", file, "--depth-bits", "12"}, "--depth-bits"},
        {{"--snapshot", file, "--near", "0"}, "--near"},
        {{"--snapshot", file, "--near", "5", "--far", "2"}, "--far"},
        {{"--snapshot", file, "--near", "200"}, "--near"},
        {{"--snapshot", file, "--depth-range", "2,1"}, "--depth-range"},
        {{"--snapshot", file, "--depth-func", "GL_SOMETIMES"}, "--depth-func"},
        {{"--snapshot", file, "--clear-depth", "1.5"}, "--clear-depth"},
        {{"--calls", "--depth-mask", "half"}, "--depth-mask"},
    };
    // The cases share one directory, which has to be empty after each run. A file written by one
    // case therefore also fails the cases after it; the first one reported is the culprit.
    for (const auto& [arguments, option] : cases) {
        const Outcome run = Kalverotinen(arguments);
        // Exit code 2 stands for arguments that are refused. Failures met while carrying out valid
        // arguments, such as an unwritable path or a missing display, end with 1 in the tests
        // below.
        EXPECT_EQ(run.exitCode, 2) << option;
        // Exactly one newline means one complete, terminated line: a usage text printed after the
        // message would raise the count, an unterminated message would give 0.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(option))) << run.err.toStdString();
        EXPECT_TRUE(Entries(dir).isEmpty()) << option;
    }
}

TEST(CommandLineProcess, AnUnwritablePathGivesTheSystemsReasonAndNoFile)
{
    for (const char* option : {"--snapshot", "--volume"}) {
        QTemporaryDir dir;
        // The folder "fehlt" does not exist in the fresh directory, so the arguments are valid and
        // the failure comes from writing. The final check on the directory also shows that the
        // program does not create the missing folder.
        const Outcome run = Kalverotinen({"--example", "6.3", option, dir.filePath(QStringLiteral("fehlt/bild.png"))});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(option))) << run.err.toStdString();
        // The system's reason in the interface's language, through Qt's own catalogue.
        EXPECT_TRUE(run.err.contains(QStringLiteral("Die Datei oder das Verzeichnis konnte nicht gefunden werden")))
            << run.err.toStdString();
        const Outcome english =
            Kalverotinen({"--lang", "en", "--example", "6.3", option, dir.filePath(QStringLiteral("fehlt/bild.png"))});
        EXPECT_TRUE(english.err.contains(QStringLiteral("No such file or directory"))) << english.err.toStdString();
        EXPECT_TRUE(Entries(dir).isEmpty());
    }
}

TEST(CommandLineProcess, VolumeIsWrittenAtTheSizeAskedFor)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("seite.png"));
    const Outcome written = Kalverotinen({"--example", "6.3", "--value1", "-40", "--volume", file, "--size", "900x700"});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    // An image that cannot be loaded has size 0x0, so this one comparison also proves that the
    // file exists and is readable.
    EXPECT_EQ(QImage(file).size(), QSize(900, 700));
}

TEST(CommandLineProcess, ANameWithoutPngGetsItAndOneThatIsNotUtf8IsRefused)
{
    QTemporaryDir dir;
    const Outcome plain = Kalverotinen({"--size", "64x48", "--snapshot", dir.filePath(QStringLiteral("bild"))});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // Comparing the whole listing shows that the suffix was added and that no second file named
    // just "bild" was left beside it.
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("bild.png")});
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("bild.png"))).size(), QSize(64, 48));

    // The byte 0xFF cannot start a UTF-8 character; only a shell passes it on unchanged.
    QProcess shell;
    shell.setProcessEnvironment(kalv::test::ChildEnvironment());
    // The shell command uses a relative name, so a picture written in spite of the refusal would
    // land in this directory, where the last check would see it.
    shell.setWorkingDirectory(dir.path());
    // With sh -c, the argument after the script becomes $0, here the program's path, which needs
    // no quoting inside the script. exec replaces the shell, so the exit code and the error text
    // read below are the program's own. printf turns the octal \377 into the byte 0xFF.
    shell.start(QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec \"$0\" --size 64x48 --snapshot \"$(printf 'b\\377ld.png')\""),
                                            QStringLiteral(KALVEROTINEN_BINARY)});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 2);
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("--snapshot"))) << err.toStdString();
    // Still just the picture from the first run, so the refused one added nothing.
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("bild.png")});
}

TEST(CommandLineProcess, FramesAreConsecutiveTicksNumberedFromOne)
{
    QTemporaryDir dir;
    // The options the three runs share. Motion, speed and size have to be identical, since the
    // pictures are compared pixel by pixel further down.
    const QStringList scene = {"--example", "6.2", "--motion", "z", "--speed", "15", "--size", "320x250"};
    const Outcome frames = Kalverotinen(QStringList(scene) << "--snapshot" << dir.filePath("tori.png") << "--frames" << "3");
    ASSERT_EQ(frames.exitCode, 0) << frames.err.toStdString();
    // The number goes before the suffix, padded to three digits, and no unnumbered tori.png is
    // written.
    EXPECT_EQ(Entries(dir), (QStringList{"tori-001.png", "tori-002.png", "tori-003.png"}));

    // The first is the plain snapshot, each next one a tick (15 degrees) further.
    const Outcome first = Kalverotinen(QStringList(scene) << "--snapshot" << dir.filePath("plain.png"));
    // Frame n stands at (n - 1) × 15 degrees, so the third is at 2 × 15 = 30 and must equal a
    // single picture taken with --angle 30.
    const Outcome third = Kalverotinen(QStringList(scene) << "--angle" << "30" << "--snapshot" << dir.filePath("at30.png"));
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(third.exitCode, 0);
    const QImage f1(dir.filePath("tori-001.png")), f2(dir.filePath("tori-002.png")), f3(dir.filePath("tori-003.png"));
    EXPECT_EQ(f1, QImage(dir.filePath("plain.png")));
    // Guards against a motion that stands still: the other two comparisons look at single frames
    // against single pictures and do not compare neighbouring frames.
    EXPECT_NE(f1, f2);
    EXPECT_EQ(f3, QImage(dir.filePath("at30.png")));
}

TEST(CommandLineProcess, DepthFramesAreDepthViewsOfConsecutiveTicks)
{
    QTemporaryDir dir;
    const Outcome run = Kalverotinen({"--example", "6.2", "--motion", "z", "--speed", "15", "--size", "320x250",
                                      "--snapshot", dir.filePath("tiefe.png"), "--depth", "--frames", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Pixel (0, 0) is the top left corner, which the tori do not reach in either frame, so it
    // shows what the clear left behind. Comparing the frames with each other then shows that the
    // depth view follows the motion too.
    const QImage f1(dir.filePath("tiefe-001.png")), f2(dir.filePath("tiefe-002.png"));
    // Where nothing was drawn, the depth view's colour for the clear value, not the cream.
    EXPECT_EQ(f1.pixel(0, 0), kalv::kClearMarkerColour);
    EXPECT_EQ(f2.pixel(0, 0), kalv::kClearMarkerColour);
    EXPECT_NE(f1, f2);
}

// One run and the part of its JSON state that matters for it. Numbers in expected are compared
// with a tolerance, other values exactly.
struct StateCase {
    QStringList arguments;
    QJsonObject expected;  // the keys to check
};

// In-process, through the same run the program's main calls.
TEST(HeadlessRun, StateIsJsonWithTheExamplesLeftovers)
{
    QTemporaryDir dir;
    // The 6.5 case also asks for a snapshot, so that one run has to deliver both the JSON and a
    // picture; the picture is looked for after the loop.
    const StateCase cases[] = {
        {{"--example", "6.2"}, {{"depth_test", false}, {"clear_depth", 1.0}, {"cull_face", false}}},
        {{"--example", "6.3"}, {{"depth_test", true}, {"depth_func", "GL_LESS"}, {"clear_depth", 0.98}}},
        {{"--example", "6.3", "--value1", "-40"}, {{"clear_depth", 0.976}}},
        {{"--example", "6.4", "--value1", "1"}, {{"cull_face", false}, {"cull_face_mode", "GL_FRONT_AND_BACK"}}},
        {{"--example", "6.5", "--value1", "1", "--snapshot", dir.filePath(QStringLiteral("kirche.png"))},
         {{"cull_face", true}, {"cull_face_mode", "GL_FRONT"}, {"front_face", "GL_CCW"}, {"lighting", true},
          {"two_side", true}}},
    };
    for (const StateCase& test : cases) {
        const std::string args = test.arguments.join(' ').toStdString();
        // The first element takes the place of argv[0], the program name. The size is added here
        // so that the cases need to state just what makes them different.
        const kalv::ParsedCommandLine parsed = kalv::ParseCommandLine(
            QStringList{"kalverotinen"} << test.arguments << "--state" << "--size" << "200x160");
        ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
        // RunHeadless prints to a C stream, so a temporary file catches the JSON; it vanishes on
        // fclose. The rewind is required before reading: it goes back to the start, and C demands
        // a repositioning when a stream switches from writing to reading.
        std::FILE* out = std::tmpfile();
        ASSERT_EQ(kalv::RunHeadless(*parsed.options, out, stderr), 0) << args;
        std::rewind(out);
        char buffer[4096] = {};
        // One byte less than the buffer is read, so the zero at the end survives and buffer can be
        // printed as a string in the failure message. The JSON has to fit into 4095 bytes, since a
        // longer text would be cut off and no longer parse.
        const size_t length = std::fread(buffer, 1, sizeof buffer - 1, out);
        std::fclose(out);
        QJsonParseError error;
        const QJsonObject state = QJsonDocument::fromJson(QByteArray(buffer, static_cast<int>(length)), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << buffer;
        // These keys have to be present whichever example is drawn; the values are checked
        // afterwards, for the keys the case names.
        for (const char* key : {"depth_test", "depth_func", "clear_depth", "cull_face", "cull_face_mode",
                                "front_face", "lighting", "two_side"})
            EXPECT_TRUE(state.contains(QLatin1String(key))) << key;
        for (auto it = test.expected.begin(); it != test.expected.end(); ++it) {
            // Depth values such as 0.976 have no exact binary form, so 1e-6 forgives rounding on
            // the way through the state and its text. Booleans and GL names have to match exactly.
            if (it->isDouble())
                EXPECT_NEAR(state.value(it.key()).toDouble(), it->toDouble(), 1e-6) << args << " " << it.key().toStdString();
            else
                EXPECT_EQ(state.value(it.key()), *it) << args << " " << it.key().toStdString();
        }
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kirche.png"))));
}

TEST(CommandLineProcess, StatePrintsJsonOnStandardOutput)
{
    const Outcome run = Kalverotinen({"--example", "6.5", "--state", "--size", "200x160"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    // fromJson rejects text after the end of a document, so this also proves that nothing but the
    // one JSON object went to standard output.
    const QJsonObject state = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    // Without --value1 example 6.5 reports GL_BACK; with --value1 1 the test above expects
    // GL_FRONT.
    EXPECT_EQ(state.value(QStringLiteral("cull_face_mode")), QJsonValue(QStringLiteral("GL_BACK")));
}

struct HistoryCase {
    const char* name;
    QStringList scene;
    double x, y, z;  // a world point the pixel shows
    // Returns void because the ASSERT macros need that. A failed ASSERT leaves just this function,
    // and the calling test goes on with its remaining checks.
    std::function<void(const QJsonArray& fragments)> check;
};

// Picks the fragments of one object and keeps their order. An entry without the object key, or
// with null there, matches no name and is skipped.
QJsonArray Of(const QJsonArray& fragments, const QString& object)
{
    QJsonArray out;
    for (const QJsonValue& f : fragments)
        if (f[QStringLiteral("object")] == object)
            out.append(f);
    return out;
}

// The history's JSON for a pixel found by projecting a point of the scene,
// and its final colour against the picture the same run wrote.
TEST(CommandLineProcess, HistoryTellsWhatHappenedAtThePixelAndEndsAsThePictureDoes)
{
    constexpr kalv::ClientSize kSize{800, 600};
    const HistoryCase cases[] = {
        {"6.2's right pair, drawn without the depth test", {"--example", "6.2"}, 2.5, 0.0, 0.6,
         [](const QJsonArray& fragments) {
             const QJsonArray red = Of(fragments, QStringLiteral("Torus rot rechts"));
             const QJsonArray blue = Of(fragments, QStringLiteral("Torus blau rechts"));
             ASSERT_FALSE(red.isEmpty());
             ASSERT_FALSE(blue.isEmpty());
             // A torus can cover a pixel with several fragments. With the depth test off none of
             // them may be turned away, whichever torus is nearer.
             for (const QJsonArray& steps : {red, blue})
                 for (const QJsonValue& f : steps)
                     EXPECT_EQ(f[QStringLiteral("result")], QStringLiteral("written"));
             // Drawn last, the blue one is what shows.
             EXPECT_EQ(fragments.last()[QStringLiteral("object")], QStringLiteral("Torus blau rechts"));
         }},
        {"6.3 at -40: the red torus behind the clear depth", {"--example", "6.3", "--value1", "-40"}, -4.5, 2.55, 0.24,
         [](const QJsonArray& fragments) {
             // The test is GL_LESS against a buffer cleared to 0.976. The fragments lie deeper
             // than that, so "depth < 0.976" is false and each one fails. Since they write
             // nothing, the stored value they are compared with remains 0.976.
             const QJsonArray red = Of(fragments, QStringLiteral("Torus rot"));
             ASSERT_FALSE(red.isEmpty());
             for (const QJsonValue& f : red) {
                 EXPECT_EQ(f[QStringLiteral("result")], QStringLiteral("depth-failed"));
                 const QString facing = f[QStringLiteral("facing")].toString();
                 EXPECT_TRUE(facing == QStringLiteral("front") || facing == QStringLiteral("back")) << facing.toStdString();
                 EXPECT_GT(f[QStringLiteral("depth")].toDouble(), 0.976);
                 EXPECT_NEAR(f[QStringLiteral("stored")].toDouble(), 0.976, 1e-6);
             }
         }},
    };
    // Its size has to agree with the 800x600 passed to the program below; otherwise the projected
    // point would land on a different pixel than the one asked about.
    kalv::HeadlessTarget projection(kSize);  // only for finding the pixel
    QTemporaryDir dir;
    for (const HistoryCase& test : cases) {
        SCOPED_TRACE(test.name);
        const kalv::test::Pixel gl = kalv::test::Project(projection, true, test.x, test.y, test.z);
        // GL counts rows from the bottom, the command line and QImage from the top. With a height
        // of 600, GL row 0 becomes 600 - 1 - 0 = 599 and row 599 becomes 0.
        const QPoint pixel(gl.x, kSize.height - 1 - gl.y);  // as the command line counts
        const QString file = dir.filePath(QStringLiteral("bild.png"));
        // Snapshot and history come from the same run, so the final colour in the JSON can be held
        // against the picture without a second drawing in between. The cases write to the same
        // file name, each replacing the picture before it.
        const Outcome run = Kalverotinen(QStringList(test.scene) << "--size" << "800x600" << "--snapshot" << file
                                                                 << "--history"
                                                                 << QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y()));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        const QJsonObject history = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        EXPECT_EQ(history[QStringLiteral("pixel")], (QJsonArray{pixel.x(), pixel.y()}));
        EXPECT_TRUE(history[QStringLiteral("clear")][QStringLiteral("depth")].isDouble());
        test.check(history[QStringLiteral("fragments")].toArray());
        const QJsonArray fragments = history[QStringLiteral("fragments")].toArray();
        for (int i = 0; i < fragments.size(); ++i) {
            // The order counts from 1 without gaps, while the array index starts at 0.
            EXPECT_EQ(fragments[i][QStringLiteral("order")], i + 1);
            const QString test = fragments[i][QStringLiteral("test")].toString();
            EXPECT_TRUE(test == QStringLiteral("GL_LESS") || test == QStringLiteral("off")) << test.toStdString();
        }
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // Red, green and blue have to agree exactly; alpha is left out because the history gives
        // three values.
        const QRgb shown = picture.pixel(pixel);
        EXPECT_EQ(history[QStringLiteral("final")][QStringLiteral("colour")],
                  (QJsonArray{qRed(shown), qGreen(shown), qBlue(shown)}))
            << run.out.toStdString();
    }
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Text that does not
// parse is recorded as a failure and gives an empty object, so lookups by the caller find
// undefined values.
QJsonObject JsonLine(const QString& line)
{
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(line.toUtf8(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return json;
}

// 6.4 culls its right cube and switches culling off after it: the steps and
// the state's objects show the cube's culling, the state after the frame
// does not; as of the cube's step, the state is the cube's.
TEST(CommandLineProcess, StepsNameEachObjectWithTheStateItWasDrawnWith)
{
    const QStringList scene{"--example", "6.4", "--size", "320x240"};
    const Outcome listed = Kalverotinen(QStringList(scene) << "--steps" << "--state");
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    // Two lines, one JSON document each: the state first and the steps second, although the
    // command line names --steps first. The ASSERT protects the two index accesses that follow.
    ASSERT_EQ(lines.size(), 2) << listed.out.toStdString();
    const QJsonObject after = JsonLine(lines[0]);
    EXPECT_EQ(after[QStringLiteral("cull_face")], false);
    const QJsonArray steps = JsonLine(lines[1])[QStringLiteral("steps")].toArray();
    const QJsonArray objects = after[QStringLiteral("objects")].toArray();
    ASSERT_GE(steps.size(), 4);
    // The state lists drawn objects and has no entry for step 0, the clear, which carries a null
    // object. So steps[i] belongs to objects[i - 1]: with five steps there are four objects, and
    // step 3 is objects[2].
    EXPECT_EQ(objects.size(), steps.size() - 1);
    EXPECT_TRUE(steps[0][QStringLiteral("object")].isNull());
    int cube = -1;
    for (int i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i][QStringLiteral("index")], i);
        if (steps[i][QStringLiteral("object")] == QStringLiteral("Würfel rechts"))
            cube = i;
    }
    // Covers both the name not being found (-1) and a match at the clear (0). It has to stop the
    // test here, because cube - 1 is used as an index below.
    ASSERT_GT(cube, 0) << listed.out.toStdString();
    // Culling GL_FRONT leaves just the back faces to be drawn, so the facing and the cull mode of
    // this step have to tell the same story.
    EXPECT_EQ(steps[cube][QStringLiteral("facing")], QStringLiteral("back"));
    EXPECT_EQ(steps[cube][QStringLiteral("state")][QStringLiteral("cull_face_mode")], QStringLiteral("GL_FRONT"));
    EXPECT_EQ(objects[cube - 1][QStringLiteral("object")], QStringLiteral("Würfel rechts"));
    EXPECT_EQ(objects[cube - 1][QStringLiteral("cull_face")], true);

    // The index found in the listing is passed back as --step, which ties the numbering of --steps
    // to the one --step accepts.
    const Outcome during = Kalverotinen(QStringList(scene) << "--state" << "--step" << QString::number(cube));
    ASSERT_EQ(during.exitCode, 0) << during.err.toStdString();
    EXPECT_EQ(JsonLine(during.out.trimmed())[QStringLiteral("cull_face")], true);
}

// Step 0 is the clear alone; a step the frame does not have is refused in
// one line naming --step and the number of steps, and nothing is written.
TEST(CommandLineProcess, StepZeroIsTheClearAndAStepTooFarWritesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("schritt.png"));
    const Outcome cleared = Kalverotinen({"--example", "6.1", "--size", "160x120", "--snapshot", file, "--step", "0"});
    ASSERT_EQ(cleared.exitCode, 0) << cleared.err.toStdString();
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    // The cream of the clear colour 1.0, 1.0, 0.9: 0.9 × 255 = 229.5, which is stored as 230.
    // ASSERT stops at the first wrong pixel; otherwise a bad picture could report 19200 failures.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 230)) << x << "," << y;
    // The picture of the successful run has to go, or the empty directory at the end could not
    // show that the refused run wrote nothing.
    QFile::remove(file);

    const Outcome listed = Kalverotinen({"--example", "6.1", "--size", "160x120", "--steps"});
    // Steps are numbered from 0, so their count is the first number that is too large: with four
    // steps 0 to 3 exist and --step 4 is refused. Taking the count from the listing keeps the test
    // independent of how many objects 6.1 draws.
    const int count = static_cast<int>(JsonLine(listed.out.trimmed())[QStringLiteral("steps")].toArray().size());
    // A snapshot and a history are both asked for, so the refusal has to come before either the
    // file or standard output receives anything.
    const Outcome refused = Kalverotinen({"--example", "6.1", "--size", "160x120", "--snapshot", file, "--history",
                                          "5,5", "--step", QString::number(count)});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.count(u'\n'), 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--step"))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("%1 Schritte").arg(count))) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(Entries(dir).isEmpty());
}

// Help and refusals speak the language asked for, else the one remembered, else German.
TEST(CommandLineProcess, HelpAndErrorsFollowTheLanguage)
{
    const Outcome german = Kalverotinen({"--help"});
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf: kalverotinen [Optionen]"))) << german.out.toStdString();
    EXPECT_TRUE(german.out.contains(QStringLiteral("Die Version anzeigen.")));
    const Outcome english = Kalverotinen({"--help", "--lang", "en"});
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Usage: kalverotinen [options]"))) << english.out.toStdString();
    EXPECT_TRUE(english.out.contains(QStringLiteral("Show the version.")));
    EXPECT_TRUE(english.out.contains(QStringLiteral("\nOptions:\n")));

    const Outcome wrong = Kalverotinen({"--lang", "en", "--text-size", "120"});
    EXPECT_EQ(wrong.exitCode, 2);
    // Compared as a whole, including the program name in front, the quoted value and the newline
    // at the end.
    EXPECT_EQ(wrong.err, QStringLiteral("kalverotinen: --text-size: \"120\" is no text size (100, 150, 200)\n"));
    const Outcome missing = Kalverotinen({"--lang", "en", "--value1"});
    EXPECT_EQ(missing.err, QStringLiteral("kalverotinen: --value1: value missing\n"));
    const Outcome fehlt = Kalverotinen({"--value1"});
    EXPECT_EQ(fehlt.err, QStringLiteral("kalverotinen: --value1: Wert fehlt\n"));

    // A configuration that remembers English.
    QTemporaryDir config;
    // QFile::open does not create folders, so the one for the configuration has to exist first.
    QDir(config.path()).mkpath(QStringLiteral("kalverotinen"));
    QFile ini(config.filePath(QStringLiteral("kalverotinen/kalverotinen.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Darstellung]\nSprache=en\n");
    // Closing flushes the text to disk, so the program started next reads the complete setting.
    ini.close();
    QProcessEnvironment remembered = kalv::test::ChildEnvironment();
    remembered.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    EXPECT_TRUE(Kalverotinen({"--help"}, remembered).out.startsWith(QStringLiteral("Usage:")));
    // An error while reading the arguments already has to use the remembered language, with no
    // --lang on the command line.
    EXPECT_EQ(Kalverotinen({"--example", "7"}, remembered).err,
              QStringLiteral("kalverotinen: --example: \"7\" is no example (6.1 to 6.5)\n"));
    // An explicit --lang wins over the remembered English.
    EXPECT_TRUE(Kalverotinen({"--help", "--lang", "de"}, remembered).out.startsWith(QStringLiteral("Aufruf:")));
}

// The text size reaches pictures: twice the size inks about four times the pixels.
TEST(CommandLineProcess, PicturesTakeTheTextSize)
{
    QTemporaryDir dir;
    // Counts the pixels that are exactly black, so blended grey edges of the letters do not count.
    // A picture that cannot be loaded has no rows and gives 0, which fails the lower bound of 100
    // below.
    auto textInk = [&](const char* percent) {
        const QString file = dir.filePath(QStringLiteral("text-%1.png").arg(QLatin1String(percent)));
        const Outcome run = Kalverotinen({"--size", "640x480", "--text-size", percent, "--snapshot", file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage picture(file);
        int black = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                black += picture.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        return black;
    };
    const int normal = textInk("100");
    const int twice = textInk("200");
    EXPECT_GT(normal, 100);
    // Twice the size means 2 × 2 = 4 times the area. The bounds of 3 and 5 leave room for how
    // strokes fall on the pixel grid: 400 black pixels at 100 percent would need more than 1200
    // and fewer than 2000 at 200.
    EXPECT_GT(twice, 3 * normal);
    EXPECT_LT(twice, 5 * normal);
}

TEST(CommandLineProcess, HelpAndVersionNeedNoDisplayWhileDrawingDoes)
{
    QProcessEnvironment noDisplay = kalv::test::ChildEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    const Outcome help = Kalverotinen({"--help"}, noDisplay);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--snapshot")));
    const Outcome version = Kalverotinen({"-v"}, noDisplay);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kalverotinen " KALVEROTINEN_VERSION))) << version.out.toStdString();

    QTemporaryDir dir;
    const Outcome snapshot = Kalverotinen({"--snapshot", dir.filePath(QStringLiteral("bild.png"))}, noDisplay);
    // The arguments are valid and the surroundings are at fault, so the code is 1, in contrast to
    // the 2 of a refused argument.
    EXPECT_EQ(snapshot.exitCode, 1);
    EXPECT_EQ(snapshot.err.count(u'\n'), 1);
    EXPECT_TRUE(snapshot.err.contains(QStringLiteral("DISPLAY ist nicht gesetzt"))) << snapshot.err.toStdString();
    EXPECT_TRUE(Entries(dir).isEmpty());

    // A display that cannot be reached is told in our words, in the
    // language asked for, for the window as for a picture.
    QProcessEnvironment unreachable = kalv::test::ChildEnvironment();
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    // The first list names no output, so it would open the window; the second would draw a
    // picture. Both have to end with the same code and the same sentence.
    for (const QStringList& arguments : {QStringList{"--lang", "en"}, QStringList{"--lang", "en", "--snapshot", dir.filePath(QStringLiteral("bild.png"))}}) {
        const Outcome run = Kalverotinen(arguments, unreachable);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("kalverotinen: the X11 display \":4711\" cannot be opened, so no window can be opened\n"));
    }
    EXPECT_TRUE(Entries(dir).isEmpty());
}

}  // namespace

namespace {

// The listing of 6.3's frame: the state it starts from above (its own
// clear depth, from its frame before), the calls up to a step marked, an
// edit applied and said.
TEST(CommandLineProcess, CallsListTheFrameWithItsCarriedStateAndEdits)
{
    // Step 2 marks the listing with ">" up to that step. A line starts with six columns for the
    // mark and the step number, and then comes the call. Calls that are not steps of their own,
    // such as glClearColor, leave the number blank.
    const Outcome plain = Kalverotinen({"--example", "6.3", "--calls", "--size", "200x160", "--step", "2"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The checks below compare whole lines, so the blanks in the columns count too. The
    // glutSolidTorus of step 3 lies beyond step 2 and therefore has to appear without the mark.
    const QStringList lines = plain.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("// Zustand vom letzten Bild:"));
    EXPECT_TRUE(lines.contains(QStringLiteral("//   glClearDepth(0.98); aus Beispiel 6.3"))) << plain.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral(">     glClearColor(1.0, 1.0, 0.9, 1.0);"))) << plain.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("> 0   glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  3   glutSolidTorus(0.6, 2.0, 100, 100);  // Torus rot")));
    EXPECT_TRUE(lines.contains(QStringLiteral(">     glClearDepth(0.98);")));
    EXPECT_TRUE(lines.contains(QStringLiteral("      glPopMatrix();")));

    // The two edits differ in kind: the frame already calls glClearDepth, so its value is replaced
    // and marked "geändert", while glDepthFunc is a new line marked "hinzugefügt". No --step is
    // given, so the expected lines carry no ">".
    const Outcome edited = Kalverotinen({"--example", "6.3", "--calls", "--size", "200x160", "--clear-depth", "0.976",
                                         "--depth-func", "GL_LEQUAL"});
    ASSERT_EQ(edited.exitCode, 0) << edited.err.toStdString();
    const QStringList editedLines = edited.out.split(u'\n', Qt::SkipEmptyParts);
    // The edited value also shows in the carried state at the top: the frame before is taken to
    // have run with the same edit, so 0.976 replaces 0.98 there as well.
    EXPECT_TRUE(editedLines.contains(QStringLiteral("//   glClearDepth(0.976); aus Beispiel 6.3"))) << edited.out.toStdString();
    EXPECT_TRUE(editedLines.contains(QStringLiteral("      glClearDepth(0.976);  // geändert")));
    EXPECT_TRUE(editedLines.contains(QStringLiteral("      glDepthFunc(GL_LEQUAL);  // hinzugefügt")));
}

}  // namespace
