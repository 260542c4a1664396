// The command line read without a window: what each option sets, and that
// every wrong input is refused in one line that names its option.

#include "CommandLine.h"
#include "OptionTable.h"
#include "PictureFile.h"
#include "Scenes.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalv {
namespace {

// Feeds argument lists to ParseCommandLine and inspects what comes back, without opening a window
// or drawing. Parse puts the program's name in front, so the tests list just what a user would
// type. An accepted line has its options set; a refused one has them empty and an error to print,
// with the option and the problem also held apart where one option is at fault. Some tests walk
// kOptions and ToolTable, so a new row there can call for a change here. The last two tests cover
// how picture file names are completed and numbered.
ParsedCommandLine Parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("kalverotinen"));
    return ParseCommandLine(arguments);
}

TEST(CommandLineParse, EveryOptionReachesItsField)
{
    // Mixes both spellings, a value as the next argument and a value after an equals sign. The
    // numbers include the two ends of the 32-bit range, and the negative ones show that a leading
    // dash does not turn a value into an option.
    const ParsedCommandLine parsed =
        Parse({"--example", "6.4", "--value1", "-2147483648", "--value2=2147483647", "--value3", "-7", "--motion",
               "all", "--speed", "-3", "--angle", "12.5", "--paused", "--parallel", "--axes", "--snapshot",
               "out.png", "--size", "640x480", "--frames", "12", "--state", "--depth", "--history", "639,0", "--lang",
               "en", "--depth-scale", "objects", "--linear", "--volume", "seite.png"});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    const CommandLineOptions& o = *parsed.options;
    EXPECT_EQ(o.example, kExample64);
    EXPECT_EQ(o.value1, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(o.value2, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(o.value3, -7);
    // Motions are numbered in the order none, x, y, z, all, so the last is 4.
    EXPECT_EQ(o.motion, 4);
    EXPECT_EQ(o.speed, -3);
    EXPECT_EQ(o.angle, 12.5f);
    EXPECT_TRUE(o.paused && o.parallel && o.axes && o.state);
    EXPECT_EQ(o.snapshot, QStringLiteral("out.png"));
    EXPECT_EQ(o.size.width, 640);
    EXPECT_EQ(o.size.height, 480);
    EXPECT_EQ(o.frames, 12);
    EXPECT_TRUE(o.depth);
    EXPECT_EQ(o.depthScale, DepthScale::Objects);
    EXPECT_TRUE(o.linear);
    EXPECT_EQ(o.volume, QStringLiteral("seite.png"));
    // Pixels count from 0, so 639 is the last column of the 640 wide frame given by --size.
    // Against the default width it would prove nothing about that limit.
    EXPECT_EQ(o.history, QPoint(639, 0));
    EXPECT_EQ(o.language, Language::English);
    EXPECT_TRUE(o.Headless());
}

TEST(CommandLineParse, NothingGivenLeavesTheWindowAsItStarts)
{
    const ParsedCommandLine parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    const CommandLineOptions& o = *parsed.options;
    // These are optionals, so the test is whether a value was given at all. An explicit 0 would
    // count as given, which lets the window tell it from no wish.
    EXPECT_FALSE(o.example || o.value1 || o.motion || o.speed || o.angle);
    EXPECT_FALSE(o.paused || o.parallel || o.axes || o.Headless() || o.help || o.version || o.depth || o.history);
    // The default frame also bounds --history when no --size is given; the refusals of 0,1000 and
    // 1280,0 further down depend on these two numbers.
    EXPECT_EQ(o.size.width, 1280);
    EXPECT_EQ(o.size.height, 1000);
}

// Each switch alone: its own field and no other, so that two switches read
// from each other's name cannot hide behind a test that sets both.
TEST(CommandLineParse, EachSwitchAloneSetsOnlyItsField)
{
    // The rows below fill this by position, with exactly one true in each, so the order here must
    // match theirs.
    struct Switches {
        bool paused, parallel, axes, state;
    };
    const std::pair<const char*, Switches> cases[] = {{"--paused", {true, false, false, false}},
                                                      {"--parallel", {false, true, false, false}},
                                                      {"--axes", {false, false, true, false}},
                                                      {"--state", {false, false, false, true}}};
    for (const auto& [option, expected] : cases) {
        const ParsedCommandLine parsed = Parse({option});
        ASSERT_TRUE(parsed.options) << option;
        const CommandLineOptions& o = *parsed.options;
        EXPECT_EQ(o.paused, expected.paused) << option;
        EXPECT_EQ(o.parallel, expected.parallel) << option;
        EXPECT_EQ(o.axes, expected.axes) << option;
        EXPECT_EQ(o.state, expected.state) << option;
    }
}

TEST(CommandLineParse, ExamplesAndMotionsByName)
{
    const std::pair<const char*, std::int8_t> examples[] = {
        {"6.1", kExample61}, {"6.2", kExample62}, {"6.3", kExample63}, {"6.4", kExample64}, {"6.5", kExample65}};
    for (const auto& [name, id] : examples)
        EXPECT_EQ(Parse({"--example", name}).options->example, id) << name;
    // The position in this list is the number expected in the motion field, for example 2 for y.
    // Sorting the names would break the test.
    const char* motions[] = {"none", "x", "y", "z", "all"};
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(Parse({"--motion", motions[item]}).options->motion, item) << motions[item];
}

// The second member is searched for as plain text in the message. It may therefore be more than a
// name, as in the rows that also expect the words for an option given twice, or a stray argument.
struct BadInput {
    QStringList arguments;
    const char* option;  // must be named in the message
};

TEST(CommandLineParse, BadInputIsOneLineNamingTheOption)
{
    // Many rows sit just past a limit: 2147483648 is one above the largest 32-bit integer, 1e40 is
    // too large for a float, and column 99 does not exist in a frame 99 wide, whose last column is
    // 98. Others hold values that are fine alone but refused in company, such as --frames 3 with
    // no picture to write or --step beside several frames. Where near equals far, the message has
    // to name --far.
    const BadInput cases[] = {
        {{"--colour"}, "--colour"},
        {{"-x"}, "-x"},
        {{"--example", "7.9"}, "--example"},
        {{"--example", "6"}, "--example"},
        {{"--value1", "abc"}, "--value1"},
        {{"--value2", "2147483648"}, "--value2"},
        {{"--value3", "1.5"}, "--value3"},
        {{"--speed"}, "--speed"},
        {{"--motion", "w"}, "--motion"},
        {{"--angle", "nan"}, "--angle"},
        {{"--angle", "1e40"}, "--angle"},
        {{"--snapshot", "a.png", "--size", "0x0"}, "--size"},
        {{"--snapshot", "a.png", "--size", "10"}, "--size"},
        {{"--snapshot", "a.png", "--size", "100000x10"}, "--size"},
        {{"--size", "640x480"}, "--size"},
        {{"--snapshot", "a.png", "--frames", "0"}, "--frames"},
        {{"--frames", "3"}, "--frames"},
        {{"--snapshot", ""}, "--snapshot"},
        {{"--paused=yes"}, "--paused"},
        {{"--depth"}, "--depth"},
        {{"--state", "--depth"}, "--depth"},
        {{"--history", "3"}, "--history"},
        {{"--history", "-1,0"}, "--history"},
        {{"--history", "1,2,3"}, "--history"},
        {{"--history", "0,1000"}, "--history"},  // the default frame is 1280x1000
        {{"--history", "1280,0"}, "--history"},
        {{"--history", "99,10", "--size", "99x80"}, "--history"},
        {{"--volume", ""}, "--volume"},
        {{"--volume"}, "--volume"},
        {{"--snapshot", "a.png", "--depth", "--depth-scale", "0-1"}, "--depth-scale"},
        {{"--snapshot", "a.png", "--depth-scale", "full"}, "--depth-scale"},
        {{"--volume", "v.png", "--linear"}, "--linear"},
        {{"--step", "2"}, "--step"},
        {{"--state", "--step", "-1"}, "--step"},
        {{"--state", "--step", "zwei"}, "--step"},
        {{"--snapshot", "a.png", "--frames", "3", "--step", "1"}, "--step"},
        {{"--lang", "fr"}, "--lang"},
        {{"--lang", "EN"}, "--lang"},
        {{"--lang"}, "--lang"},
        {{"stray"}, "stray"},
        // Each option once: a second value would quietly win.
        {{"--value1", "1", "--value1", "2"}, "--value1 zweimal angegeben"},
        {{"--paused", "--paused"}, "--paused zweimal angegeben"},
        {{"-h", "--help"}, "--help zweimal angegeben"},
        // Bytes that are not UTF-8 arrive as replacement characters: the
        // file would be written under another name.
        {{"--snapshot", QStringLiteral("bild\uFFFD.png")}, "--snapshot"},
        {{"--text-size", "120"}, "--text-size"},
        {{"--text-size", "groß"}, "--text-size"},
        {{"--controls", "left"}, "--controls"},
        {{"--controls"}, "--controls"},
        {{"--tools", "depth,colour"}, "--tools"},
        {{"--tools", ""}, "--tools"},
        {{"--tools", "depth,,state"}, "--tools"},
        {{"--probe", "3"}, "--probe"},
        {{"--probe", "-1,2"}, "--probe"},
        {{"--fullscreen=1"}, "--fullscreen"},
        {{"--snapshot", "a.png", "--fullscreen"}, "--fullscreen"},
        {{"--snapshot", "a.png", "--controls", "beside"}, "--controls"},
        {{"--state", "--probe", "1,1"}, "--probe"},
        {{"--snapshot", "a.png", "--tools", "depth,state"}, "--tools"},
        {{"--snapshot", "a.png", "--tools", "volume"}, "--tools"},
        {{"--gif", "a.gif", "--fullscreen"}, "--fullscreen"},
        {{"--volume", "a.png", "--probe", "1,1"}, "--probe"},
        {{"--state", "--depth-func", "less"}, "--depth-func"},
        {{"--state", "--depth-mask", "1"}, "--depth-mask"},
        {{"--state", "--depth-range", "0.5"}, "--depth-range"},
        {{"--state", "--depth-range", "0,1.5"}, "--depth-range"},
        {{"--state", "--polygon-offset", "1,x"}, "--polygon-offset"},
        {{"--state", "--near", "-1"}, "--near"},
        {{"--state", "--far", "inf"}, "--far"},
        {{"--state", "--near", "0.5", "--far", "0.5"}, "--far"},
        {{"--state", "--depth-bits", "8"}, "--depth-bits"},
        {{"--state", "--front-face", "CW"}, "--front-face"},
        {{"--state", "--cull", "yes"}, "--cull"},
        {{"--state", "--cull-face", "front_and_back"}, "--cull-face"},
        {{"--state", "--clear-depth", "-0.1"}, "--clear-depth"},
        // A handout takes none of the lab's options: refused, not dropped.
        {{"--lesson", "l.kalv.json", "--worksheet", "a.html", "--depth-bits", "16"}, "--depth-bits"},
        {{"--lesson", "l.kalv.json", "--worksheet", "a.html", "--clear-depth", "0.5"}, "--clear-depth"},
    };
    for (const BadInput& bad : cases) {
        const ParsedCommandLine parsed = Parse(bad.arguments);
        const std::string args = bad.arguments.join(' ').toStdString();
        // Refusal shows as empty options, so a caller must test them before reading any field.
        EXPECT_FALSE(parsed.options) << args;
        EXPECT_FALSE(parsed.error.contains(u'\n')) << args;
        EXPECT_TRUE(parsed.error.startsWith(QStringLiteral("kalverotinen: "))) << parsed.error.toStdString();
        EXPECT_TRUE(parsed.error.contains(QLatin1String(bad.option))) << args << " -> " << parsed.error.toStdString();
        // Where one option is at fault the parse names it apart, as the line does.
        if (!parsed.option.isEmpty()) {
            // The option is held without its dashes and the problem without the program's name,
            // and the line is put together from both. Passing both to one arg call replaces them
            // in a single pass, so a percent sign followed by a digit in the first is not taken
            // for a place marker.
            EXPECT_EQ(parsed.error, QStringLiteral("kalverotinen: --%1: %2").arg(parsed.option, parsed.problem)) << args;
        }
    }
}

// A lesson's page gives the scene: each option of it is refused beside
// --lesson under its own name; the pixel a page may hold is the run's.
TEST(CommandLineParse, ALessonRefusesEveryOptionOfTheSceneByName)
{
    // Names stand without dashes and in the order of the option table, since the comparison below
    // is of ordered lists. Switches have an empty list because they take no value. A new option of
    // the scene must be added here at the same place as in kOptions.
    const std::pair<const char*, QStringList> scene[] = {
        {"example", {"6.2"}}, {"value1", {"1"}}, {"value2", {"2"}}, {"value3", {"3"}}, {"motion", {"y"}},
        {"speed", {"4"}},     {"angle", {"5"}},  {"turn", {"0,0,1,0"}}, {"paused", {}},     {"parallel", {}},  {"axes", {}},
        {"lab", {"zfight"}}, {"depth-func", {"GL_ALWAYS"}}, {"depth-mask", {"off"}}, {"depth-range", {"0,1"}},
        {"polygon-offset", {"1,1"}}, {"near", {"2"}}, {"far", {"50"}}, {"front-face", {"cw"}}, {"cull", {"on"}},
        {"cull-face", {"front"}}, {"clear-depth", {"0.5"}}};
    QStringList sceneOptions;
    for (const Option& option : kOptions)
        if (option.state == StateOption::Scene)
            sceneOptions << QLatin1String(option.name);
    QStringList expected;
    for (const auto& [name, value] : scene)
        expected << QLatin1String(name);
    // Makes the list above complete: a scene option added to the table but not here fails at this
    // line, before the loop could pass without having tried it.
    EXPECT_EQ(sceneOptions, expected);

    for (const auto& [name, value] : scene) {
        const ParsedCommandLine parsed =
            Parse(QStringList{"--lesson", "l.kalv.json", QStringLiteral("--") + QLatin1String(name)} << value);
        EXPECT_FALSE(parsed.options) << name;
        EXPECT_EQ(parsed.option, QLatin1String(name));
        // The reason must mention --lesson, which tells this refusal from one about a malformed
        // value.
        EXPECT_TRUE(parsed.problem.contains(QStringLiteral("--lesson"))) << parsed.problem.toStdString();
    }
    // The counterpart: options that do not describe the scene are accepted beside a lesson.
    EXPECT_TRUE(Parse({"--lesson", "l.kalv.json", "--state", "--history", "1,2"}).options);
}

TEST(CommandLineParse, TheWindowsOptionsReachTheirFields)
{
    const ParsedCommandLine window = Parse({"--fullscreen", "--text-size", "150", "--controls", "hidden", "--tools",
                                            "history,depth,state,linear,steps,volume,compare,calls", "--probe", "12,34"});
    ASSERT_TRUE(window.options) << window.error.toStdString();
    const CommandLineOptions& o = *window.options;
    EXPECT_TRUE(o.fullScreen);
    EXPECT_EQ(o.textPercent, 150);
    EXPECT_EQ(o.controls, ControlsPlace::Hidden);
    // A tool with an empty name in the table cannot be asked for and must stay off. The others
    // must all appear in the --tools list above, so a new named tool has to be added there too.
    for (const ToolDescription& tool : ToolTable())
        EXPECT_EQ(o.tools.Has(tool.id), *tool.name != '\0') << tool.name;
    EXPECT_EQ(o.probe, QPoint(12, 34));
    // None of these options asks for output without a window.
    EXPECT_FALSE(o.Headless());

    const std::pair<const char*, ControlsPlace> places[] = {
        {"over", ControlsPlace::Over}, {"beside", ControlsPlace::Beside}, {"hidden", ControlsPlace::Hidden}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(Parse({"--controls", name}).options->controls, place) << name;
    const std::optional<CommandLineOptions> none = Parse({}).options;
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->fullScreen || none->textPercent || none->controls || none->tools.Any() || none->probe);

    // The lab's scene and depth buffer, for the window's calls pane.
    const ParsedCommandLine lab = Parse({"--lab", "zfight", "--depth-bits", "16", "--near", "0.1"});
    ASSERT_TRUE(lab.options) << lab.error.toStdString();
    EXPECT_FALSE(lab.options->Headless());
    EXPECT_EQ(lab.options->example, kLabZFight);
    // No --value1 was given: the lab scene brings its own default of 10, the value at which the
    // z-fighting test has its quads 0.1 apart.
    EXPECT_EQ(lab.options->value1, 10);
    EXPECT_EQ(lab.options->depthBits, 16);
    EXPECT_EQ(lab.options->edits.zNear, 0.1);

    // For pictures: the text size and the depth view's tools.
    const ParsedCommandLine picture =
        Parse({"--snapshot", "a.png", "--text-size", "200", "--tools", "linear"});
    ASSERT_TRUE(picture.options) << picture.error.toStdString();
    EXPECT_EQ(picture.options->textPercent, 200);
    // With a snapshot this tool is accepted, whereas the lists depth,state and volume are among
    // the refusals above.
    EXPECT_TRUE(picture.options->tools.Has(ToolId::LinearDepth));
}

// A file manager passes the lesson file alone; --lesson opens it in the window too.
TEST(CommandLineParse, ALessonFileOpensTheWindowWithIt)
{
    const std::optional<CommandLineOptions> alone = Parse({"tiefe.kalv.json"}).options;
    ASSERT_TRUE(alone);
    // A bare argument ending in .kalv.json lands in the same field as the value of --lesson.
    EXPECT_EQ(alone->lesson, QStringLiteral("tiefe.kalv.json"));
    EXPECT_FALSE(alone->Headless());
    // --lesson-step: the old name scripts still use.
    for (const char* name : {"--lesson-page", "--lesson-step"}) {
        const std::optional<CommandLineOptions> page = Parse({"--lesson", "l.kalv.json", name, "3"}).options;
        ASSERT_TRUE(page) << name;
        EXPECT_EQ(page->lessonPage, 3) << name;
        EXPECT_FALSE(page->Headless());
    }
    // Pages count from 1, and without a page option the lesson opens at the first.
    EXPECT_EQ(Parse({"--lesson", "l.kalv.json"}).options->lessonPage, 1);
    // Both names set the same field, so giving both is refused even where they agree on 3.
    const ParsedCommandLine both = Parse({"--lesson", "l.kalv.json", "--lesson-page", "3", "--lesson-step", "3"});
    EXPECT_FALSE(both.options);
    EXPECT_TRUE(both.error.contains(QStringLiteral("--lesson-step"))) << both.error.toStdString();
    // In turn: an ending other than .kalv.json, two lessons at once, and a scene option beside a
    // lesson given as a bare argument, which is held to the same rule as --lesson.
    for (const QStringList& bad : {QStringList{"tiefe.json"}, QStringList{"a.kalv.json", "b.kalv.json"},
                                   QStringList{"a.kalv.json", "--example", "6.1"}}) {
        const ParsedCommandLine parsed = Parse(bad);
        EXPECT_FALSE(parsed.options) << bad.join(' ').toStdString();
        EXPECT_EQ(parsed.error.count(u'\n'), 0);
    }
}

TEST(CommandLineParse, TheLanguageOfItsWordsIsTheOneAskedForElseTheOneRemembered)
{
    // The language is found although --colour makes the whole line invalid, and on either side of
    // it. The message refusing such a line needs a language before any parse has succeeded.
    EXPECT_EQ(CommandLineLanguage({"kalverotinen", "--lang", "en", "--colour"}), Language::English);
    EXPECT_EQ(CommandLineLanguage({"kalverotinen", "--colour", "--lang=en"}), Language::English);
    EXPECT_EQ(CommandLineLanguage({"kalverotinen", "--lang", "de"}), Language::German);
    // A wrong or missing language falls back to the remembered one (German in a fresh configuration).
    EXPECT_EQ(CommandLineLanguage({"kalverotinen", "--lang", "fr"}), Language::German);
    // Here --lang is the last argument, so there is no value after it to read.
    EXPECT_EQ(CommandLineLanguage({"kalverotinen", "--lang"}), Language::German);
}

TEST(CommandLineParse, HelpNamesEveryOptionInGerman)
{
    const QString help = CommandLineHelp();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Aufruf: kalverotinen"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("Optionen:")));
    // This fixed list catches an option that vanished from the table, which the loop over kOptions
    // below could not notice.
    for (const char* option : {"--help", "--version", "--example", "--value1", "--value2", "--value3", "--motion",
                               "--speed", "--angle", "--paused", "--parallel", "--axes", "--snapshot", "--size",
                               "--frames", "--depth", "--state", "--history", "--steps", "--step", "--lang",
                               "--depth-scale", "--linear", "--volume", "--fullscreen", "--text-size", "--controls",
                               "--tools", "--probe"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // Each row of the table with its help, however the lines break.
    const QString flowing = help.simplified();
    for (const Option& option : kOptions) {
        EXPECT_TRUE(help.contains(QStringLiteral("--") + QLatin1String(option.name))) << option.name;
        // Both texts have each run of white space reduced to one blank, so a help text wrapped and
        // indented over several lines still matches.
        EXPECT_TRUE(flowing.contains(OptionHelp(option).simplified())) << option.name;
    }
    EXPECT_TRUE(Parse({"-h"}).options->help);
    EXPECT_TRUE(Parse({"--version"}).options->version);
    EXPECT_TRUE(VersionLine().startsWith(QStringLiteral("kalverotinen ")));
}

TEST(PngPath, AppendsTheEndingUnlessItIsThereOrTheNameIsADevice)
{
    // An ending is recognised in either case and kept as typed. Another ending is not replaced but
    // extended, so tori.jpg becomes tori.jpg.png.
    EXPECT_EQ(Parse({"--snapshot", "dir/tori"}).options->snapshot, QStringLiteral("dir/tori.png"));
    EXPECT_EQ(Parse({"--snapshot", "tori.PNG"}).options->snapshot, QStringLiteral("tori.PNG"));
    EXPECT_EQ(Parse({"--snapshot", "tori.jpg"}).options->snapshot, QStringLiteral("tori.jpg.png"));
    // A device keeps its name, since with an ending added it would be a different path.
    EXPECT_EQ(PngPath(QStringLiteral("/dev/null")), QStringLiteral("/dev/null"));
    EXPECT_TRUE(CommandLineHelp().simplified().contains(QStringLiteral("wird .png angehängt")));
}

TEST(FramePath, NumbersFramesBesideTheGivenName)
{
    // The arguments are the name, the frame's number counted from 1 and the number of frames. A
    // .png ending in either case is taken off before the number and comes back in lower case.
    EXPECT_EQ(FramePath(QStringLiteral("dir/tori.png"), 1, 3), QStringLiteral("dir/tori-001.png"));
    EXPECT_EQ(FramePath(QStringLiteral("tori.PNG"), 12, 40), QStringLiteral("tori-012.png"));
    EXPECT_EQ(FramePath(QStringLiteral("tori"), 7, 9), QStringLiteral("tori-007.png"));
    // The number has at least three digits and grows with the total: 12 of 40 gives 012, 42 of
    // 1200 gives 0042. Names of one run thus have equal length and sort in the order of the
    // frames.
    EXPECT_EQ(FramePath(QStringLiteral("t.png"), 42, 1200), QStringLiteral("t-0042.png"));
}

}  // namespace
}  // namespace kalv
