#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QPolygon>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;

namespace GXM {

class IDrawDescription;

// Loads a stored intelligent-video alarm picture (JPEG bytes, an information
// block, and the JPEG length as 8 decimal digits), keeps the rule record the
// picture carries, and draws the rule, its direction marks, the objects, their
// tracks and the rule's name over the picture where its owner drew it.
class QIvsPicRuleDrawer : public QObject {
    Q_OBJECT
public:
    enum { kParsedSize = 61440, kRuleSize = 105480, kGrid = 8192, kMaxPoints = 20, kMaxObjects = 16 };

    // Reads a picture's rule records: given the picture's bytes and the file
    // size, hands every record found to the callback (event code, bytes).
    // Without one set, the JPEG information reader and the configuration
    // library's rule parser read them; they know no rule information yet, so
    // pictures then show without an overlay.
    using RecordCallback = std::function<void(int nEventCode, const char* pData, int nLength)>;
    using RuleInfoReader =
        std::function<void(const QByteArray& picture, qint64 nFileSize, const RecordCallback&)>;
    static void SetRuleInfoReader(RuleInfoReader reader);

    explicit QIvsPicRuleDrawer(QObject* pParent = nullptr);

    int LoadPicture(const char* pszPath);
    bool HasPicture() const { return !m_picture.isEmpty(); }
    const char* GetPictureData() const { return m_picture.constData(); }
    int GetPictureLength() const { return m_picture.size(); }
    // Written whole or not at all; false when it could not be written.
    bool SavePicture(const QString& strPath) const;
    void Clear();
    int AlarmType() const { return m_nAlarmType; }
    bool HasRuleRecord() const { return !m_rule.isEmpty(); }
    QString DetectText() const { return m_strDetect; }

    // Draws into the inclusive pixel rectangle; the receiver, when given, gets
    // the description of a recognised alarm type.
    void DrawRules(QPainter* pPainter, int nLeft, int nTop, int nRight, int nBottom,
                   IDrawDescription* pReceiver);

    // The parser's callback: the last record with bytes is kept.
    void OnParseRecord(int nEventCode, const char* pData, int nLength);

private:
    int32_t Int32At(int nOffset) const;
    int Byte(int nOffset) const;
    // Up to 20 points of a list, mapped to pixels.
    QPolygon Points(int nCountOffset, int nPointsOffset, int nLimit = kMaxPoints) const;
    QPoint Map(int gx, int gy) const;
    QRect BoxAt(int nOffset) const;
    QString RuleName() const;
    void DrawPolyline(QPainter* pPainter, const QPolygon& points, bool bClosed) const;
    void DrawBox(QPainter* pPainter, const QRect& box) const;
    void DrawDirectionMark(QPainter* pPainter, const QPoint& p1, const QPoint& p2, int nDirection,
                           const QPolygon* pRegion);
    void DrawDirectionMarks(QPainter* pPainter, const QPolygon& points, bool bClosed, int nDirection,
                            const QPolygon* pRegion);
    void DrawRetrogradeArrow(QPainter* pPainter, int nCountOffset, int nPointsOffset) const;
    void DrawRuleName(QPainter* pPainter, const QPolygon& points, const QString& strName);
    void SetDetectText(bool bShow, const QString& strLabel, IDrawDescription* pReceiver);

    QByteArray m_picture;
    QByteArray m_parsed;
    QByteArray m_rule;
    int m_nKeptLength = 0;
    int m_nAlarmType = 0;
    QString m_strDetect;
    QPointF m_reference;
    bool m_bReferenceFromMark = false;
    // The rectangle of the paint in progress.
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
};

}  // namespace GXM
