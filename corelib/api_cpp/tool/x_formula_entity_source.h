// What the formula evaluator reads of a window type's sub-entities.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QString>

namespace qav::core {

// The sub-entities whose properties a formula reads by dotted name ("l0.length"); the window type
// implements it over its sub-entity list and keeps a name index so that a lookup is not a scan.
class QAV_CORE_API XFormulaEntitySource
{
public:
    virtual ~XFormulaEntitySource() = default;

    // Finds the first entity in list order named `entityName` that is neither to be deleted nor
    // deleted. Returns false when there is none. Otherwise calls the entity's GetProperty with
    // `propertyName` and `info` and returns true: the entity reports success through the
    // function-result flag of info and the read value as info's parameter "value".
    virtual bool ReadEntityProperty(const QString& entityName, const QString& propertyName,
                                    XInfo& info) const = 0;
};

} // namespace qav::core
