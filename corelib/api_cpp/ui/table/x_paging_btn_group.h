// The paging controls under a paged table.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QFont>
#include <QList>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

namespace qav::core {
class XPage;
}

namespace qav::ui::custom {

// 0: captions and sentences, 1: icons and bare numbers.
enum PagingBtnStyle : qint32
{
    PBS_Text = 0,
    PBS_Icon = 1
};

// 0: all controls, 1: previous, page numbers and next, 2: all buttons only.
enum PagingBtnForm : qint32
{
    PBF_Full = 0,
    PBF_Simple = 1,
    PBF_Buttons = 2
};

// First, previous group, previous, up to ten page numbers, next, next group, last, rows per page,
// totals and go-to. Every action changes the table's page and sends BeginPaging; the table reloads
// and hands the page back through SetPage.
class QAV_CORE_API XPagingBtnGroup : public QWidget
{
    Q_OBJECT
public:
    XPagingBtnGroup(QWidget* parent, PagingBtnForm form, int count, PagingBtnStyle style);
    ~XPagingBtnGroup() override;

    // Keeps the page (not owned) and redraws the buttons and totals from it.
    void SetPage(qav::core::XPage* page);

    const QList<QPushButton*>& GetPageBtnList() const { return pageBtnList_; }
    QPushButton* GetFirstBtn() const { return firstBtn_; }
    QPushButton* GetPrevGroupBtn() const { return prevGroupBtn_; }
    QPushButton* GetPrevBtn() const { return prevBtn_; }
    QPushButton* GetNextBtn() const { return nextBtn_; }
    QPushButton* GetNextGroupBtn() const { return nextGroupBtn_; }
    QPushButton* GetLastBtn() const { return lastBtn_; }
    QComboBox* GetNumPerPageBox() const { return numPerPageBox_; }
    QLabel* GetTotalLabel() const { return totalLabel_; }
    QLineEdit* GetToPageEdit() const { return toPageEdit_; }
    QPushButton* GetToPageBtn() const { return toPageBtn_; }

signals:
    void BeginPaging();

private slots:
    void FirstClicked(bool checked = false);
    void PrevGroupClicked(bool checked = false);
    void PrevClicked(bool checked = false);
    void PageClicked(bool checked = false);
    void NextClicked(bool checked = false);
    void NextGroupClicked(bool checked = false);
    void LastClicked(bool checked = false);
    void ToPageClicked(bool checked = false);

private:
    QPushButton* AddButton(void (XPagingBtnGroup::*slot)(bool));
    void NumPerPageChanged(int index);
    void GoTo(int pageNum);
    int PageCount() const;

    qav::core::XPage* page_ = nullptr;
    PagingBtnStyle style_;
    QHBoxLayout* layout_;
    QPushButton* firstBtn_;
    QPushButton* prevGroupBtn_;
    QPushButton* prevBtn_;
    QList<QPushButton*> pageBtnList_;
    QFont normalFont_;
    QFont currentFont_;
    QPushButton* nextBtn_;
    QPushButton* nextGroupBtn_;
    QPushButton* lastBtn_;
    QComboBox* numPerPageBox_;
    QString totalText_;
    QString pageText_;
    QString rowText_;
    QString toText_;
    QLabel* totalLabel_;
    QLineEdit* toPageEdit_;
    QLabel* pageLabel_;
    QPushButton* toPageBtn_;
};

} // namespace qav::ui::custom
