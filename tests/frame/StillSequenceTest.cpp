// Skipping the ticks of a still picture must not change what is seen: the
// same sequence of ticks is drawn twice, headless, once drawing every tick
// as the timer always did and once only where StillPicture asks for it,
// and after every tick the picture shown must be the same. The examples'
// carried GL state (clear depth, depth test, culling) is what makes this
// more than a formality.

#include "Animation.h"
#include "Headless.h"
#include "Scenes.h"
#include "StillPicture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kalv {
namespace {

// What the handlers, the fields and the window size make of the next tick.
struct World {
    ViewState state;
    FieldValues fields;
    ClientSize size{320, 240};
};

struct Tick {
    std::function<void(World&)> change = [](World&) {};
    bool exposed = false;
};

std::function<void(World&)> ChooseExample(std::int8_t id)
{
    return [id](World& w) {
        w.fields = FieldValues{w.fields.speed, 0, 0, 0};  // opening the submenu zeroes the values
        w.state.ExampleId = id;
    };
}

Tick Wait() { return Tick{}; }

struct Sequence {
    const char* name;
    std::vector<Tick> ticks;
    // Per tick with skipping: 'D' drawn, '.' skipped, '-' nothing to draw into.
    std::string drawn;
    // A tick whose picture the next tick does not repeat although nothing
    // changed in between: GL state carried from the frame before.
    int carriedAt = -1;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

// The picture shown after each tick; empty while there is nothing to show.
using Shown = std::vector<std::optional<QImage>>;

void Prepare(HeadlessTarget& target, World& world, const Tick& tick)
{
    tick.change(world);
    if (world.size.width != target.Size().width || world.size.height != target.Size().height)
        target.Resize(world.size);
    AdvanceRotation(world.state);
}

Shown DrawEveryTick(const Sequence& sequence)
{
    HeadlessTarget target{World{}.size};
    World world;
    Shown shown;
    for (const Tick& tick : sequence.ticks) {
        Prepare(target, world, tick);
        const bool drawn = target.Draw(world.state, world.fields);
        shown.push_back(drawn ? std::optional<QImage>(target.Image()) : std::nullopt);
    }
    return shown;
}

Shown DrawWhenNeeded(const Sequence& sequence, std::string& drawnPattern)
{
    HeadlessTarget target{World{}.size};
    World world;
    StillPicture still;
    std::optional<QImage> screen;
    Shown shown;
    for (const Tick& tick : sequence.ticks) {
        Prepare(target, world, tick);
        const FrameInputs inputs = GatherFrameInputs(world.state, world.fields, world.size, 1.0);
        char mark = '.';
        if (still.MustDraw(inputs, tick.exposed ? FrameCause::Repaint : FrameCause::Tick)) {
            mark = '-';
            if (target.Draw(world.state, world.fields)) {
                still.Presented(inputs);
                screen = target.Image();
                mark = 'D';
            }
        }
        if (world.size.Empty())
            screen.reset();  // a minimised window shows nothing; its picture comes back by an expose
        drawnPattern += mark;
        shown.push_back(screen);
    }
    return shown;
}

class StillSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(StillSequence, ShowsAfterEveryTickWhatDrawingEveryTickShows)
{
    const Sequence& sequence = GetParam();
    const Shown everyTick = DrawEveryTick(sequence);
    std::string drawn;
    const Shown whenNeeded = DrawWhenNeeded(sequence, drawn);

    EXPECT_EQ(drawn, sequence.drawn);
    for (std::size_t tick = 0; tick < everyTick.size(); ++tick) {
        ASSERT_EQ(whenNeeded[tick].has_value(), everyTick[tick].has_value()) << "tick " << tick;
        if (everyTick[tick]) {
            EXPECT_TRUE(*whenNeeded[tick] == *everyTick[tick]) << "tick " << tick << " shows another picture";
        }
    }
    if (sequence.carriedAt >= 0) {
        const auto& first = everyTick.at(sequence.carriedAt);
        const auto& second = everyTick.at(sequence.carriedAt + 1);
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(*first == *second) << "the sequence no longer carries state from one frame to the next, "
                                           "so it no longer shows why a second frame is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, StillSequence,
    ::testing::Values(
        // The new clear depth acts at the second frame's clear only.
        Sequence{"Value1ChangedWhile63StandsStill",
                 {Tick{ChooseExample(kExample63)}, Wait(), Wait(), Wait(),
                  Tick{[](World& w) { w.fields.value1 = -60; }}, Wait(), Wait(), Wait()},
                 "DD..DD..",
                 4},
        // 6.5 keeps the 6.3 clear depth and leaves culling on; 6.2's first
        // frame clears to the carried depth, its second to 1.
        Sequence{"CarryOverFrom63Through65To62WhileStill",
                 {Tick{[](World& w) {
                      w.state.ExampleId = kExample63;
                      w.fields.value1 = -60;
                  }},
                  Wait(), Wait(), Tick{ChooseExample(kExample65)}, Wait(), Wait(), Tick{ChooseExample(kExample62)},
                  Wait(), Wait(), Wait()},
                 "DD.DD.DD..",
                 6},
        Sequence{"MotionSwitchedOnPausedResumedAndOff",
                 {Tick{ChooseExample(kExample62)}, Wait(), Wait(),
                  Tick{[](World& w) { ChooseMotion(w.state, 2); }}, Wait(), Wait(),
                  Tick{[](World& w) { w.state.MotionEnabled = false; }}, Wait(), Wait(),
                  Tick{[](World& w) { w.state.MotionEnabled = true; }}, Wait(),
                  Tick{[](World& w) { ChooseMotion(w.state, 0); }}, Wait(), Wait()},
                 "DD.DDDD..DDDD."},
        // The tick turns by the speed the last frame read: the old one once more.
        Sequence{"SpeedZeroWithMotionOnThenFive",
                 {Tick{ChooseExample(kExample63)}, Wait(), Wait(),
                  Tick{[](World& w) {
                      w.fields.speed = 0;
                      ChooseMotion(w.state, 4);
                  }},
                  Wait(), Wait(), Wait(), Tick{[](World& w) { w.fields.speed = 5; }}, Wait(), Wait()},
                 "DD.DD..DDD"},
        Sequence{"ResizeAxesAndProjectionWhileStill",
                 {Tick{ChooseExample(kExample65)}, Wait(), Wait(),
                  Tick{[](World& w) { w.size = ClientSize{400, 260}; }}, Wait(), Wait(),
                  Tick{[](World& w) {
                      w.state.AxesVisible = true;
                      w.state.Perspective = false;
                  }},
                  Wait(), Wait()},
                 "DD.DD.DD."},
        // Restored at the old size the expose redraws; at a new size the tick does.
        Sequence{"MinimisedAndRestored",
                 {Tick{[](World& w) {
                      w.state.ExampleId = kExample64;
                      w.fields.value1 = 1;
                  }},
                  Wait(), Wait(), Tick{[](World& w) { w.size = ClientSize{}; }}, Wait(),
                  Tick{[](World& w) { w.size = ClientSize{320, 240}; }, true}, Wait(),
                  Tick{[](World& w) { w.size = ClientSize{}; }}, Tick{[](World& w) { w.size = ClientSize{300, 250}; }},
                  Wait(), Wait()},
                 "DD.--D.-DD."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
