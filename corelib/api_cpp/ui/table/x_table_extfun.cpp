// One extend function above a paged table.
#include "api_cpp/ui/table/x_table_extfun.h"

namespace qav::ui::custom {

XTableExtfun::XTableExtfun(const QString& title) : type_(XTE_Button), title_(title) {}

XTableExtfun::XTableExtfun(const QString& title, const QMap<QString, QVariant>& enumParam, const QVariant& value)
    : type_(XTE_ComboBox), title_(title), enumParam_(enumParam), value_(value)
{
}

XTableExtfun::~XTableExtfun() = default;

} // namespace qav::ui::custom
