/*
 * Keeps each panel's wanted visibility apart from the common hidden switch, so that showing the
 * groups again restores just the panels wanted.
 */
#include "OverlayGroups.h"

namespace kalv {

void OverlayGroups::Add(QWidget* panel)
{
    // isHidden, unlike isVisible, does not depend on whether the parent is on screen yet.
    entries_.push_back(Entry{panel, !panel->isHidden()});
    if (hidden_)
        panel->hide();
}

OverlayGroups::Entry* OverlayGroups::Find(QWidget* panel)
{
    for (Entry& e : entries_)
        if (e.panel == panel)
            return &e;
    return nullptr;
}

void OverlayGroups::SetWanted(QWidget* panel, bool visible)
{
    Entry* e = Find(panel);
    // A panel never added is not remembered, so later SetHidden calls pass it by.
    if (!e) {
        panel->setVisible(visible && !hidden_);
        return;
    }
    e->wanted = visible;
    e->panel->setVisible(visible && !hidden_);
}

void OverlayGroups::SetHidden(bool hidden)
{
    hidden_ = hidden;
    for (Entry& e : entries_) {
        if (!e.panel)
            continue;
        e.panel->setVisible(e.wanted && !hidden_);
        if (!hidden_)
            e.panel->raise();  // back above the native GL window
    }
}

}  // namespace kalv
