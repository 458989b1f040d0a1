// The catalogue of settings: name, remark, value type and default of every known setting number.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::service::ui {

// Read-only table consulted when a setting has no stored row yet; rows, once made, keep their own
// fields. Value types: 0 text, 1 whole number, 2 decimal number, 3 yes/no flag (stored as 1 or 0).
class QAV_CORE_API XUiConfigCatalogue
{
public:
    struct Entry
    {
        int number;
        const char16_t* name;
        const char16_t* remark;
        int valueType;
        const char16_t* value;
    };

    // The entry of `number`, or null when the number is not catalogued.
    static const Entry* Find(int number);
    // Every entry, in ascending number order.
    static const Entry* Begin();
    static const Entry* End();
    static int Count() { return int(End() - Begin()); }
};

} // namespace qav::service::ui
