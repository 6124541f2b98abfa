#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace GXM {

// The title bar of a TV-wall screen: its name, a clear button, and the select
// and start check boxes.
class QCommonTitleDlg : public QWidget {
    Q_OBJECT
public:
    explicit QCommonTitleDlg(QWidget* pParent = nullptr);

    void SetScreenName(const QString& strName);
    QString GetScreenName() const;
    void SetButtonsEnabled(bool bEnabled);
    void SetButtonsVisible(bool bVisible);
    void SetSelCheck(bool bChecked);
    bool IsSelChecked() const;
    void SetSelCheckVisible(bool bVisible);
    bool IsSelCheckVisible() const;
    void SetStartCheck(bool bChecked);
    bool IsStartChecked() const;

signals:
    void SgnClearSingleScreen();
    void sgnSelectCheck(bool bChecked);
    void sgnStartCheck(bool bChecked);

public slots:
    void OnBnClickClear();
    void OnBnSelCheckClick();
    void OnStartCheckClick();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void UpdateStartTip();

    QLabel* m_labelScreenName;
    QPushButton* m_btnClear;
    QCheckBox* m_chSel;
    QCheckBox* m_chStart;
    // Hidden by the screen, not by an ancestor: what the screen asked for.
    bool m_bSelVisible = false;
};

}  // namespace GXM
