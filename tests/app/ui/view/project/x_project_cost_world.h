// A seeded enterprise and project for the project costing views.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::test {

// The enterprise (held in memory as the program's current one) with two series, a bar material
// type and its material; the project "港湾" stored with four engineering jobs:
//   E1: D1 of S60 (1.5 m², 2 pieces, bars of 1000 mm × 2 each)      S60 area 3
//   E2: D2 of S70 (2 m², 1 piece, no bars)                           S70 area 2
//   E3: D3 of S60 (1.5 m², 1 piece, bars) and D4 of S70 (2 m², 2)    S60 1.5, S70 4
//   E4: empty
// S60 is sold at the project's price 300 (own price 100), S70 at its own 200. The bar material
// costs 50 per 6000 mm stock bar in the project.
class XProjectCostWorld
{
public:
    XProjectCostWorld();
    ~XProjectCostWorld();

    // The tables the views read and write.
    static const QStringList& Classes();
    // Stores the project; false with `why`.
    bool Seed(QString* why);
    // Stores a record with its columns set by name; false with `why`.
    bool Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* why);
    // A project of the customer, stored; its id, or empty with `why`.
    QString AddProject(const QString& customerId, const QString& name, QString* why);
    // A job of the project with one door/window (not symmetric, `pieces` pieces) of a new window type
    // of the series whose area formula is `area`, stored; the window type's id (the door/window's in
    // `doorWindowId` when given), or empty with `why`.
    QString AddDoorWindow(const QString& projectId, const QString& series, const QString& area, int pieces,
                          QString* why, QString* doorWindowId = nullptr);
    // As AddDoorWindow, the window type sized by W and H (1500 mm each by default, the area W × H in
    // m²) and the door/window stored at its own `width` × `height`.
    QString AddSizedDoorWindow(const QString& projectId, const QString& series, double width, double height,
                               int pieces, QString* why);
    // A collection of `hundredths` from the customer for the project (the null marker for none), stored.
    bool AddCollection(const QString& customerId, const QString& projectId, qint64 hundredths, QString* why);
    // Adds a general cost of the enterprise (in memory, as the program holds them).
    QString AddCost(const QString& name, int type, double value);
    // Stores a project override of a general cost.
    bool AddOverride(const QString& costId, const QString& seriesId, bool open, double value, QString* why);

    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise;
    QString s60, s70, barType, bar, project, e[4], d[4], w[4];
};

} // namespace qav::test
