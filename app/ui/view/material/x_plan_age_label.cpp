// The line above a view of an engineering job's material plan that says the plan is older than its instances.
#include "ui/view/material/x_plan_age_label.h"
#include "core/x_engineering_plan_age.h"

namespace qav::ui::view {

XPlanAgeLabel::XPlanAgeLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("planAgeNotice"));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStyleSheet(QStringLiteral("color: #c00000;"));
    hide();
}

void XPlanAgeLabel::ShowFor(const QString& engineeringId)
{
    const QString notice = qav::core::XEngineeringPlanAge::Notice(engineeringId);
    setText(notice);
    setVisible(!notice.isEmpty());
}

} // namespace qav::ui::view
