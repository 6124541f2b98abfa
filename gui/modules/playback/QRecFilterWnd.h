#pragma once

#include "gui/common/QBmpDialog.h"

#include <functional>

class QCheckBox;

namespace GXM {

// The record-type filter of the time line: box 0 "All Record", boxes 1 to 9
// one record type each. The owner presets the boxes, reads them back on OK.
class QRecFilterWnd : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kCodes = 10;

    explicit QRecFilterWnd(QWidget* pParent = nullptr);

    // Codes outside 0 to 9 change nothing, and read as unchecked.
    void SetFilterChecked(int nCode, bool bChecked);
    bool IsFilterChecked(int nCode) const;
    void SetAllBoxShown(bool bShown);
    // What OK runs before the window hides (the owner's apply).
    void SetApply(std::function<void()> apply) { m_apply = std::move(apply); }
    QCheckBox* Box(int nCode) const { return nCode >= 0 && nCode < kCodes ? m_boxes[nCode] : nullptr; }
    // The filter code that draws a record type; -1 for a type that is not drawn.
    static int CodeOfRecordType(int nRecordType);

public slots:
    void OnBtnAllClicked();
    void OnBtnTypeClicked();
    void OnBtnOk();
    void OnBtnCancel();
    void OnClose();

private:
    QCheckBox* m_boxes[kCodes] = {};
    std::function<void()> m_apply;
};

}  // namespace GXM
