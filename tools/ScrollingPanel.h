#pragma once
// A tool panel whose parts lie on a content widget that scrolls: where the
// window has less room than the panel asks for, its pane makes it
// lower and the rest of its content is a scroll away. Its size hint is the
// whole content's (plus the frame), never bounded as a scroll area's is.

#include <QFrame>

class QScrollArea;

namespace kalv {

class ScrollingPanel : public QFrame {
    Q_OBJECT
public:
    // An overlay over parent (see MakeOverlay), empty until the panel puts
    // its parts on Content().
    explicit ScrollingPanel(QWidget* parent);

    QWidget* Content() const { return content_; }
    QScrollArea* Scroller() const { return scroller_; }

    // Takes the size the content needs, now (a new text size); the lesson
    // and the view volume panels size themselves by their own rules instead.
    // A content asking for another size later (a longer title) is followed.
    virtual void FitContent();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // The content's layouts brought up to date with its parts now, not at
    // the next pass of the event loop.
    void SettleContent();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The scroll area's parts between the panel and its content, as a
    // screen reader meets them, by name.
    void NameParts(const QString& name);
    QSize FrameSize() const;

    QScrollArea* scroller_;
    QWidget* content_;
    QSize asked_;  // the size hint the panel last followed
};

}  // namespace kalv
