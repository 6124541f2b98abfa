#pragma once

#include "gui/common/face/IvsFaceRecords.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class QTimer;

namespace GXM {

class QPixmapWidget;

// One recognition result: the detected face, three candidates with their
// similarity, and who and where in words.
class QMatchItemView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictures = 4;

    QMatchItemView(QWidget* pParent, const QString& strRoot = QString());

    void SetMatchInfo(MatchPicInfo match);
    void UpdateView();
    // Deletes the files the item shows and leaves it without pictures.
    void RemovePictureFiles();
    QPixmapWidget* Picture(int k) const { return m_pictures[k]; }
    QString Caption(int k) const;
    // The value beside each caption of the detail table, top to bottom.
    QStringList Values() const;

signals:
    void sgnOnMouseEnter();
    void sgnOnMouseLeave();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool m_bHover = false;
    QPixmapWidget* m_pictures[kPictures] = {};
    QLabel* m_captions[kPictures] = {};
    QLabel* m_headers[2] = {};
    QLabel* m_names[6] = {};
    QLabel* m_values[6] = {};
    QString m_paths[kPictures];
    QString m_strIdCode, m_strSex, m_strName, m_strDevice, m_strChannel, m_strChannelId, m_strTime;
    int m_similarity[FaceEvent::kMaxCandidates] = {};
};

// The column of recognition results, newest on top, at most 20; results wait
// (the newest 100) and one a second is shown. The pointer on an item freezes
// the column and drops new results.
class QMatchView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxShown = 20;
    static constexpr int kMaxPending = 100;
    static constexpr int kItemStep = 198;

    QMatchView(QWidget* pParent, const QString& strRoot = QString());
    ~QMatchView() override;

    int AddMatch(MatchPicInfo match);
    void SetViewWidth(int nWidth);
    void UpdateItemRects();
    void UpdateLayout();
    int PendingMatches() const { return m_pending.size(); }
    // Results taken into the queue since construction.
    int MatchesAdded() const { return m_nAdded; }
    // Newest first.
    const QList<QMatchItemView*>& Items() const { return m_items; }
    bool IsFrozen() const { return m_bHover; }

public slots:
    void OnUpdateTimerOut();
    void OnMouseEnterMatchItemView();
    void OnMouseLeaveMatchItemView();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Drop(const MatchPicInfo& match) const;

    QString m_strRoot;
    QTimer* m_pTimer = nullptr;
    bool m_bHover = false;
    int m_nAdded = 0;
    QRect m_rects[kMaxShown];
    QList<QMatchItemView*> m_items;
    QList<MatchPicInfo> m_pending;
};

// The face panel's lower area: the match view in a scroll area.
class CMatchListDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMatchListDlg(QWidget* pParent, const QString& strRoot = QString());

    int AddMatch(MatchPicInfo match);
    QMatchView* View() const { return m_pView; }
    QScrollArea* ScrollArea() const { return m_pScroll; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    QScrollArea* m_pScroll = nullptr;
    QMatchView* m_pView = nullptr;
};

}  // namespace GXM
