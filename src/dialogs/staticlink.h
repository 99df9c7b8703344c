#pragma once

#include "results/colorref.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace zumvo {

// The mail rule of a link: a target with '@' and '.', without '\' or '/' and not yet
// carrying "mailto:", is a mail address and gets that prefix. Anything else is unchanged.
QString withMailtoPrefix(const QString &target);

// Turns a text label into a hyperlink: link colour, the pointing-hand cursor, and a click
// that opens the target through the desktop. Attached to an existing label (it lives as the
// label's child); a label showing a picture keeps its default look and handling.
class CStaticLink : public QObject
{
    Q_OBJECT
public:
    // Opens a target; true when it opened. The desktop's default application unless a
    // test puts its own in place.
    using Opener = std::function<bool(const QString &)>;

    explicit CStaticLink(QLabel *label, Opener opener = {});

    ColorRef LinkColor = 0xFF0000;    // blue
    ColorRef VisitedColor = 0x800080; // purple
    bool Visited = false;             // set by the first successful open, never cleared
    bool Underline = false;
    QString LinkTarget; // empty: the label's text becomes the target at the first click

    // What a left click on the label does. True when the target opened; a failure beeps
    // and leaves the link unvisited.
    bool click();
    // A text label is a link; one that shows a picture is not.
    bool isTextLink() const;

signals:
    // After every click on the link, whether or not the target opened.
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLook();

    QLabel *m_label;
    Opener m_opener;
    std::optional<QFont> m_linkFont; // made from the label's font the first time it paints
};

} // namespace zumvo
