#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <vector>

class QLabel;

namespace GXM {

namespace BtnMgrResult {
// A null owner, or a button index outside the bar.
constexpr int kMissing = -7001;
}  // namespace BtnMgrResult

// The base of the tool-button bars on video cells and popup windows: the
// buttons, a title at the left and their layout. Subclasses make the buttons.
class QBtnMgr : public QWidget {
    Q_OBJECT
public:
    explicit QBtnMgr(QWidget* pParent = nullptr);
    ~QBtnMgr() override;

    virtual void InitBtns() = 0;
    virtual void UpdateBtns() = 0;
    virtual void LoadStyle() = 0;
    virtual int StateHook1(int) { return 0; }
    virtual int StateHook2(int) { return 0; }
    virtual int StateHook3(int) { return 0; }
    virtual int StateHook4(int) { return 0; }
    virtual int StateHook5(int) { return 0; }

    int SetOwner(QObject* pOwner);
    QObject* Owner() const { return m_pOwner; }
    int SetTitle(const QString& strTitle);
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QColor LabelTextColor() const { return m_clrLabelText; }
    void SetBgColor(const QColor& color);
    static QColor ParseColor(const char* pszText);
    void EnableAllBtns();
    void DisableAllBtns();
    void ShowBtn(int nIndex, bool bShow);
    int SetBtnIcon(int nIndex, const QIcon& icon);
    void SetMode(bool bLeftAlign);
    int SetSpacing(int nSpacing);
    int LoadConfig(const QString& strPath);
    int CurrentBtn() const { return m_nCurBtn; }

signals:
    void OnBtnClicked(int nIndex);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void AdjustBtnPos();

    bool m_bLeftAlign = false;
    int m_nSpacing = 5;
    int m_nCurBtn = 0;
    QObject* m_pOwner = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QColor m_clrLabelText{194, 197, 204};
    std::vector<QWidget*> m_vecBtns;
};

}  // namespace GXM
