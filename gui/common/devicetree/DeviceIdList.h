#pragma once

#include <QMetaType>
#include <QVector>

#include <string>

// The device ids a board page's tree hands the page on a click.
Q_DECLARE_METATYPE(QVector<std::string>)
