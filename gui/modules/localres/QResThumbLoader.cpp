#include "gui/modules/localres/QResThumbLoader.h"

#include <QImageReader>
#include <QRunnable>
#include <QThread>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace GXM {

QResThumbLoader::QResThumbLoader(QObject* pParent)
    : QObject(pParent), m_pBatch(std::make_shared<std::atomic<int>>(0))
{
    m_pool.setMaxThreadCount(ThreadCount());
}

int QResThumbLoader::ThreadCount()
{
    // The GUI keeps a core to itself: counted among those the process may use,
    // not all the machine has, or the decoders crowd it out.
    int nCpus = QThread::idealThreadCount();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        nCpus = CPU_COUNT(&set);
    return qMax(1, nCpus - 1);
}

QResThumbLoader::~QResThumbLoader()
{
    Cancel();
}

namespace {
// A decoding thread yields to the GUI thread: it runs at a lower priority
// (a higher nice value, set once per thread).
void YieldToGui()
{
    static thread_local bool bDone = false;
    if (bDone)
        return;
    bDone = true;
    const id_t tid = static_cast<id_t>(syscall(SYS_gettid));
    const int nNice = getpriority(PRIO_PROCESS, tid);
    setpriority(PRIO_PROCESS, tid, qMin(19, nNice + 5));
}
}  // namespace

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
    std::shared_ptr<std::atomic<int>> pBatch = m_pBatch;
    // The destructor waits for the runs under way, so the loader outlives
    // every one of them; an answer still queued when it goes is dropped by Qt.
    QResThumbLoader* pLoader = this;
    for (int i = 0; i < files.size(); ++i) {
        const QString strFile = files[i];
        m_pool.start(QRunnable::create([pLoader, pBatch, nBatch, i, strFile, bound] {
            if (pBatch->load() != nBatch)
                return;
            YieldToGui();
            const QImage image = ReadScaled(strFile, bound);
            if (pBatch->load() != nBatch)
                return;
            QMetaObject::invokeMethod(
                pLoader, [pLoader, nBatch, i, image] { emit pLoader->sgnThumbReady(nBatch, i, image); },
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
