#pragma once

// The state pies: one tile per sensor type with the share of normal reports
// as a pie, its counts under it, and slices that filter the reports.
#include <QPushButton>
#include <QWidget>

#include <atomic>

#include "gui/modules/dynenv/DynEnvDataReport.h"

class QFrame;
class QHBoxLayout;
class QLabel;

namespace GXM {

class IClientInitComponent;

// The cover laid over a tile's name row: a plain push button whose
// transparent look comes from the style sheet.
class QTransPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class QSensorStatePie : public QPushButton {
    Q_OBJECT
public:
    enum Part { PIE_PART_EXCEPTION = 0, PIE_PART_NORMAL = 1, PIE_PART_CENTRE = 2, PIE_PART_NONE = 3 };

    explicit QSensorStatePie(QWidget* pParent = nullptr);
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetPercent(float percent);
    float Percent() const { return m_percent; }
    void SetState(int part, bool notify);
    int SelectedPart() const { return m_selectedPart; }
    int HitTest(const QPoint& point) const;
    // The colour of a part as drawn now; invalid for an unknown part.
    QColor PartColor(int part, bool* hovered) const;
    static int FilterOfPart(int part);

signals:
    void sgnFilterShow(int type, int stateFilter);

private slots:
    void sltClicked();

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QRect Square(int side) const;

    int m_type = 0;
    float m_percent = 1.0f;
    int m_selectedPart = PIE_PART_NONE;
};

class QSensorStateWgt : public QWidget {
    Q_OBJECT
public:
    explicit QSensorStateWgt(QWidget* pParent = nullptr);
    void SetType(int type);
    int GetType() const;
    // Any thread: the view follows once per event-loop turn.
    void CountReport(bool normal);
    void ClearSelection();
    QSensorStatePie* Pie() const { return m_pPie; }
    QString CountText() const;
    QString PercentText() const;

signals:
    void sgnFilterShow(int type, int stateFilter);
    void sgnUpdateView();

public slots:
    void UpdateView();
    void sltBtnCoverClicked();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    // The cover follows every resize of the name row.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void PlacePercent();
    QWidget* m_pNameRow = nullptr;
    std::atomic<int> m_normalCount{0};
    std::atomic<int> m_exceptionCount{0};
    std::atomic<bool> m_bPending{false};
    QSensorStatePie* m_pPie = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pException = nullptr;
    QLabel* m_pNormal = nullptr;
    QLabel* m_percentLabel = nullptr;
    QTransPushButton* m_coverBtn = nullptr;
};

// The board: the pie of all sensors and one pie per type, in type order.
class DynEnvStatePieCtrl : public QWidget, public IUpdateDynPiePercent {
    Q_OBJECT
    Q_INTERFACES(GXM::IUpdateDynPiePercent)
public:
    explicit DynEnvStatePieCtrl(QWidget* pParent = nullptr);
    void UpdatePercent(DynEnvDataReport report) override;
    QSensorStateWgt* PieOfType(int type) const;
    // The type pies as they stand after the pie of all sensors.
    QList<int> Order() const;
    QPushButton* OrderButton() const { return m_pOrderBtn; }
    // The log-in names the server and user whose pie order is kept; loads it.
    int SetClientInitComponent(IClientInitComponent* pClientInit);
    // Six type numbers 1 to 6, each once, separated by commas; empty parts are skipped.
    static bool ParsePieOrder(const QString& strText, int order[6]);
    // The settings group of the logged-in server and user.
    QString OrderGroup() const;
    // Selects the centre of the pie of all sensors, which asks for every report.
    void SelectAllSensors();
    static constexpr int kPiesPerPage = 8;
    int CurrentPage() const { return m_curPage; }

signals:
    void sgnFilterShow(int type, int stateFilter);

protected:
    // The type pies share the board's width; the pie of all sensors keeps its own.
    void resizeEvent(QResizeEvent* pEvent) override;

public slots:
    // A pie's choice: the other pies let go of theirs, and the choice goes on.
    void sltFilterShow(int type, int stateFilter);
    void OnNextPage();
    void OnPrevPage();
    void OnSensorOrderClicked();

private:
    void ApplyOrder();
    void LoadPieOrder();

    QList<QSensorStateWgt*> m_pies;  // by type, 0 the pie of all sensors
    int m_order[6] = {1, 2, 3, 4, 5, 6};
    QPushButton* m_pOrderBtn = nullptr;
    QPushButton* m_pPrevBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QFrame* m_pLine = nullptr;
    QWidget* m_pPrevBox = nullptr;
    QWidget* m_pNextBox = nullptr;
    QHBoxLayout* m_pKnownPies = nullptr;
    int m_curPage = 0;
    int m_pageCount = 1;
    IClientInitComponent* m_pClientInit = nullptr;
};

}  // namespace GXM
