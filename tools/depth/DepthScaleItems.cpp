/*
 * Fills a menu with one checkable item per grey scale and reports a pick as a signal. No field
 * holds the choice: it is read back from whichever item is checked, through the scale stored in
 * its data.
 */
#include "DepthScaleItems.h"

#include "DepthLegend.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace kalv {

DepthScaleItems::DepthScaleItems(QMenu& menu) : QObject(&menu), menu_(&menu)
{
    Items = new QActionGroup(this);
    for (DepthScale scale : {DepthScale::Frame, DepthScale::Full, DepthScale::Objects}) {
        // Untitled until Retranslate() below, which derives the text from the data set here.
        QAction* item = menu_->addAction(QString());
        item->setCheckable(true);
        item->setChecked(scale == DepthScale::Frame);
        item->setData(static_cast<int>(scale));
        Items->addAction(item);
    }
    // triggered follows a user's pick or trigger(), not setChecked(), so checking an item from
    // code emits no chosen().
    connect(Items, &QActionGroup::triggered, this,
            [this](QAction* item) { emit chosen(static_cast<DepthScale>(item->data().toInt())); });
    Retranslate();
}

DepthScale DepthScaleItems::Chosen() const
{
    const QAction* item = Items->checkedAction();
    // With nothing checked, falls back to the scale the constructor starts with.
    return item ? static_cast<DepthScale>(item->data().toInt()) : DepthScale::Frame;
}

QAction* DepthScaleItems::ItemFor(DepthScale scale) const
{
    for (QAction* item : Items->actions())
        if (item->data().toInt() == static_cast<int>(scale))
            return item;
    // No item carries this scale; callers must expect null.
    return nullptr;
}

void DepthScaleItems::Retranslate()
{
    for (QAction* item : Items->actions())
        item->setText(DepthScaleName(static_cast<DepthScale>(item->data().toInt())));
}

}  // namespace kalv
