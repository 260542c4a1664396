#include "SceneDescription.h"

#include "Examples.h"
#include "Scenes.h"

#include <QCoreApplication>

namespace kalv {
namespace {

// Spoken text reads better with each part closed by a full stop, but the
// title of 6.4 already ends in one.
QString Sentence(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

}  // namespace

QString DescribeScene(std::int8_t exampleId, std::int32_t value1, const QLocale& locale)
{
    const Example* example = FindExample(exampleId);
    if (!example)
        return QCoreApplication::translate("Scenes", kProgramTitle);
    return Sentence(QCoreApplication::translate("Scenes", example->title)) + u' ' +
           Sentence(example->visibility(value1, locale));
}

}  // namespace kalv
