// Paging state of one list: page number, rows per page and the total row count.
#include "api_cpp/other/x_page.h"

namespace qav::core {

int XPage::GetFirstResultNum() const
{
    return (pageNum_ - 1) * numPerPage_;
}

int XPage::GetLastResultNum() const
{
    const int last = numPerPage_ * pageNum_ - 1;
    return last < totalCount_ ? last : totalCount_ - 1;
}

int XPage::GetSumPageNum() const
{
    if (numPerPage_ <= 0)
        return 0;
    return totalCount_ / numPerPage_ + (totalCount_ % numPerPage_ != 0 ? 1 : 0);
}

} // namespace qav::core
