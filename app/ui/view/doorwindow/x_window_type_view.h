// The window types of one series.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QHash>
#include <QList>
#include <QMap>

class QVBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
class XSeriesEntity;
class XWindowTypeEntity;
}
namespace qav::service::customer {
class XEngineeringService;
class XProjectService;
}
namespace qav::service::doorwindow {
class XDoorWindowService;
class XSeriesService;
class XWindowTypeService;
}
namespace qav::ui::custom {
class XEnhanceImageListWidget;
}

namespace qav::ui::view {

// The window types of one series as thumbnails, each with a tooltip of its remark and of the
// door/window instances (with job and project) that use it. New types and copies are stored at once;
// renames, deletions and a new order wait for the save. Closing the tab asks the series list to
// refresh its counts.
class XWindowTypeView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `series`.
    XWindowTypeView(qav::core::XBaseEntity* series, QWidget* parent);
    ~XWindowTypeView() override;

    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    bool InitUiAndData(qav::core::XInfo& info) override;
    // The view dock closes the tab: the series list is asked to refresh its window-type counts.
    void Close() override;

    qav::entity::doorwindow::XSeriesEntity* GetSeriesEntity() const { return seriesEntity; }
    const QList<qav::entity::doorwindow::XWindowTypeEntity*>& GetWindowTypeList() const { return windowTypeList; }
    qav::ui::custom::XEnhanceImageListWidget* GetImageListWidget() const { return imageListWidget; }

public slots:
    void Save() override;
    void Add();
    void NameChanged(const QString& id, const QString& name);
    void Del(const QString& id);
    void Open(const QString& id);
    void MenuClicked(const QString& text, const QString& id);
    void Sort(const QMap<QString, int>& sortMap);

private:
    // The held users of the window types, indexed: instances by window type id (in list order),
    // jobs and projects by id.
    struct XUsers
    {
        QHash<QString, QList<const qav::entity::doorwindow::XDoorWindowEntity*>> instances;
        QHash<QString, const qav::entity::customer::XEngineeringEntity*> jobs;
        QHash<QString, const qav::entity::customer::XProjectEntity*> projects;
    };

    void RefreshList();
    XUsers IndexUsers() const;
    void LoadWindowTypes();
    void LoadUsers();
    qav::entity::doorwindow::XWindowTypeEntity* FindWindowType(const QString& id) const;
    bool GetIsUsed(const QString& windowTypeId) const;
    QString ToolTip(const qav::entity::doorwindow::XWindowTypeEntity* windowType, const XUsers& users) const;
    void Move(qav::entity::doorwindow::XWindowTypeEntity* windowType);
    void Copy(qav::entity::doorwindow::XWindowTypeEntity* windowType);
    // Loads what a window type owns before it is deleted, so that its rows go with it.
    bool LoadForDeletion(qav::entity::doorwindow::XWindowTypeEntity* windowType, qav::core::XInfo& info);

    qav::entity::doorwindow::XSeriesEntity* seriesEntity = nullptr;                  // owned
    QList<qav::entity::doorwindow::XWindowTypeEntity*> windowTypeList;              // owned
    QList<qav::entity::doorwindow::XDoorWindowEntity*> doorWindowList;              // owned
    QList<qav::entity::customer::XEngineeringEntity*> engineeringList;              // owned
    QList<qav::entity::customer::XProjectEntity*> projectList;                      // owned
    qav::service::doorwindow::XSeriesService* seriesService = nullptr;
    qav::service::doorwindow::XWindowTypeService* windowTypeService = nullptr;
    qav::service::doorwindow::XDoorWindowService* doorWindowService = nullptr;
    qav::service::customer::XEngineeringService* engineeringService = nullptr;
    qav::service::customer::XProjectService* projectService = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceImageListWidget* imageListWidget = nullptr;
};

} // namespace qav::ui::view
