#include "StartOnWindow.h"

#include "Animation.h"
#include "CallsTool.h"
#include "ExampleMenu.h"
#include "Examples.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "HistoryTool.h"
#include "OptionTable.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "SpinEdit.h"
#include "TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>

#include <algorithm>
#include <iterator>

namespace kalv {

void ApplyToWindow(const CommandLineOptions& o, TForm1& form)
{
    if (o.example == kLabZFight) {
        form.Calls().Item->setChecked(true);  // the lab's scene is chosen in the calls pane
        form.ChooseLabScene(true);
    } else if (o.example) {
        form.Examples->Choose(*o.example);  // the submenu opens, zeroing the fields, then the item
    }
    if (o.value1)
        form.Wert1->SetValue(*o.value1);
    if (o.value2)
        form.Wert2->SetValue(*o.value2);
    if (o.value3)
        form.Wert3->SetValue(*o.value3);
    if (o.motion)
        form.RadioGroup1Items->button(*o.motion)->click();
    if (o.angle)
        form.State().RotAngle = *o.angle;  // no control for it: only the timer moves it
    if (o.turn)
        std::copy(o.turn->begin(), o.turn->end(), std::begin(form.State().Turn));  // as a drag leaves it
    if (o.speed)
        form.SpinEdit1->SetValue(*o.speed);
    if (o.paused && form.CheckBox2->isChecked())
        form.CheckBox2->click();
    if (o.parallel)
        form.RadioGroup2Items->button(1)->click();
    if (o.axes && !form.CheckBox1->isChecked())
        form.CheckBox1->click();
    if (o.language)
        form.Preferences().SetLanguage(*o.language, false);  // this run only: the menu's choice stays remembered
    ApplyLessonOptions(o, form);
    if (o.edits.Any())
        form.Calls().SetEdits(o.edits);  // the lab's edits open the calls pane with them
    if (o.depthBits)
        form.Calls().SetDepthBits(*o.depthBits);  // and so does its depth buffer
    // The window's first frame copies the fields, as after any user's typing.
}

void ApplyLessonOptions(const CommandLineOptions& o, TForm1& form)
{
    // None of these is remembered: the next start is as the menus left it.
    if (o.textPercent)
        form.Preferences().SetTextPercent(*o.textPercent, false);
    if (o.controls == ControlsPlace::Hidden)
        form.Projector().HideControlsItem->setChecked(true);
    if (o.controls == ControlsPlace::Beside || o.controls == ControlsPlace::Over)
        form.Projector().ControlsBesideItem->setChecked(o.controls == ControlsPlace::Beside);
    // Each tool named as its item would be chosen: a toggle on, an action
    // done (the history's: the next click on the scene is probed).
    for (const ToolOption& tool : ToolOptions()) {
        if (!o.tools.Has(tool.id))
            continue;
        if (QAction* item = form.ToolItemsMade().Item(tool.id))
            item->isCheckable() ? item->setChecked(true) : item->trigger();
    }
    if (o.probe)
        form.History().Probe(QPointF(o.probe->x(), o.probe->y()));  // taken with the first frame drawn
}

void ApplyPageState(const CommandLineOptions& o, TForm1& form)
{
    const StartState start = StartStateFor(o);
    if (o.example && FindExample(*o.example))
        form.Examples->Choose(*o.example);
    else
        form.State().ExampleId = start.view.ExampleId;
    form.Wert1->SetValue(start.fields.value1);
    form.Wert2->SetValue(start.fields.value2);
    form.Wert3->SetValue(start.fields.value3);
    form.SpinEdit1->SetValue(start.fields.speed);
    // The item's handler runs only when the choice changes; choosing again
    // is harmless and snaps "keine Bewegung" back as a start would.
    const int motion = o.motion.value_or(0);
    form.RadioGroup1Items->button(motion)->setChecked(true);
    ChooseMotion(form.State(), motion);
    form.State().RotAngle = start.view.RotAngle;
    std::copy(std::begin(start.view.Turn), std::end(start.view.Turn), std::begin(form.State().Turn));
    if (form.CheckBox2->isChecked() != start.view.MotionEnabled)
        form.CheckBox2->click();
    form.RadioGroup2Items->button(start.view.Perspective ? 0 : 1)->setChecked(true);
    if (form.CheckBox1->isChecked() != start.view.AxesVisible)
        form.CheckBox1->click();
    // The page's lab edits are its frames' whatever the calls pane does,
    // which is off while a question is open; the learner's own edits there
    // go, as a fresh start has none.
    form.Frames().SetPageEdits(start.edits);
    form.Calls().SetEdits(FrameEdits{});
}

void ApplyToShownWindow(const CommandLineOptions& o, TForm1& form)
{
    if (o.fullScreen)
        form.Projector().FullScreenItem->setChecked(true);
}

}  // namespace kalv
