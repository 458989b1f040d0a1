// Rendering and placing the pictures, the symmetric composition, the view presets, the picture
// editors and the add, delete and layout operations of the picture editor.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include <QPainter>
#include <QToolButton>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::entity::doorwindow::XDoorWindowImgEntity;

namespace qav::ui::custom {

namespace {
// Position on the picture area of a full-picture coordinate; 0 while either size is empty.
int ToArea(double value, int area, int full) { return full > 0 && area > 0 ? int(double(area) * value / full) : 0; }

// The picture fitted into the label's size. One bilinear step samples only a few source pixels
// per target pixel, so the 1-pixel outlines of a large render mostly vanish when it shrinks by
// more than half; halving step by step averages every source pixel and keeps them visible.
QPixmap FittedPicture(const QImage& picture, const QSize& size)
{
    QImage step = picture;
    const QSize target = picture.size().scaled(size, Qt::KeepAspectRatio);
    // A picture of 3000 x 2250 for a target of 500 x 375 is halved once to 1500 and again to 750,
    // then stops because 375 is below 500; the last step goes from 750 to 500. The check for an
    // empty target is needed: with a target of 0 the halved size would never fall below it and the
    // loop would not end.
    while (!target.isEmpty() && step.width() / 2 >= target.width() && step.height() / 2 >= target.height())
        step = step.scaled(step.width() / 2, step.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(step).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// How many times the render of `render` is larger than the label shows it (at least 1): lines are
// drawn that much wider, so that a shown line stays about one pixel wide and dark.
double ShrinkFactor(const QSize& render, const QSize& label)
{
    if (render.isEmpty() || label.isEmpty())
        return 1.0;
    // The tighter direction decides, as the picture keeps its proportions: a render of 2000 x 1000
    // in a label of 500 x 400 fits at min(0.25, 0.4) = 0.25, so the factor is 4.
    const double fit = qMin(double(label.width()) / render.width(), double(label.height()) / render.height());
    return fit > 0.0 && fit < 1.0 ? 1.0 / fit : 1.0;
}
} // namespace

// Stores the amounts of both hands and returns whether pictures now look different. Going from 2
// and 2 to 0 and 3 turns a symmetric picture into a right-hand one and returns true. Going from 1
// and 1 to 2 and 1 changes captions only, so it returns true only if the window type is symmetric
// and some picture is stored as symmetric.
bool XOpenglImageWidget::SetHandAmounts(int left, int right)
{
    // Must be read before the amounts are overwritten, because ShownSymmetricType works from them.
    const qav::core::XOIW_SymmetricType before = ShownSymmetricType(qav::core::XOIW_ST_SYMMETRIC);
    const bool changed = left != leftAmount || right != rightAmount;
    leftAmount = left;
    rightAmount = right;
    const qav::core::XOIW_SymmetricType after = ShownSymmetricType(qav::core::XOIW_ST_SYMMETRIC);
    if (after != before)
        return true;
    // Both hands side by side carry their amounts in their captions.
    if (!changed || after != qav::core::XOIW_ST_SYMMETRIC || !windowTypeEntity || !windowTypeEntity->GetIsSymmetric()
        || !doorWindowImgList)
        return false;
    return std::any_of(doorWindowImgList->cbegin(), doorWindowImgList->cend(), [](const XDoorWindowImgEntity* picture) {
        return picture && picture->GetSymmetricType() == qav::core::XOIW_ST_SYMMETRIC;
    });
}

// Builds the text for one hand: the window type's own title, or the language text if that is
// missing or blank, followed by the amount. A negative amount means no number is shown, while 0 is
// written out: "L" with 3 gives "L3", with -1 just "L".
QString XOpenglImageWidget::HandCaption(bool left) const
{
    QString title;
    if (windowTypeEntity)
        title = left ? windowTypeEntity->GetLeftSymmetricTitle() : windowTypeEntity->GetRightSymmetricTitle();
    if (title.trimmed().isEmpty())
        title = XLanguage::Tr(XLanguageContentType(left ? 984 : 983));
    const int amount = left ? leftAmount : rightAmount;
    return amount >= 0 ? title + QString::number(amount) : title;
}

// Turns the stored layout into the one to draw. Only the symmetric layout is affected, and only
// when one hand has exactly 0 pieces and the other more than 0: left 0 and right 2 shows the right
// hand alone. Both at 0, or a 0 beside a negative amount, stay symmetric. The stored value itself
// is not changed.
qav::core::XOIW_SymmetricType XOpenglImageWidget::ShownSymmetricType(int stored) const
{
    if (stored == qav::core::XOIW_ST_SYMMETRIC) {
        if (leftAmount == 0 && rightAmount > 0)
            return qav::core::XOIW_ST_RIGHT;
        if (rightAmount == 0 && leftAmount > 0)
            return qav::core::XOIW_ST_LEFT;
    }
    return qav::core::XOIW_SymmetricType(stored);
}

// Must run before UpdateImage, which draws with the shared parameters, symmetricType and imageSize
// dealt with here.
void XOpenglImageWidget::PrepareRender(XDoorWindowImgEntity* picture)
{
    picture->GetOpenglParam(GetOpenglParam());
    symmetricType = ShownSymmetricType(picture->GetSymmetricType());
    // This overwrites the member with the picture's share of the full size, so the caller has to
    // save imageSize first and put it back. Otherwise the shares multiply: a width of 1000 at
    // scale 0.7 gives 700, and the next picture at 0.7 would get 490.
    imageSize = QSize(int(imageSize.width() * picture->GetWidthScale()),
                      int(imageSize.height() * picture->GetHeightScale()));
}

// A failed render is reported through SendCommandMsg and the return value; no exception or message
// box is involved here.
bool XOpenglImageWidget::Render(QImage& out, const QSize& size)
{
    XInfo info;
    if (openglEs20Image->GetImage(out, size, info))
        return true;
    emit SendCommandMsg(info);
    return false;
}

// Draws the current picture into the member image at the size left in imageSize by PrepareRender.
// A window type without symmetry takes one plain render. A symmetric one is drawn as a captioned
// pair or as one hand, depending on symmetricType.
void XOpenglImageWidget::UpdateImage()
{
    auto* wt = windowTypeEntity;
    if (!wt || !wt->GetIsSymmetric()) {
        Render(image, imageSize);
        return;
    }
    XOpenglParam* param = GetOpenglParam();
    // The parameters and the hand flag are shared with the other renders, so their values are kept
    // here and put back after a one-hand render.
    const bool flag = wt->GetCurIsLeftOrRight();
    const double yAngle = param->yAngle;
    const double xTranslation = param->xTranslation;
    // The left hand is viewed as the mirror image of the right: a y angle of 30 becomes -30 and a
    // shift to one side becomes the same shift to the other. The x angle and the vertical shift
    // are the same for both hands.
    const auto mirrored = [&]() {
        param->yAngle = -yAngle;
        param->xTranslation = -xTranslation;
        wt->SetCurIsLeftOrRight(true);
    };
    const auto restore = [&]() {
        param->yAngle = yAngle;
        param->xTranslation = xTranslation;
        wt->SetCurIsLeftOrRight(flag);
    };
    switch (symmetricType) {
    case qav::core::XOIW_ST_SYMMETRIC: {
        XInfo info;
        if (!openglEs20Image->GetPairImage(image, imageSize, HandCaption(true), HandCaption(false), info)) {
            emit SendCommandMsg(info);
            // A pair that cannot be drawn (no OpenGL) leaves a transparent picture of its size, as
            // it always did, so that the instance still opens and its picture row is stored.
            image = QImage(imageSize.isEmpty() ? QSize(1, 1) : imageSize, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        break;
    }
    case qav::core::XOIW_ST_LEFT:
        mirrored();
        Render(image, imageSize);
        restore();
        break;
    case qav::core::XOIW_ST_RIGHT:
        // The right hand is drawn with the view as set, so only the flag changes; restore() also
        // writes the angle and shift back, which are unchanged here.
        wt->SetCurIsLeftOrRight(false);
        Render(image, imageSize);
        restore();
        break;
    default:
        break;
    }
}

// Redraws all pictures of one tab, or of all tabs if the index finds none. Callers use -1 on
// purpose to refresh everything.
void XOpenglImageWidget::Update(int tabIndex)
{
    if (!tabWidget)
        return;
    if (TAB_DATA* tab = GetTabData(tabIndex)) {
        const QList<XImageLabel*> labels = tab->imageLabelList;
        for (XImageLabel* label : labels)
            Update(label, false);
        return;
    }
    for (int i = 0; i < tabWidget->count(); ++i) {
        TAB_DATA* tab = GetTabData(i);
        if (!tab)
            continue;
        const QList<XImageLabel*> labels = tab->imageLabelList;
        for (XImageLabel* label : labels)
            Update(label, false);
    }
}

// Brings one label up to date. A tab with processDrawImg has a single label showing all its
// pictures painted together; in other tabs each label shows the picture at the same index. With
// repositionOnly such a single picture is just moved and keeps its last render; a composite is
// always drawn anew.
void XOpenglImageWidget::Update(XImageLabel* label, bool repositionOnly)
{
    TAB_DATA* tab = GetTabDataByLabel(label);
    if (!tab)
        return;
    // PrepareRender shrinks imageSize for each picture. This copy restores it and also serves as
    // the full size for placing the pictures.
    const QSize full = imageSize;
    const QSize area = imageRegionSize;
    if (tab->processDrawImg) {
        // One composite of the whole group on a white canvas of the full picture size.
        QImage canvas(full.isEmpty() ? QSize(1, 1) : full, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        if (area.isValid())
            label->setFixedSize(area);
        // The line width belongs to the shared parameters, so it is widened only for this drawing
        // and reset after it. With a width of 1.5, a full width of 2000 shown at 500 gives 6.
        const double lineWidth = GetOpenglParam()->lineWidth;
        GetOpenglParam()->lineWidth = lineWidth * ShrinkFactor(full, label->size());
        {
            // The inner block ends the painter before the canvas is stored and converted below.
            QPainter painter(&canvas);
            for (XDoorWindowImgEntity* picture : tab->imageList) {
                PrepareRender(picture);
                UpdateImage();
                picture->SetImage(image);
                // Has to be reset within the loop, or the next picture would take its share of
                // this one's size.
                imageSize = full;
                // Taken straight after this picture's render, as the renderer is used again for
                // the next one. OnImageLabelMouseDoubleClick looks up clicked texts in these
                // items.
                picture->SetOpenglTexturesItemVector(openglEs20Image->GetTexturesByParam());
                if (!image.isNull())
                    painter.drawImage(QPointF(picture->GetImgX(), picture->GetImgY()), image);
            }
        }
        GetOpenglParam()->lineWidth = lineWidth;
        // The composite is kept here at full size; the label gets only the reduced copy.
        tab->processDrawImg->setProperty("image", canvas);
        label->setPixmap(FittedPicture(canvas, label->size()));
        label->move(0, 0);
        return;
    }
    // imageList and imageLabelList run in parallel, so the label's index is the picture's index.
    // An unknown label gives -1, for which value() returns the null default.
    XDoorWindowImgEntity* picture = tab->imageList.value(tab->imageLabelList.indexOf(label), nullptr);
    if (!picture)
        return;
    if (!repositionOnly) {
        PrepareRender(picture);
        // The label takes the same share of the picture area as the render takes of the full
        // picture: a width scale of 0.7 in an area of 400 gives 280. qMax keeps a negative scale
        // or an invalid area from asking for a negative size.
        label->setFixedSize(qMax(0, int(picture->GetWidthScale() * area.width())),
                            qMax(0, int(picture->GetHeightScale() * area.height())));
        const double lineWidth = GetOpenglParam()->lineWidth;
        // Needs both new sizes: imageSize as reduced by PrepareRender and the label size set just
        // above. With the old label size the lines would be widened by the wrong factor.
        GetOpenglParam()->lineWidth = lineWidth * ShrinkFactor(imageSize, label->size());
        UpdateImage();
        GetOpenglParam()->lineWidth = lineWidth;
        picture->SetOpenglTexturesItemVector(openglEs20Image->GetTexturesByParam());
        picture->SetImage(image);
        // With no render or no room the label is emptied, so it does not go on showing an outdated
        // picture.
        if (image.isNull() || label->size().isEmpty())
            label->setPixmap(QPixmap());
        else
            label->setPixmap(FittedPicture(image, label->size()));
        imageSize = full;
    }
    // Positions are stored in full-picture pixels and converted for display: x 300 of a full width
    // of 2000 lands at 75 in an area 500 wide. mouseMoveEvent does the reverse.
    label->move(ToArea(picture->GetImgX(), area.width(), full.width()),
                ToArea(picture->GetImgY(), area.height(), full.height()));
}

// ---- view presets

void XOpenglImageWidget::ApplyViewPreset(double xAngle, double yAngle, int ortho)
{
    // A preset acts on the selected picture alone; without a selection nothing happens and no
    // change is reported.
    XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
    if (!picture)
        return;
    picture->SetXAngle(xAngle);
    picture->SetYAngle(yAngle);
    // Zoom and shift are reset along with the angles, so a preset gives the same view whatever was
    // dragged before.
    picture->SetScale(1);
    picture->SetXTranslation(0);
    picture->SetYTranslation(0);
    // ortho has three meanings: 1 sets the parallel projection, 0 the perspective one, and a
    // negative value keeps the picture's present choice.
    if (ortho >= 0)
        picture->SetIsOrtho(ortho == 1);
    emit SendPropertyChanged();
    Update(curImageLabel, false);
}

void XOpenglImageWidget::ParallelFrontViewClicked(bool) { ApplyViewPreset(0, 0, 1); }
void XOpenglImageWidget::PerspectiveViewClicked(bool) { ApplyViewPreset(0, 0, 0); }
// This preset and the ones after it pass -1, so they turn the picture without changing its
// projection.
void XOpenglImageWidget::TopLeftViewClicked(bool) { ApplyViewPreset(-30, -30, -1); }
void XOpenglImageWidget::TopRightViewClicked(bool) { ApplyViewPreset(-30, 30, -1); }
void XOpenglImageWidget::VerticalViewClicked(bool) { ApplyViewPreset(-90, 0, -1); }
void XOpenglImageWidget::SideViewClicked(bool) { ApplyViewPreset(0, 90, -1); }

void XOpenglImageWidget::RefreshClicked(bool)
{
    if (windowTypeEntity) {
        XInfo info; // the evaluation's own messages are not shown here
        // Runs before the redraw so that Update(-1) draws the pictures of all tabs from the
        // refreshed window type.
        windowTypeEntity->BeginProperty(info);
    }
    emit SendPropertyChanged();
    Update(-1);
}

// Each call renders every picture of every tab again, so its cost grows with their number.
void XOpenglImageWidget::animationFrameRefresh() { Update(-1); }

// ---- adding, deleting and laying out pictures

XDoorWindowImgEntity* XOpenglImageWidget::AppendPicture(TAB_DATA& tab, int groupSort)
{
    if (doorWindowImgList->isEmpty() || !doorWindowImgList->first()) {
        SendMessage(QStringLiteral("实例没有图片，无法添加"), 3);
        return nullptr;
    }
    // The new picture belongs to the same door window as the existing ones and takes that id from
    // the first picture, hence the check above for an empty list.
    auto* picture = new XDoorWindowImgEntity(doorWindowImgList->first()->GetDoorWindowId(),
                                             XLanguage::Tr(XLanguageContentType(835)) + QString::number(groupSort));
    picture->SetGroupSort(groupSort);
    picture->SetGroupIndex(tab.groupIndex);
    doorWindowImgList->append(picture);
    // The picture goes to the end of the tab's list just before its label is created, because both
    // lists must keep the same order and length.
    tab.imageList.append(picture);
    XImageLabel* label = CreateImageLabel(tab);
    // Qt leaves a child added to an already visible parent hidden until it is shown.
    label->show();
    // The item carries the picture's id, which is how it is found again for selection and removal.
    if (tab.imageCombo)
        tab.imageCombo->addItem(QIcon(), picture->GetName(), QVariant(picture->GetId()));
    return picture;
}

void XOpenglImageWidget::RemoveLastPicture(TAB_DATA& tab)
{
    if (tab.imageList.isEmpty())
        return;
    XDoorWindowImgEntity* picture = tab.imageList.takeLast();
    // The entity is only marked as deleted. It is not freed and stays in doorWindowImgList, so its
    // id can still be read below.
    picture->SetEntityDel();
    if (!tab.imageLabelList.isEmpty()) {
        XImageLabel* label = tab.imageLabelList.takeLast();
        // Both pointers must be cleared before the label is deleted, otherwise the next mouse
        // event would use a dead widget.
        if (label == curImageLabel)
            curImageLabel = nullptr;
        if (label == hoverImageLabel)
            hoverImageLabel = nullptr;
        delete label;
    }
    if (tab.imageCombo) {
        const int item = tab.imageCombo->findData(QVariant(picture->GetId()));
        if (item >= 0)
            tab.imageCombo->removeItem(item);
    }
}

// Adds a half-size picture to the current tab. Composite tabs are left out, as their pictures
// share a single label, and so are tabs without pictures.
void XOpenglImageWidget::OnAddImgBtnClicked(bool)
{
    TAB_DATA* tab = GetTabData(tabWidget ? tabWidget->currentIndex() : -1);
    if (!tab || tab->processDrawImg || tab->imageList.isEmpty())
        return;
    // The size before appending serves as the sort number: a tab with pictures 0 and 1 gives the
    // new one 2.
    XDoorWindowImgEntity* picture = AppendPicture(*tab, tab->imageList.size());
    if (!picture)
        return;
    picture->SetWidthScale(0.5);
    picture->SetHeightScale(0.5);
    // The new label is the last one. It is drawn only now, after the scales are set, since they
    // determine its render size.
    Update(tab->imageLabelList.last(), false);
    emit SendPropertyChanged();
}

void XOpenglImageWidget::OnDelImgBtnClicked(bool)
{
    TAB_DATA* tab = GetTabDataByLabel(curImageLabel);
    XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
    if (!tab || !picture) {
        SendMessage(QStringLiteral("请选择一个视角"), 3);
        return;
    }
    picture->SetEntityDel();
    // The index is taken while the label is still listed, and one index then removes from both
    // lists, so the remaining pictures and labels stay paired.
    const int index = tab->imageLabelList.indexOf(curImageLabel);
    tab->imageList.removeAt(index);
    XImageLabel* label = tab->imageLabelList.takeAt(index);
    label->setParent(nullptr);
    if (hoverImageLabel == label)
        hoverImageLabel = nullptr;
    // The selection ends with the picture: curImageLabel is reset before the label is freed, and
    // no other picture is selected in its place.
    curImageLabel = nullptr;
    delete label;
    if (tab->imageCombo) {
        const int item = tab->imageCombo->findData(QVariant(picture->GetId()));
        if (item >= 0)
            tab->imageCombo->removeItem(item);
    }
    emit SendPropertyChanged();
}

// Sets the current tab to a fixed layout: it first adds or removes pictures until the number fits,
// then assigns sizes and views, and redraws once at the end. Pictures beyond the layout are
// removed from the back, so the first ones survive.
void XOpenglImageWidget::SeparateBtnClicked(bool)
{
    const QObject* from = sender();
    // The button for two views makes 2 pictures, the one for three views 4. Another sender gives
    // 0, which ends the method below.
    const int n = from && from == twoViewButton ? 2 : from && from == threeViewButton ? 4 : 0;
    TAB_DATA* tab = GetTabData(tabWidget ? tabWidget->currentIndex() : -1);
    if (n == 0 || !tab || tab->processDrawImg)
        return;
    // The selection is dropped before pictures are removed, so no frame or pointer remains on a
    // label that may go.
    if (curImageLabel)
        curImageLabel->setFrameStyle(0);
    if (hoverImageLabel)
        hoverImageLabel->setFrameStyle(0);
    curImageLabel = nullptr;
    hoverImageLabel = nullptr;
    while (tab->imageList.size() < n) {
        // If no picture can be added the list does not grow, so the loop has to be left here or it
        // would run forever.
        if (!AppendPicture(*tab, tab->imageList.size()))
            return;
    }
    while (tab->imageList.size() > n)
        RemoveLastPicture(*tab);

    // The layouts are kept as single-precision constants: 0.7 is stored as 0.699999988079071.
    QList<XDoorWindowImgEntity*>& p = tab->imageList;
    // Gives a further view its own angles but the scale of the first picture and no shift, so the
    // same part appears equally enlarged in each. It relies on p[0], which the loops above
    // guarantee.
    const auto copyView = [&p](XDoorWindowImgEntity* to, double xAngle, double yAngle) {
        to->SetXAngle(xAngle);
        to->SetYAngle(yAngle);
        to->SetScale(p[0]->GetScale());
        to->SetXTranslation(0);
        to->SetYTranslation(0);
    };
    if (n == 4) {
        p[0]->SetWidthScale(double(0.7f)).SetHeightScale(double(0.7f));
        // The right-hand type keeps this narrow view to one hand for a symmetric window type,
        // where a pair would have to share a fifth of the width.
        p[1]->SetWidthScale(double(0.2f)).SetHeightScale(double(0.6f)).SetSymmetricType(qav::core::XOIW_ST_RIGHT);
        copyView(p[1], 0, 90);
        p[2]->SetWidthScale(double(0.7f)).SetHeightScale(double(0.3f));
        copyView(p[2], 90, 0);
        // Unlike the other two added views, this one goes without copyView and keeps its own
        // angles, scale and shift.
        p[3]->SetWidthScale(double(0.3f)).SetHeightScale(double(0.4f)).SetSymmetricType(qav::core::XOIW_ST_RIGHT);
    } else {
        // Both pictures take the full width and split the height 0.8 to 0.2; the lower share shows
        // the model turned by 90 about x.
        p[0]->SetWidthScale(double(1.0f)).SetHeightScale(double(0.8f));
        p[1]->SetWidthScale(double(1.0f)).SetHeightScale(double(0.2f));
        copyView(p[1], 90, 0);
    }
    Update(tabWidget->currentIndex());
    emit SendPropertyChanged();
}

// ---- editors

void XOpenglImageWidget::ShowPictureSettings(TAB_DATA* tab, XDoorWindowImgEntity* picture)
{
    // Copies the picture's values into the editors of its tab. Each editor is tested on its own,
    // so a tab may have only some of them.
    if (!tab || !picture)
        return;
    if (tab->widthScaleEdit)
        tab->widthScaleEdit->SetValue(picture->GetWidthScale());
    if (tab->heightScaleEdit)
        tab->heightScaleEdit->SetValue(picture->GetHeightScale());
    if (tab->imgXEdit)
        tab->imgXEdit->SetValue(picture->GetImgX());
    if (tab->imgYEdit)
        tab->imgYEdit->SetValue(picture->GetImgY());
    if (tab->showTypeCombo)
        tab->showTypeCombo->SetCurrentIndexByUserData(picture->GetShowType());
    if (tab->symmetricCombo)
        tab->symmetricCombo->SetCurrentIndexByUserData(picture->GetSymmetricType());
}

// Keeps the frame on one selected label: the old one loses it before the new one gets it. Passing
// null only clears the selection, and selecting the same label again does no harm.
void XOpenglImageWidget::SelectLabel(XImageLabel* label)
{
    if (curImageLabel && curImageLabel != label)
        curImageLabel->setFrameStyle(0);
    curImageLabel = label;
    if (label)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

// One slot for the number editors of all tabs: the sender is compared with each tab's editors to
// find which value was edited. The value goes to the selected picture, and the first match ends
// the search.
void XOpenglImageWidget::NumberEditChanged()
{
    XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
    if (!picture)
        return;
    const QObject* from = sender();
    for (const TAB_DATA& tab : tabDataList) {
        if (from == tab.widthScaleEdit) {
            // A scale changes the render size, so the picture is drawn again; the position edits
            // below only move the label.
            picture->SetWidthScale(tab.widthScaleEdit->GetDoubleValue());
            Update(curImageLabel, false);
        } else if (from == tab.heightScaleEdit) {
            picture->SetHeightScale(tab.heightScaleEdit->GetDoubleValue());
            Update(curImageLabel, false);
        } else if (from == tab.imgXEdit) {
            // Positions are whole pixels, cut towards zero: 12.9 becomes 12 and -3.7 becomes -3.
            picture->SetImgX(double(int(tab.imgXEdit->GetDoubleValue())));
            Update(curImageLabel, true);
        } else if (from == tab.imgYEdit) {
            picture->SetImgY(double(int(tab.imgYEdit->GetDoubleValue())));
            Update(curImageLabel, true);
        } else {
            continue;
        }
        emit SendPropertyChanged();
        return;
    }
}

void XOpenglImageWidget::ShowTypeChanged(int index)
{
    auto* combo = qobject_cast<XComboBox*>(sender());
    XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
    if (!combo || !picture)
        return;
    // The type is the item's user data, not its row, so the order of the entries is free.
    picture->SetShowType(combo->itemData(index).toInt());
    Update(curImageLabel, false);
    emit SendPropertyChanged();
}

void XOpenglImageWidget::SymmetricTypeChanged(int index)
{
    auto* combo = qobject_cast<XComboBox*>(sender());
    XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
    if (!combo || !picture)
        return;
    // This is the stored type. What appears can still differ: with symmetric chosen and no left
    // pieces but some right ones, ShownSymmetricType draws the right hand only.
    picture->SetSymmetricType(combo->itemData(index).toInt());
    Update(curImageLabel, false);
    emit SendPropertyChanged();
}

// The sort number belongs to the composite, so other tabs ignore it. It does not affect the
// drawing, so the change is reported without a redraw.
void XOpenglImageWidget::SortChanged(const QVariant& value)
{
    TAB_DATA* tab = GetTabData(tabWidget ? tabWidget->currentIndex() : -1);
    if (!tab || !tab->processDrawImg)
        return;
    tab->processDrawImg->SetSort(value.toInt());
    emit SendPropertyChanged();
}

// Like SortChanged, this concerns composite tabs only and reports the change without drawing.
void XOpenglImageWidget::IsOpenChanged()
{
    auto* edit = qobject_cast<XBoolEditWidget*>(sender());
    TAB_DATA* tab = GetTabData(tabWidget ? tabWidget->currentIndex() : -1);
    if (!edit || !tab || !tab->processDrawImg)
        return;
    tab->processDrawImg->setProperty("is_open", edit->GetValue());
    emit SendPropertyChanged();
}

// Choosing an entry in a tab's picture box selects that picture's label and loads its values into
// the editors. No picture data changes here, so nothing is drawn or reported.
void XOpenglImageWidget::TabCurImgLabelChanged(int)
{
    auto* combo = qobject_cast<XComboBox*>(sender());
    if (!combo)
        return;
    for (TAB_DATA& tab : tabDataList) {
        if (tab.imageCombo != combo)
            continue;
        // The id comes from the box's current entry and not from the index argument; it is then
        // searched in the tab's pictures, so the order of the entries need not match the list.
        const QString id = combo->currentData().toString();
        for (int i = 0; i < tab.imageList.size(); ++i) {
            if (tab.imageList[i]->GetId() != id)
                continue;
            // The label is fetched by the picture's index; if there is none, null is passed and
            // the selection is cleared.
            SelectLabel(tab.imageLabelList.value(i, nullptr));
            ShowPictureSettings(&tab, tab.imageList[i]);
            return;
        }
        return;
    }
}

} // namespace qav::ui::custom
