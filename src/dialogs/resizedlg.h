#pragma once

#include "dialogs/anchorlayout.h"

#include <QDialog>
#include <QRect>

#include <vector>

namespace zumvo {

// A dialog the user can resize while its controls follow by an explicit list of anchors,
// each with its own rule per dragged window edge. It never gets smaller than its size at
// OnInitDialog, shows a dotted size grip in its bottom-right corner and moves all anchored
// controls of one size change together.
class CResizeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CResizeDlg(QWidget *parent = nullptr);

    static constexpr unsigned kGripId = 50;

    // Sets up the grip and the minimum size; a derived dialog calls it once its controls
    // are placed, then adds its anchors.
    virtual void OnInitDialog();

    // Options of the long form: bit 0 clip-on-erase, bit 1 repaint-on-move.
    void AddAnchor(unsigned id, AnchorMode left, AnchorMode right, AnchorMode top,
                   AnchorMode bottom, unsigned options, double ratioX, double growX, double ratioY,
                   double growY);
    void AddAnchor(unsigned id, AnchorMode horizontal, AnchorMode vertical);
    const std::vector<AnchorItem> &anchors() const { return m_anchors; }

    bool AllowHorizontalResize = true;
    bool AllowVerticalResize = true;

    // The grip's picture: six dots in a triangle on the button colour.
    static QPixmap gripPixmap(const QColor &background);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Runs after the anchors have been applied.
    virtual void afterLayout() {}

private:
    void layoutAnchors();
    void applySizeLimits();

    std::vector<AnchorItem> m_anchors;
    QRect m_previousGeometry; // the window's client area in screen terms at the last pass
    QSize m_previousClient;
    QSize m_initialClient;
    QWidget *m_grip = nullptr;
};

} // namespace zumvo
