#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace GXM {

// What the title bar of an opened window asks the window to do.
enum TVMatrix_Child_Wnd {
    TVMatrix_Child_Max = 1,
    TVMatrix_Child_Close = 2,
    TVMatrix_Child_TitleRelease = 3,
    TVMatrix_Child_Full = 4,
    TVMatrix_Child_Open4 = 5,
    TVMatrix_Child_Start = 6,
    TVMatrix_Child_Select = 7,
    TVMatrix_Child_Sound = 8,
};

// The title bar of an opened window: its name, maximise, close, full and
// open-four buttons, and the select, start and sound check boxes.
class QOpenWndTitleDlg : public QWidget {
    Q_OBJECT
public:
    explicit QOpenWndTitleDlg(QWidget* pParent = nullptr);

    void SetTitleText(const QString& strText);
    QString GetTitleText() const;
    void SetMaxState(bool bMaximised);
    void SetSelCheck(bool bChecked);
    bool IsSelChecked() const;
    void SetSelCheckVisible(bool bVisible);
    bool IsSelCheckVisible() const { return m_bSelVisible; }
    void SetStartCheck(bool bChecked);
    bool IsStartChecked() const;
    void SetSoundCheck(bool bChecked);
    bool IsSoundChecked() const;

signals:
    void OperatorTitleWnd(GXM::TVMatrix_Child_Wnd op);

public slots:
    void BnClickMax();
    void BnClickClose();
    void BnClickFull();
    void BnClickOpen4();
    void OnSelCheckClick();
    void OnStartCheckClick();
    void OnSoundCheckClick();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void UpdateStartTip();

    QLabel* m__labelWndTitle;
    QPushButton* m_btnMax;
    QPushButton* m_btnClose;
    QPushButton* m_btnFull;
    QPushButton* m_btnOpen;
    QCheckBox* m_chSel;
    QCheckBox* m_chStart;
    QCheckBox* m_chSound;
    bool m_bSelVisible = false;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::TVMatrix_Child_Wnd)
