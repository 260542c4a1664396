#define GL_GLEXT_PROTOTYPES 1
#include "SideView.h"

#include "DepthView.h"
#include "CompiledObjects.h"
#include "FrameRecording.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"

#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace kalv {
namespace {

constexpr double kNear = 1.0, kFar = 100.0;
// The side camera stands this far off the view axis; its own depth range
// takes everything within 100 units of the axis.
constexpr double kSideOffset = 1000.0;

struct Piece {
    std::unique_ptr<DisplayList> list;
    GLdouble modelView[16];
    GLfloat colour[4];
    bool depthTest;
};

class Catcher final : public CompiledObjects {
public:
    std::vector<Piece> pieces;
    bool text = false;

private:
    void Starting(std::string_view name) override { isText_ = name == "Text"; }

    void Compiled(std::unique_ptr<DisplayList>& list) override
    {
        glCallList(list->Name());  // the frame's state goes on as in the frame
        if (isText_) {
            text = true;
            return;
        }
        Piece piece{std::move(list), {}, {}, glIsEnabled(GL_DEPTH_TEST) == GL_TRUE};
        glGetDoublev(GL_MODELVIEW_MATRIX, piece.modelView);
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, piece.colour);
        pieces.push_back(std::move(piece));
    }

    bool isText_ = false;
};

// Eye coordinates of the frame -> the side camera's: the distance -z to the
// right, the height y up, x towards the side camera.
void LoadSideCamera()
{
    const GLdouble side[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -kSideOffset, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(side);
}

void LoadSideProjection(const SideViewWindow& w)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(w.nearest, w.farthest, w.low, w.high, kSideOffset - 100.0, kSideOffset + 100.0);
}

// The pieces in plain lit colours; clipped to the side of the plane
// `cutDistance` from the eye that `beyond` chooses.
void DrawPieces(const std::vector<Piece>& pieces, double cutDistance, bool beyond)
{
    LoadSideCamera();
    // In the frame's eye coordinates: nearer than the cut is z + cut >= 0.
    const GLdouble plane[4] = {0.0, 0.0, beyond ? -1.0 : 1.0, beyond ? -cutDistance : cutDistance};
    glClipPlane(GL_CLIP_PLANE0, plane);
    glEnable(GL_CLIP_PLANE0);
    for (const Piece& p : pieces) {
        if (beyond && !p.depthTest)
            continue;  // without the depth test nothing of it is cut
        GLfloat colour[4] = {p.colour[0], p.colour[1], p.colour[2], 1.0f};
        if (beyond) {
            const QRgb c = kBehindClearColour;
            colour[0] = qRed(c) / 255.0f;
            colour[1] = qGreen(c) / 255.0f;
            colour[2] = qBlue(c) / 255.0f;
        }
        glColor4fv(colour);
        glPushMatrix();
        glMultMatrixd(p.modelView);
        glCallList(p.list->Name());
        glPopMatrix();
    }
    glDisable(GL_CLIP_PLANE0);
}

void PlainLighting()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat ambient[4] = {0.45f, 0.45f, 0.45f, 1.0f}, diffuse[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f}, towardsViewer[4] = {0.3f, 0.4f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, none);
    glLightfv(GL_LIGHT1, GL_POSITION, towardsViewer);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
}

// Where the pieces lie: drawn flat from the side over the whole volume, a
// tenth of a unit a pixel.
bool Extents(const std::vector<Piece>& pieces, SideViewPicture& out)
{
    constexpr int kColumns = 1000, kRows = 1000;
    const Framebuffer coarse(kColumns, kRows, true, GL_DEPTH24_STENCIL8);
    if (!coarse.Complete())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, coarse.Name());
    glViewport(0, 0, kColumns, kRows);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    LoadSideProjection(SideViewWindow{0.0, kFar, -50.0, 50.0});
    DrawPieces(pieces, kFar * 10.0, false);
    std::vector<GLubyte> alpha(static_cast<std::size_t>(kColumns) * kRows);
    glReadPixels(0, 0, kColumns, kRows, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    int left = kColumns, right = -1, bottom = kRows, top = -1;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (alpha[static_cast<std::size_t>(y) * kColumns + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
    out.anyObject = right >= 0;
    if (out.anyObject) {
        out.objectsNearest = left * kFar / kColumns;
        out.objectsFarthest = (right + 1) * kFar / kColumns;
        out.objectsLow = bottom * 100.0 / kRows - 50.0;
        out.objectsHigh = (top + 1) * 100.0 / kRows - 50.0;
    }
    return true;
}

// Around the objects with a margin, in steps of 5 units, taking in the cut
// when it lies close; as high as wide for the picture's proportions, and
// higher when the objects need it (wider then too).
SideViewWindow ChooseWindow(const SideViewPicture& p, double cutDistance, QSize size)
{
    double nearest = p.anyObject ? p.objectsNearest : 20.0, farthest = p.anyObject ? p.objectsFarthest : 40.0;
    if (cutDistance > nearest - 10.0 && cutDistance < farthest + 10.0) {
        nearest = std::min(nearest, cutDistance);
        farthest = std::max(farthest, cutDistance);
    }
    nearest = std::max(0.0, std::floor((nearest - 2.0) / 5.0) * 5.0);
    farthest = std::min(kFar + 5.0, std::ceil((farthest + 2.0) / 5.0) * 5.0);
    const double aspect = static_cast<double>(size.height()) / size.width();
    double half = (farthest - nearest) * aspect / 2.0;
    const double needed = p.anyObject ? std::max(std::abs(p.objectsLow), std::abs(p.objectsHigh)) + 1.0 : 0.0;
    if (needed > half) {
        const double grow = (needed / aspect * 2.0 - (farthest - nearest)) / 2.0;
        nearest = std::max(0.0, nearest - grow);
        farthest = nearest + needed / aspect * 2.0;
        half = needed;
    }
    return SideViewWindow{nearest, farthest, -half, half};
}

// Diagonal hatching: every fourth pixel along a diagonal.
void HatchStipple()
{
    GLubyte pattern[128];
    for (int row = 0; row < 32; ++row)
        for (int byte = 0; byte < 4; ++byte) {
            GLubyte bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if ((byte * 8 + bit + row) % 4 == 0)
                    bits |= static_cast<GLubyte>(0x80 >> bit);
            pattern[row * 4 + byte] = bits;
        }
    glPolygonStipple(pattern);
    glEnable(GL_POLYGON_STIPPLE);
}

}  // namespace

double EyeDistanceOfDepth(double windowDepth, bool perspective)
{
    // Perspective: d = f (z - n) / (z (f - n)) solved for z; parallel: d = (z - n) / (f - n).
    return perspective ? kNear * kFar / (kFar - windowDepth * (kFar - kNear)) : kNear + windowDepth * (kFar - kNear);
}

double WindowDepthOfDistance(double distance, bool perspective)
{
    return perspective ? kFar * (distance - kNear) / (distance * (kFar - kNear)) : (distance - kNear) / (kFar - kNear);
}

SideViewPicture DrawSideView(const ViewState& state, const FieldValues& fields, ClientSize client,
                             const FontBases& fonts, double cutDistance, QSize size, const FrameRecording* recording)
{
    SideViewPicture out;
    if (client.Empty() || size.isEmpty())
        return out;
    GLStateGuard guard;
    UsePlainPixelTransfer();
    glDisable(GL_SCISSOR_TEST);
    Catcher catcher;
    {
        const Framebuffer replay(1, 1, false, DrawDepthFormat());
        if (!replay.Complete())
            return out;
        glBindFramebuffer(GL_FRAMEBUFFER, replay.Name());
        DrawMarkedFrame(catcher, state, fields, client, fonts, recording);
    }
    out.text = catcher.text;

    // From here on the state is the side view's own; the guard puts the frame's back.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearDepth(1.0);
    if (!Extents(catcher.pieces, out))
        return out;
    out.window = ChooseWindow(out, cutDistance, size);

    const Framebuffer target(size.width(), size.height(), true, GL_DEPTH24_STENCIL8);
    if (!target.Complete())
        return out;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    glViewport(0, 0, size.width(), size.height());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PlainLighting();
    LoadSideProjection(out.window);
    DrawPieces(catcher.pieces, cutDistance, false);
    // Flat, in the depth view's colour for what lies behind the clear value.
    glDisable(GL_LIGHTING);
    HatchStipple();
    DrawPieces(catcher.pieces, cutDistance, true);

    QImage picture(size, QImage::Format_RGBA8888);
    glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    out.objects = picture.mirrored().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}

}  // namespace kalv
