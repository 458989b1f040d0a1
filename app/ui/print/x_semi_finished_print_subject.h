// What the semi-finished report forms are printed of: a job and a semi-finished type.
#pragma once
#include <QString>

namespace qav::core {
class XInfo;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
}
namespace qav::entity::produce {
class XSemiFinishedTypeEntity;
}

namespace qav::ui::print {

// Finds the job and the type a semi-finished print needs; a missing one is a failed print, told in
// `info` (its text, an error, a false function result).
class XSemiFinishedPrintSubject
{
public:
    // The project's first job; null (text 10074) without project or job.
    static qav::entity::customer::XEngineeringEntity* FirstEngineering(qav::entity::customer::XProjectEntity* project,
                                                                      qav::core::XInfo& info);
    // The current enterprise's semi-finished type of `typeId`; null (text 10064) when there is none.
    static const qav::entity::produce::XSemiFinishedTypeEntity* Type(const QString& typeId, qav::core::XInfo& info);
};

} // namespace qav::ui::print
