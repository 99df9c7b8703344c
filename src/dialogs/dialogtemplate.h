#pragma once

#include "dialogs/sheetlayout.h"

#include <QRect>
#include <QString>

#include <span>

class QFont;
class QWidget;

namespace zumvo {

// One control of a dialog template: its numeric id, its caption (a string-table number,
// 0 for none), its place in dialog units and the name tests find it by.
struct TemplateItem
{
    enum Type { Label, Icon, PushButton, CheckBox, RadioButton, GroupBox, LineEdit, Custom };
    Type type;
    unsigned id;
    int textId;
    int x, y, width, height;
    const char *objectName;
};

// Dialog units to pixels for a font, as dialog templates measure them: a horizontal unit
// is a quarter of the average character width, a vertical unit an eighth of the height.
struct DialogUnits
{
    int baseX = 6;
    int baseY = 13;
    static DialogUnits forFont(const QFont &font);
    QRect toPixels(int x, int y, int width, int height) const;
};

inline constexpr char kControlIdProperty[] = "controlId";
inline constexpr char kWindowKindProperty[] = "zumvoWindowKind";

// Creates the standard controls of items on parent (Custom items are skipped: the page
// makes them and places them with placeControl), each with its id, kind and caption.
void buildTemplate(QWidget *parent, std::span<const TemplateItem> items);
void placeControl(QWidget *control, const TemplateItem &item, const DialogUnits &units);
void setControlId(QWidget *control, unsigned id, WindowKind kind);

// The control with id among parent's descendants, or null.
QWidget *findControl(const QWidget *parent, unsigned id);
unsigned controlId(const QWidget *control);
WindowKind windowKind(const QWidget *control);

} // namespace zumvo
