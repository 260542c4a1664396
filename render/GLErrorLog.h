#pragma once
// Surfaces GL errors during development: drains glGetError at named points
// of the frame and reports each distinct error once, with where it arose,
// instead of silently or once per frame.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kalv {

class GLErrorLog {
public:
    // Drains every pending error; returns how many there were.
    int Check(const std::string& where);
    const std::vector<std::string>& Reports() const { return reports_; }

private:
    std::set<std::pair<std::string, unsigned>> seen_;
    std::vector<std::string> reports_;
};

// Forgets the pending errors nobody will read (bounded like Check: a lost
// context can report errors without end).
void DiscardGLErrors();

// Whether this build checks for GL errors after each frame stage (debug and
// test builds do).
constexpr bool kCheckGLErrors =
#ifdef KALVEROTINEN_GL_CHECKS
    true;
#else
    false;
#endif

}  // namespace kalv
