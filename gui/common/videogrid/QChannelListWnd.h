#pragma once

#include "client/data/TreeData/ITreeDataListener.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <QTreeWidget>
#include <functional>
#include <memory>

namespace GXM {

class CTreeDataManager;

// The devices and cameras of the organisation, read from the tree data
// manager: a double click or a drag of a camera opens it in the grid. Drags
// carry a token of this list, never an address; the page looks it up here.
class QChannelListWnd : public QTreeWidget, public ITreeDataListener {
    Q_OBJECT
public:
    // Which tree of its manager the list shows.
    enum Source { kOrganisation = 0, kFavourites = 1, kHistory = 2 };

    explicit QChannelListWnd(QWidget* pParent = nullptr);
    ~QChannelListWnd() override;

    // Set before the manager. The source is also the tag the list's drags carry after their token.
    void SetSource(Source eSource) { m_eSource = eSource; }
    Source GetSource() const { return m_eSource; }

    void SetTreeDataManager(CTreeDataManager* pManager);
    // A manager of the list's own (its favourites or history tree), kept as long as the list.
    void AdoptTreeDataManager(std::unique_ptr<CTreeDataManager> pManager);
    CTreeDataManager* TreeDataManager() const { return m_pManager; }
    // Which devices the list shows (by device id); all when empty. Read again at once.
    using DeviceFilter = std::function<bool(const QString& strDeviceId)>;
    void SetDeviceFilter(DeviceFilter filter);
    // The option the page gives the organisation list when it loads its trees: set, the page
    // follows the per-user rights of the organisation when rights or departments change.
    void SetOptionFlag(bool bOn) { m_bOptionFlag = bOn; }
    bool IsOptionFlagSet() const { return m_bOptionFlag; }
    // Reads the tree again.
    void Reload();
    void ClearTree();
    int ChannelCount() const { return m_channels.size(); }
    QStringList Channels() const { return m_channels; }
    // The channel a drag token names; empty for an unknown token.
    QString ChannelOfToken(quintptr nToken) const;
    QTreeWidgetItem* ItemOfChannel(const QString& strChannelId) const;
    QTreeWidgetItem* ItemOfDevice(const QString& strDeviceId) const;
    // What an item stands for: its channel id (cameras), its device id (devices
    // and their cameras) and whether its device is online.
    static QString ChannelOf(const QTreeWidgetItem* pItem);
    static QString DeviceOf(const QTreeWidgetItem* pItem);
    static bool IsDeviceItem(const QTreeWidgetItem* pItem);
    static bool IsOnline(const QTreeWidgetItem* pItem);
    // A favourites folder's id (empty for other items), a channel's node kind and channel index.
    static QString FolderOf(const QTreeWidgetItem* pItem);
    static int KindOf(const QTreeWidgetItem* pItem);
    static int ChannelIndexOf(const QTreeWidgetItem* pItem);
    // The favourites folders in list order: id and the names from the top down, joined by "/".
    QList<QPair<QString, QString>> Folders() const;

    // Favourites editing. Folders sit at most kFolderLevels deep (top-level folders are level 1);
    // a folder deeper than that, as a document written elsewhere may hold, takes nothing more.
    static const int kFolderLevels = 10;
    enum FavouriteResult {
        kFavAdded = 0,
        kFavNoFolder = -1,
        kFavFolderFull = -2,
        kFavDuplicate = -3,
        kFavFailed = -4
    };
    struct FavouriteChannel {
        QString strId;
        QString strName;
        int nKind = 0;
        int nIndex = 0;
    };
    // The level of a folder item: 1 at the top, 0 for an item that is no folder.
    static int FolderLevel(const QTreeWidgetItem* pItem);
    QTreeWidgetItem* ItemOfFolder(const QString& strFolderId) const;
    // Adds the channels to a folder ("0" or empty: the top level) of the shown favourites; channels the
    // folder already holds directly are left out. Kept unsaved until SaveFavourites. When nothing was
    // added the reason is shown in a message box and returned; pAdded gets the count added.
    int AddFavourites(const QString& strFolderId, const QList<FavouriteChannel>& channels,
                      int* pAdded = nullptr);
    bool IsFavouriteModified() const { return m_bFavModified; }
    // Uploads the favourites as the user's file; the changed flag is cleared once it went out.
    int SaveFavourites();
    // The favourites buttons (add the focused cell's channel, save), made once with the given parent.
    QWidget* FavouriteButtons(QWidget* pParent);
    // 0 add to the current folder (refused without one), 4 save when changed; other numbers do nothing.
    void OnBtnClicked(int nButton);

    int OnNodeStatusChanged(TreeDataNode* node, uint8_t changed) override;
    int OnTreeReset(int, int) override;
    int OnFavouriteReloaded() override;

signals:
    void sgnOpenChannel(QString strChannelId);
    // Any item double clicked: a camera, a device or a department.
    void sgnOpenItem(QTreeWidgetItem* pItem);
    void sgnTreeChanged();
    // A right click on an item (it becomes the current one).
    void sgnItemRClicked(QTreeWidgetItem* pItem, QWidget* pList);
    // The manager read the user's favourites again (on its thread; delivered on ours).
    void sgnFavouritesReloaded();
    // A favourites button that the page carries out: 0 with the folder to add to, 4 save.
    void sgnBtnClicked(int nButton, QTreeWidgetItem* pItem, QWidget* pList);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    CTreeDataManager* m_pManager = nullptr;
    QStringList m_channels;
    DeviceFilter m_filter;
    bool m_bOptionFlag = false;
    Source m_eSource = kOrganisation;
    std::unique_ptr<CTreeDataManager> m_pOwned;
    bool m_bFavModified = false;
    QWidget* m_pFavButtons = nullptr;
};

}  // namespace GXM
