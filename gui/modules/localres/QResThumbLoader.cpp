#include "gui/modules/localres/QResThumbLoader.h"

#include <QImageReader>
#include <QPointer>
#include <QRunnable>
#include <QThread>

namespace GXM {

QResThumbLoader::QResThumbLoader(QObject* pParent)
    : QObject(pParent), m_pBatch(std::make_shared<std::atomic<int>>(0))
{
    // The GUI keeps a core to itself.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
}

QResThumbLoader::~QResThumbLoader()
{
    Cancel();
}

QImage QResThumbLoader::ReadScaled(const QString& strFile, const QSize& bound)
{
    QImageReader reader(strFile);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    return reader.read();
}

int QResThumbLoader::Start(const QStringList& files, const QSize& bound)
{
    m_pool.clear();
    const int nBatch = ++*m_pBatch;
    QPointer<QResThumbLoader> self(this);
    std::shared_ptr<std::atomic<int>> pBatch = m_pBatch;
    for (int i = 0; i < files.size(); ++i) {
        const QString strFile = files[i];
        m_pool.start(QRunnable::create([self, pBatch, nBatch, i, strFile, bound] {
            if (pBatch->load() != nBatch)
                return;
            const QImage image = ReadScaled(strFile, bound);
            if (pBatch->load() != nBatch)
                return;
            // Queued to the loader's thread; a loader gone by then drops it.
            QMetaObject::invokeMethod(
                self.data(),
                [self, nBatch, i, image] {
                    if (self)
                        emit self->sgnThumbReady(nBatch, i, image);
                },
                Qt::QueuedConnection);
        }));
    }
    return nBatch;
}

void QResThumbLoader::Cancel()
{
    ++*m_pBatch;
    m_pool.clear();
    m_pool.waitForDone();
}

}  // namespace GXM
