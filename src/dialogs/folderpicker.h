#pragma once

#include "dialogs/resizedlg.h"

#include <QHash>
#include <QIcon>
#include <QString>

class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace zumvo {

class BackgroundRunner;
class BusyWheel;
struct FolderEntry;

// "Zumvo - Select Path": picks a folder from a tree of the home folder, the user's standard
// folders, the file system and mounted volumes. A branch is read when it is first opened,
// on a worker thread, while a busy wheel turns over it; the dialog stays responsive.
class CFolderPicker : public CResizeDlg
{
    Q_OBJECT
public:
    explicit CFolderPicker(QWidget *parent = nullptr);
    ~CFolderPicker() override;

    static constexpr unsigned kPathEdit = 30001;
    static constexpr unsigned kTree = 30000;
    static constexpr unsigned kOk = 1;
    static constexpr unsigned kCancel = 2;
    // Delay between the dialog's appearance and the first filling of the tree.
    static constexpr int kFillDelayMs = 200;

    void SetInitialPath(const QString &path) { m_initialPath = path; }
    const QString &GetSelectedPath() const { return m_selectedPath; }

    void OnInitDialog() override;
    QTreeWidget *tree() const { return m_tree; }
    QLineEdit *pathEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    // The wheel that turns over a branch being read.
    QWidget *busyWheel() const;
    // True while a branch is being read or a path searched.
    bool busy() const { return m_filling != nullptr || m_searching; }
    // Reads the tree again and selects the folder selected before.
    void refresh();
    // The tree item of path among those already read, or null.
    QTreeWidgetItem *itemForPath(const QString &path) const;

protected:
    void showEvent(QShowEvent *event) override;
    void afterLayout() override;

private:
    void fillRoots();
    QBrush ghost() const;
    void setItemIcon(QTreeWidgetItem *item, bool open);
    void openBranch(QTreeWidgetItem *item);
    void branchRead(QTreeWidgetItem *item, const std::vector<FolderEntry> &children);
    void startSearch(const QString &path, bool fromRefresh);
    void continueSearch();
    void finishSearch(QTreeWidgetItem *found);
    void selectionChanged(QTreeWidgetItem *item);
    void showPath();

    QTreeWidget *m_tree = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    BusyWheel *m_wheel = nullptr;
    BackgroundRunner *m_reader = nullptr; // reads a branch off the window's thread
    QHash<QString, QIcon> m_icons;
    QString m_initialPath;
    QString m_selectedPath;
    bool m_started = false;
    QTreeWidgetItem *m_filling = nullptr;
    // The search in progress: the path, the item whose children are looked at next (null
    // for the roots), and whether F5 started it.
    bool m_searching = false;
    QString m_searchPath;
    QTreeWidgetItem *m_searchParent = nullptr;
    bool m_searchFromRefresh = false;
};

} // namespace zumvo
