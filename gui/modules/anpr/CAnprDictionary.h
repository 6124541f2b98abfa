#pragma once

#include <QMap>
#include <QString>

namespace GXM {

// The texts of the codes a recognised car carries (plate and car colours,
// brands, offences) and the regions of plate prefixes, read once from an INI
// file in the UTF-8 format; a file that cannot be read leaves the regions empty.
class CAnprDictionary {
public:
    explicit CAnprDictionary(const QString& strFile);
    CAnprDictionary(const CAnprDictionary&) = delete;
    CAnprDictionary& operator=(const CAnprDictionary&) = delete;

    // The key's text ("section/key"); strDefault when the key is absent or empty.
    QString GetValue(const QString& strKey, const QString& strDefault) const;
    // The region issuing plates that begin like this one; empty when none is listed.
    QString GetRegion(const QString& strPlate) const;

    static QString GetPlateColor(int nCode);
    static QString GetCarColor(int nCode);
    static QString GetCarBrand(int nCode);
    // The texts of the offence bits set, in bit order, joined by ","; "None" for none.
    static QString GetPeccancyType(int nMask);

private:
    QMap<QString, QString> m_values;
};

}  // namespace GXM
