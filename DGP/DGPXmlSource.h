#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DGP/DGPAttrs.h"
#include "wbl/doc/pugi.h"

namespace DGP {

// Elements handed out in document order, one level at a time. The document
// is level 0; NextChild(level) moves to the next child element of the
// element at level (skipping whatever is left of the previous child) and
// returns false when that element ends. An element's attributes stay valid
// until the next element of its own level is handed out.
class DGPElementSource {
public:
    virtual ~DGPElementSource() = default;
    virtual bool NextChild(int level) = 0;

    int Level() const { return m_nLevel; }
    const char* Name() const { return m_pName; }
    template <size_t N>
    bool NameIs(const char (&name)[N]) const
    {
        return m_nNameLength == N - 1 && !memcmp(m_pName, name, N - 1);
    }
    DGPAttrList& Attrs() { return *m_levels[static_cast<size_t>(m_nLevel)]; }

protected:
    DGPAttrList& Slot(int level)
    {
        const size_t n = static_cast<size_t>(level);
        while (m_levels.size() <= n)
            m_levels.emplace_back(new DGPAttrList);
        return *m_levels[n];
    }

    const char* m_pName = "";
    size_t m_nNameLength = 0;
    int m_nLevel = 0;

private:
    std::vector<std::unique_ptr<DGPAttrList>> m_levels;
};

// The same over a parsed document: either its top-level elements, or one
// element alone (at level 1, current from the start).
class DGPDomSource final : public DGPElementSource {
public:
    explicit DGPDomSource(const wbl::pugi::xml_document& doc);
    explicit DGPDomSource(wbl::pugi::xml_node element);
    bool NextChild(int level) override;

private:
    struct Level {
        wbl::pugi::xml_node node;
        wbl::pugi::xml_node child;  // the last child handed out
        bool started = false;
    };
    void Enter(int level, wbl::pugi::xml_node node);

    std::vector<Level> m_path;
};

}  // namespace DGP
