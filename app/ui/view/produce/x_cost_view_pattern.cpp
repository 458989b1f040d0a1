// The editing and saving scheme shared by the cost, parameter and unit price views.
#include "ui/view/produce/x_cost_view_pattern.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

QMap<QVariant, QString> XCostViewPattern::GetPricingUnitMap()
{
    const QString slash = QStringLiteral("/");
    return {{QVariant(0), XLanguage::Tr(900) + slash + XLanguage::Tr(271)},
            {QVariant(1), XLanguage::Tr(900) + slash + XLanguage::Tr(5)},
            {QVariant(2), XLanguage::Tr(900) + slash + XLanguage::Tr(3)},
            {QVariant(3), XLanguage::Tr(925) + slash + XLanguage::Tr(897)}};
}

bool XCostViewPattern::SaveUnit(const QList<qav::core::XBaseEntity*>& entities, qav::core::XInfo& info)
{
    return SaveAsOneUnit(entities, nullptr, info, XSaveRecord{});
}

} // namespace qav::ui::view
