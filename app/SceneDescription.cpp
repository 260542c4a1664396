#include "SceneDescription.h"

#include "Scenes.h"
#include "ViewState.h"

#include <QCoreApplication>

namespace kalv {
namespace {

QString VisibilityState(std::int8_t exampleId, std::int32_t value1, const QLocale& locale)
{
    const bool odd = IsOdd(value1);
    switch (exampleId) {
    case kExample61:
        return odd ? QStringLiteral("glDisable(GL_DEPTH_TEST)") : QStringLiteral("glEnable(GL_DEPTH_TEST)");
    case kExample62:
        return QCoreApplication::translate("SceneDescription",
                                           "Links glEnable(GL_DEPTH_TEST), rechts glDisable(GL_DEPTH_TEST)");
    case kExample63:
        // Digits and one separator: Latin-1 reads those bytes as the code page does.
        return QStringLiteral("glClearDepth ") +
               QString::fromLatin1(FormatClearDepth(ClearDepthFor(value1), locale));
    case kExample64:
        return odd ? QStringLiteral("glCullFace(GL_FRONT_AND_BACK)") : QStringLiteral("glCullFace(GL_FRONT)");
    case kExample65:
        return odd ? QStringLiteral("glCullFace(GL_FRONT)") : QStringLiteral("glCullFace(GL_BACK)");
    default:
        return {};
    }
}

// Spoken text reads better with each part closed by a full stop, but the
// title of 6.4 already ends in one.
QString Sentence(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

}  // namespace

QString DescribeScene(std::int8_t exampleId, std::int32_t value1, const QLocale& locale)
{
    const char* title = ExampleTitle(exampleId);
    if (!title)
        return QCoreApplication::translate("Scenes", kProgramTitle);
    return Sentence(QCoreApplication::translate("Scenes", title)) + u' ' +
           Sentence(VisibilityState(exampleId, value1, locale));
}

}  // namespace kalv
