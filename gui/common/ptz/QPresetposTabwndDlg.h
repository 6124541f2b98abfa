#pragma once

#include "client/components/PtzRecords.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;

namespace GXM {

class IPtzComponent;
class QPtzCtrl;

// The preset page of the PTZ panel: the current camera's presets in a combo
// box (number, blank, name), and locate, add, modify and delete. It keeps its own copy
// of the list; a set is listed at once and taken out again when the camera
// refuses it, a delete leaves the entry until the camera confirmed it.
class QPresetposTabwndDlg : public QWidget {
    Q_OBJECT
public:
    explicit QPresetposTabwndDlg(QWidget* pParent = nullptr);

    void SetPtzCtrl(QPtzCtrl* pCtrl) { m_pCtrl = pCtrl; }
    // Refills the list from the component's presets of the panel's camera.
    void OnQueryPresetPosAck(IPtzComponent* pPtz);
    void AddPresetPos(const PtzPrePoint& point);
    // Takes the first preset with the record's number out of the list.
    void RemovePresetPos(const PtzPrePoint& point);
    int ClearPresetPos();
    // 0 and the first preset with that number, -1 when none.
    int FindPresetPos(int nNumber, PtzPrePoint& out) const;
    // Keyboard: 17 go to, 18 set, 19 delete the preset nValue; nParam is not used.
    int DoPresetCmd(int nCmd, int nParam, int nValue);

    int PresetCount() const { return int(m_points.size()); }
    const std::vector<PtzPrePoint>& Presets() const { return m_points; }
    QComboBox* PresetCombo() const { return m_pCombo; }

signals:
    // The operator chose another preset: the panel asks the camera's list again.
    void sgnQueryPresetposRequest();

public slots:
    void OnBnClickedAdd();
    void OnBnClickedDel();
    void OnBnClickedLocate();
    // The edit dialog, for a new preset or for renaming the selected one.
    void OnBnClickedModfiy();
    void OnCbnDropdownCmbPrepoint(int nIndex);

private:
    void FillCombo(int nSelect);
    bool SplitEntry(int nIndex, int& nNumber, QString& strName) const;
    bool CruiseRuns() const;
    void Inform(const char* pszText);
    void GotoPreset(int nNumber, const QString& strName);
    void SetPreset(int nNumber);
    void DeletePreset(int nNumber, const QString& strName);

    QPtzCtrl* m_pCtrl = nullptr;
    std::vector<PtzPrePoint> m_points;
    int m_nRemembered = 0;
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pLocate = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pModify = nullptr;
};

}  // namespace GXM
