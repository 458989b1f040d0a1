// The property dock: the properties of the selected entities, edited in a table.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"

namespace qav::ui::dockwidget {

// Shows and edits the properties of the entities a dock or view offers. This form keeps the
// entry points the main window wires; the property table is built by the property work.
class XPropertyDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XPropertyDockwidget(QWidget* parent);
    ~XPropertyDockwidget() override;

signals:
    void SendCurPropertyName(const QString& propertyName);

public slots:
    void PropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>& entityList);
    void PropertyRefreshEntity(qav::core::XBaseEntity* entity);
    void PropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>& entityVector);
};

} // namespace qav::ui::dockwidget
