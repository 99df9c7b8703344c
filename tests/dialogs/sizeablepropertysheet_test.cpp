/*
 * Builds a sheet with one page made from a control template plus a list view, then checks that a
 * resize moves or grows each control by the rule of its id and kind, that the sheet never gets
 * smaller than its first size, and that a control's tool tip is the string for its id. The fixture
 * calls OnInitDialog and shows the sheet before any test resizes it.
 */
#include "dialogs/dialogtemplate.h"
#include "dialogs/sizeablepropertysheet.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Ids chosen to hit different rules: 11000 never moves, 1048 and 1040 stay, and 1021 as a push
// button moves.
constexpr TemplateItem kPage[] = {
    {TemplateItem::PushButton, 11000, 0, 4, 4, 40, 14, "menu"},
    {TemplateItem::Label, 1048, 0, 50, 4, 100, 9, "text"},
    {TemplateItem::CheckBox, 1040, 0, 4, 20, 60, 10, "check"},
    {TemplateItem::PushButton, 1021, 1021, 150, 120, 40, 14, "refresh"},
};

// Makes toolTipText public so the test can call it directly.
class Sheet : public CSizeablePropertySheet
{
public:
    using CSizeablePropertySheet::CSizeablePropertySheet;
    using CSizeablePropertySheet::toolTipText;
};

struct Fixture
{
    Sheet sheet{QStringLiteral("test")};
    QWidget *page = new QWidget;
    QListView *list = nullptr;

    Fixture()
    {
        buildTemplate(page, kPage);
        list = new QListView(page);
        setControlId(list, 1001, WindowKind::ListView);
        list->setGeometry(6, 40, 200, 100);
        page->setProperty("templateSize", QSize(320, 240));
        sheet.addPage(page, QStringLiteral("Page"));
        sheet.OnInitDialog();
        sheet.show(); // a hidden widget gets its resize events only when shown
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }
    QRect geometryOf(const char *name) const
    {
        return page->findChild<QWidget *>(QLatin1String(name))->geometry();
    }
};

} // namespace

TEST(SizeablePropertySheet, ControlsFollowTheSizeByTheirRules)
{
    Fixture f;
    const QRect menu = f.geometryOf("menu");
    const QRect text = f.geometryOf("text");
    const QRect check = f.geometryOf("check");
    const QRect refresh = f.geometryOf("refresh");
    const QRect list = f.list->geometry();
    const QRect tabs = f.sheet.tabControl()->geometry();
    const QRect exit = f.sheet.sheetButton(CSizeablePropertySheet::kOkButton)->geometry();

    // Growing by (40, 30) moves refresh and the OK button by that much and grows the list and the
    // tab control by it.
    f.sheet.resize(f.sheet.size() + QSize(40, 30));

    EXPECT_EQ(f.geometryOf("menu"), menu);
    EXPECT_EQ(f.geometryOf("text"), text);
    EXPECT_EQ(f.geometryOf("check"), check);
    EXPECT_EQ(f.geometryOf("refresh"), refresh.translated(40, 30));
    EXPECT_EQ(f.list->geometry(), list.adjusted(0, 0, 40, 30));
    EXPECT_EQ(f.sheet.tabControl()->geometry(), tabs.adjusted(0, 0, 40, 30));
    EXPECT_EQ(f.sheet.sheetButton(CSizeablePropertySheet::kOkButton)->geometry(),
              exit.translated(40, 30));

    // Shrinking back measures from the last size, not from the start.
    f.sheet.resize(f.sheet.size() - QSize(40, 30));
    EXPECT_EQ(f.geometryOf("refresh"), refresh);
    EXPECT_EQ(f.list->geometry(), list);
}

TEST(SizeablePropertySheet, NeverSmallerThanItsStartingSize)
{
    Fixture f;
    const QSize start = f.sheet.size();
    EXPECT_EQ(f.sheet.minimumSize(), start);
    // A smaller resize is clamped back to the minimum, which is the starting size.
    f.sheet.resize(start - QSize(50, 50));
    EXPECT_EQ(f.sheet.size(), start);
}

TEST(SizeablePropertySheet, ToolTipIsTheStringOfTheControlId)
{
    Fixture f;
    auto *refresh = f.page->findChild<QPushButton *>(QStringLiteral("refresh"));
    f.sheet.tabControl()->setCurrentWidget(f.page);
    // The help event is sent straight to the button; the text shown is the string for its id,
    // 1021.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), refresh->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(refresh, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Recalculate the statistic"));
    QToolTip::hideText();

    QString text;
    // 1048 has no string, and id 0 is refused before any lookup.
    EXPECT_FALSE(f.sheet.toolTipText(1048, text)) << "no text for this id";
    EXPECT_FALSE(f.sheet.toolTipText(0, text)) << "id 0 is declined";
    ASSERT_TRUE(f.sheet.toolTipText(11000, text));
    EXPECT_EQ(text, QStringLiteral("Display the popup menu"));
}
