/*
 * Drains the pending GL errors, either to forget them or to log and keep one report for each new
 * pair of place and error code.
 */
#include "GLErrorLog.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QDebug>

namespace kalv {

void DiscardGLErrors()
{
    for (int count = 0; count < 32 && glGetError() != GL_NO_ERROR; ++count) {
    }
}

int GLErrorLog::Check(const std::string& where)
{
    int count = 0;
    // Bounded: a lost context can report errors without end.
    for (GLenum error = glGetError(); error != GL_NO_ERROR && count < 32; error = glGetError()) {
        ++count;
        // The same error at another place is reported again; a repeat at the same place only adds
        // to the count.
        if (!seen_.emplace(where, error).second)
            continue;
        const auto* text = reinterpret_cast<const char*>(gluErrorString(error));
        std::string report = "GL error " + std::string(text ? text : "unknown") + " (0x" +
                             QString::number(error, 16).toStdString() + ") " + where;
        qWarning("%s", report.c_str());
        reports_.push_back(std::move(report));
    }
    return count;
}

}  // namespace kalv
