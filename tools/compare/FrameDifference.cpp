/*
 * Compares two kept frames by inputs, GL state, objects and pixels, and words the results for
 * labels, panes and scripts. Apart from the pixels, values are first turned into the text a reader
 * sees, and Add keeps a pair only when the two texts differ, so the locale and the number of
 * digits decide what counts as a difference. StateDifferences does this for one pair of states,
 * and both StateDifferenceNames and ObjectDifferences build on it. DifferingPixels stands apart
 * and compares colour bytes.
 */
#include "FrameDifference.h"

#include "Decimal.h"
#include "Examples.h"
#include "HistoryText.h"
#include "StateReading.h"

#include <QCoreApplication>

#include <cmath>

namespace kalv {
namespace {

// An id without an example gives a dash, so a frame that shows none can still be compared and
// labelled.
QString ExampleNumber(std::int8_t id)
{
    const Example* example = FindExample(id);
    return example ? QString::fromLatin1(example->number) : QStringLiteral("—");
}

QString OnOff(bool on)
{
    return on ? QCoreApplication::translate("GLState", "an") : QCoreApplication::translate("GLState", "aus");
}

// The examples the carried state comes from, with the Value1 each was drawn with.
QString History(const KeptFrame& frame)
{
    // The frames stand oldest first, so the same examples drawn in another order read as a
    // different history.
    QStringList parts;
    for (const FrameInputs& before : frame.before)
        parts << QStringLiteral("%1 (Value1 = %2)").arg(ExampleNumber(before.view.ExampleId)).arg(before.view.Value1);
    return parts.isEmpty() ? QCoreApplication::translate("kalv::CompareTool", "frisch") : parts.join(QStringLiteral(", "));
}

// The learner's edits as the calls they set: "glClearDepth(0,976)", "keine".
QString EditsText(const FrameEdits& e, const QLocale& locale)
{
    // Six significant digits: 0.9760004 and 0.976 give the same text and so count as equal edits.
    const auto number = [&](double v) { return locale.toString(v, 'g', 6); };
    const auto name = [](GLenum v) { return QString::fromStdString(CallEnumName(v)); };
    // The two numbers are parted by a semicolon because the locale may write a decimal comma:
    // "0,1; 0,9" stays readable where "0,1, 0,9" would not.
    const auto pair = [&](const char* call, double x, double y) {
        return QStringLiteral("%1(%2; %3)").arg(QLatin1String(call), number(x), number(y));
    };
    QStringList parts;
    if (e.clearDepth)
        parts << QStringLiteral("glClearDepth(%1)").arg(number(*e.clearDepth));
    if (e.depthFunc)
        parts << QStringLiteral("glDepthFunc(%1)").arg(name(*e.depthFunc));
    // The test asks whether the call was edited, not what it sets: an edit to GL_FALSE is listed
    // too, and the inner value only picks the word. The same holds for cull below.
    if (e.depthMask)
        parts << QStringLiteral("glDepthMask(%1)").arg(*e.depthMask ? QStringLiteral("GL_TRUE") : QStringLiteral("GL_FALSE"));
    if (e.depthRange)
        parts << pair("glDepthRange", (*e.depthRange)[0], (*e.depthRange)[1]);
    if (e.polygonOffset)
        parts << pair("glPolygonOffset", (*e.polygonOffset)[0], (*e.polygonOffset)[1]);
    if (e.zNear)
        parts << QStringLiteral("zNear %1").arg(number(*e.zNear));
    if (e.zFar)
        parts << QStringLiteral("zFar %1").arg(number(*e.zFar));
    if (e.frontFace)
        parts << QStringLiteral("glFrontFace(%1)").arg(name(*e.frontFace));
    if (e.cull)
        parts << (*e.cull ? QStringLiteral("glEnable(GL_CULL_FACE)") : QStringLiteral("glDisable(GL_CULL_FACE)"));
    if (e.cullFace)
        parts << QStringLiteral("glCullFace(%1)").arg(name(*e.cullFace));
    return parts.isEmpty() ? QCoreApplication::translate("kalv::CompareTool", "keine") : parts.join(QStringLiteral(", "));
}

// The state as the panel describes it, without the view's rotation (no GL state).
std::vector<StateLine> GLLines(const GLStateReadout& state, const QLocale& locale)
{
    // Both sides are described with the same default ViewState, so nothing the view contributes to
    // these lines can show up as a difference between the two states.
    std::vector<StateLine> lines = DescribeState(state, ViewState{}, locale);
    // This relies on DescribeState ending with exactly these two lines. If a line is added after
    // them there, the cut has to change with it, or a real GL value is dropped.
    lines.resize(lines.size() - 2);  // Drehwinkel, Drehachse
    return lines;
}

// The one place that decides whether a value differs. It compares finished texts, so two numbers
// that round to the same digits are left out, and a reader never sees a pair that looks equal.
void Add(std::vector<ValueDifference>& list, const QString& name, const QString& a, const QString& b)
{
    if (a != b)
        list.push_back({name, a, b});
}

}  // namespace

// The order of the calls below is the order in which the values appear in the pane and in both
// labels. A new input needs its own Add here, or frames that differ only in it would be reported
// as equal.
std::vector<ValueDifference> InputDifferences(const KeptFrame& a, const KeptFrame& b, const QLocale& locale)
{
    const ViewState& va = a.inputs.view;
    const ViewState& vb = b.inputs.view;
    std::vector<ValueDifference> list;
    Add(list, QCoreApplication::translate("kalv::CompareTool", "Beispiel"), ExampleNumber(va.ExampleId), ExampleNumber(vb.ExampleId));
    Add(list, QStringLiteral("Value1"), QString::number(va.Value1), QString::number(vb.Value1));
    Add(list, QStringLiteral("Value2"), QString::number(va.Value2), QString::number(vb.Value2));
    Add(list, QStringLiteral("Value3"), QString::number(va.Value3), QString::number(vb.Value3));
    const auto projection = [](const ViewState& v) {
        return v.Perspective ? QCoreApplication::translate("GLState", "perspektivisch")
                             : QCoreApplication::translate("GLState", "parallel");
    };
    Add(list, QCoreApplication::translate("GLState", "Projektion"), projection(va), projection(vb));
    Add(list, QCoreApplication::translate("kalv::CompareTool", "Achsen"), OnOff(va.AxesVisible), OnOff(vb.AxesVisible));
    const auto angle = [&](const ViewState& v) {
        // Whole turns are taken off first, since they leave the picture as it is: 725 degrees and
        // 5 degrees both read as 5° and are no difference.
        return FormatDecimal(std::fmod(static_cast<double>(v.RotAngle), 360.0), 0, locale) + QStringLiteral("°");
    };
    Add(list, QCoreApplication::translate("GLState", "Drehwinkel"), angle(va), angle(vb));
    const auto turn = [&](const ViewState& v) {
        QStringList parts;
        // The components are joined into one text, so a drag that changes several of them is still
        // listed as a single difference.
        for (float q : v.Turn)
            parts << FormatDecimal(static_cast<double>(q), 3, locale);
        return parts.join(QStringLiteral("; "));
    };
    Add(list, QCoreApplication::translate("kalv::CompareTool", "Drehung"), turn(va), turn(vb));
    const auto step = [](const FrameInputs& inputs) {
        // The stored input is one higher than the step shown, and 0 stands for the whole frame: 1
        // reads as step 0, 4 as step 3.
        const std::int64_t shown = inputs.tools[ToolInput::FrameStep];
        return shown > 0 ? QString::number(shown - 1) : QCoreApplication::translate("kalv::CompareTool", "ganz");
    };
    Add(list, QCoreApplication::translate("kalv::CompareTool", "Schritt"), step(a.inputs), step(b.inputs));
    // The input holds the distance from normal size, so 0 reads as "100 %" and 25 as "125 %".
    Add(list, QCoreApplication::translate("kalv::CompareTool", "Textgröße"), QStringLiteral("%1 %").arg(100 + a.inputs.tools[ToolInput::TextPercent]),
        QStringLiteral("%1 %").arg(100 + b.inputs.tools[ToolInput::TextPercent]));
    Add(list, QCoreApplication::translate("kalv::CompareTool", "Änderungen"), EditsText(a.inputs.edits, locale),
        EditsText(b.inputs.edits, locale));
    Add(list, QCoreApplication::translate("kalv::CompareTool", "davor"), History(a), History(b));
    return list;
}

// Both labels are made from the same list, so A's and B's name the same values in the same order
// and can be read against each other.
QString FrameLabel(const std::vector<ValueDifference>& differences, bool ofB)
{
    QStringList parts;
    for (const ValueDifference& d : differences)
        parts << QStringLiteral("%1 = %2").arg(d.name, ofB ? d.b : d.a);
    const QString name = ofB ? QStringLiteral("B") : QStringLiteral("A");
    return parts.isEmpty() ? name : name + QStringLiteral(": ") + parts.join(QStringLiteral(" · "));
}

std::vector<ValueDifference> StateDifferences(const GLStateReadout& a, const GLStateReadout& b, const QLocale& locale)
{
    const std::vector<StateLine> la = GLLines(a, locale);
    const std::vector<StateLine> lb = GLLines(b, locale);
    std::vector<ValueDifference> list;
    // Lines are paired by index alone. That holds as long as DescribeState gives the same lines in
    // the same order for every state, whatever its values.
    for (std::size_t i = 0; i < la.size(); ++i)
        Add(list, la[i].name, la[i].value, lb[i].value);
    return list;
}

QStringList StateDifferenceNames(const GLStateReadout& a, const GLStateReadout& b)
{
    // The values GL has no name for, by the keys --state prints them with.
    static const std::pair<const char*, const char*> kKeys[] = {
        {QT_TRANSLATE_NOOP("GLState", "Projektion"), "perspective"},
        {QT_TRANSLATE_NOOP("GLState", "Nahe Ebene"), "near"},
        {QT_TRANSLATE_NOOP("GLState", "Ferne Ebene"), "far"},
        {QT_TRANSLATE_NOOP("GLState", "Tiefenpuffer"), "depth_bits"},
    };
    QStringList names;
    // The values are dropped here, but their text still decides what differs; the fixed C locale
    // keeps that independent of the user's settings.
    for (const ValueDifference& d : StateDifferences(a, b, QLocale::c())) {
        QString name = d.name;
        for (const auto& [shown, key] : kKeys)
            if (d.name == QCoreApplication::translate("GLState", shown))
                name = QLatin1String(key);
        names << name;
    }
    return names;
}

QStringList ObjectDifferences(const std::vector<FrameStep>& a, const std::vector<FrameStep>& b, const QLocale& locale)
{
    QStringList lines;
    // Going up to the longer list brings in the objects that only one frame draws; the shorter
    // list gives a null step there.
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 1; i < count; ++i) {  // step 0 is the clear, no object
        const FrameStep* sa = i < a.size() ? &a[i] : nullptr;
        const FrameStep* sb = i < b.size() ? &b[i] : nullptr;
        const QString name = ObjectName((sa ? sa : sb)->object);
        // Pairing goes by place, not by a search for the same object. If A draws X, Y and B only
        // Y, the first line is "X: X | Y" and the second "Y: Y | —". The null tests come first
        // because the object is read through both pointers.
        if (!sa || !sb || sa->object != sb->object) {
            lines << QStringLiteral("%1: %2 | %3")
                         .arg(name, sa ? ObjectName(sa->object) : QStringLiteral("—"),
                              sb ? ObjectName(sb->object) : QStringLiteral("—"));
            // States of two different objects say nothing about each other, and one of the
            // pointers may be null, so the state comparison below is not reached.
            continue;
        }
        QStringList values;
        for (const ValueDifference& d : StateDifferences(sa->state, sb->state, locale))
            values << QStringLiteral("%1 %2 | %3").arg(d.name, d.a, d.b);
        if (!values.isEmpty())
            lines << QStringLiteral("%1: %2").arg(name, values.join(QStringLiteral("; ")));
    }
    return lines;
}

PixelDifference DifferingPixels(const QImage& a, const QImage& b)
{
    PixelDifference d;
    d.width = a.width();
    d.height = a.height();
    // Every pixel starts as differing. Pictures of unequal size return with that mask, measured by
    // A: for a 4 by 3 picture A the count is 12.
    d.mask.assign(static_cast<std::size_t>(d.width) * d.height, 1);
    if (a.size() != b.size()) {
        d.count = static_cast<long long>(d.mask.size());
        return d;
    }
    // One common format of three bytes a pixel lets the loop compare bytes whatever formats came
    // in; alpha plays no part.
    const QImage ca = a.convertToFormat(QImage::Format_RGB888);
    const QImage cb = b.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < d.height; ++y) {
        // Each row is fetched on its own because QImage pads rows to four bytes: a row 5 pixels
        // wide has 15 bytes of colour but takes 16.
        const uchar* ra = ca.constScanLine(y);
        const uchar* rb = cb.constScanLine(y);
        for (int x = 0; x < d.width; ++x) {
            const bool differs = ra[3 * x] != rb[3 * x] || ra[3 * x + 1] != rb[3 * x + 1] || ra[3 * x + 2] != rb[3 * x + 2];
            // The mask has no padding, so pixel (x, y) lies at y * width + x, the same formula At
            // uses.
            d.mask[static_cast<std::size_t>(y) * d.width + x] = differs ? 1 : 0;
            d.count += differs ? 1 : 0;
        }
    }
    return d;
}

}  // namespace kalv
