// One material row of the unit cost analysis.
#pragma once
#include <QString>

namespace qav::core {

// A material's share in one unit of product: quantity, price and money with and without surcharge.
struct XUnitCostAnalysisMaterialTableRow
{
    QString materialId;
    QString groupName; // the brand or type the row is listed under
    QString materialName;
    double price = 0.0;
    QString unit;
    double amount = 0.0;        // quantity per unit of product
    double money = 0.0;         // amount times price
    double rate = 0.0;          // surcharge rate of the project material
    double moneyWithRate = 0.0; // money times (1 + rate)
    QString position;
};

} // namespace qav::core
