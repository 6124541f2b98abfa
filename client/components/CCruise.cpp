#include "client/components/CCruise.h"

#include "client/components/CopyField.h"

namespace GXM {

CCruise::CCruise(int number, const char* name)
    : m_nNumber(number), m_read(m_points.end()), m_run(m_points.end())
{
    CopyField(m_szName, name);
}

CCruisePoint* CCruise::AddPrePoint(int code, int stay)
{
    std::unique_ptr<CCruisePoint> point(new CCruisePoint);
    point->id = ++m_nLastPointId;
    point->code = code;
    point->stay = stay;
    m_points.push_back(std::move(point));
    return m_points.back().get();
}

CCruisePoint* CCruise::FirstPoint()
{
    m_read = m_points.begin();
    return m_read == m_points.end() ? nullptr : m_read->get();
}

CCruisePoint* CCruise::NextPoint()
{
    if (m_read == m_points.end())
        return nullptr;
    ++m_read;
    return m_read == m_points.end() ? nullptr : m_read->get();
}

CCruisePoint* CCruise::FirstRunPoint()
{
    m_run = m_points.begin();
    return m_run == m_points.end() ? nullptr : m_run->get();
}

CCruisePoint* CCruise::NextRunPoint()
{
    if (m_points.empty())
        return nullptr;
    if (m_run != m_points.end())
        ++m_run;
    if (m_run == m_points.end())
        m_run = m_points.begin();
    return m_run->get();
}

std::unique_ptr<CCruise> CCruise::Clone() const
{
    std::unique_ptr<CCruise> copy(new CCruise(m_nNumber, m_szName));
    for (const auto& p : m_points)
        copy->m_points.push_back(std::unique_ptr<CCruisePoint>(new CCruisePoint(*p)));
    copy->m_nLastPointId = m_nLastPointId;
    return copy;
}

}  // namespace GXM
