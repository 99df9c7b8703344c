#pragma once

#include <QLabel>

#include <functional>

namespace zumvo {

// A path made to fit width: directories in the middle give way to "…" first, so the start
// of the path and its file name stay readable ("/home/ann/…/site/index.html"). measure
// gives a text's width. When even "first/…/name" is too wide, that is returned and the
// caller cuts it further.
QString elidePath(const QString &path, int width,
                  const std::function<int(const QString &)> &measure);

// A one-line label for a file path: shows as much of the path as fits, cut in the middle,
// and the whole path as its tip.
class PathLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PathLabel(QWidget *parent = nullptr);

    void setPath(const QString &path);
    const QString &path() const { return m_path; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateShownText();

    QString m_path;
};

} // namespace zumvo
