// Paging state of one list: page number, rows per page and the total row count.
#pragma once
#include "api_cpp/other/x_core_api.h"

namespace qav::core {

// Keeps the page of a paged list and derives its first and last row and the number of pages.
class QAV_CORE_API XPage
{
public:
    XPage() = default;
    XPage(int numPerPage, int totalCount) : totalCount_(totalCount), numPerPage_(numPerPage) {}

    int GetPageNum() const { return pageNum_; }
    int GetTotalCount() const { return totalCount_; }
    int GetNumPerPage() const { return numPerPage_; }
    int GetCount() const { return count_; }
    int GetRefreshCount() const { return refreshCount_; }
    void SetPageNum(int value) { pageNum_ = value; }
    void SetTotalCount(int value) { totalCount_ = value; }
    void SetNumPerPage(int value) { numPerPage_ = value; }
    void SetCount(int value) { count_ = value; }
    void SetRefreshCount(int value) { refreshCount_ = value; }
    // Set while the table turns to another page of the same query (page buttons, go-to, rows per
    // page): the total counted for that query still holds, so a paged read may leave the count out.
    bool GetIsTurning() const { return turning_; }
    void SetIsTurning(bool value) { turning_ = value; }

    // 0-based index of the page's first row (the LIMIT begin).
    int GetFirstResultNum() const;
    // 0-based index of the page's last row; -1 for an empty result.
    int GetLastResultNum() const;
    // Number of pages; 0 for an empty result or a non-positive page size.
    int GetSumPageNum() const;

private:
    int pageNum_ = 1;
    int totalCount_ = 0;
    int numPerPage_ = 20;
    int count_ = 0;
    int refreshCount_ = 200;
    bool turning_ = false;
};

} // namespace qav::core
