#pragma once

#include "client/components/PtzRecords.h"
#include "gui/common/ptz/QPtzEditDlg.h"

class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;

namespace GXM {

class QPtzCtrl;

// The dialog in which a cruise of the panel's camera is composed: a number
// (1 to 8), a name and the presets it visits in turn, picked from the
// camera's presets. On OK the cruise is checked, listed on the cruise page
// and saved to the camera.
class QCruiseSetDlg : public QPtzEditDlg {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 10;
    static constexpr int kMinPoints = 2;
    static constexpr int kMaxPoints = 128;
    static constexpr int kStaySeconds = 10;

    explicit QCruiseSetDlg(QPtzCtrl* pCtrl);

    void InitAddCruise();
    // Loads cruise nNumber of the cruise page for changing it.
    void InitModifyCruise(int nNumber, bool bModify);
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* NumberEdit() const { return m_pNumber; }
    QTableView* PresetTable() const { return m_pPresets; }
    QTableView* PointTable() const { return m_pPointsView; }
    int PointCount() const;

public slots:
    void OnBnClkAddPrepoint();
    void OnBnClkDelPrepoint();
    void OnBnClickedOk();
    void OnBnClickedCancel();
    // The rows add and delete act on: the one last clicked (or moved to) in each table.
    void OnTableViewPresetposClicked(const QModelIndex& index);
    void OnTableViewAddPresetposDblClicked(const QModelIndex& index);
    void OnTableViewAddPresetposClicked(const QModelIndex& index);

protected:
    void Confirm() override { OnBnClickedOk(); }
    void Cancel() override { OnBnClickedCancel(); }

private:
    void InitCruiseTables(bool bModify);
    void AddPointRow(int nPreset, const QString& strName, int nStay);
    void Inform(const QString& strText);

    int m_nPresetRow = -1;
    int m_nPointRow = -1;
    int m_nCruise = -1;
    bool m_bModify = false;
    QStandardItemModel* m_pPresetModel = nullptr;
    QStandardItemModel* m_pPointModel = nullptr;
    QTableView* m_pPresets = nullptr;
    QTableView* m_pPointsView = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pNumber = nullptr;
};

}  // namespace GXM
