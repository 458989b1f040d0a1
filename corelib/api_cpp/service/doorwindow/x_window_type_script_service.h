// The service singleton of the window-type scripts.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonObject>

// Compiled once, in x_window_type_script_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeScriptEntity>;

namespace qav::service::doorwindow {

// The generic service of XWindowTypeScriptEntity over XWindowTypeScriptRepository.
class QAV_CORE_API XWindowTypeScriptService
    : public qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeScriptEntity>
{
public:
    ~XWindowTypeScriptService() override;
    static XWindowTypeScriptService& GetService();

    // Stores a downloaded script in the enterprise unless its id is stored already (then nothing
    // changes). False, nothing written, when the id is no UUID or the row is refused.
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object);
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, qav::core::XInfo& info);

private:
    XWindowTypeScriptService();
};

} // namespace qav::service::doorwindow
