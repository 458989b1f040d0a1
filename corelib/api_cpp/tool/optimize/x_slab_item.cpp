// One demand line or one offcut line of the sheet cutting optimiser.
#include "api_cpp/tool/optimize/x_slab_item.h"

namespace qav::core::optimize {

XSlabItem::XSlabItem() = default;
XSlabItem::XSlabItem(const QSize& size, int amount) : size_(size), amount_(amount) {}
XSlabItem::XSlabItem(const XSlabItem& other) = default;
XSlabItem& XSlabItem::operator=(const XSlabItem& other) = default;
XSlabItem::~XSlabItem() = default;

} // namespace qav::core::optimize
