// The service singleton of the window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XWindowTypeEntity over XWindowTypeRepository, with the loader that builds
// a whole window type: outlines with their points and separators, curves, parameters and nested
// models, then the formula list.
class QAV_CORE_API XWindowTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeEntity>
{
public:
    // Nested models deeper than this are not loaded (the design view never nests that far).
    static constexpr int MAX_NESTING_DEPTH = 8;

    ~XWindowTypeService() override;
    static XWindowTypeService& GetService();

    using XBaseService::Get;
    // The window type with everything it owns ("pel", "wtp", "sf", "subWt"); null when there is no row.
    qav::entity::doorwindow::XWindowTypeEntity* Get(const QString& id);
    // The same, with the refusals of the nested-model walk (cycles, depth) in `info`.
    qav::entity::doorwindow::XWindowTypeEntity* Get(const QString& id, qav::core::XInfo& info);

    // Keys: "pel" outlines, points, separators, curves, lines, arcs, rectangles, sashes and tags; "wtp" parameters; "sf" semi-finished
    // goods; "subWt" sub window
    // types with their nested models (loaded with the same keys); then the formula lists.
    void QueryParam(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    void QueryParam(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params, qav::core::XInfo& info);

private:
    XWindowTypeService();
    void LoadRelations(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                       const QMap<QString, QVariant>& params, const QStringList& ancestors,
                       qav::core::XInfo& info);
    void LoadNested(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params, const QStringList& ancestors, qav::core::XInfo& info);
};

} // namespace qav::service::doorwindow
