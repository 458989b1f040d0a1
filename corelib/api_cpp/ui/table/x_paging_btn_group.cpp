// The paging controls under a paged table.
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_page.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace qav::ui::custom {

using qav::core::XLanguage;

// Builds a row of paging controls that steer a page object owned elsewhere. A click handler works
// out its target from that page or from the button captions, writes it into the page and emits
// BeginPaging. Nothing is redrawn at that moment: captions, fonts and totals change only when
// SetPage is called, so it has to follow each reload. Until SetPage supplies a page, the handlers
// do nothing.
XPagingBtnGroup::XPagingBtnGroup(QWidget* parent, PagingBtnForm form, int count, PagingBtnStyle style)
    : QWidget(parent), style_(style)
{
    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    firstBtn_ = AddButton(&XPagingBtnGroup::FirstClicked);
    prevGroupBtn_ = AddButton(&XPagingBtnGroup::PrevGroupClicked);
    prevBtn_ = AddButton(&XPagingBtnGroup::PrevClicked);
    normalFont_ = firstBtn_->font();
    currentFont_ = normalFont_;
    currentFont_.setWeight(75);
    currentFont_.setUnderline(true);
    // At least one button is needed because SetPage divides by their number and the group handlers
    // call first() on the list. A count of 0 gives 1 button, 25 gives 10.
    const int buttons = qBound(1, count, 10);
    for (int i = 0; i < buttons; ++i) {
        QPushButton* button = AddButton(&XPagingBtnGroup::PageClicked);
        button->setText(QString::number(i + 1));
        button->setMaximumWidth(26);
        pageBtnList_.append(button);
    }
    nextBtn_ = AddButton(&XPagingBtnGroup::NextClicked);
    nextGroupBtn_ = AddButton(&XPagingBtnGroup::NextGroupClicked);
    lastBtn_ = AddButton(&XPagingBtnGroup::LastClicked);
    numPerPageBox_ = new QComboBox(this);
    layout_->addWidget(numPerPageBox_);
    // Connected before the box is filled, so the first addItem, which moves the index from -1 to
    // 0, already calls NumPerPageChanged. That call returns early because page_ is still null.
    connect(numPerPageBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XPagingBtnGroup::NumPerPageChanged);
    totalLabel_ = new QLabel(this);
    layout_->addWidget(totalLabel_);
    toPageEdit_ = new QLineEdit(this);
    toPageEdit_->setMaximumWidth(50);
    // The upper limit is left open since the page count is unknown here; ToPageClicked clamps the
    // number.
    toPageEdit_->setValidator(new QIntValidator(1, std::numeric_limits<int>::max(), toPageEdit_));
    layout_->addWidget(toPageEdit_);
    pageLabel_ = new QLabel(this);
    layout_->addWidget(pageLabel_);
    toPageBtn_ = AddButton(&XPagingBtnGroup::ToPageClicked);
    layout_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The order must match the caption and icon lists below, which are paired with it by index.
    const QList<QPushButton*> navigation{firstBtn_, prevGroupBtn_, prevBtn_, nextBtn_, nextGroupBtn_, lastBtn_};
    if (style == PBS_Text) {
        const QList<int> captions{107, 108, 109, 110, 111, 112};
        for (int i = 0; i < navigation.size(); ++i)
            navigation[i]->setText(XLanguage::Tr(captions[i]));
        // The number stored as item data, not the caption, is what NumPerPageChanged reads back.
        numPerPageBox_->addItem(XLanguage::Tr(113), 20);
        numPerPageBox_->addItem(XLanguage::Tr(114), 50);
        numPerPageBox_->addItem(XLanguage::Tr(115), 100);
        totalText_ = XLanguage::Tr(116);
        pageText_ = XLanguage::Tr(117);
        rowText_ = XLanguage::Tr(118);
        toText_ = XLanguage::Tr(119);
        pageLabel_->setText(pageText_);
        toPageBtn_->setText(XLanguage::Tr(1163));
    } else if (style == PBS_Icon) {
        const QStringList icons{"firstPage", "prevGroup", "prevPage", "nextPage", "nextGroup", "lastPage"};
        for (int i = 0; i < navigation.size(); ++i)
            navigation[i]->setIcon(QIcon(QStringLiteral(":/paging/%1.png").arg(icons[i])));
        const QIcon perPage(QStringLiteral(":/paging/numPerPage.png"));
        for (int rows : {20, 50, 100})
            numPerPageBox_->addItem(perPage, QString::number(rows), rows);
        toPageBtn_->setIcon(QIcon(QStringLiteral(":/paging/toPage.png")));
    }
    // Unwanted controls are created and then hidden, so the getters return real widgets and
    // SetPage can write to them in every form.
    if (form == PBF_Simple) {
        for (QWidget* widget : {static_cast<QWidget*>(firstBtn_), static_cast<QWidget*>(prevGroupBtn_),
                                static_cast<QWidget*>(nextGroupBtn_), static_cast<QWidget*>(lastBtn_)})
            widget->hide();
    }
    if (form == PBF_Simple || form == PBF_Buttons) {
        for (QWidget* widget : {static_cast<QWidget*>(numPerPageBox_), static_cast<QWidget*>(totalLabel_),
                                static_cast<QWidget*>(toPageEdit_), static_cast<QWidget*>(pageLabel_),
                                static_cast<QWidget*>(toPageBtn_)})
            widget->hide();
    }
}

XPagingBtnGroup::~XPagingBtnGroup() = default;

// Appends to the end of the layout, so the order of calls in the constructor is the order on
// screen.
QPushButton* XPagingBtnGroup::AddButton(void (XPagingBtnGroup::*slot)(bool))
{
    auto* button = new QPushButton(this);
    layout_->addWidget(button);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// Rounds up: 101 rows at 20 per page give 120 / 20 = 6, while 100 rows give 119 / 20 = 5. No page,
// no rows or a page size of zero or less gives 0.
int XPagingBtnGroup::PageCount() const
{
    if (!page_ || page_->GetTotalCount() <= 0 || page_->GetNumPerPage() <= 0)
        return 0;
    return (page_->GetTotalCount() + page_->GetNumPerPage() - 1) / page_->GetNumPerPage();
}

// Page numbers start at 1 and are shown in fixed blocks of n. With n = 5, p = 7 and c = 8, group
// is 1, first is 6 and last is 8, so three buttons show 6 to 8 and two are hidden. With no rows
// last is 0 and all are hidden.
void XPagingBtnGroup::SetPage(qav::core::XPage* page)
{
    page_ = page;
    if (!page_)
        return;
    const int n = pageBtnList_.size();
    const int p = page_->GetPageNum();
    const int c = PageCount();
    const int group = (p - 1) / n;
    const int first = group * n + 1;
    const int last = qMin(group * n + n, c);
    for (int i = 0; i < n; ++i) {
        QPushButton* button = pageBtnList_[i];
        const int number = first + i;
        button->setHidden(number > last);
        if (number > last)
            continue;
        button->setText(QString::number(number));
        button->setFont(number == p ? currentFont_ : normalFont_);
    }
    if (style_ == PBS_Text)
        totalLabel_->setText(totalText_ + QString::number(c) + pageText_ + QStringLiteral(",") + totalText_
                             + QString::number(page_->GetTotalCount()) + rowText_ + QStringLiteral(",") + toText_);
    else if (style_ == PBS_Icon)
        totalLabel_->setText(QString::number(c) + QStringLiteral(",") + QString::number(page_->GetTotalCount()));
}

// Has no null check, so callers test page_ first. The number is stored before the signal so that a
// directly connected slot already reads the new page.
void XPagingBtnGroup::GoTo(int pageNum)
{
    page_->SetPageNum(pageNum);
    emit BeginPaging();
}

void XPagingBtnGroup::FirstClicked(bool)
{
    if (page_ && page_->GetPageNum() != 1)
        GoTo(1);
}

void XPagingBtnGroup::PrevGroupClicked(bool)
{
    if (!page_)
        return;
    // The first caption is the start of the block: from 6 to 10 this goes to page 5.
    const int b = pageBtnList_.first()->text().toInt();
    if (b > 1)
        GoTo(b - 1);
}

void XPagingBtnGroup::PrevClicked(bool)
{
    if (page_ && page_->GetPageNum() > 1)
        GoTo(page_->GetPageNum() - 1);
}

void XPagingBtnGroup::PageClicked(bool)
{
    // The caption is the page number, so one slot serves all the number buttons.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (page_ && button && pageBtnList_.contains(button))
        GoTo(button->text().toInt());
}

void XPagingBtnGroup::NextClicked(bool)
{
    if (page_ && page_->GetPageNum() < PageCount())
        GoTo(page_->GetPageNum() + 1);
}

void XPagingBtnGroup::NextGroupClicked(bool)
{
    if (!page_)
        return;
    QPushButton* lastVisible = pageBtnList_.first();
    for (int i = pageBtnList_.size() - 1; i >= 0; --i) {
        // isHidden reports the flag set by SetPage, whereas isVisible would also be false while a
        // parent is not shown.
        if (!pageBtnList_[i]->isHidden()) {
            lastVisible = pageBtnList_[i];
            break;
        }
    }
    const int b = lastVisible->text().toInt();
    if (b < PageCount())
        GoTo(b + 1);
}

void XPagingBtnGroup::LastClicked(bool)
{
    const int c = PageCount();
    // The c >= 1 test keeps page 0 from being stored when there are no rows.
    if (page_ && page_->GetPageNum() != c && c >= 1)
        GoTo(c);
}

void XPagingBtnGroup::ToPageClicked(bool)
{
    if (!page_)
        return;
    // Empty text converts to 0, which is then raised to page 1. With 8 pages, 50 becomes 8.
    const int t = toPageEdit_->text().toInt();
    if (t == page_->GetPageNum())
        return;
    const int c = PageCount();
    GoTo(c == 0 ? 1 : qBound(1, t, c));
}

void XPagingBtnGroup::NumPerPageChanged(int index)
{
    // The index is -1 when the box has no selection.
    if (!page_ || index < 0)
        return;
    const int rows = numPerPageBox_->itemData(index).toInt();
    if (page_->GetPageNum() != 1)
        GoTo(1);
    page_->SetNumPerPage(rows);
    X_LOG_DEBUG << "分页按钮组触发分页";
    emit BeginPaging();
}

} // namespace qav::ui::custom
