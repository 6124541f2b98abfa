#pragma once

#include <QWidget>

#include <map>

#include "AlarmSchemeRecord.h"

class QComboBox;
class QPushButton;

namespace GXM {

// A small frameless panel over the scheme list: a combo box, "Sure" and
// "Cancel", drawn on a plate.
class QAlarmMultiSetPanel : public QWidget {
    Q_OBJECT
public:
    void ResetSelection();
    QComboBox* Combo() const { return m_pCombo; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

public slots:
    virtual void OnBtnClickedOk() = 0;
    void OnBtnClickedCancel();

protected:
    QAlarmMultiSetPanel(QWidget* parent, const QString& objectName);

    QWidget* m_pPlate = nullptr;
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};

// Launches ("Open") or closes ("Close") the chosen schemes.
class QAlarmMultiSetSattusDlg : public QAlarmMultiSetPanel {
    Q_OBJECT
public:
    explicit QAlarmMultiSetSattusDlg(QWidget* parent);
    // 0 "Open", 1 "Close", -1 nothing chosen.
    int CurrentStatusIndex() const;

signals:
    void SetStatusFinished();

public slots:
    void OnBtnClickedOk() override;
};

// One time template for the chosen schemes.
class QAlarmMultiSetAlarmTemDlg : public QAlarmMultiSetPanel {
    Q_OBJECT
public:
    explicit QAlarmMultiSetAlarmTemDlg(QWidget* parent);
    // The items follow the map's order of ids; without templates one blank item.
    void SetTimeTemplates(const std::map<int, TimeTemplate_t>& templates);
    // The chosen template's id, 0 for the blank item.
    int SelectedTemplateId() const;

signals:
    void SetAlarmTempFinished();

public slots:
    void OnBtnClickedOk() override;

private:
    void AddBlankItem();

    std::map<int, TimeTemplate_t> m_mapTemplates;
};

}  // namespace GXM
