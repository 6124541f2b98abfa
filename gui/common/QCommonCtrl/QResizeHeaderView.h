#pragma once

#include <QHeaderView>

#include <map>

namespace GXM {

// A header that records every section size and applies them at its first show.
class QResizeHeaderView : public QHeaderView {
    Q_OBJECT
public:
    QResizeHeaderView(Qt::Orientation orientation, QWidget* pParent = nullptr);
    int RecordedSize(int nSection) const;

public slots:
    void sltSectionResized(int nLogicalIndex, int nOldSize, int nNewSize);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    std::map<int, int> m_sizes;
    bool m_bFirstShow = true;
};

}  // namespace GXM
