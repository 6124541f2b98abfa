#pragma once

#include "gui/common/QCommonCtrl/QSkinCombox.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;

namespace GXM {

// One row of the record-type popup: a click always reports itself checked.
class QTypeLabel : public QWidget {
    Q_OBJECT
public:
    QTypeLabel(const QString& strText, QWidget* pParent = nullptr);
    ~QTypeLabel() override;
    QString Text() const;

signals:
    void clicked(bool bChecked);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    QLabel* m_pLabel = nullptr;
    // A press began on this row: only its release is a click.
    bool m_bPressed = false;
};

// The record types a record query asks for, kept as a selection mask. The
// rows depend on where the records are kept (the mode: 2 device storage, 3
// centre storage); a row click selects exactly that row's types, and the
// closed box shows a summary of the selection.
class QRecTypeComboBox : public QSkinCombox {
    Q_OBJECT
public:
    static constexpr quint64 kDeviceAll = 3;
    static constexpr quint64 kCenterAll = 124;

    explicit QRecTypeComboBox(QWidget* pParent = nullptr);

    // 2 or 3 resets the selection to every type of that storage.
    void SetMode(int nMode);
    int Mode() const { return m_nMode; }
    quint64 Mask() const { return m_nMask; }
    // The platform's codes of the selection: {0} for every type, empty for none.
    void GetRecordTypes(std::vector<int32_t>& types) const;
    // A centre type's name by bit number + 1 (1 all, 4 time ... 8 other); empty otherwise.
    static QString RecordTypeName(int nBit);
    QListWidget* TypeList() const { return m_pList; }

    void showPopup() override;
    void hidePopup() override;

public slots:
    void OnChecked(bool bChecked);
    void OnBeginOper();

private:
    void FillTypeList();
    void UpdateSummaryText();

    QListWidget* m_pList = nullptr;
    quint64 m_nMask = kDeviceAll;
    int m_nMode = 0;
};

}  // namespace GXM
