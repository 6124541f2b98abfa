#pragma once

#include <QTableView>
#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QPushButton;
class QTimer;

namespace GXM {

class IPtzComponent;

// Asks whether the OSD of every step is switched on or off; the editor applies it.
class QMulitSetOsdEnableDlg : public QWidget {
    Q_OBJECT
public:
    explicit QMulitSetOsdEnableDlg(QWidget* pParent);
    bool IsOsdEnable() const;
    void ResetOsdChoice();
    QComboBox* Combo() const { return m_comType; }

signals:
    void sgnSetOsdEnable();

public slots:
    void OnBtnClickOk();
    void OnBtnClickCancel();

private:
    QComboBox* m_comType = nullptr;
};

// Zoom, focus and iris of the camera in the preview's first cell, for as long
// as a button is held.
class QPtzCtrlerWgt : public QWidget {
    Q_OBJECT
public:
    // The channel the preview's first cell plays; empty when it plays nothing.
    using PreviewChannel = std::function<std::string()>;

    explicit QPtzCtrlerWgt(QWidget* pParent);
    int SetPtzContext(IPtzComponent* pPtz, PreviewChannel preview);
    void ClearPtzContext();
    QPushButton* Button(const char* pszObjectName) const;
    bool IsRepeating() const;

public slots:
    void OnBtnPtzPressed();
    void OnBtnPtzReleased();
    void OnPtzTimeout();

private:
    void RunButton(QObject* pSender, bool bStop);
    bool Target(std::string& strChannel) const;

    IPtzComponent* m_pPtz = nullptr;
    PreviewChannel m_preview;
    QTimer* m_pTimer = nullptr;
    int m_nKind = 0;
    int m_nDirection = 0;
    int m_nIrisStop = 2;
};

// The step table's view: tool tips of the row icons on a selected row, a
// click on an icon reported, no drag selection.
class QTVMatrixTableView : public QTableView {
    Q_OBJECT
public:
    explicit QTVMatrixTableView(QWidget* pParent);

signals:
    void sgnOnMouseClickEvent(int nIcon, int nRow);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    int IconAt(const QPoint& point, QModelIndex* pIndex) const;

    int m_nPressedIcon = -1;
};

}  // namespace GXM
