// Service of the recently used commands.
#pragma once
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_lately_service.cpp.
extern template class qav::core::XBaseService<qav::entity::ui::XLatelyEntity>;

namespace qav::service::ui {

// Process-wide service of XLatelyEntity. It keeps the entries recorded during the run, in recording
// order, and writes the most recent of them when the main window closes. GUI thread only.
class QAV_CORE_API XLatelyService : public qav::core::XBaseService<qav::entity::ui::XLatelyEntity>
{
public:
    ~XLatelyService() override;
    static XLatelyService& GetService();

    // Records a new entry (caption `name`, record `paramId`) at the end of the list.
    void AppendEntityToItem(const QString& usersId, qav::core::XCommandType commandType, const QString& name,
                            const QString& paramId);
    // Records `entity` at the end of the list and takes it over; null is ignored.
    void AppendEntityToItem(qav::entity::ui::XLatelyEntity* entity);
    // Writes the last `n` recorded entries (newest first): new ones inserted, changed ones updated,
    // those marked for deletion removed; deleted ones skipped. n <= 0 writes nothing. The list stays.
    void SaveEntityByItem(int n);
    const QList<qav::entity::ui::XLatelyEntity*>& GetItemList() const { return itemList_; }

private:
    XLatelyService();

    QList<qav::entity::ui::XLatelyEntity*> itemList_;
};

} // namespace qav::service::ui
