// The tools' table with one row more, linked in place of the program's own
// (tools/ToolTable.cpp) into the test program that walks a tool added as a
// new tool is: one row with its make function, a pane, a mark over the
// scene, a shortcut, a --tools name, the answer of a lesson's question to
// hide, and a tool made before it (the history's probe) to find.

#include "LongerToolTable.h"

#include "PanelVisibility.h"
#include "ProbeSource.h"
#include "Tool.h"

#include <QAction>
#include <QLabel>
#include <QObject>

namespace kalv {
namespace {

// A toggle, a pane and a mark over the scene that show while it is on: all
// the window needs of a tool. Its pane tells the frame's picture and the
// pixel of the history taken of it, which the history shares.
class TestTool : public QObject, public Tool {
public:
    TestTool(QAction& item, QWidget& area, const ProbeSource& probes)
        : QObject(&area), item_(item), probes_(probes), pane_(new QLabel(&area)), mark_(new QLabel(&area))
    {
        pane_->setObjectName(QString::fromLatin1(test::kTestToolContent));
        pane_->hide();
        mark_->setObjectName(QString::fromLatin1(test::kTestToolMark));
        mark_->setText(QStringLiteral("+"));
        mark_->hide();
        connect(&item_, &QAction::toggled, this, [this](bool on) {
            visibility_(pane_, on);
            visibility_(mark_, on);
        });
    }
    std::vector<ToolPane> Panes() const override { return {{pane_, &item_, QStringLiteral("Testwerkzeug")}}; }
    std::vector<QWidget*> OverScene() const override { return {mark_}; }
    void SetPanelVisibility(const PanelVisibility& visibility) override { visibility_ = visibility; }
    void AfterFrame(const FrameContext& frame) override
    {
        QString text = QString::number(frame.picture);
        if (const PixelHistory* history = probes_.ProbedOf(frame).history)
            text += QStringLiteral(" %1,%2").arg(history->x).arg(history->y);
        pane_->setText(text);
    }

private:
    QAction& item_;
    const ProbeSource& probes_;
    QLabel* pane_;
    QLabel* mark_;
    PanelVisibility visibility_ = ShowAsWanted();
};

Tool* MakeTestTool(const ToolPlace& place)
{
    return new TestTool(*place.items.Item(test::kTestTool), place.area,
                        place.Find<const ProbeSource>(ToolId::History));
}

}  // namespace

const std::vector<ToolDescription>& ToolTable()
{
    static const std::vector<ToolDescription> table = [] {
        std::vector<ToolDescription> rows = ProgramTools();
        rows.push_back({test::kTestTool, "testtool", "kalv::TestTool", "Testwerkzeug", Qt::CTRL | Qt::Key_J,
                        ToolItemKind::Toggle, true, "Testwerkzeug", false, MakeTestTool});
        return rows;
    }();
    return table;
}

}  // namespace kalv
