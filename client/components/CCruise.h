#pragma once

#include <list>
#include <memory>

namespace GXM {

// One stop of a cruise.
struct CCruisePoint {
    int id = 0;
    int code = 0;  // preset number
    int stay = 0;  // seconds
};

// One cruise of a camera: its presets in tour order.
class CCruise {
public:
    CCruise(int number, const char* name);

    int Number() const { return m_nNumber; }
    const char* Name() const { return m_szName; }
    int LastPointId() const { return m_nLastPointId; }
    void SetLastPointId(int id) { m_nLastPointId = id; }

    // A new point with the next id, appended.
    CCruisePoint* AddPrePoint(int code, int stay);
    size_t PointCount() const { return m_points.size(); }

    CCruisePoint* FirstPoint();
    CCruisePoint* NextPoint();
    // The run cursor: the first point, then each next one, round again after the last.
    CCruisePoint* FirstRunPoint();
    CCruisePoint* NextRunPoint();

    // A copy with the same points and counter; its cursors start afresh.
    std::unique_ptr<CCruise> Clone() const;

private:
    typedef std::list<std::unique_ptr<CCruisePoint>> Points;
    int m_nNumber;
    char m_szName[32] = {};
    int m_nLastPointId = 0;
    Points m_points;
    Points::iterator m_read;
    Points::iterator m_run;
};

}  // namespace GXM
