#pragma once
// Every scene text line of every example as the code should draw it: the
// strings written out here (not taken from the code), their glyph size and
// their anchor in the plane z = 0 of the camera's coordinates.

#include "Scenes.h"

#include <ostream>
#include <string>
#include <vector>

namespace kalv::test {

struct SceneLine {
    int size;              // 15 or 20 px
    std::string utf8;
    double x, y;
};

struct ExampleText {
    const char* name;
    int example;
    int value1;
    bool perspective;
    std::vector<SceneLine> lines;  // top to bottom; the program's title first
};
inline void PrintTo(const ExampleText& c, std::ostream* out) { *out << c.name; }

// Each example once (and the empty scene), with a Value1 that shows its odd
// or even lines; 6.2 in the parallel view, where its foot line is inside.
std::vector<ExampleText> SceneTextExamples();

}  // namespace kalv::test
