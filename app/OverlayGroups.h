#pragma once
// The panels lying over the scene - the four control groups and any tool's
// panel - hidden and shown together ("Bedienelemente ausblenden"). A hidden
// group still holds its values and the frame still reads them. A tool panel
// that is off stays off when the groups come back.

#include <QPointer>
#include <QWidget>

#include <vector>

namespace kalv {

class OverlayGroups {
public:
    // A panel starts with the visibility its owner gave it.
    void Add(QWidget* panel);
    // What the panel's owner wants; it shows only while the groups are shown.
    void SetWanted(QWidget* panel, bool visible);

    bool Hidden() const { return hidden_; }
    void SetHidden(bool hidden);

private:
    struct Entry {
        QPointer<QWidget> panel;
        bool wanted = true;
    };
    Entry* Find(QWidget* panel);

    std::vector<Entry> entries_;
    bool hidden_ = false;
};

}  // namespace kalv
