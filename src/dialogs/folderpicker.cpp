/*
 * A resizable folder chooser whose controls come from a dialog template. Its tree is filled with
 * the folder roots once the dialog first shows. Each branch is listed in a background runner the
 * first time it is expanded, with a busy wheel turning over the item and the tree disabled until
 * the list is in. A search walks down from the roots towards a path, expanding one branch per step
 * and resuming from branchRead whenever a branch had to be read. It selects the initial path after
 * the first show and the previous selection after F5, and the path edit shows the selection
 * shortened to fit.
 */
#include "dialogs/folderpicker.h"

#include "dialogs/dialogtemplate.h"
#include "dialogs/folderscan.h"
#include "dialogs/pathshorten.h"
#include "results/backgroundrunner.h"
#include "texts/texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

namespace zumvo {

// Ten pie segments, one of them lit, advancing every 50 ms while a branch is read.
class BusyWheel : public QWidget
{
public:
    static constexpr int kSegments = 10;
    static constexpr int kStepMs = 50;

    explicit BusyWheel(QWidget *parent)
        : QWidget(parent)
    {
        m_timer.setInterval(kStepMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Wraps from segment 9 back to 0.
            m_lit = (m_lit + 1) % kSegments;
            update();
        });
        hide();
    }
    void start(const QRect &where)
    {
        // where is in the coordinates of the wheel's parent, the tree's viewport.
        setGeometry(where);
        m_lit = 0;
        show();
        // Stacked above its siblings in the viewport.
        raise();
        m_timer.start();
    }
    void stop()
    {
        m_timer.stop();
        hide();
    }
    bool turning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        // The tree around it is disabled while it turns; the wheel keeps its live colours
        // and covers the icon under it.
        p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Base));
        const QColor lit = palette().color(QPalette::Active, QPalette::Highlight);
        const QColor dim = palette().color(QPalette::Active, QPalette::Mid);
        // A tenth of the circle in sixteenths of a degree: 576, that is 36 degrees.
        constexpr int span = 360 * 16 / kSegments;
        // Each segment sweeps 35 degrees and leaves one degree free; start angles step back 36
        // degrees from 90.
        for (int i = 0; i < kSegments; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(i == m_lit ? lit : dim);
            // Clockwise from the top, with a small gap between segments.
            p.drawPie(r, 90 * 16 - i * span, -(span - 16));
        }
    }

private:
    QTimer m_timer;
    int m_lit = 0;
};

namespace {

constexpr int kPathRole = Qt::UserRole;
// Set once the branch's subfolders are listed, so openBranch skips the branch afterwards.
constexpr int kReadRole = Qt::UserRole + 1;
// The theme icon name from the folder entry; empty names get the generic folder icons.
constexpr int kIconRole = Qt::UserRole + 2;
constexpr int kHiddenRole = Qt::UserRole + 3;

// Template 355, in dialog units.
constexpr TemplateItem kTemplate[] = {
    {TemplateItem::Label, 0, 21522, 7, 7, 150, 9, "pathCaption"},
    {TemplateItem::LineEdit, CFolderPicker::kPathEdit, 0, 7, 17, 217, 13, "pathEdit"},
    {TemplateItem::Custom, CFolderPicker::kTree, 0, 7, 34, 217, 170, "folderTree"},
    {TemplateItem::PushButton, CFolderPicker::kOk, 21523, 60, 209, 50, 14, "okButton"},
    {TemplateItem::PushButton, CFolderPicker::kCancel, 21524, 121, 209, 50, 14, "cancelButton"},
};
// The dialog's own size, in the same dialog units as the template.
constexpr int kTemplateWidth = 231;
constexpr int kTemplateHeight = 229;

// With an empty name, the style's icon; otherwise the theme icon, falling back to the style's.
QIcon themeIcon(const QString &name, QStyle::StandardPixmap fallback, const QStyle *style)
{
    const QIcon plain = style->standardIcon(fallback);
    return name.isEmpty() ? plain : QIcon::fromTheme(name, plain);
}

QTreeWidgetItem *makeItem(const FolderEntry &entry, const QBrush &ghost)
{
    auto *item = new QTreeWidgetItem(QStringList(entry.name));
    item->setData(0, kPathRole, entry.path);
    item->setData(0, kIconRole, entry.iconName);
    item->setData(0, kHiddenRole, entry.hidden);
    // Whether a folder holds folders is known only once it is read.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (entry.hidden)
        item->setForeground(0, ghost);
    return item;
}

QString itemPath(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kPathRole).toString() : QString();
}

// path lies inside folder (at a name boundary), or is folder itself.
bool withinFolder(const QString &folder, const QString &path)
{
    // For folder "/home/a", both "/home/a/b" and "/home/a" lie within, but "/home/ab" does not.
    // Folder "/" holds every absolute path.
    if (!path.startsWith(folder))
        return false;
    return path.size() == folder.size() || folder.endsWith(QLatin1Char('/')) ||
           path[folder.size()] == QLatin1Char('/');
}

QString withoutFinalSlash(QString path)
{
    // The root "/" keeps its slash.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

CFolderPicker::CFolderPicker(QWidget *parent)
    : CResizeDlg(parent)
{
    setObjectName(QStringLiteral("folderPicker"));
    setWindowTitle(loadString(21521));
    buildTemplate(this, kTemplate);
    const DialogUnits units = DialogUnits::forFont(font());
    // The initial size comes from the template's dialog size in the current font.
    resize(units.toPixels(0, 0, kTemplateWidth, kTemplateHeight).size());
    // The tree is a Custom item that buildTemplate skips, so it is made here and placed with the
    // template's tree geometry.
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setDragEnabled(false);
    setControlId(m_tree, kTree, WindowKind::Other);
    for (const TemplateItem &item : kTemplate)
        if (item.id == kTree)
            placeControl(m_tree, item, units);
    m_edit = qobject_cast<QLineEdit *>(findControl(this, kPathEdit));
    // Read-only, since the path comes only from the tree selection.
    m_edit->setReadOnly(true);
    m_ok = qobject_cast<QPushButton *>(findControl(this, kOk));
    m_ok->setDefault(true);
    // Disabled until a folder is selected.
    m_ok->setEnabled(false);
    auto *cancel = qobject_cast<QPushButton *>(findControl(this, kCancel));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A child of the viewport, so rectangles from visualItemRect place it directly.
    m_wheel = new BusyWheel(m_tree->viewport());
    m_reader = new BackgroundRunner(this);
    // Expanding switches to the open icon and reads the branch if it is new.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        setItemIcon(item, true);
        openBranch(item);
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { setItemIcon(item, false); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { selectionChanged(item); });
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { refresh(); });
    // Called last, when every control exists and carries its id.
    OnInitDialog();
}

CFolderPicker::~CFolderPicker()
{
    // Closed in the middle of a search: the wait cursor goes with it.
    if (m_searching)
        QApplication::restoreOverrideCursor();
}

QWidget *CFolderPicker::busyWheel() const
{
    return m_wheel;
}

void CFolderPicker::OnInitDialog()
{
    CResizeDlg::OnInitDialog();
    AddAnchor(kPathEdit, AnchorStretch, AnchorNone);
    AddAnchor(kTree, AnchorStretch, AnchorStretch);
    AddAnchor(kOk, AnchorCenter, AnchorMove);
    AddAnchor(kCancel, AnchorCenter, AnchorMove);
    m_edit->setText(m_initialPath);
}

void CFolderPicker::showEvent(QShowEvent *event)
{
    CResizeDlg::showEvent(event);
    // Only the first show fills the tree; later shows keep it as it is.
    if (m_started)
        return;
    m_started = true;
    m_edit->setText(m_initialPath);
    // The tree is filled once the dialog is on the screen.
    QTimer::singleShot(kFillDelayMs, this, [this] {
        fillRoots();
        const QString path = withoutFinalSlash(m_initialPath);
        // A missing initial path leaves the roots shown with nothing selected.
        if (!path.isEmpty() && QFileInfo::exists(path))
            startSearch(path, false);
    });
}

void CFolderPicker::fillRoots()
{
    m_tree->clear();
    // Set before any icon is made, because hidden folders' icons are rendered at this size.
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
    m_tree->setIconSize(QSize(size, size));
    for (const FolderEntry &root : folderRoots()) {
        QTreeWidgetItem *item = makeItem(root, ghost());
        setItemIcon(item, false);
        m_tree->addTopLevelItem(item);
    }
}

QBrush CFolderPicker::ghost() const
{
    return palette().brush(QPalette::Disabled, QPalette::Text);
}

void CFolderPicker::setItemIcon(QTreeWidgetItem *item, bool open)
{
    // Theme look-ups are slow; a folder of thousands shares a few icons.
    const QString name = item->data(0, kIconRole).toString();
    const bool hidden = item->data(0, kHiddenRole).toBool();
    // The cache key joins the name with open or closed and hidden or visible; a plain closed
    // visible folder is "cv".
    const QString key = name + QLatin1Char(open ? 'o' : 'c') + QLatin1Char(hidden ? 'h' : 'v');
    auto it = m_icons.find(key);
    if (it == m_icons.end()) {
        // A named icon falls back to the closed folder even when open, while unnamed folders use
        // the open or closed folder icon.
        QIcon icon = !name.isEmpty() ? themeIcon(name, QStyle::SP_DirIcon, style())
                     : open
                         ? themeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon, style())
                         : themeIcon(QStringLiteral("folder"), QStyle::SP_DirIcon, style());
        if (hidden)
            icon = QIcon(icon.pixmap(m_tree->iconSize(), QIcon::Disabled));
        it = m_icons.insert(key, icon);
    }
    item->setIcon(0, *it);
}

void CFolderPicker::openBranch(QTreeWidgetItem *item)
{
    // Only one read runs at a time: nothing starts while a branch is being read, nor for a branch
    // already read.
    if (!item || m_filling || item->data(0, kReadRole).toBool())
        return;
    m_filling = item;
    // The wheel turns over the item's icon; the tree is greyed until the branch is in.
    const QRect row = m_tree->visualItemRect(item);
    const int icon = m_tree->iconSize().width();
    const int left = row.left() + m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // A refresh's search shows no wheel, since the tree is not repainting then.
    if (!m_searchFromRefresh)
        m_wheel->start(QRect(left, row.top() + (row.height() - icon) / 2, icon, icon));
    // Disabled so that no other item can be expanded or selected until branchRead.
    m_tree->setEnabled(false);
    // Should the dialog go first, the reading ends on its own and its result is dropped.
    m_reader->start<std::vector<FolderEntry>>(
        [path = itemPath(item)](BackgroundRunner::Control &) { return listSubfolders(path); },
        [this, item](std::vector<FolderEntry> &children) { branchRead(item, children); });
}

void CFolderPicker::branchRead(QTreeWidgetItem *item, const std::vector<FolderEntry> &children)
{
    // Cleared first, so the search resumed below can open the next branch.
    m_filling = nullptr;
    item->setData(0, kReadRole, true);
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(children.size()));
    for (const FolderEntry &child : children) {
        QTreeWidgetItem *childItem = makeItem(child, ghost());
        setItemIcon(childItem, false);
        items.append(childItem);
    }
    item->addChildren(items);
    // An empty folder loses its expand arrow.
    if (items.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    // Outside a refresh, the read branch becomes the current item, which also updates the path
    // edit.
    if (m_tree->currentItem() != item && !m_searchFromRefresh)
        m_tree->setCurrentItem(item);
    m_wheel->stop();
    m_tree->setEnabled(true);
    m_tree->setFocus();
    if (m_searching)
        continueSearch();
}

void CFolderPicker::startSearch(const QString &path, bool fromRefresh)
{
    m_searching = true;
    // Stored without a trailing slash, matching how item paths are stored.
    m_searchPath = withoutFinalSlash(path);
    m_searchParent = nullptr;
    m_searchFromRefresh = fromRefresh;
    // Restored in finishSearch, or by the destructor if the dialog closes mid-search.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    continueSearch();
}

void CFolderPicker::continueSearch()
{
    // Each round scans the children of m_searchParent, or the top level while it is null.
    for (;;) {
        const int count =
            m_searchParent ? m_searchParent->childCount() : m_tree->topLevelItemCount();
        QTreeWidgetItem *deeper = nullptr;
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem *item =
                m_searchParent ? m_searchParent->child(i) : m_tree->topLevelItem(i);
            const QString path = itemPath(item);
            // An exact match ends the search at that item.
            if (path == m_searchPath) {
                finishSearch(item);
                return;
            }
            // The deepest folder holding the path is the way on (the home folder rather
            // than the file system's root).
            if (withinFolder(path, m_searchPath) &&
                (!deeper || path.size() > itemPath(deeper).size()))
                deeper = item;
        }
        // When no item holds the path, the search stops at the deepest folder reached, or at the
        // first root if it never went down.
        if (!deeper) {
            finishSearch(m_searchParent);
            return;
        }
        m_searchParent = deeper;
        // Read before expanding, because expanding an unread branch starts its read and this call
        // must then stop.
        const bool read = deeper->data(0, kReadRole).toBool();
        deeper->setExpanded(true); // reads the branch when it is new
        if (!read)
            return; // goes on when the branch is in
    }
}

void CFolderPicker::finishSearch(QTreeWidgetItem *found)
{
    m_searching = false;
    QApplication::restoreOverrideCursor();
    // A search that matched nothing under the roots selects the first root; an empty tree leaves
    // nothing selected.
    if (!found)
        found = m_tree->topLevelItem(0);
    if (!found)
        return;
    m_tree->setCurrentItem(found);
    // After F5, the found folder is shown collapsed at the top, and repainting, stopped in
    // refresh, resumes.
    if (m_searchFromRefresh) {
        found->setExpanded(false);
        m_tree->scrollToItem(found, QAbstractItemView::PositionAtTop);
        m_searchFromRefresh = false;
        m_tree->setUpdatesEnabled(true);
    } else {
        m_tree->scrollToItem(found);
    }
}

void CFolderPicker::refresh()
{
    if (busy())
        return;
    // Copied first, because clearing the tree can change the current item and with it
    // m_selectedPath.
    const QString path = m_selectedPath;
    if (path.isEmpty()) {
        fillRoots(); // nothing was selected, and nothing will be
        return;
    }
    // No repainting while the tree is rebuilt and searched; finishSearch turns it back on.
    m_tree->setUpdatesEnabled(false);
    fillRoots();
    // Stays empty until the search selects the folder again.
    m_selectedPath.clear();
    startSearch(path, true);
}

QTreeWidgetItem *CFolderPicker::itemForPath(const QString &path) const
{
    const QString wanted = withoutFinalSlash(path);
    // Depth-first over the items created so far, so folders in unread branches are not found.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (itemPath(*it) == wanted)
            return *it;
    return nullptr;
}

void CFolderPicker::selectionChanged(QTreeWidgetItem *item)
{
    m_selectedPath = itemPath(item);
    // No current item gives an empty path and a disabled OK button.
    m_ok->setEnabled(!m_selectedPath.isEmpty());
    showPath();
}

void CFolderPicker::showPath()
{
    // Until something is selected, the edit keeps the initial path.
    if (m_selectedPath.isEmpty())
        return;
    const QFontMetrics fm(m_edit->font());
    // The path is shortened until it fits the edit's width less 12 pixels, and the tool tip keeps
    // the full path.
    const int room = m_edit->width() - 12;
    m_edit->setText(shortenPathToFit(
        m_selectedPath, [&](const QString &text) { return fm.horizontalAdvance(text) <= room; }));
    m_edit->setToolTip(m_selectedPath);
    // Keeps the start of the path in view.
    m_edit->setCursorPosition(0);
}

void CFolderPicker::afterLayout()
{
    // Redone after each layout so the shortened path matches the edit's new width; m_edit is null
    // until the constructor sets it.
    if (m_edit)
        showPath();
}

} // namespace zumvo
