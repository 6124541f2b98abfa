#pragma once

#include "gui/app/QHomeTileRow.h"

namespace GXM {

// The home page's "Config" row: local configuration, alarm schemes, tour
// tasks and local resources. The first and the last start switched on.
class QHomeSetting : public QHomeTileRow {
    Q_OBJECT
public:
    explicit QHomeSetting(QWidget* pParent = nullptr);

protected:
    int DetailX() const override;
};

}  // namespace GXM
