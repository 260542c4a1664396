// Whether two starts show the same scene, read from command lines as a
// lesson page and the window would give them: what draws the objects
// counts, how they are looked at does not, and a running motion's angle
// is a moment of it.

#include "CommandLine.h"
#include "StartState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kalv {
namespace {

StartState Start(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("kalverotinen")} << arguments);
    EXPECT_TRUE(parsed.options) << parsed.error.toStdString();
    return StartStateFor(parsed.options.value_or(CommandLineOptions{}));
}

TEST(SameSceneTest, WhatDrawsTheObjectsCountsHowTheyAreLookedAtDoesNot)
{
    const struct {
        QStringList a, b;
        bool same;
    } cases[] = {
        {{}, {}, true},
        {{"--example", "6.1"}, {"--example", "6.4"}, false},
        {{"--value1", "1"}, {}, false},
        {{"--value2", "-1"}, {}, false},
        {{"--value3", "7"}, {}, false},
        {{"--parallel"}, {}, false},
        {{"--axes"}, {}, false},
        {{"--motion", "x"}, {"--motion", "y"}, false},
        {{"--motion", "y", "--paused"}, {"--motion", "y"}, false},
        {{"--turn", "0,1,0,0"}, {}, false},
        {{"--angle", "30"}, {}, false},
        {{"--motion", "y", "--paused", "--angle", "30"}, {"--motion", "y", "--paused"}, false},
        // Running, every angle comes round: it and the speed are moments.
        {{"--motion", "y", "--angle", "30"}, {"--motion", "y"}, true},
        {{"--speed", "5"}, {}, true},
        {{"--text-size", "150", "--controls", "beside", "--lang", "en", "--tools", "depth"}, {}, true},
        // The depth lab's edits draw other objects (drawn without a window here).
        {{"--depth-func", "GL_ALWAYS", "--state"}, {"--state"}, false},
        {{"--depth-func", "GL_ALWAYS", "--state"}, {"--depth-func", "GL_ALWAYS", "--state"}, true},
        {{"--near", "0.5", "--state"}, {"--near", "0.25", "--state"}, false},
        {{"--depth-range", "0,0.5", "--state"}, {"--state"}, false},
        {{"--polygon-offset", "1,1", "--state"}, {"--polygon-offset", "1,2", "--state"}, false},
        {{"--depth-mask", "off", "--front-face", "cw", "--cull", "on", "--cull-face", "both", "--clear-depth", "0.5",
          "--far", "50", "--state"},
         {"--depth-mask", "off", "--front-face", "cw", "--cull", "on", "--cull-face", "both", "--clear-depth", "0.5",
          "--far", "50", "--state"},
         true},
        {{"--cull-face", "both", "--state"}, {"--cull-face", "front", "--state"}, false},
        {{"--depth-bits", "16", "--state"}, {"--state"}, true},  // the buffer, not the frame's calls
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.a.join(u' ') + QStringLiteral(" | ") + c.b.join(u' ')).toStdString());
        EXPECT_EQ(SameScene(Start(c.a), Start(c.b)), c.same);
        EXPECT_EQ(SameScene(Start(c.b), Start(c.a)), c.same);
    }
}

}  // namespace
}  // namespace kalv
