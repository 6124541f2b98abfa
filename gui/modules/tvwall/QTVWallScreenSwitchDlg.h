/*
 * Wraps one QGraphicConfigWnd in a pop-up with title and buttons, and hands components, wall id
 * and decoder status on to it. The picture does the switching; the dialog itself keeps only its
 * dragging state. Call InitComponents and SetTVWallId before ReloadScreens.
 */
#pragma once

#include <QDialog>
#include <QPoint>

class QPushButton;

namespace GXM {

class IDeviceInfoComponent;
class IPtzComponent;
class ITVMatrixTaskComponent;
class QGraphicConfigWnd;

// The wall's screens drawn to scale; a click switches a screen on or off,
// two buttons switch them all.
class QTVWallScreenSwitchDlg : public QDialog {
    Q_OBJECT
public:
    explicit QTVWallScreenSwitchDlg(QWidget* pParent);

    void InitComponents(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo,
                        IPtzComponent* pPtz);
    void ClearComponents();
    void SetTVWallId(int nId);
    void ResetScreens();
    void ReloadScreens();
    void OnDecoderStatusChange(const QString& strDecoderId, bool bStatus, bool bOnline);
    QGraphicConfigWnd* Graphic() const { return m_pWndGraphicConfig; }
    QPushButton* Button(const char* pszObjectName) const;

public slots:
    void OnBnClickedOpenAll();
    void OnBnClickedCloseAll();
    void OnBnClickedExit();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    QWidget* m_pBackground = nullptr;
    QGraphicConfigWnd* m_pWndGraphicConfig = nullptr;
    bool m_bPressed = false;
    // Global pointer position at the last press or move; it has meaning only while m_bPressed is
    // true.
    QPoint m_last;
};

}  // namespace GXM
