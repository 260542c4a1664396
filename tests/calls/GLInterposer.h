#pragma once
// A test-only recording of what GL really receives: this test program
// defines the GL, GLU and GLUT entry points itself (exported, so they also
// win over the libraries' own for calls from inside GLU and GLUT) and
// forwards each to the library's. While armed it writes down every call
// the program makes, except those GLU and GLUT make inside their own.
// Independent of the program's call layer: it sees the calls whether or
// not the drawing code routes them through it.

#include <string>
#include <vector>

namespace kalv::test {

struct TracedCall {
    std::string function;
    std::vector<double> values;
    std::string text;  // glCallLists' bytes
};

// Starts a recording; Stop returns it.
void StartTrace();
std::vector<TracedCall> StopTrace();

}  // namespace kalv::test
