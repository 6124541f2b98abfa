#pragma once

#include <QHeaderView>
#include <QMap>
#include <QStyleOptionButton>

#include <memory>
#include <vector>

namespace GXM {

// A table header whose chosen sections carry a check box that selects or clears all rows.
class QCheckBoxHeader : public QHeaderView {
    Q_OBJECT
public:
    QCheckBoxHeader(Qt::Orientation orientation, QWidget* pParent = nullptr);
    ~QCheckBoxHeader() override;

    void SetSectionChecked(int nSection, bool bChecked);
    void SetCheckSections(const std::vector<int>& sections);
    // The section's state: State_On, State_Off or none.
    QStyle::State SectionState(int nSection) const;
    bool HasCheckBox(int nSection) const { return m_mapCheckOptions.contains(nSection); }

signals:
    void checkAllRows(int nSection, bool bChecked);

private slots:
    void Clicked(int nLogicalIndex);

protected:
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;
    // A section with a box at its left has the box's room besides its title.
    QSize sectionSizeFromContents(int nLogicalIndex) const override;

private:
    QMap<int, QStyleOptionButton*> m_mapCheckOptions;
};

}  // namespace GXM
