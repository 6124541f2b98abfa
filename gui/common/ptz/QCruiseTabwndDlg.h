#pragma once

#include "client/components/PtzRecords.h"

#include <QString>
#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace GXM {

class IPtzComponent;
class QPtzCtrl;

// The cruise page of the PTZ panel: the current camera's cruises in a combo
// box (number, blank, name), start and stop on the camera, and delete. While
// a cruise started here runs, delete and every preset change are refused.
// The points of the current cruise are kept in a table model (number, preset
// name, stay time) whose view stays hidden.
class QCruiseTabwndDlg : public QWidget {
    Q_OBJECT
public:
    enum { kMaxCruises = 8 };
    explicit QCruiseTabwndDlg(QWidget* pParent = nullptr);

    // Builds the point table and hides its view.
    virtual void InitTableView();

    void SetPtzCtrl(QPtzCtrl* pCtrl) { m_pCtrl = pCtrl; }
    // Refills the list from the component's cruises of the panel's camera.
    void OnQueryCruiseAck(IPtzComponent* pPtz);
    // Empties the combo box and the point table; the list and the running state stay.
    void ClearCruise();
    // The panel took another camera: its list goes as well, until the refill.
    void DropCruiseList();
    // The running state the panel keeps for the camera it switched to.
    void SetCruiseState(bool bRunning, int nNumber);
    // Chooses the entry (-1: none) afresh, which asks the camera's cruises again;
    // the point table is emptied first. -1 while there are no entries.
    int SelectCruise(int nIndex);
    int FindCruise(int nNumber, PtzCruise& out) const;
    void RemoveCruise(int nNumber);
    // A cruise the edit dialog saved joins the list; the combo box lists it at the next refill.
    void OnCruiseSaved(const PtzCruise& cruise);
    // The camera's answer to a save: the cruises are asked for again once the camera holds it.
    void OnSaveAnswered();
    // A preset deleted on the camera leaves every cruise that used it; then no cruise is selected.
    void RemovePresetFromCruises(int nPreset);
    // The point rows of preset nPreset show its new name; a negative number does nothing.
    void UpdatePresetName(int nPreset, const QString& strName);
    // Keyboard: 24 start cruise nValue, 25 stop, 28 delete cruise nValue.
    int DoCruiseCmd(int nCmd, int nParam, int nValue);

    bool IsRunning() const { return m_bRunning; }
    int CurrentCruise() const { return m_nCurrent; }
    const std::vector<PtzCruise>& Cruises() const { return m_cruises; }
    QComboBox* CruiseCombo() const { return m_pCombo; }
    QStandardItemModel* PointModel() const { return m_pPointModel; }

signals:
    // The operator chose another cruise: the panel asks the camera's cruises again.
    void sgnQueryCruiseRequest();

public slots:
    void OnBnClickedDel();
    void OnBnClickedStart();
    void OnBnClickedStop();
    // The edit dialog, for a new cruise or the selected one.
    void OnBnClickedAdd();
    void OnBnClickedModify();
    void OnCbnSelchangeCruise(int nIndex);

private:
    int NumberOf(int nIndex) const;
    // The selected cruise's number; -1, with the text shown, when none can be.
    int SelectedCruise(const char* pszUnselected);
    int IndexOf(int nNumber) const;
    bool Ready() const;
    void Inform(const char* pszText);
    void Start(int nNumber);
    void Stop(int nNumber);
    void DeleteCruise(int nNumber);
    void SetRunning(bool bRunning);
    void ClearPoints();
    // One row per point whose preset the preset page knows, at the end or in front.
    void AddPointRows(const PtzCruise& cruise, bool bInFront);

    QPtzCtrl* m_pCtrl = nullptr;
    std::vector<PtzCruise> m_cruises;
    bool m_bRunning = false;
    bool m_bSaveUnanswered = false;
    int m_nCurrent = -1;
    // The cruise started here, which Stop ends whatever entry is chosen.
    int m_nRunning = -1;
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pStop = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pModify = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pPointModel = nullptr;
};

}  // namespace GXM
