#pragma once

#include "client/data/TreeData/ITreeDataListener.h"

#include <QStringList>

#include <QTreeWidget>
#include <functional>

namespace GXM {

class CTreeDataManager;

// The devices and cameras of the organisation, read from the tree data
// manager: a double click or a drag of a camera opens it in the grid. Drags
// carry a token of this list, never an address; the page looks it up here.
class QChannelListWnd : public QTreeWidget, public ITreeDataListener {
    Q_OBJECT
public:
    explicit QChannelListWnd(QWidget* pParent = nullptr);
    ~QChannelListWnd() override;

    void SetTreeDataManager(CTreeDataManager* pManager);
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

    int OnNodeStatusChanged(TreeDataNode* node, uint8_t changed) override;
    int OnTreeReset(int, int) override;

signals:
    void sgnOpenChannel(QString strChannelId);
    // Any item double clicked: a camera, a device or a department.
    void sgnOpenItem(QTreeWidgetItem* pItem);
    void sgnTreeChanged();

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CTreeDataManager* m_pManager = nullptr;
    QStringList m_channels;
    DeviceFilter m_filter;
    bool m_bOptionFlag = false;
};

}  // namespace GXM
