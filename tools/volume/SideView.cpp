#define GL_GLEXT_PROTOTYPES 1
#include "SideView.h"

#include "DepthPrecision.h"

#include "DepthView.h"
#include "FrameRecording.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "ObjectMarker.h"

#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

namespace kalv {
namespace {

constexpr double kNear = 1.0, kFar = 100.0;
// The side camera stands this far off the view axis; its own depth range
// takes everything within 100 units of the axis.
constexpr double kSideOffset = 1000.0;
// The window that finds the objects when no figure before tells where they
// are: the whole volume, and as far up and down as its far plane at the
// widest projection.
const SideViewWindow kWholeVolume{0.0, kFar + 5.0, -55.0, 55.0};

// Draws objects into the side view's framebuffer, each under the state the
// frame gives it but seen by the side camera: the frame's model-view matrix
// stays, so each vertex reaches the frame's eye space as in the frame, and
// the projection takes it from there to the side. Everything else the pass
// sets for an object goes back when the object ends, so the frame (or the
// list of caught objects) goes on as if nothing had been drawn. The stencil
// keeps which object lies in front at each pixel: 1 where it was drawn with
// the frame's depth test on, so that its part beyond the clear value can be
// hatched afterwards.
class SidePass {
public:
    SidePass(GLuint target, GLuint restore, QSize size, const SideViewWindow& w)
        : target_(target), restore_(restore), size_(size)
    {
        // Eye coordinates of the frame -> the side camera's: the depth -z to
        // the right, the height y up, x towards the side camera.
        const GLdouble side[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -kSideOffset, 1};
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(w.nearest, w.farthest, w.low, w.high, kSideOffset - 100.0, kSideOffset + 100.0);
        glMultMatrixd(side);
        glGetDoublev(GL_PROJECTION_MATRIX, projection_);
        glPopMatrix();
        glMatrixMode(static_cast<GLenum>(mode));
    }

    // An object the frame is about to draw: its colour and depth test are
    // the frame's current ones.
    void BeginFramesObject()
    {
        GLfloat colour[4];
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
        Begin(colour, glIsEnabled(GL_DEPTH_TEST) == GL_TRUE);
    }

    void Begin(const GLfloat* colour, bool depthTest)
    {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glBindFramebuffer(GL_FRAMEBUFFER, target_);
        glViewport(0, 0, size_.width(), size_.height());
        glDisable(GL_SCISSOR_TEST);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadMatrixd(projection_);
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_POLYGON_STIPPLE);
        glDisable(GL_FOG);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glStencilFunc(GL_ALWAYS, depthTest ? 1 : 0, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        PlainLighting();
        glColor4f(colour[0], colour[1], colour[2], 1.0f);
    }

    void End()
    {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        // Bound first: popping the attributes sets the draw and read
        // buffers of whatever framebuffer is bound then.
        glBindFramebuffer(GL_FRAMEBUFFER, restore_);
        glPopAttrib();
    }

private:
    // One light from the side camera's upper left front, no highlights. Its
    // direction is given in the frame's eye space, where the lighting is
    // computed: (0.3, 0.4, 1) in the side camera's.
    static void PlainLighting()
    {
        const GLfloat ambient[4] = {0.45f, 0.45f, 0.45f, 1.0f}, diffuse[4] = {0.6f, 0.6f, 0.6f, 1.0f};
        const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f}, towardsSideViewer[4] = {1.0f, 0.4f, -0.3f, 0.0f};
        glPushMatrix();
        glLoadIdentity();
        glLightfv(GL_LIGHT1, GL_POSITION, towardsSideViewer);
        glPopMatrix();
        for (GLenum light = GL_LIGHT0; light < GL_LIGHT0 + 8; ++light)
            light == GL_LIGHT1 ? glEnable(light) : glDisable(light);
        glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
        glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
        glLightfv(GL_LIGHT1, GL_SPECULAR, none);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glEnable(GL_LIGHTING);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    }

    GLuint target_, restore_;
    QSize size_;
    GLdouble projection_[16];
};

// Sends the objects' calls through a pass; the frame's replay or a list.
using Objects = std::function<void(SidePass&)>;

// Sends every object the frame draws through the pass as the frame draws
// it; what the frame draws outside its objects (its clear, the text) goes
// to a framebuffer nobody reads.
class Redirect final : public ObjectMarker {
public:
    explicit Redirect(SidePass& pass) : pass_(pass) {}
    bool text = false;

private:
    void BeginObject(std::string_view name, ObjectKind) override
    {
        if (open_++)
            return;  // a part inside a named whole belongs to the whole
        drawing_ = name != "Text";
        if (drawing_)
            pass_.BeginFramesObject();
        else
            text = true;
    }

    void EndObject() override
    {
        if (--open_ == 0 && drawing_)
            pass_.End();
    }

    SidePass& pass_;
    int open_ = 0;
    bool drawing_ = false;
};

struct Pixels {
    QSize size;
    std::vector<GLubyte> rgba;     // rows from the bottom
    std::vector<GLubyte> stencil;  // 1: drawn with the depth test on; empty when nothing can be hatched
};

// Where the objects lie in a pass's pixels, in the window's units.
struct Extents {
    bool any = false, touchesEdge = false;
    double nearest = 0.0, farthest = 0.0, low = 0.0, high = 0.0;
};

Extents Measure(const Pixels& px, const SideViewWindow& w)
{
    const int width = px.size.width(), height = px.size.height();
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y) {
        const GLubyte* row = px.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3]) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
    }
    Extents e;
    e.any = right >= 0;
    if (!e.any)
        return e;
    e.touchesEdge = left == 0 || bottom == 0 || right == width - 1 || top == height - 1;
    const double across = (w.farthest - w.nearest) / width, up = (w.high - w.low) / height;
    e.nearest = w.nearest + left * across;
    e.farthest = w.nearest + (right + 1) * across;
    e.low = w.low + bottom * up;
    e.high = w.low + (top + 1) * up;
    return e;
}

// Around the objects with a margin, in steps of 5 units, taking in the cut
// when it lies close; as high as wide for the picture's proportions, and
// higher when the objects need it (wider then too), in steps of a unit.
SideViewWindow ChooseWindow(const Extents& e, double cutDepth, QSize size)
{
    double nearest = e.any ? e.nearest : 20.0, farthest = e.any ? e.farthest : 40.0;
    if (cutDepth > nearest - 10.0 && cutDepth < farthest + 10.0) {
        nearest = std::min(nearest, cutDepth);
        farthest = std::max(farthest, cutDepth);
    }
    nearest = std::max(0.0, std::floor((nearest - 2.0) / 5.0) * 5.0);
    farthest = std::min(kFar + 5.0, std::ceil((farthest + 2.0) / 5.0) * 5.0);
    const double aspect = static_cast<double>(size.height()) / size.width();
    double half = (farthest - nearest) * aspect / 2.0;
    // In whole units, so that the window found from one drawing of the
    // objects is the window found from the next, whatever window it was in.
    const double needed = e.any ? std::ceil(std::max(std::abs(e.low), std::abs(e.high)) + 1.0) : 0.0;
    if (needed > half) {
        const double grow = (needed / aspect * 2.0 - (farthest - nearest)) / 2.0;
        nearest = std::max(0.0, nearest - grow);
        farthest = nearest + needed / aspect * 2.0;
        half = needed;
    }
    return SideViewWindow{nearest, farthest, -half, half};
}

// The first column whose centre lies deeper than the cut.
int CutColumn(const SideViewWindow& w, double cutDepth, int width)
{
    const double column = (cutDepth - w.nearest) / (w.farthest - w.nearest) * width - 0.5;
    return static_cast<int>(std::clamp(std::floor(column) + 1.0, 0.0, double(width)));
}

// The objects in plain lit colours, once, into the pass's own framebuffer.
bool DrawPass(const Objects& objects, const SideViewWindow& w, double cutDepth, GLuint restore, Pixels& out)
{
    const QSize size = out.size;
    const Framebuffer target(size.width(), size.height(), true, GL_DEPTH24_STENCIL8);
    if (!target.Complete())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    glViewport(0, 0, size.width(), size.height());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, restore);
    SidePass pass(target.Name(), restore, size, w);
    objects(pass);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    out.rgba.resize(static_cast<std::size_t>(size.width()) * size.height() * 4);
    glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // Only where the cut lies in the picture can anything lie beyond it.
    if (CutColumn(w, cutDepth, size.width()) < size.width()) {
        out.stencil.resize(static_cast<std::size_t>(size.width()) * size.height());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);  // rows of one byte a pixel, unpadded
        glReadPixels(0, 0, size.width(), size.height(), GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, out.stencil.data());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
    } else {
        out.stencil.clear();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, restore);
    return true;
}

// The pass's pixels upright, with the parts deeper than the cut of objects
// drawn with the depth test hatched: every fourth pixel along a diagonal in
// the colour of fragments behind the clear value, the rest left open. The
// side view's depth runs along its columns, so deeper than the cut is right
// of a column.
QImage Picture(const Pixels& px, const SideViewWindow& w, double cutDepth)
{
    const int width = px.size.width(), height = px.size.height();
    const int cut = px.stencil.empty() ? width : CutColumn(w, cutDepth, width);
    const QRgb hatch = kBehindClearColour | 0xff000000u;
    QImage image(px.size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const GLubyte* row = px.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y));
        for (int x = 0; x < width; ++x) {
            const GLubyte* c = row + x * 4;
            if (x >= cut && c[3] && px.stencil[static_cast<std::size_t>(y) * width + x])
                line[x] = (x + y) % 4 == 0 ? hatch : 0u;
            else
                line[x] = qPremultiply(qRgba(c[0], c[1], c[2], c[3]));
        }
    }
    return image;
}

SideViewPicture Draw(const Objects& objects, double cutDepth, QSize size, const SideViewWindow* guess, GLuint restore)
{
    SideViewPicture out;
    // Drawn in the window guessed, then measured: the window the objects
    // call for is the one drawn in, or they are drawn again in it. Objects
    // cut off at the edge, or wholly outside the window guessed (another
    // example's), are found again in the whole volume first.
    SideViewWindow window = guess ? *guess : kWholeVolume;
    Pixels px;
    px.size = size;
    Extents e;
    for (int pass = 0; pass < 4; ++pass) {
        if (!DrawPass(objects, window, cutDepth, restore, px))
            return out;
        ++out.passes;
        e = Measure(px, window);
        if ((e.touchesEdge || !e.any) && window != kWholeVolume) {
            window = kWholeVolume;
            continue;
        }
        const SideViewWindow wanted = ChooseWindow(e, cutDepth, size);
        if (wanted == window || pass == 3)
            break;
        window = wanted;
        if (!e.any)
            break;  // nothing to draw in it either
    }
    out.anyObject = e.any;
    out.objectsNearest = e.nearest;
    out.objectsFarthest = e.farthest;
    out.objectsLow = e.low;
    out.objectsHigh = e.high;
    out.window = window;
    if (e.any)
        out.objects = Picture(px, window, cutDepth);
    else {
        out.objects = QImage(size, QImage::Format_ARGB32_Premultiplied);
        out.objects.fill(Qt::transparent);
    }
    return out;
}

}  // namespace

double EyeDepthOfDepth(double windowDepth, bool perspective)
{
    return EyeDepthOfWindowDepth(windowDepth, perspective, kNear, kFar);
}

double WindowDepthOfEyeDepth(double eyeDepth, bool perspective)
{
    return WindowDepthOfEyeDepth(eyeDepth, perspective, kNear, kFar);
}

SideViewPicture DrawSideView(const ViewState& state, const FieldValues& fields, ClientSize client,
                             const FontBases& fonts, double cutDepth, QSize size, const SideViewWindow* guess,
                             const FrameRecording* recording)
{
    if (client.Empty() || size.isEmpty())
        return {};
    GLStateGuard guard;
    UsePlainPixelTransfer();
    glDisable(GL_SCISSOR_TEST);
    const Framebuffer replay(1, 1, false, DrawDepthFormat());
    if (!replay.Complete())
        return {};
    bool text = false;
    const Objects frame = [&](SidePass& pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, replay.Name());
        const GLStateGuard each;  // the next replay starts from the state this one started from
        Redirect redirect(pass);
        DrawMarkedFrame(redirect, state, fields, client, fonts, recording);
        text = redirect.text;
    };
    SideViewPicture out = Draw(frame, cutDepth, size, guess, replay.Name());
    out.text = text;
    return out;
}

SideViewPicture DrawSideView(const std::vector<SideViewObject>& objects, bool text, double cutDepth, QSize size,
                             const SideViewWindow* guess)
{
    if (size.isEmpty())
        return {};
    GLStateGuard guard;
    UsePlainPixelTransfer();
    const Objects caught = [&](SidePass& pass) {
        for (const SideViewObject& o : objects) {
            pass.Begin(o.colour.data(), o.depthTest);
            glPushMatrix();
            glLoadMatrixd(o.modelView.data());
            glCallList(o.list);
            glPopMatrix();
            pass.End();
        }
    };
    SideViewPicture out = Draw(caught, cutDepth, size, guess, guard.DrawFramebuffer());
    out.text = text;
    return out;
}

}  // namespace kalv
