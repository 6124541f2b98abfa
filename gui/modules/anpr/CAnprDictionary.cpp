/*
 * Turns numeric codes and plate prefixes into text that can be shown to the user. The code lookups
 * are static: they index or scan constant tables and pass the chosen source string through Text
 * for translation, so they need no dictionary object. Region lookup does need one, because the
 * constructor copies the whole INI file into m_values, and GetRegion then goes through GetValue to
 * read that map. The object has no call that changes the map afterwards, so a changed file shows
 * up once a new object is built.
 */
#include "gui/modules/anpr/CAnprDictionary.h"

#include <QCoreApplication>
#include <QSettings>

#include "gui/modules/anpr/Utf8IniFormat.h"

namespace GXM {

namespace {

// The context "QObject" has to match the one in the QT_TRANSLATE_NOOP marks of the tables, or the
// lookup finds no entry. Without a translation Qt hands back the source text itself.
QString Text(const char* pszSource)
{
    return QCoreApplication::translate("QObject", pszSource);
}

// The position is the brand code, from 0 for "UnRecognition" to 25 for "Jinbei", so a new brand
// goes at the end; inserting one in the middle would shift the codes after it.
const char* const kCarBrands[] = {
    QT_TRANSLATE_NOOP("QObject", "UnRecognition"),
    QT_TRANSLATE_NOOP("QObject", "Audi"),
    QT_TRANSLATE_NOOP("QObject", "Honda"),
    QT_TRANSLATE_NOOP("QObject", "Buick"),
    QT_TRANSLATE_NOOP("QObject", "Volkswagen"),
    QT_TRANSLATE_NOOP("QObject", "Toyota"),
    QT_TRANSLATE_NOOP("QObject", "BMW"),
    QT_TRANSLATE_NOOP("QObject", "Peugeot"),
    QT_TRANSLATE_NOOP("QObject", "Ford"),
    QT_TRANSLATE_NOOP("QObject", "Mazda"),
    QT_TRANSLATE_NOOP("QObject", "Nissan"),
    QT_TRANSLATE_NOOP("QObject", "Hyundai"),
    QT_TRANSLATE_NOOP("QObject", "Suzuki"),
    QT_TRANSLATE_NOOP("QObject", "Citroen"),
    QT_TRANSLATE_NOOP("QObject", "Benz"),
    QT_TRANSLATE_NOOP("QObject", "BYD"),
    QT_TRANSLATE_NOOP("QObject", "Geely"),
    QT_TRANSLATE_NOOP("QObject", "Lexus"),
    QT_TRANSLATE_NOOP("QObject", "Chevrolet"),
    QT_TRANSLATE_NOOP("QObject", "Chery"),
    QT_TRANSLATE_NOOP("QObject", "Kia"),
    QT_TRANSLATE_NOOP("QObject", "Charade"),
    QT_TRANSLATE_NOOP("QObject", "DF"),
    QT_TRANSLATE_NOOP("QObject", "Naveco"),
    QT_TRANSLATE_NOOP("QObject", "SGMW"),
    QT_TRANSLATE_NOOP("QObject", "Jinbei"),
};

// By bit; bit 7 has no text.
const char* const kPeccancies[] = {
    QT_TRANSLATE_NOOP("QObject", "Cross red light"),
    QT_TRANSLATE_NOOP("QObject", "Incorrect road"),
    QT_TRANSLATE_NOOP("QObject", "Online"),
    QT_TRANSLATE_NOOP("QObject", "Over upper speed "),
    QT_TRANSLATE_NOOP("QObject", "Converse run"),
    QT_TRANSLATE_NOOP("QObject", "Not driver road"),
    QT_TRANSLATE_NOOP("QObject", "Over lower speed"),
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "Survey"),
    QT_TRANSLATE_NOOP("QObject", "Turn left"),
    QT_TRANSLATE_NOOP("QObject", "Turn right"),
    QT_TRANSLATE_NOOP("QObject", "Turn back"),
    QT_TRANSLATE_NOOP("QObject", "Parking"),
    QT_TRANSLATE_NOOP("QObject", "Cross lane"),
    QT_TRANSLATE_NOOP("QObject", "Over yellow line"),
    QT_TRANSLATE_NOOP("QObject", "Traffic jam"),
    QT_TRANSLATE_NOOP("QObject", "Traffic stay"),
    QT_TRANSLATE_NOOP("QObject", "Yellow plate in lane"),
    QT_TRANSLATE_NOOP("QObject", "vehicle in route"),
    QT_TRANSLATE_NOOP("QObject", "Manual snap"),
    QT_TRANSLATE_NOOP("QObject", "Vehicle In Bus Route"),
    QT_TRANSLATE_NOOP("QObject", "Backing"),
    QT_TRANSLATE_NOOP("QObject", "Run Yellow Light"),
    QT_TRANSLATE_NOOP("QObject", "Parking Space Parking"),
    QT_TRANSLATE_NOOP("QObject", "Parking Space No Parking"),
    QT_TRANSLATE_NOOP("QObject", "CoveringPlate"),
    QT_TRANSLATE_NOOP("QObject", "Parking On Yellow Box"),
    QT_TRANSLATE_NOOP("QObject", "Throw"),
    QT_TRANSLATE_NOOP("QObject", "Pedestrain"),
};

}  // namespace

CAnprDictionary::CAnprDictionary(const QString& strFile)
{
    // The settings object lives for this constructor alone; later lookups use the copied map and
    // don't touch the file. The map keeps QSettings' key form, with the section and a slash before
    // the name.
    QSettings settings(strFile, Utf8IniFormat());
    settings.setIniCodec("UTF-8");
    for (const QString& strKey : settings.allKeys())
        m_values.insert(strKey, VariantToText(settings.value(strKey, QString())));
}

QString CAnprDictionary::GetValue(const QString& strKey, const QString& strDefault) const
{
    // An absent key yields a null string, which isEmpty() treats like a stored empty one, so both
    // end in the default.
    const QString strValue = m_values.value(strKey);
    return strValue.isEmpty() ? strDefault : strValue;
}

QString CAnprDictionary::GetRegion(const QString& strPlate) const
{
    // A plate "AB1234" looks up "AscriptionCarInfo/AB". left(2) returns a shorter plate whole, so
    // a short or empty plate needs no check of its own.
    return GetValue(QStringLiteral("AscriptionCarInfo/") + strPlate.left(2), QString());
}

QString CAnprDictionary::GetPlateColor(int nCode)
{
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("QObject", "blue"), QT_TRANSLATE_NOOP("QObject", "yellow"),
        QT_TRANSLATE_NOOP("QObject", "white"), QT_TRANSLATE_NOOP("QObject", "black")};
    // The cast folds both range checks into one: -1 becomes a huge unsigned number and fails the
    // comparison like 4 does, so both give "other", while 3 gives "black".
    const unsigned nIndex = static_cast<unsigned>(nCode);
    return nIndex < sizeof kNames / sizeof *kNames ? Text(kNames[nIndex])
                                                   : Text(QT_TRANSLATE_NOOP("QObject", "other"));
}

QString CAnprDictionary::GetCarColor(int nCode)
{
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("QObject", "white"),  QT_TRANSLATE_NOOP("QObject", "black"),
        QT_TRANSLATE_NOOP("QObject", "red"),    QT_TRANSLATE_NOOP("QObject", "yellow"),
        QT_TRANSLATE_NOOP("QObject", "gray"),   QT_TRANSLATE_NOOP("QObject", "blue"),
        QT_TRANSLATE_NOOP("QObject", "green"),  QT_TRANSLATE_NOOP("QObject", "orange"),
        QT_TRANSLATE_NOOP("QObject", "purple"), QT_TRANSLATE_NOOP("QObject", "cyan"),
        QT_TRANSLATE_NOOP("QObject", "pink"),   QT_TRANSLATE_NOOP("QObject", "brown")};
    // Tested before the range check, which would otherwise turn 100 into "unknown". So 11 gives
    // "brown", 12 and -1 give "unknown", and 100 gives "other".
    if (nCode == 100)
        return Text(QT_TRANSLATE_NOOP("QObject", "other"));
    if (nCode < 0 || nCode >= int(sizeof kNames / sizeof *kNames))
        return Text(QT_TRANSLATE_NOOP("QObject", "unknown"));
    return Text(kNames[nCode]);
}

QString CAnprDictionary::GetCarBrand(int nCode)
{
    // The size is cast to int so that the comparison stays signed. A code outside the table gives
    // an empty string, which differs from code 0 with its own text.
    if (nCode < 0 || nCode >= int(sizeof kCarBrands / sizeof *kCarBrands))
        return QString();
    return Text(kCarBrands[nCode]);
}

QString CAnprDictionary::GetPeccancyType(int nMask)
{
    QString strText;
    for (int bit = 0; bit < int(sizeof kPeccancies / sizeof *kPeccancies); ++bit) {
        // The table covers bits 0 to 28, so higher bits of the mask are ignored and the shift
        // stays within 32 bits. The null test skips bit 7: mask 0x81 gives just "Cross red light".
        if (!(static_cast<unsigned>(nMask) & (1u << bit)) || !kPeccancies[bit])
            continue;
        // The comma goes in front of each text but the first, so skipped bits leave no stray
        // separators. Mask 0x5 gives "Cross red light,Online".
        if (!strText.isEmpty())
            strText += QLatin1Char(',');
        strText += Text(kPeccancies[bit]);
    }
    // Reached with no text not only for mask 0 but also when the set bits have none, as with 0x80.
    return strText.isEmpty() ? Text(QT_TRANSLATE_NOOP("QObject", "None")) : strText;
}

}  // namespace GXM
