#pragma once

#include <QWidget>

class QRadioButton;

namespace GXM {

// The switch above the talk page's trees: the talk and broadcast tabs, and
// below them the organisation and favourites buttons.
class QTalkMonitorRightPartWnd : public QWidget {
    Q_OBJECT
public:
    explicit QTalkMonitorRightPartWnd(QWidget* pParent = nullptr);

    void SetBtnsEnabled(bool bEnabled);

    QRadioButton* TalkBtn() const { return m_pTalkRadioBtn; }
    QRadioButton* BroadcastBtn() const { return m_pBroadcastRadioBtn; }
    QRadioButton* OrgBtn() const { return m_pOrgRadioBtn; }
    QRadioButton* FavBtn() const { return m_pFavRadioBtn; }

signals:
    void sgnBroadcastBtnClick();
    void sgnTalkBtnBtnClick();
    void sgnOrgBtnClick();
    void sgnFavBtnClick();

private:
    QRadioButton* m_pTalkRadioBtn = nullptr;
    QRadioButton* m_pBroadcastRadioBtn = nullptr;
    QRadioButton* m_pOrgRadioBtn = nullptr;
    QRadioButton* m_pFavRadioBtn = nullptr;
};

}  // namespace GXM
