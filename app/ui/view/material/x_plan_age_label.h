// The line above a view of an engineering job's material plan that says the plan is older than its instances.
#pragma once
#include <QLabel>

namespace qav::ui::view {

// Hidden while the job's stored plan holds what its instances make; otherwise it shows, in the
// colour of the views' error lines, what XEngineeringPlanAge says. Found by tests and styles under
// the object name "planAgeNotice".
class XPlanAgeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit XPlanAgeLabel(QWidget* parent);

    // Checks the plan of the job again and shows the outcome.
    void ShowFor(const QString& engineeringId);
};

} // namespace qav::ui::view
