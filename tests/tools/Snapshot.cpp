// Writes one headless frame to a PNG, for looking at a scene while working
// on it:  frame_snapshot OUT.png [example] [value1] [parallel] [axes] [angle] [axis]
//   axis: 0 none, 1 x, 2 y, 3 z, 4 all.  Frames are drawn twice so that
//   state an example leaves (clear depth) is in effect, as in the window.

#include "Headless.h"
#include "Startup.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 2 || !kalv::PrepareProcess(argc, argv)) {
        std::fprintf(stderr, "usage: frame_snapshot OUT.png [example] [value1] [parallel] [axes] [angle] [axis]\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    auto arg = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };

    kalv::ViewState state;
    state.ExampleId = static_cast<std::int8_t>(arg(2, 0));
    state.Perspective = arg(4, 0) == 0;
    state.AxesVisible = arg(5, 0) != 0;
    state.RotAngle = static_cast<float>(arg(6, 0));
    const int axis = arg(7, 0);
    const float axes[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (int i = 0; i < 3; ++i)
        state.RotAxis[i] = axes[axis >= 0 && axis < 5 ? axis : 0][i];

    kalv::HeadlessTarget target(kalv::ClientSize{1024, 768});
    kalv::FieldValues fields;
    fields.value1 = arg(3, 0);
    target.Draw(state, fields);
    target.Draw(state, fields);
    return target.Image().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
