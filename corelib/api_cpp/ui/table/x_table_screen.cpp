// One filter field above a paged table.
#include "api_cpp/ui/table/x_table_screen.h"

namespace qav::ui::custom {

// An integer enumeration fixes the value type to Int; the filter value itself stays invalid until
// SetValue().
XTableScreen::XTableScreen(const QString& title, const QString& propertyName, const QMap<int, QString>& enumParam,
                           bool isAddQueryObject)
    : title_(title), propertyName_(propertyName), type_(QVariant::Int), isAddQueryObject_(isAddQueryObject)
{
    // The keys are wrapped one by one, 3 becoming QVariant(3), so that GetEnumParamMap() returns
    // the same map type for either enumeration constructor.
    for (auto it = enumParam.cbegin(); it != enumParam.cend(); ++it)
        enumParam_.insert(QVariant(it.key()), it.value());
}

// The keys are stored as given and not converted to the value type, so the caller has to make them
// match.
XTableScreen::XTableScreen(const QString& title, const QString& propertyName, QVariant::Type type,
                           const QMap<QVariant, QString>& enumParam, bool isAddQueryObject)
    : title_(title), propertyName_(propertyName), type_(type), enumParam_(enumParam),
      isAddQueryObject_(isAddQueryObject)
{
}

// Without an enumeration the map stays empty.
XTableScreen::XTableScreen(const QString& title, const QString& propertyName, QVariant::Type type,
                           bool isAddQueryObject)
    : title_(title), propertyName_(propertyName), type_(type), isAddQueryObject_(isAddQueryObject)
{
}

XTableScreen::~XTableScreen() = default;

} // namespace qav::ui::custom
