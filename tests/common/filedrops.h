#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace zumvo::testing {

// What a drag source learns from dragging urls onto w and dropping them there. A source that
// gets MoveAction deletes its original.
struct DragOutcome
{
    bool entered = false;                       // w took the drag when it entered
    Qt::DropAction answered = Qt::IgnoreAction; // the action w answered while it was over w
    Qt::DropAction dropped = Qt::IgnoreAction;  // the drop's action; IgnoreAction when refused
};

// Offscreen, QDrag::exec returns at once without a drop, so the events come as the window
// system side of Qt sends them for a source offering `offered`: the enter, a move that
// carries the action taken at the enter, and a drop that the target must accept again (the
// source gets its action only then). modifiers choose the proposed action (Shift: move).
inline DragOutcome dragUrls(QWidget *w, const QList<QUrl> &urls,
                            Qt::DropActions offered = Qt::CopyAction,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    DragOutcome out;
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = w->rect().center();
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(w, &enter);
    out.entered = enter.isAccepted();
    if (!out.entered)
        return out;
    out.answered = enter.dropAction();
    QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, modifiers);
    if (offered & out.answered) {
        move.setDropAction(out.answered);
        move.accept();
    }
    QApplication::sendEvent(w, &move);
    out.answered = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    if (!move.isAccepted())
        return out;
    QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(w, &drop);
    out.dropped = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    return out;
}

// Drags urls onto w and drops them there as a copy; returns whether w took the drag when it
// entered.
inline bool dropUrls(QWidget *w, const QList<QUrl> &urls)
{
    return dragUrls(w, urls).entered;
}

} // namespace zumvo::testing
