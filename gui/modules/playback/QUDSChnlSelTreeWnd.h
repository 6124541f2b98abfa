#pragma once

#include "gui/modules/playback/StdStringMetaType.h"

#include "gui/common/TreeItemType.h"

#include <QDialog>
#include <QMetaType>

#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeData;
class IDeviceInfoComponent;

// Picks the matrix (decoder) channel a playback window is sent to. Its tree
// is the organisation under the picker's node-type filter; only an item of
// the matrix-channel kind is accepted. Not modal; the owner deletes it after
// its signal.
class QUDSChnlSelTreeWnd : public QDialog {
    Q_OBJECT
public:
    explicit QUDSChnlSelTreeWnd(QWidget* pParent = nullptr);
    ~QUDSChnlSelTreeWnd() override;

    // Departments, devices, channels and the kinds of bits 6, 10, 22 and 48.
    static TreeItemType Filter();
    // The matrix-channel kind a chosen item must have.
    static TreeItemType MatrixChannel();
    // The node-type set of a tree item's kind.
    static TreeItemType TypeOfKind(int nKind);

    // Reads the organisation of the entity's group parser under the filter
    // into a tree of the picker's own. -1 without device information, entity
    // or organisation.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity);
    void UnInit();
    void ClearTree();
    void Enable() {}
    void SetWndIndex(int nWnd) { m_nWnd = nWnd; }
    int WndIndex() const { return m_nWnd; }

    QTreeWidget* Tree() const { return m_pTree; }
    QTreeWidgetItem* ItemOf(const QString& strId) const;
    static QString IdOf(const QTreeWidgetItem* pItem);
    static TreeItemType TypeOf(const QTreeWidgetItem* pItem);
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
    class States;

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    int m_nWnd = -1;
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

}  // namespace GXM

