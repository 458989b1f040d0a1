// Construction, the tool column, the tab pages and the tab operations of the picture editor.
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_dividing_line.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::entity::doorwindow::XDoorWindowImgEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::produce::XProcessDrawImgEntity;

namespace qav::ui::custom {

namespace {
// Wraps a bare numeric text id in the content type that XLanguage::Tr takes, so captions below can
// be named by number alone.
QString Tr(int id) { return XLanguage::Tr(XLanguageContentType(id)); }
} // namespace

// The address of the caller's list is kept, not a copy, so that list must outlive the widget:
// AddTabBtnClicked appends to it directly. Construction builds no controls. Until InitUi has run,
// tabWidget and the tool pointers are null.
XOpenglImageWidget::XOpenglImageWidget(QList<XDoorWindowImgEntity*>& doorWindowImgList,
                                       XWindowTypeEntity* windowTypeEntity, const QSize& imageSize, QWidget* parent)
    : QWidget(parent), doorWindowImgList(&doorWindowImgList), imageSize(imageSize), widgetType(0),
      doorWindowImgService(qav::service::doorwindow::XDoorWindowImgService::GetService())
{
    Construct(windowTypeEntity);
}

// Unlike the door/window picture list, the process drawing list is copied here, so entries the
// caller adds or removes later do not reach this widget. The records behind the pointers are still
// shared with the caller.
XOpenglImageWidget::XOpenglImageWidget(QList<XDoorWindowImgEntity*>& doorWindowImgList,
                                       QList<XProcessDrawImgEntity*>& processDrawImgList,
                                       XWindowTypeEntity* windowTypeEntity, const QSize& imageSize, QWidget* parent)
    : QWidget(parent), doorWindowImgList(&doorWindowImgList), processDrawImgList(processDrawImgList),
      imageSize(imageSize), widgetType(1),
      doorWindowImgService(qav::service::doorwindow::XDoorWindowImgService::GetService())
{
    Construct(windowTypeEntity);
}

// Shared tail of both constructors. It leaves the controls to InitUi, which is virtual and so
// could not reach an override from here.
void XOpenglImageWidget::Construct(XWindowTypeEntity* entity)
{
    windowTypeEntity = entity;
    openglEs20Image = new XOpenglEs20Image(nullptr);
    openglEs20Image->SetWindowTypeEntity(entity);
    // The box is a top-level window; with the widget's parent as its parent it goes with the view.
    inputWidget = new XOpenglUserInputWidget(parentWidget());
    connect(inputWidget, &XOpenglUserInputWidget::Complete, this, &XOpenglImageWidget::OnWtParamInput);
    connect(inputWidget, &XOpenglUserInputWidget::SendCancel, this, &XOpenglImageWidget::OnWtParamInputCancel);
    // A null window type is accepted here. The widget then simply gets no animation refreshes.
    if (entity)
        connect(entity, &XWindowTypeEntity::animationFrameRefresh, this, &XOpenglImageWidget::animationFrameRefresh);
}

XOpenglImageWidget::~XOpenglImageWidget()
{
    // The renderer was created with a null argument and is owned by this widget, so it has to be
    // deleted by hand.
    delete openglEs20Image;
    // Without a parent nobody else deletes the box.
    if (inputWidget && !inputWidget->parent())
        delete inputWidget;
}

XOpenglParam* XOpenglImageWidget::GetOpenglParam() { return openglEs20Image->GetOpenglParam(); }

void XOpenglImageWidget::SetDrawProcessDrawMaterialPelSort(bool on)
{
    openglEs20Image->SetDrawProcessDrawMaterialPelSort(on);
}

QSize XOpenglImageWidget::GetImgClientSize()
{
    // tabWidget is null until InitUi has run, so an early call gets the invalid size instead of a
    // crash.
    if (!tabWidget || tabWidget->count() == 0)
        return QSize();
    // The first page may have no record, because CreateTabWidget returns a bare page for an empty
    // group. In that case the tab widget's own client size is the answer.
    const TAB_DATA* tab = GetTabData(0);
    if (tab && tab->imageArea)
        return tab->imageArea->size();
    return tabWidget->GetClientSize();
}

void XOpenglImageWidget::SetImageRegionSize(const QSize& size)
{
    // The size is remembered as well as applied, because CreateTabWidget gives it to tabs added
    // later. An invalid size is stored too: existing picture areas then keep their present size,
    // and new ones are left free to expand.
    imageRegionSize = size;
    for (TAB_DATA& tab : tabDataList) {
        if (tab.imageArea && size.isValid())
            tab.imageArea->setFixedSize(size);
    }
}

QList<QToolButton*> XOpenglImageWidget::GetToolButtons() const
{
    // addTabButton is the first button InitUi creates, so it stands for the whole column. It also
    // stays null in process-drawing mode, where the list is therefore empty.
    if (!addTabButton)
        return {};
    // The order repeats the order of creation in InitUi, which is the order on screen. A button
    // added or moved there has to be added or moved here too. The dividing lines are left out.
    return {addTabButton,    parallelFrontViewButton, perspectiveViewButton, topLeftViewButton, topRightViewButton,
            verticalViewButton, sideViewButton,       rotateButton,          translateButton,   zoomButton,
            luminanceButton, refreshButton,           threeViewButton,       twoViewButton,     addImageButton,
            deleteImageButton};
}

// Null before InitUi, and still null after it in process-drawing mode.
QLayout* XOpenglImageWidget::GetToolLayout() const { return toolLayout; }

// Call this once after construction and before any tab operation. Door/window mode makes one tab
// per picture group plus the tool column; process-drawing mode makes tabs alone and returns early.
// No picture is rendered here, so the first Update has to come from elsewhere.
void XOpenglImageWidget::InitUi()
{
    gridLayout = new QGridLayout(this);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new XTabWidget(this);
    gridLayout->addWidget(tabWidget, 0, 0, 2, 2);
    tabWidget->installEventFilter(this);

    // Arrange splits the flat list into groups, and one group becomes one tab. The first picture
    // of a group supplies the tab's text and group index.
    const QList<QList<XDoorWindowImgEntity*>> groups = doorWindowImgService.Arrange(*doorWindowImgList);
    if (widgetType == 0) {
        for (const QList<XDoorWindowImgEntity*>& group : groups) {
            QWidget* page = CreateTabWidget(group, nullptr);
            tabWidget->addTab(page, group.isEmpty() ? QString() : group.first()->GetName());
        }
        // The tab bar is a widget of its own, so the filter on tabWidget does not see its mouse
        // events. It is watched in door/window mode only.
        tabWidget->tabBar()->installEventFilter(this);
    } else {
        for (XProcessDrawImgEntity* processDrawImg : processDrawImgList) {
            if (!processDrawImg)
                continue;
            // The group is read as a property by name. If the record had no such property, toInt
            // would give 0 and the picture would be matched with group 0.
            const int groupIndex = processDrawImg->property("group_index").toInt();
            // Points into the local groups list, which is const and lives to the end of the
            // method, so the pointer stays valid after the search loop.
            const QList<XDoorWindowImgEntity*>* match = nullptr;
            for (const QList<XDoorWindowImgEntity*>& group : groups) {
                if (!group.isEmpty() && group.first()->GetGroupIndex() == groupIndex) {
                    match = &group;
                    break;
                }
            }
            // A process drawing picture without a matching group gets a log entry and no tab. Tab
            // indexes can therefore run behind positions in processDrawImgList: if entry 0 has no
            // match, entry 1 becomes tab 0.
            if (!match) {
                X_LOG_INFO << "加工图纸图片实体没有对应的实例图片实体，应该不会，在视图中已经处理";
                continue;
            }
            QWidget* page = CreateTabWidget(*match, processDrawImg);
            tabWidget->addTab(page, match->first()->GetName());
        }
        // Process-drawing mode ends here, without rename box, tool column or the tab signal
        // connections below. tabNameEdit and toolLayout stay null, which is why
        // TabbarDoubleClicked and ImgNameChanged test the box first.
        return;
    }

    // The rename box is a child of this widget but in no layout, so TabbarDoubleClicked can lay it
    // over whichever tab is being renamed.
    tabNameEdit = new QLineEdit(this);
    tabNameEdit->hide();
    toolLayout = new QVBoxLayout();
    toolLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addLayout(toolLayout, 0, 3, 2, 1);

    // Creates a tool button, wires it and appends it to the column, so the order of the calls
    // below is the order from top to bottom. The slot must take a bool because clicked passes the
    // checked state.
    const auto button = [this](const char* icon, const QString& tip, bool checkable, void (XOpenglImageWidget::*slot)(bool)) {
        auto* b = new QToolButton(this);
        b->setIcon(QIcon(QString::fromLatin1(icon)));
        b->setToolTip(tip);
        b->setCheckable(checkable);
        connect(b, &QToolButton::clicked, this, slot);
        toolLayout->addWidget(b);
        return b;
    };
    const auto line = [this]() {
        auto* l = new XDividingLine(QFrame::HLine, this);
        dividingLines.append(l);
        toolLayout->addWidget(l);
    };
    addTabButton = button(":/view/doorWindow/DoorWindowViewAddImage.png", Tr(801), false,
                          &XOpenglImageWidget::AddTabBtnClicked);
    line();
    parallelFrontViewButton = button(":/view/doorWindow/DoorWindowViewZJST.png", Tr(795), false,
                                     &XOpenglImageWidget::ParallelFrontViewClicked);
    perspectiveViewButton = button(":/createWindowType/DrawPerspective.png", Tr(796), false,
                                   &XOpenglImageWidget::PerspectiveViewClicked);
    line();
    topLeftViewButton =
        button(":/createWindowType/DrawTopLeft.png", Tr(735), false, &XOpenglImageWidget::TopLeftViewClicked);
    topRightViewButton =
        button(":/createWindowType/DrawTopRight.png", Tr(797), false, &XOpenglImageWidget::TopRightViewClicked);
    verticalViewButton =
        button(":/createWindowType/VerticalView.png", Tr(723), false, &XOpenglImageWidget::VerticalViewClicked);
    sideViewButton = button(":/createWindowType/SideView.png", Tr(699), false, &XOpenglImageWidget::SideViewClicked);
    line();
    // The four drag operations are checkable and share one slot. They are put in no button group,
    // so Qt does not uncheck one when another is pressed.
    rotateButton =
        button(":/createWindowType/DrawDynamicParallel.png", Tr(764), true, &XOpenglImageWidget::OperationClicked);
    translateButton =
        button(":/createWindowType/DrawSubWindowTypeMove.png", Tr(769), true, &XOpenglImageWidget::OperationClicked);
    zoomButton = button(":/createWindowType/DrawScale.png", Tr(768), true, &XOpenglImageWidget::OperationClicked);
    luminanceButton =
        button(":/createWindowType/Luminance.png", Tr(788), true, &XOpenglImageWidget::OperationClicked);
    line();
    refreshButton = button(":/createWindowType/refresh.png", Tr(666), false, &XOpenglImageWidget::RefreshClicked);
    line();
    threeViewButton = button(":/windowTypeEdit/ImgSep.png", Tr(517), false, &XOpenglImageWidget::SeparateBtnClicked);
    twoViewButton = button(":/windowTypeEdit/ImgTwoSeparate.png", QStringLiteral("上下视图"), false,
                           &XOpenglImageWidget::SeparateBtnClicked);
    addImageButton = button(":/view/doorWindow/DoorWindowAddView.png", XLanguage::Tr({76, 433}), false,
                            &XOpenglImageWidget::OnAddImgBtnClicked);
    deleteImageButton = button(":/view/doorWindow/DoorWindowDelView.png", XLanguage::Tr({77, 433}), false,
                               &XOpenglImageWidget::OnDelImgBtnClicked);
    // The expanding spacer takes up the spare height and keeps the buttons at the top. Anything
    // appended to toolLayout after it would land at the bottom of the column.
    toolSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    toolLayout->addItem(toolSpacer);

    // These connections come after the tabs were added on purpose: QTabWidget makes the first
    // added page current and emits currentChanged, which would otherwise start a render while the
    // widget is still being built.
    connect(tabWidget, &QTabWidget::tabBarDoubleClicked, this, &XOpenglImageWidget::TabbarDoubleClicked);
    connect(tabWidget, &QTabWidget::currentChanged, this, &XOpenglImageWidget::CurrentChanged);
    connect(tabNameEdit, &QLineEdit::editingFinished, this, &XOpenglImageWidget::ImgNameChanged);
}

// Adds one picture label to the tab's area and record. The area is the label's parent, so the
// label dies with the page, and pointers such as curImageLabel must be cleared before that
// happens.
XImageLabel* XOpenglImageWidget::CreateImageLabel(TAB_DATA& tab)
{
    auto* label = new XImageLabel(tab.imageArea);
    tab.imageLabelList.append(label);
    connect(label, &XImageLabel::SendMouseDoubleClick, this, &XOpenglImageWidget::OnImageLabelMouseDoubleClick);
    if (widgetType == 0) {
        // In door/window mode the label's events pass through this widget's eventFilter, and it
        // starts without a frame because a frame marks the selected label. Process-drawing labels
        // report double clicks alone.
        label->installEventFilter(this);
        label->setFrameStyle(0);
    }
    return label;
}

// Builds a page and registers its record in tabDataList, but does not add it to the tab widget:
// the caller does that. Both halves are needed, because GetTabData goes from tab index to page and
// from page to record.
QWidget* XOpenglImageWidget::CreateTabWidget(const QList<XDoorWindowImgEntity*>& imgList,
                                             XProcessDrawImgEntity* processDrawImg)
{
    if (imgList.isEmpty()) {
        X_LOG_INFO << "XOpenglImageWidget::CreateTabWidget参数imgList为空";
        // This page gets no record in tabDataList, so GetTabData returns null for its tab and
        // callers have to allow for that.
        return new QWidget(this);
    }
    // A local record that is copied into tabDataList at the end. Fields set after that append
    // would be lost, so all controls must be created before it.
    TAB_DATA tab;
    tab.groupIndex = imgList.first()->GetGroupIndex();
    tab.pageWidget = new QWidget(tabWidget);
    tab.pageLayout = new QVBoxLayout(tab.pageWidget);
    tab.pageLayout->setContentsMargins(0, 0, 0, 0);
    tab.imageArea = new QWidget(tab.pageWidget);
    tab.imageArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tab.pageLayout->addWidget(tab.imageArea, 1);
    // Without a remembered region size the area keeps its expanding policy and, with stretch 1,
    // takes the height the control row leaves free.
    if (imageRegionSize.isValid())
        tab.imageArea->setFixedSize(imageRegionSize);

    if (widgetType == 0) {
        XDoorWindowImgEntity* first = imgList.first();
        tab.imageCombo = new XComboBox(tab.pageWidget);
        // Picture, chooser item and label are added together, so the same index means the same
        // picture in all three. GetDoorWindowImgEntityByLabel relies on this. The item also
        // carries the picture's id, which ImgNameChanged uses.
        for (XDoorWindowImgEntity* picture : imgList) {
            tab.imageList.append(picture);
            tab.imageCombo->addItem(QIcon(), picture->GetName(), QVariant(picture->GetId()));
            CreateImageLabel(tab);
        }
        tab.controlLayout = new QHBoxLayout();
        tab.pageLayout->addLayout(tab.controlLayout);
        // The starting value is set before the signal is connected, so filling the control is not
        // taken for a user's change. The other choosers below keep the same order.
        tab.imageCombo->SetCurrentIndex(0);
        connect(tab.imageCombo, qOverload<int>(&XComboBox::SendUserChanged), this,
                &XOpenglImageWidget::TabCurImgLabelChanged);
        tab.controlLayout->addWidget(tab.imageCombo);
        // The hand chooser exists for symmetric window types alone. For others symmetricCombo
        // stays null, so code using it must test it.
        if (windowTypeEntity && windowTypeEntity->GetIsSymmetric()) {
            tab.symmetricCombo = new XComboBox(tab.pageWidget);
            tab.symmetricCombo->addItem(Tr(1035), 0);
            tab.symmetricCombo->addItem(Tr(624), 1);
            tab.symmetricCombo->addItem(Tr(625), 2);
            // The stored type is looked up by the item's user data, not by its position, so items
            // could be reordered without changing what saved pictures mean.
            tab.symmetricCombo->SetCurrentIndexByUserData(first->GetSymmetricType());
            connect(tab.symmetricCombo, qOverload<int>(&XComboBox::SendUserChanged), this,
                    &XOpenglImageWidget::SymmetricTypeChanged);
            tab.controlLayout->addWidget(tab.symmetricCombo);
        }
        tab.positionLabel = new QLabel(Tr(209), tab.pageWidget);
        tab.controlLayout->addWidget(tab.positionLabel);
        tab.imgXEdit = new XNumberEditWidget(99999999, -99999999, 0, 1, first->GetImgX(), tab.pageWidget);
        tab.imgYEdit = new XNumberEditWidget(99999999, -99999999, 0, 1, first->GetImgY(), tab.pageWidget);
        tab.controlLayout->addWidget(tab.imgXEdit);
        tab.controlLayout->addWidget(tab.imgYEdit);
        tab.scaleLabel = new QLabel(Tr(419), tab.pageWidget);
        tab.controlLayout->addWidget(tab.scaleLabel);
        tab.widthScaleEdit = new XNumberEditWidget(1, 0, 2, 0.1, first->GetWidthScale(), tab.pageWidget);
        tab.heightScaleEdit = new XNumberEditWidget(1, 0, 2, 0.1, first->GetHeightScale(), tab.pageWidget);
        tab.controlLayout->addWidget(tab.widthScaleEdit);
        tab.controlLayout->addWidget(tab.heightScaleEdit);
        // Position and scale edits all report to one slot without arguments, so a change in any of
        // the four arrives there in the same way.
        for (XNumberEditWidget* edit : {tab.imgXEdit, tab.imgYEdit, tab.widthScaleEdit, tab.heightScaleEdit})
            connect(edit, &XNumberEditWidget::SendUsersChanged, this, &XOpenglImageWidget::NumberEditChanged);
        tab.showTypeLabel = new QLabel(Tr(168), tab.pageWidget);
        tab.controlLayout->addWidget(tab.showTypeLabel);
        tab.showTypeCombo = new XComboBox(tab.pageWidget);
        tab.showTypeCombo->addItem(Tr(1032), 0);
        tab.showTypeCombo->addItem(Tr(784), 1);
        tab.showTypeCombo->addItem(Tr(727), 2);
        tab.showTypeCombo->SetCurrentIndexByUserData(first->GetShowType());
        connect(tab.showTypeCombo, qOverload<int>(&XComboBox::SendUserChanged), this,
                &XOpenglImageWidget::ShowTypeChanged);
        tab.controlLayout->addWidget(tab.showTypeCombo);
        tab.controlLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    } else if (widgetType == 1) {
        // The record holds the whole group, yet one label is created for it, since the tab shows a
        // composite. Label and picture indexes do not run in parallel here as they do in
        // door/window mode.
        tab.imageList = imgList;
        tab.processDrawImg = processDrawImg;
        if (!processDrawImg) {
            X_LOG_INFO << "加工图纸模型显示控件，实例图片组没有对应的加工图纸图片实体";
            // Deleting the page also deletes the layout and picture area made above. The record
            // has not been appended yet, so nothing in tabDataList refers to them.
            delete tab.pageWidget;
            return new QWidget(this);
        }
        CreateImageLabel(tab);
        tab.processControlLayout = new QHBoxLayout();
        tab.pageLayout->addLayout(tab.processControlLayout);
        tab.isOpenEdit = new XBoolEditWidget(Tr(257), processDrawImg->property("is_open").toBool(), tab.pageWidget);
        connect(tab.isOpenEdit, &XBoolEditWidget::Changed, this, &XOpenglImageWidget::IsOpenChanged);
        tab.processControlLayout->addWidget(tab.isOpenEdit);
        tab.sortLabel = new QLabel(Tr(157), tab.pageWidget);
        tab.processControlLayout->addWidget(tab.sortLabel);
        tab.sortEdit = new XLineEdit(tab.pageWidget, QVariant(processDrawImg->GetSort()), QStringLiteral("sort"),
                                     QVariant(0), QVariant(99999));
        connect(tab.sortEdit, &XLineEdit::TextEdited, this, &XOpenglImageWidget::SortChanged);
        tab.processControlLayout->addWidget(tab.sortEdit);
        tab.processControlLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    } else {
        X_LOG_INFO << "不支持的控件类型";
    }
    tabDataList.append(tab);
    return tab.pageWidget;
}

// Finds the record by page pointer. The result points into tabDataList and must not be kept across
// the removal of that tab, which destroys the record.
XOpenglImageWidget::TAB_DATA* XOpenglImageWidget::GetTabDataByPage(QWidget* page)
{
    if (!page)
        return nullptr;
    for (TAB_DATA& tab : tabDataList) {
        if (tab.pageWidget == page)
            return &tab;
    }
    return nullptr;
}

// Goes through the page because tab index and position in tabDataList can differ. If the first
// group is empty, tab 0 has a page without a record, and tab 1 is tabDataList[0].
XOpenglImageWidget::TAB_DATA* XOpenglImageWidget::GetTabData(int tabIndex)
{
    if (!tabWidget || tabIndex < 0 || tabIndex >= tabWidget->count())
        return nullptr;
    return GetTabDataByPage(tabWidget->widget(tabIndex));
}

XOpenglImageWidget::TAB_DATA* XOpenglImageWidget::GetTabDataByLabel(XImageLabel* label)
{
    if (!label)
        return nullptr;
    for (TAB_DATA& tab : tabDataList) {
        if (tab.imageLabelList.contains(label))
            return &tab;
    }
    return nullptr;
}

XDoorWindowImgEntity* XOpenglImageWidget::GetDoorWindowImgEntityByLabel(XImageLabel* label)
{
    TAB_DATA* tab = GetTabDataByLabel(label);
    if (!tab)
        return nullptr;
    // value() returns null when the label's index lies outside the picture list. In
    // process-drawing mode the single label has index 0, so it yields the first picture of the
    // group.
    return tab->imageList.value(tab->imageLabelList.indexOf(label), nullptr);
}

void XOpenglImageWidget::SendMessage(const QString& text, int type)
{
    // The message lives on the stack and the signal passes it by reference, so a receiver must use
    // or copy it during the emit and must not keep its address.
    XInfo info(text);
    info.SetType(type);
    emit SendCommandMsg(info);
}

// ---- tab operations

void XOpenglImageWidget::CurrentChanged(int index)
{
    // QTabWidget reports -1 when no tab is left. Update takes an invalid index to mean every tab,
    // so -1 must not be passed on.
    if (index != -1)
        Update(index);
}

void XOpenglImageWidget::AddTabBtnClicked(bool)
{
    // The new picture takes its door/window from the instance's pictures: without one there is
    // nothing to add it to.
    if (doorWindowImgList->isEmpty() || !doorWindowImgList->first()) {
        SendMessage(QStringLiteral("实例没有图片，无法添加"), 3);
        return;
    }
    // The count before the insertion serves as name suffix, sort value and tab position. With two
    // tabs open, n is 2: the name ends in 2, the sort is 2 and the new tab goes to index 2, the
    // end.
    const int n = tabWidget->count();
    auto* picture = new XDoorWindowImgEntity(doorWindowImgList->first()->GetDoorWindowId(), Tr(835) + QString::number(n));
    picture->SetSort(n);
    // Not the tab count: after a middle tab was deleted that repeats the last tab's group, and the
    // next load would merge both tabs.
    picture->SetGroupIndex(doorWindowImgService.GetNextGroupIndex(*doorWindowImgList));
    // Appended after the group index was worked out from the existing pictures. From here on the
    // record belongs to the caller's list, which is how the caller's save gets to see it.
    doorWindowImgList->append(picture);
    QWidget* page = CreateTabWidget({picture}, nullptr);
    tabWidget->insertTab(n, page, picture->GetName());
    tabWidget->setCurrentIndex(n);
    Update(n);
    emit SendPropertyChanged();
}

void XOpenglImageWidget::TabbarDoubleClicked(int index)
{
    // Index -1 means the double click hit the bar beside the tabs.
    if (index == -1 || !tabNameEdit)
        return;
    const QRect rect = tabWidget->tabBar()->tabRect(index);
    // tabRect is in tab bar coordinates, while the box is a child of this widget, so the corner
    // has to be mapped before the box can cover the tab.
    tabNameEdit->setGeometry(QRect(tabWidget->tabBar()->mapTo(this, rect.topLeft()), rect.size()));
    tabNameEdit->setText(tabWidget->tabText(index));
    tabNameEdit->show();
    tabNameEdit->raise();
    tabNameEdit->selectAll();
    tabNameEdit->setFocus();
}

void XOpenglImageWidget::ImgNameChanged()
{
    if (!tabNameEdit)
        return;
    tabNameEdit->hide();
    // The box does not remember which tab it was opened for; the new name goes to the tab that is
    // current when editing finishes.
    const int index = tabWidget->currentIndex();
    if (index < 0)
        return;
    const QString name = tabNameEdit->text();
    tabWidget->setTabText(index, name);
    TAB_DATA* tab = GetTabData(index);
    if (tab && tab->imageCombo) {
        for (int i = 0; i < tab->imageCombo->count(); ++i) {
            // The first picture takes the plain name and later ones get their index appended:
            // naming a tab A with three pictures gives A, A1 and A2. The first name must stay
            // plain, since InitUi uses it as the tab text on the next load.
            const QString itemName = i == 0 ? name : name + QString::number(i);
            tab->imageCombo->setItemText(i, itemName);
            // Pictures are matched by the id kept in the chooser item, so the renaming does not
            // depend on both lists having the same order.
            const QString id = tab->imageCombo->itemData(i).toString();
            for (XDoorWindowImgEntity* picture : tab->imageList) {
                if (picture->GetId() == id)
                    picture->SetName(itemName);
            }
        }
    }
    emit SendPropertyChanged();
}

// Deletes the tab whose index the menu action carries in its tabIndex parameter. Actions of
// another class, or without that parameter, are ignored.
void XOpenglImageWidget::TrigerMenu(QAction* action)
{
    auto* xAction = qobject_cast<XAction*>(action);
    if (!xAction)
        return;
    // The last remaining tab cannot be deleted: the user gets a message and nothing changes.
    if (tabWidget->count() <= 1) {
        SendMessage(Tr(10038), 3);
        return;
    }
    QVariant value;
    if (!xAction->GetParamValue(QStringLiteral("tabIndex"), value))
        return;
    const int index = value.toInt();
    if (index < 0 || index >= tabWidget->count())
        return;
    QWidget* page = tabWidget->widget(index);
    // An index loop, because the matching record is removed by position.
    for (int i = 0; i < tabDataList.size(); ++i) {
        TAB_DATA& tab = tabDataList[i];
        if (tab.pageWidget != page)
            continue;
        // The pictures are marked, not freed: they remain in the caller's list.
        for (XDoorWindowImgEntity* picture : tab.imageList)
            picture->SetEntityDel();
        // Selection and hover may point at labels of this page. They are cleared while the record
        // still lists those labels, because the labels are destroyed with the page.
        if (tab.imageLabelList.contains(curImageLabel))
            curImageLabel = nullptr;
        if (tab.imageLabelList.contains(hoverImageLabel))
            hoverImageLabel = nullptr;
        // This destroys the record that tab refers to, so tab must not be used afterwards and the
        // loop has to end at once.
        tabDataList.removeAt(i);
        break;
    }
    // Removing the current tab emits currentChanged and so runs Update. The record is already gone
    // by then, so the closing tab can no longer be found through tabDataList.
    tabWidget->removeTab(index);
    // removeTab takes the page out of the tab widget without deleting it. The deletion is deferred
    // to the event loop, so events still being handled for the page or its labels can finish.
    page->deleteLater();
    emit SendPropertyChanged();
    tabWidget->setCurrentIndex(0);
}

} // namespace qav::ui::custom
