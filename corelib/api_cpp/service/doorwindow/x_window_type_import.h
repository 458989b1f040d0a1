// The import of a window-type document (JSON) into one enterprise and series.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

namespace qav::core {
class XBaseEntity;
class XInfo;
} // namespace qav::core

namespace qav::service::doorwindow {

// Reads a whole document first, checks it, then writes its new rows in one transaction.
//
// The document is outside input, so it writes no identity or owner column: "enterprise_id" and
// "series_id" come from the call, every child's "window_type_id" and the points' and separators'
// "polyline_id" from the object that encloses it, "createtime" is the import time plus the
// element's position in seconds (the stored resolution), so loading keeps the document's order.
// Structural references ("slab_material_id", "semi_finished_id", "polyline_id" of placements,
// "sub_window_type_id") must name an object of the same document or be unset; a curve's
// "entityids" keeps only the line materials and sheets of the document. Every "id" is a
// 36-character UUID and names one object only. A stored row with a document id is left untouched
// when it is the same object (same kind, same owner); otherwise the document is refused. A sub
// window type that would close a cycle with the enterprise's stored nesting, or nesting deeper
// than XWindowTypeService::MAX_NESTING_DEPTH, is refused. A refused document writes nothing.
class QAV_CORE_API XWindowTypeImport
{
public:
    XWindowTypeImport(const QString& enterpriseId, const QString& seriesId);
    ~XWindowTypeImport();
    XWindowTypeImport(const XWindowTypeImport&) = delete;
    XWindowTypeImport& operator=(const XWindowTypeImport&) = delete;

    // False with the reason in `info` (error type) when the document was refused or a write
    // failed; nothing stays written then.
    bool Run(const QJsonObject& document, qav::core::XInfo& info);
    // How many rows the last run inserted.
    int GetInsertedCount() const { return inserted_; }

    // The kinds of rows a document holds.
    enum Kind {
        WINDOW_TYPE, PARAM, SEMI_FINISHED, POLYLINE, POINT, SEP, TAG_LINE, TAG_ANGLE, TAG_RADIUS,
        LINE_MATERIAL, SLAB_MATERIAL, PARTS_MATERIAL, GLUE_MATERIAL, CURVE, SUB_WINDOW_TYPE, KIND_COUNT
    };

private:
    struct XRow
    {
        Kind kind;
        std::unique_ptr<qav::core::XBaseEntity> entity;
        QString owner; // the value the stored row's owner column must hold
        bool stored = false;
    };
    struct XReference
    {
        qav::core::XBaseEntity* entity;
        const char* column;
        QList<Kind> kinds;
    };

    bool ReadWindowType(const QJsonObject& document, int depth, QString& id);
    bool ReadSub(const QJsonObject& object, const QString& windowTypeId, int depth);
    bool ReadPolyline(const QJsonObject& object, const QString& windowTypeId);
    qav::core::XBaseEntity* AddRow(Kind kind, const QJsonObject& object, const char* ownerColumn, const QString& owner);
    void Refer(qav::core::XBaseEntity* entity, const char* column, const QList<Kind>& kinds);
    bool CheckReferences();
    bool CheckCycles();
    bool CheckStored();
    bool Write(qav::core::XInfo& info);
    bool Refuse(const QString& reason);

    QString enterpriseId_;
    QString seriesId_;
    QDateTime start_;
    std::vector<XRow> rows_;
    QHash<QString, Kind> ids_;
    QHash<QString, int> rowById_;
    QList<XReference> references_;
    QList<qav::core::XBaseEntity*> curves_;
    QString error_;
    int inserted_ = 0;
};

} // namespace qav::service::doorwindow
