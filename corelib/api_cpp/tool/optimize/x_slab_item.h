// One demand line or one offcut line of the sheet cutting optimiser.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QSize>

namespace qav::core::optimize {

// A piece size (or offcut sheet size) with the number wanted (or available), the number already
// placed (or used) in the current run and the priority the grade analysis gave it.
class QAV_CORE_API XSlabItem
{
public:
    XSlabItem();
    XSlabItem(const QSize& size, int amount);
    XSlabItem(const XSlabItem& other);
    XSlabItem& operator=(const XSlabItem& other);
    virtual ~XSlabItem();

    const QSize& GetSize() const { return size_; }
    void SetSize(const QSize& size) { size_ = size; }
    int GetWidth() const { return size_.width(); }
    int GetHeight() const { return size_.height(); }
    int GetAmound() const { return amount_; }
    void SetAmound(int amount) { amount_ = amount; }
    int GetOAmound() const { return oAmount_; }
    void SetOAmound(int amount) { oAmount_ = amount; }
    int GetGrade() const { return grade_; }
    void SetGrade(int grade) { grade_ = grade; }

    // Areas are 64-bit: two sides of a large sheet already overflow 32 bits once multiplied by an amount.
    qint64 GetArea() const { return qint64(size_.width()) * size_.height(); }
    qint64 GetTotalArea() const { return GetArea() * amount_; }

private:
    QSize size_;
    int amount_ = 0;
    int oAmount_ = 0;
    int grade_ = 0;
};

} // namespace qav::core::optimize
