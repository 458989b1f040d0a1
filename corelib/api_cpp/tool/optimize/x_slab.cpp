// A node of a sheet layout tree: a whole sheet or a region left over after guillotine cuts.
#include "api_cpp/tool/optimize/x_slab.h"

namespace qav::core::optimize {

XSlab::XSlab(const QSize& size, XSlab* parent) : size_(size), parent_(parent) {}

XSlab::~XSlab()
{
    for (XSlab* child : children_)
        delete child;
}

XSlab* XSlab::GetChild(int index) const
{
    return index >= 0 && index < CHILD_COUNT ? children_[size_t(index)] : nullptr;
}

XSlab* XSlab::CreateChild(int index, const QSize& size)
{
    if (index < 0 || index >= CHILD_COUNT)
        return nullptr;
    delete children_[size_t(index)];
    children_[size_t(index)] = new XSlab(size, this);
    return children_[size_t(index)];
}

void XSlab::FreeChild(int index)
{
    if (index < 0 || index >= CHILD_COUNT)
        return;
    delete children_[size_t(index)];
    children_[size_t(index)] = nullptr;
}

int XSlab::IndexOfChild(const XSlab* child) const
{
    for (int i = 0; i < CHILD_COUNT; ++i) {
        if (child && children_[size_t(i)] == child)
            return i;
    }
    return -1;
}

} // namespace qav::core::optimize
