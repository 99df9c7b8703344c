#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace zumvo {

// The hover tip of the report list: shows a cell's full text beside the pointer, fading in and
// out where the window system blends windows, at once where it does not.
class CTitleTip : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleTip(QWidget *owner);
    ~CTitleTip() override;

    // cellRect identifies the cell (global coordinates); a new rectangle shows the tip again.
    // False when nothing is shown: empty cell or text (the tip also hides), a tip that is
    // visible but fully transparent, or an application without keyboard focus.
    bool ShowTip(const QRect &cellRect, const QString &text);
    // immediately == false fades out where possible.
    void HideTip(bool immediately = false);

    void SetTipFont(const QFont &font);
    void SetMaxLineChars(int chars) { m_maxLineChars = chars; }
    int MaxLineChars() const { return m_maxLineChars; }
    void SetHideDelay(int ms) { m_hideDelay = ms; }
    int HideDelay() const { return m_hideDelay; }
    bool CanFade() const { return m_canFade; }
    // Tests and platforms that cannot tell override the detection.
    void SetCanFade(bool on) { m_canFade = on; }
    int Alpha() const { return m_alpha; }
    const QStringList &Lines() const { return m_lines; }
    QRect CurrentCell() const { return m_cellRect; }

    static constexpr int FadeStep = 10;
    static constexpr int FadeInTime = 500;
    static constexpr int FadeOutTime = 200;
    static constexpr int MarginX = 8;
    static constexpr int MarginY = 2;
    static constexpr int LineSpacing = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutAndShow();
    void fadeInTick();
    void fadeOutTick();
    void applyOpacity();

    bool m_canFade = false;
    int m_alpha = 0;
    QRect m_cellRect;
    QString m_text;
    QFont m_font;
    int m_hideDelay = 4000;
    int m_widestLine = 0;
    int m_lineHeight = 0;
    QStringList m_lines;
    int m_maxLineChars = -1;
    QTimer m_fadeInTimer;
    QTimer m_fadeOutTimer;
    QTimer m_hideTimer;
};

} // namespace zumvo
