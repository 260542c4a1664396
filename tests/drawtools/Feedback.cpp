/*
 * Runs a drawing routine in GL feedback mode and parses the returned token stream into triangles
 * in the routine's own coordinates. The viewport and matrices are set first so that window
 * coordinates can be mapped back by plain arithmetic. Both matrix stacks are popped before
 * parsing, while the 200 x 200 viewport stays set for the caller.
 */
#include "Feedback.h"

#include <GL/gl.h>

#include <stdexcept>
#include <string>

namespace kalv::test {
namespace {

// Object coordinates are scaled into [-1, 1] by this factor; with a 200 x 200
// viewport, window x and y are then object x and y shifted by 100.
constexpr double kScale = 0.01;
constexpr int kViewport = 200;

}  // namespace

std::vector<FedTriangle> RecordTriangles(HeadlessTarget& target, const std::function<void()>& draw)
{
    target.Context().MakeCurrent();
    glViewport(0, 0, kViewport, kViewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glScaled(kScale, kScale, kScale);

    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode yields the number of floats written, or a negative value if the buffer
    // was too small.
    const GLint used = glRenderMode(GL_RENDER);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (used < 0)
        throw std::runtime_error("feedback buffer overflow");

    // Undoes viewport and scale: window x 103 gives (103 - 100) / 100 / 0.01 = 3, and depth 0.515
    // gives 0.03 / 0.01 = 3.
    auto vertexAt = [&](GLint i) {
        FedVertex v;
        const double half = kViewport / 2.0;
        v.position = {(buffer[i] - half) / half / kScale, (buffer[i + 1] - half) / half / kScale,
                      (2.0 * buffer[i + 2] - 1.0) / kScale};
        for (int c = 0; c < 4; ++c)
            v.colour[c] = buffer[i + 3 + c];
        return v;
    };
    constexpr GLint kVertexSize = 7;  // x, y, z, r, g, b, a

    std::vector<FedTriangle> triangles;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i]);
        if (token == GL_POLYGON_TOKEN) {
            const auto count = static_cast<GLint>(buffer[i + 1]);
            const GLint first = i + 2;
            // Fans around the first vertex, so four vertices give 0-1-2 and 0-2-3.
            for (GLint k = 1; k + 1 < count; ++k)
                triangles.push_back(FedTriangle{{vertexAt(first), vertexAt(first + k * kVertexSize),
                                                 vertexAt(first + (k + 1) * kVertexSize)}});
            i = first + count * kVertexSize;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 2;
        } else {
            throw std::runtime_error("unexpected feedback token " + std::to_string(token));
        }
    }
    return triangles;
}

}  // namespace kalv::test
