#pragma once

#include <QList>

#include <map>
#include <string>

#include "gui/common/TreeItemType.h"

#include "gui/common/QBmpDialog.h"
#include "gui/common/devicetree/QTreeCtrlEx.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace GXM {

class QDeviceTreeCtrl;
class QDeviceTreeWnd;
class QSkinCombox;
class TreeItem;

// Both dialogs list the favourites folders, each indented two spaces a level,
// and remember the folder behind each entry by a handle so a folder deleted
// meanwhile is never reached.
class QFavouriteFolderList {
public:
    // -1 without a tree or root, else 0.
    int Fill(QDeviceTreeCtrl* pTree, QSkinCombox* pCombo, const QString& strIndent);
    // The folder of the entry while it lives, else null.
    TreeItem* Folder(QDeviceTreeCtrl* pTree, int nIndex) const;
    static void ShowTrimmed(QSkinCombox* pCombo);

private:
    void Walk(QDeviceTreeCtrl* pTree, TreeItem* pItem, int nDepth, QSkinCombox* pCombo,
              const QString& strIndent);
    // Handles, not addresses: a freed folder's address may be reused.
    std::map<int, TreeItemRef> m_mapIndexItem;
};

// Creates a folder below a chosen favourites folder.
class QFavouriteAddDirWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QFavouriteAddDirWnd(QWidget* pParent = nullptr);
    ~QFavouriteAddDirWnd() override;

    // -1 for a null tree; otherwise empties the name and lists the folders.
    int SetTreeWnd(QDeviceTreeCtrl* pTree);
    // The favourites window's own tree; -1 without a window.
    int SetTreeWnd(QDeviceTreeWnd* pWnd);

    QLineEdit* lineEdit = nullptr;
    QSkinCombox* comboBox = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClose = nullptr;

signals:
    void sgnReGetDir();

public slots:
    void OnClickOk();
    void OnClickCancel();
    void OnSelectChanged();

private:
    QDeviceTreeCtrl* m_pTreeWnd = nullptr;
    QFavouriteFolderList m_folders;
};

// Puts the channels a page picked into a chosen favourites folder.
class QFavouriteAddWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QFavouriteAddWnd(QWidget* pParent = nullptr);
    ~QFavouriteAddWnd() override;

    int SetTreeWnd(QDeviceTreeCtrl* pTree);
    // The favourites window's own tree; -1 without a window.
    int SetTreeWnd(QDeviceTreeWnd* pWnd);
    // -1 while the dialog is open (its list stays), else 0.
    int SetAddItems(const QList<TreeItem*>& items);
    int RefreshFolders();
    // Centres on the screen under the cursor and shows without modality.
    void ShowCentred();

    QFavouriteAddDirWnd* AddDirWnd() const { return m_pAddDirWnd; }
    // Esc and the close button end here too: the list goes, so a later opening starts empty.
    void reject() override;

    QSkinCombox* m_cmbFavourite = nullptr;
    QPushButton* m_btnCreateDir = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClose = nullptr;

public slots:
    void OnClickCreateFolder();
    void OnClickOk();
    void OnClickCancel();
    void OnInsertDir();
    void OnSelectChanged();

private:
    QDeviceTreeCtrl* m_pTreeWnd = nullptr;
    QFavouriteAddDirWnd* m_pAddDirWnd = nullptr;
    // The channels to add, by id: a page's item may be freed while the dialog is open.
    struct AddItem {
        TreeItemType type;
        std::string strName;
        std::string strId;
        int nStatus = 0;
    };
    QList<AddItem> m_vecAddItems;
    QFavouriteFolderList m_folders;
};

}  // namespace GXM
