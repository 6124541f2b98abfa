#pragma once

#include <QComboBox>

namespace GXM {

// The record types a record query may ask for, by the platform's codes; the
// list depends on where the records are kept, as only central storage keeps
// the smart-analysis records apart.
class QRecTypeComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kAll = 0;
    static constexpr int kIvs = 300;

    explicit QRecTypeComboBox(QWidget* pParent = nullptr);

    // 2 device, 3 central storage; the current type stays when the new list has it.
    void SetRecSource(int nSource);
    int RecSource() const { return m_nSource; }
    // The chosen type's code, kAll for every type.
    int RecordType() const;
    // Chooses a type by its code; false when the list has no such type.
    bool SetRecordType(int nType);

private:
    int m_nSource = 2;
};

}  // namespace GXM
