/*
 * Turns a table of TemplateItem records into Qt controls on a parent. DialogUnits converts the
 * template's dialog units into pixels from the parent's font. Each standard control is created
 * with its caption from the string table, tagged with its numeric id and window kind as dynamic
 * properties, and placed. findControl later finds controls by that id, while Custom items are left
 * to the caller, who places them with placeControl.
 */
#include "dialogs/dialogtemplate.h"

#include "texts/texts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace zumvo {

DialogUnits DialogUnits::forFont(const QFont &font)
{
    const QFontMetrics fm(font);
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DialogUnits u;
    // The sample holds 52 letters, so the advance divided by 26 is twice the average width; adding
    // 1 and halving rounds it. An advance of 364 gives 14, then 7.
    u.baseX = (fm.horizontalAdvance(sample) / 26 + 1) / 2;
    u.baseY = fm.height();
    // A font that measures to nothing still gets units of 1 pixel.
    if (u.baseX < 1)
        u.baseX = 1;
    if (u.baseY < 1)
        u.baseY = 1;
    return u;
}

QRect DialogUnits::toPixels(int x, int y, int width, int height) const
{
    // The division truncates: x 10 with baseX 7 is 70 / 4 = 17 pixels.
    const auto px = [this](int v) { return v * baseX / 4; };
    const auto py = [this](int v) { return v * baseY / 8; };
    return QRect(px(x), py(y), px(width), py(height));
}

void setControlId(QWidget *control, unsigned id, WindowKind kind)
{
    control->setProperty(kControlIdProperty, id);
    control->setProperty(kWindowKindProperty, static_cast<int>(kind));
}

unsigned controlId(const QWidget *control)
{
    return control->property(kControlIdProperty).toUInt();
}

WindowKind windowKind(const QWidget *control)
{
    const QVariant v = control->property(kWindowKindProperty);
    // A widget never tagged by setControlId counts as Other.
    return v.isValid() ? static_cast<WindowKind>(v.toInt()) : WindowKind::Other;
}

QWidget *findControl(const QWidget *parent, unsigned id)
{
    // findChildren searches every depth, and the first match in its order is returned.
    const auto children = parent->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (controlId(w) == id)
            return w;
    return nullptr;
}

void placeControl(QWidget *control, const TemplateItem &item, const DialogUnits &units)
{
    control->setGeometry(units.toPixels(item.x, item.y, item.width, item.height));
    if (item.objectName)
        control->setObjectName(QLatin1String(item.objectName));
}

void buildTemplate(QWidget *parent, std::span<const TemplateItem> items)
{
    const DialogUnits units = DialogUnits::forFont(parent->font());
    for (const TemplateItem &item : items) {
        // A textId of 0 means no caption and no table lookup.
        const QString text = item.textId ? loadString(item.textId) : QString();
        QWidget *w = nullptr;
        WindowKind kind = WindowKind::Other;
        switch (item.type) {
        case TemplateItem::Label:
            w = new QLabel(text, parent);
            break;
        case TemplateItem::Icon:
            w = new QLabel(parent);
            kind = WindowKind::StaticImage;
            break;
        case TemplateItem::PushButton: {
            auto *b = new QPushButton(text, parent);
            // Turned off so a push button does not become the default for Enter merely by having
            // the focus.
            b->setAutoDefault(false);
            w = b;
            kind = WindowKind::PushButton;
            break;
        }
        case TemplateItem::CheckBox:
            w = new QCheckBox(text, parent);
            kind = WindowKind::CheckRadioGroup;
            break;
        case TemplateItem::RadioButton:
            w = new QRadioButton(text, parent);
            kind = WindowKind::CheckRadioGroup;
            break;
        case TemplateItem::GroupBox:
            w = new QGroupBox(text, parent);
            kind = WindowKind::CheckRadioGroup;
            break;
        case TemplateItem::LineEdit:
            w = new QLineEdit(parent);
            break;
        // Skips tagging and placing, which the caller does for its own widget.
        case TemplateItem::Custom:
            continue;
        }
        setControlId(w, item.id, kind);
        placeControl(w, item, units);
    }
}

} // namespace zumvo
