// What the three material choice dialogs of a door/window share: master-data look-ups in the
// enterprise's lists, the texts of material types and materials, the placed-material rows and the
// live (not removed) selection records.
#pragma once
#include "api_cpp/ui/table/x_table_column.h"
#include <QList>
#include <QString>
#include <QVariant>

namespace qav::core {
class XOpenglMaterialBaseEntity;
}
namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::doorwindow {
class XAloneMaterialSelectEntity;
class XDoorWindowEntity;
class XRepeatMaterialSelectEntity;
class XSeriesEntity;
class XWindowTypeEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::entity::produce {
class XProjectMaterialEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XTableRow;
}

namespace qav::ui::dialog {

class XMaterialChoiceTool
{
public:
    // One row of a placed material and the placement it stands for.
    struct XPlacedRow
    {
        qav::ui::custom::XTableRow* row;
        qav::core::XOpenglMaterialBaseEntity* placed;
    };

    // The enterprise of the door/window (through its parents), else the program's current one.
    static qav::entity::customer::XEnterpriseEntity* EnterpriseOf(qav::entity::doorwindow::XDoorWindowEntity* doorWindow);
    static qav::entity::doorwindow::XSeriesEntity* SeriesById(qav::entity::customer::XEnterpriseEntity* enterprise,
                                                            const QString& id);
    static qav::entity::material::XMaterialEntity* MaterialOf(qav::entity::customer::XEnterpriseEntity* enterprise,
                                                            const qav::entity::produce::XProjectMaterialEntity* pm);
    static qav::entity::material::XMaterialTypeEntity* TypeById(qav::entity::customer::XEnterpriseEntity* enterprise,
                                                              const QString& id);
    // The material type id of a project material's material; empty when the material is unknown.
    static QString TypeIdOf(qav::entity::customer::XEnterpriseEntity* enterprise,
                            const qav::entity::produce::XProjectMaterialEntity* pm);
    // Title, "(", name, kind text, ")"; empty for an unknown type.
    static QString TypeText(const qav::entity::material::XMaterialTypeEntity* type);
    // Name, "(", code, ")"; empty for an unknown material.
    static QString MaterialLabel(const qav::entity::material::XMaterialEntity* material);

    // The columns name, type and position that every placed-material table starts with.
    static QList<qav::ui::custom::XTableColumn> PlacedColumns();
    // A table of the dialogs' form: caption "物品列表" in a group box, row numbers, nothing else.
    static qav::ui::custom::XEnhanceTableWidget* NewTable(QWidget* parent,
                                                          const QList<qav::ui::custom::XTableColumn>& columns,
                                                          const QList<QString>& operationButtons);
    // One row per placed material of the series among the window type's sub-entities (recursively,
    // without deleted ones), numbered by its position among them plus one, with the name, type text
    // and position cells.
    static QList<XPlacedRow> PlacedRows(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                        const QString& seriesId,
                                        qav::entity::customer::XEnterpriseEntity* enterprise);

    // The door/window's alone selections of the type for the placed material that are in effect
    // (not marked for removal), in list order.
    static QList<qav::entity::doorwindow::XAloneMaterialSelectEntity*> LiveAloneSelects(
        qav::entity::doorwindow::XDoorWindowEntity* doorWindow, int type, const QString& placedId);
    // The door/window's repeat selections in effect, in list order.
    static QList<qav::entity::doorwindow::XRepeatMaterialSelectEntity*> LiveRepeatSelects(
        qav::entity::doorwindow::XDoorWindowEntity* doorWindow);
};

} // namespace qav::ui::dialog
