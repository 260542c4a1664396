// The tools' table with one row more, linked in place of the program's own
// (tools/ToolTable.cpp) into the test program that walks a tool added as a
// new tool is: one row with its make function, a pane, a shortcut, a
// --tools name, and the answer of a lesson's question to hide.

#include "LongerToolTable.h"

#include "PanelVisibility.h"
#include "Tool.h"

#include <QAction>
#include <QLabel>
#include <QObject>

namespace kalv {
namespace {

// A toggle and a pane that shows while it is on: all the window needs of a tool.
class TestTool : public QObject, public Tool {
public:
    TestTool(QAction& item, QWidget& area) : QObject(&area), item_(item), pane_(new QLabel(&area))
    {
        pane_->setObjectName(QString::fromLatin1(test::kTestToolContent));
        pane_->hide();
        connect(&item_, &QAction::toggled, this, [this](bool on) { visibility_(pane_, on); });
    }
    std::vector<ToolPane> Panes() const override { return {{pane_, &item_, QStringLiteral("Testwerkzeug")}}; }
    void SetPanelVisibility(const PanelVisibility& visibility) override { visibility_ = visibility; }
    void AfterFrame(const FrameContext& frame) override { pane_->setText(QString::number(frame.picture)); }

private:
    QAction& item_;
    QLabel* pane_;
    PanelVisibility visibility_ = ShowAsWanted();
};

Tool* MakeTestTool(const ToolPlace& place)
{
    return new TestTool(*place.items.Item(test::kTestTool), place.area);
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
