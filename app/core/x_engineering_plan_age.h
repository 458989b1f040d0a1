// Whether an engineering job's stored material plan is older than the job's instances.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QString>
#include <QStringList>

namespace qav::core {

// The one check of a job's stored plan against its instances, for every view that shows the plan
// or what is opened from it (the plan, its sheet details, its bar cutting lists). The plan is
// current when it holds what 生成物品计划 would make from the instances now: the quantity of every
// line and the cut list of every bar-optimised line (prices and stock lengths are the project's
// choice, not the instances'). A plan whose instances or window types were changed after it was
// made is older than them; the instances are named from what each one gave when the plan was last
// seen current in this run (a replaced plan is seen afresh). Nothing is stored.
class XEngineeringPlanAge
{
public:
    struct XOutcome
    {
        // False: the plan or its instances could not be read or evaluated (`info` says why).
        bool checked = false;
        // True also for a job without a stored plan: there is nothing to be older.
        bool current = true;
        // The changed, added or removed instances, in the job's order (the removed ones last); empty
        // when the plan is current or when what they gave to the plan is not known.
        QStringList changed;
    };

    static XOutcome Check(const QString& engineeringId, XInfo& info);
    // What the plan's views say: empty for a current plan, else that the plan is older than the
    // instances (named when known) and that 生成物品计划 makes it anew, or why it could not be checked.
    static QString Notice(const QString& engineeringId);
};

} // namespace qav::core
