// The depth lab's scene: z-fighting between two quads.

#include "Scenes.h"
#include "SceneTools.h"
#include "TextBlock.h"

#include <QLocale>
#include <QString>

namespace kalv {
namespace {

void Quad(FrameGL gl, const Vec4& colour, float z)
{
    const auto h = static_cast<float>(kZFightHalfSide);
    gl.Color3fv(colour.data());
    gl.Begin(GL_QUADS);
    gl.Vertex3f(-h, -h, z);
    gl.Vertex3f(h, -h, z);
    gl.Vertex3f(h, h, z);
    gl.Vertex3f(-h, h, z);
    gl.End();
}

}  // namespace

void DrawZFight(const ViewState& state, const FontBases& fonts)
{
    const FrameGL gl(fonts.Calls);
    const double separation = state.Value1 * 0.01;
    const std::string kTitle = Translated(QT_TRANSLATE_NOOP("Scenes", "Z-Fighting: zwei Quadrate, rot hinter blau"));
    const std::string kLine = Translated(QT_TRANSLATE_NOOP("Scenes", "Value1: Abstand in 0,01 Einheiten, jetzt %1"));
    const std::string line =
        QString::fromLatin1(kLine.data(), static_cast<qsizetype>(kLine.size()))
            .arg(QLocale().toString(separation, 'f', 2))
            .toLatin1()
            .toStdString();
    {
        MarkedObject text(fonts.Marker, "Text", ObjectKind::Flat);
        TextBlock block(fonts);
        block.Line(fonts.FontBase15, kTitle, -9, -9);
        block.Line(fonts.FontBase15, line, -9, -10.5);
        block.Draw();
    }

    // Flat colours, both faces, the depth test as the examples use it; the
    // clear depth for the next frame, as 6.2 and 6.4 set it.
    gl.Disable(GL_LIGHTING);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_DEPTH_TEST);
    gl.ClearDepth(1.0);

    gl.PushMatrix();
    RotateByState(state, gl);
    gl.Rotatef(static_cast<float>(kZFightTilt), 0.0f, 1.0f, 0.0f);
    // The farther one first: where the depths are stored alike, it keeps the pixel.
    {
        MarkedObject quad(fonts.Marker, "Quadrat rot (hinten)");
        Quad(gl, MatRed, static_cast<float>(-0.5 * separation));
    }
    {
        MarkedObject quad(fonts.Marker, "Quadrat blau (vorn)");
        Quad(gl, MatBlue, static_cast<float>(0.5 * separation));
    }
    gl.PopMatrix();
}

}  // namespace kalv
