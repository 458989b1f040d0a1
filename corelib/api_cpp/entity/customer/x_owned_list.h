// The organisation records use the shared owned-list helpers under their own namespace.
#pragma once
#include "api_cpp/entity/x_owned_list.h"

namespace qav::entity::customer {
using qav::core::AppendOwnedList;
using qav::core::CloneList;
using qav::core::ReplaceOwnedList;
} // namespace qav::entity::customer
