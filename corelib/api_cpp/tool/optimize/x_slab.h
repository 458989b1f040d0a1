// A node of a sheet layout tree: a whole sheet or a region left over after guillotine cuts.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/tool/optimize/x_slab_item.h"
#include <QSize>
#include <array>

namespace qav::core::optimize {

// A rectangular region with the piece at its top-left corner (unturned `item` or turned
// `rotated item`) and eight child regions in four pairs: pairs 1 and 2 (children 0-3) belong to
// the unturned placement, pairs 3 and 4 (children 4-7) to the turned one. Owns its children;
// the items belong to the optimiser's demand list.
class QAV_CORE_API XSlab
{
public:
    static constexpr int CHILD_COUNT = 8;

    explicit XSlab(const QSize& size, XSlab* parent = nullptr);
    XSlab(const XSlab&) = delete;
    XSlab& operator=(const XSlab&) = delete;
    ~XSlab();

    const QSize& GetSize() const { return size_; }
    int GetWidth() const { return size_.width(); }
    int GetHeight() const { return size_.height(); }
    XSlabItem* GetItem() const { return item_; }
    void SetItem(XSlabItem* item) { item_ = item; }
    XSlabItem* GetRotatedItem() const { return rotatedItem_; }
    void SetRotatedItem(XSlabItem* item) { rotatedItem_ = item; }
    XSlab* GetParent() const { return parent_; }

    // The child at 0..7; null outside that range or where there is none.
    XSlab* GetChild(int index) const;
    // Creates the child at `index` (replacing and freeing any there) with this node as parent.
    XSlab* CreateChild(int index, const QSize& size);
    // Frees the child at `index` and its subtree.
    void FreeChild(int index);
    // Index of `child` among the children, -1 when it is not one.
    int IndexOfChild(const XSlab* child) const;

    // The line whose piece lies at the corner: the item, else the rotated item.
    XSlabItem* GetPlacedItem() const { return item_ ? item_ : rotatedItem_; }

private:
    QSize size_;
    XSlabItem* item_ = nullptr;
    XSlabItem* rotatedItem_ = nullptr;
    XSlab* parent_ = nullptr;
    std::array<XSlab*, CHILD_COUNT> children_{};
};

} // namespace qav::core::optimize
