#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace GXM {

// Decodes thumbnails off the GUI thread: each picture is read at the size
// it is shown (JPEG decoding then skips most of the work), and the result is
// handed back queued. A new batch makes the results of the last one stale.
class QResThumbLoader : public QObject {
    Q_OBJECT
public:
    explicit QResThumbLoader(QObject* pParent = nullptr);
    ~QResThumbLoader() override;
    // Starts a batch; returns its number, which the results carry.
    int Start(const QStringList& files, const QSize& bound);
    // Drops what is queued and waits for what runs.
    void Cancel();
    // The decoding threads: one fewer than the processors this process may run on.
    static int ThreadCount();
    // The picture scaled into the bound, keeping its aspect; null when it cannot be read.
    static QImage ReadScaled(const QString& strFile, const QSize& bound);

signals:
    void sgnThumbReady(int nBatch, int nIndex, const QImage& image);

private:
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<int>> m_pBatch;
};

}  // namespace GXM
