// The cloud resources dock: resources and adverts of the cloud service, and the base-data import.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"

namespace qav::ui::dockwidget {

// Browses and exchanges cloud resources and loads a first login's base data. This form keeps the
// interface the main window and the dispatcher use; the pages are built by the resources work.
class XResourcesDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XResourcesDockwidget(QWidget* parent);
    ~XResourcesDockwidget() override;

    // Loads the enterprise's base data from the cloud service into the database.
    void LocalBaseDataInit();

signals:
    void RefreshXcbAndLtb(bool isXcb, int count);

public slots:
    void ResourcesClassifyChanged(int index);
    void RsourcesTBoxChanged(int index);
    void AdvertTWidgetChanged(int index);
};

} // namespace qav::ui::dockwidget
