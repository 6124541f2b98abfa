#pragma once

#include "gui/modules/playback/StdStringMetaType.h"

#include "gui/common/TreeItemType.h"

#include "gui/common/QBmpDialog.h"

#include <QMetaType>

#include <string>

class QLabel;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QDeviceTreeWnd;
class TreeItem;

// Picks the matrix (decoder) channel a playback window is sent to. Its tree
// is the organisation tree fed by the shared tree worker under the picker's
// node-type filter; only an item of the matrix-channel kind is accepted. Not
// modal; the owner deletes it after its signal. A frameless skinned dialog
// dragged by its title.
class QUDSChnlSelTreeWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QUDSChnlSelTreeWnd(QWidget* pParent = nullptr);
    ~QUDSChnlSelTreeWnd() override;

    // Departments, devices, channels and the kinds of bits 6, 10, 22 and 48.
    static TreeItemType Filter();
    // The matrix-channel kind a chosen item must have.
    static TreeItemType MatrixChannel();

    // Registers the tree with the worker, which sends it the organisation.
    // -1 without device information, entity or worker: the tree stays empty.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker);
    void UnInit();
    void ClearTree();
    void Enable() {}
    void SetWndIndex(int nWnd) { m_nWnd = nWnd; }
    int WndIndex() const { return m_nWnd; }

    QDeviceTreeWnd* TreeWnd() const { return m_pTreeWnd; }
    TreeItem* ItemOf(const QString& strId) const;
    QPushButton* OkButton() const { return m_btnOk; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    QPushButton* CloseButton() const { return m_btnClose; }

signals:
    // The chosen channel id (empty on cancel) and the window index.
    void sgnOnChnlSelected(std::string strChannelId, int nWnd);

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnCancel();

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    int m_nWnd = -1;
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    bool m_bRegistered = false;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

}  // namespace GXM
