// The property dock: the properties of the selected entities, edited in a table.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QVector>

class QFrame;
class QScrollArea;
class QSpacerItem;
class QSplitter;
class QVBoxLayout;

namespace qav::ui::custom {
class XComboBox;
class XEnhanceTableWidget;
}

namespace qav::ui::dockwidget {

// Shows the properties of the entities a dock offers (one entity, or several sharing their rows),
// sends every edit back to that dock, and shows the hint of the row under the mouse.
class XPropertyDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XPropertyDockwidget(QWidget* parent);
    ~XPropertyDockwidget() override;

    // Connects the dock's offers to this dock so that the dock is known as their source.
    void ConnectSourceDock(XBaseDockwidget* dock);

    qav::ui::custom::XComboBox* GetEntitySelector() const { return entitySelector; }
    qav::ui::custom::XEnhanceTableWidget* GetPropertyTable() const { return propertyTable; }
    QSplitter* GetSplitter() const { return splitter; }
    QVBoxLayout* GetInfoLayout() const { return infoLayout; }
    XBaseDockwidget* GetSourceDock() const { return sourceDock; }

signals:
    void SendCurPropertyName(const QString& propertyName);

public slots:
    // Offers from the source dock: `source` is the dock the offer came from (null: not a dock).
    void PropertyRefreshAllEntityFrom(XBaseDockwidget* source, const QList<qav::core::XBaseEntity*>& entityList);
    void PropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>& entityList);
    void PropertyRefreshEntity(qav::core::XBaseEntity* entity);
    void PropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>& entityVector);
    void PropertyEdited(const QString& entityId, const QString& propertyName, const QVariant& value);
    void PropertyEdited(const QVector<QString>& entityIds, const QString& propertyName, const QVariant& value);
    void RowInfo(const QList<qav::core::XInfo>& infoList);
    void OnCurPropertyName(const QString& propertyName);

protected:
    void resizeEvent(QResizeEvent* event) override;

    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XComboBox* entitySelector = nullptr;
    QSplitter* splitter = nullptr;
    qav::ui::custom::XEnhanceTableWidget* propertyTable = nullptr;
    QScrollArea* infoArea = nullptr;
    QFrame* infoFrame = nullptr;
    QVBoxLayout* infoLayout = nullptr;
    QVector<QWidget*> infoWidgets;
    QSpacerItem* infoSpacer = nullptr;
    QPointer<XBaseDockwidget> sourceDock;
    int savedScrollPosition = 0;

private:
    void OnEntityActivated(int index);
    void RenameSelectorItem(const QString& entityId, const QString& text);
    void ClearSelector();
    // The selector entry whose data is `id`, -1 when there is none; answered from the index below.
    int SelectorIndexOf(const QString& id) const;
    bool infoSpacerPlaced = false;
    // What the selector lists: entry index by data (entity id, or the "多个" marker), and the ids
    // and titles of the last offer in the order they were offered.
    QHash<QString, int> selectorIndexById;
    QVector<QPair<QString, QString>> offeredTitles;
};

} // namespace qav::ui::dockwidget
