// The service singleton of the window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonObject>
#include <QPixmap>
#include <QSet>

// Compiled once, in x_window_type_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeEntity>;

namespace qav::service::doorwindow {

// The generic service of XWindowTypeEntity over XWindowTypeRepository, with the loader that builds
// a whole window type: outlines with their points and separators, curves, parameters and nested
// models, then the formula list.
class QAV_CORE_API XWindowTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeEntity>
{
public:
    // Nested models deeper than this are neither loaded nor imported.
    static constexpr int MAX_NESTING_DEPTH = 32;

    ~XWindowTypeService() override;
    static XWindowTypeService& GetService();

    using XBaseService::Get;
    // The window type with everything it owns ("pel", "wtp", "sf", "subWt"); null when there is no row.
    qav::entity::doorwindow::XWindowTypeEntity* Get(const QString& id);
    // The same, with the refusals of the nested-model walk (cycles, depth) in `info`.
    qav::entity::doorwindow::XWindowTypeEntity* Get(const QString& id, qav::core::XInfo& info);

    // Keys: "wts" the series (loaded with the same keys but "swt"); "wtp" parameters (by name);
    // "sf" semi-finished goods; "pel" outlines with points and separators, lines, arcs,
    // rectangles, sashes, tags, placed materials (sheets with their regions) and curves, and the
    // sub window types; "subWtOnly" with "pel" only the sub window types; "subWt" with "pel" the
    // models they name, level by level with the same keys, one statement per code and level. A
    // model that names one of its own ancestors is logged and not loaded again, so stored cycles
    // end. A failed statement leaves the relations of its code as the entities held them and is
    // told through `info` (warning) and the log. Every entity builds its formula list.
    void QueryParam(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    void QueryParam(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params, qav::core::XInfo& info);

    // The window types of the project's door/window instances, with `withSub` also those nested in
    // them at any depth (stored cycles end).
    QList<QVariant> GetAllIdByProjectId(const QString& projectId, bool withSub);
    // Window type id -> "series name->window type name".
    QMap<QVariant, QString> GetWindowTypeAndSeriesNameMap(const QList<QVariant>& ids);
    // A new, unfilled pixmap of at least 20 x 20 pixels; nothing is drawn.
    QPixmap GetThumbnail(const qav::entity::doorwindow::XWindowTypeEntity* entity, int width, int height) const;

    // Imports a window-type document (see XWindowTypeImport) into the enterprise and series: one
    // transaction, nothing written when the document breaks a rule or a row is refused; false
    // with the reason in `info` then.
    bool SaveByJsonObject(const QString& enterpriseId, const QString& seriesId, const QJsonObject& document,
                          qav::core::XInfo& info);
    // Copies a stored window type with everything it owns under new ids in one transaction and
    // returns the new id; empty (nothing written) when a copy failed. Progress under "克隆实体".
    QString CloneEntity(const QString& id);
    QString CloneEntity(const QString& id, qav::core::XInfo& info);

private:
    XWindowTypeService();
    // One level of loading; `ancestors` maps a window type id to the ids above it on the way down.
    void LoadRelations(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                       const QMap<QString, QVariant>& params, const QHash<QString, QSet<QString>>& ancestors,
                       int depth, qav::core::XInfo& info);
    void LoadDrawing(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities, const QList<QVariant>& ids,
                     qav::core::XInfo& info);
    void LoadSubWindowTypes(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& entities,
                            const QList<QVariant>& ids, const QMap<QString, QVariant>& params,
                            const QHash<QString, QSet<QString>>& ancestors, int depth, qav::core::XInfo& info);
};

} // namespace qav::service::doorwindow
