// A stored window type with every kind of row, its document and a text form of a loaded tree.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace qav::test {

// Rows written through the services (not through the importer or the loader), each with its own
// creation time one second after the previous, so that loading has one order.
class XWindowTypeFixture
{
public:
    // Window type "A" with two outlines (points, separators), a sheet with its region polyline
    // (points), tags of each kind, a line material on an outline using a semi-finished good, a
    // line material on the region polyline, parts on the region polyline, glue, a curve naming a
    // line material, the sheet and a foreign id, parameters, and two levels of sub models (A holds
    // B, B holds C). False with the failure in `why`.
    bool Write(const QString& enterpriseId, const QString& seriesId, QString* why);

    QString a, b, c;           // window type ids
    QString outline1, region;  // polyline ids
    QString sheet, lineOnOutline, lineOnRegion, good;
    int rows = 0;              // rows written in all tables
    // The id of no row that the curve names besides a line material and the sheet.
    static const QString FOREIGN;

    // The import document of a loaded window type: its own writer's output (ToJsonObject) with
    // what the cloud resource service adds: "semiFinishedList", "sepList", the sheets' region
    // polylines and the nested "windowType" documents.
    static QJsonObject Document(qav::entity::doorwindow::XWindowTypeEntity& windowType);
    // One line per row of a loaded tree, in tree order: class, then the columns as JSON without
    // "createtime"; with `canonical` ids are dropped and every value naming a row of the tree is
    // written as "@" + that row's name (a curve's "entityids" part by part), so that a copy
    // compares equal to its source.
    static QStringList Tree(qav::entity::doorwindow::XWindowTypeEntity& windowType, bool canonical);
    // Ids of every row of the tree.
    static QSet<QString> Ids(qav::entity::doorwindow::XWindowTypeEntity& windowType);
    // Every value of every column of every row of the tree.
    static QStringList Values(qav::entity::doorwindow::XWindowTypeEntity& windowType);

    // The tables a window type's rows live in.
    static const QStringList& Tables();
    static const QStringList& Classes();

private:
    QString Put(qav::core::XBaseEntity* entity, QString* why);
    int second_ = 0;
};

} // namespace qav::test
