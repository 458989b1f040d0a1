// Hover, selection and the drag operations of the picture editor, its tab-bar menu and the typed
// input of a window-type parameter after a double-click on a text of a picture.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <cmath>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::entity::doorwindow::XDoorWindowImgEntity;

namespace qav::ui::custom {

// Keeps the four drag tools exclusive: every button is unchecked and the state falls back to None
// before the sender is looked at, so clicking the active tool again, which arrives with checked
// false, ends with no tool. A call without a known sender also leaves None. The state chosen here
// decides which picture value mousePressEvent remembers and mouseMoveEvent changes.
void XOpenglImageWidget::OperationClicked(bool checked)
{
    auto* from = qobject_cast<QToolButton*>(sender());
    const QList<QToolButton*> buttons{rotateButton, translateButton, zoomButton, luminanceButton};
    for (QToolButton* button : buttons) {
        // setChecked() does not emit clicked(), so resetting the other buttons raises no further
        // click.
        if (button)
            button->setChecked(false);
    }
    openglState = None;
    if (!from || !buttons.contains(from))
        return;
    from->setChecked(checked);
    if (!checked)
        return;
    if (from == rotateButton)
        openglState = Rotate;
    else if (from == translateButton)
        openglState = Translate;
    else if (from == zoomButton)
        openglState = Zoom;
    else
        openglState = Luminance;
}

// Serves three kinds of watched object: the tab widget (cursor shape), its tab bar (context menu)
// and the picture labels (hover frame). It only observes: each event goes on to the base class,
// whose result is returned, so the watched widgets still get their events.
bool XOpenglImageWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (tabWidget && watched == tabWidget) {
        if (event->type() == QEvent::Enter) {
            switch (openglState) {
            case Rotate:
                // A hot spot of -1, -1 makes Qt use the centre of the pixmap.
                setCursor(QCursor(QPixmap(QStringLiteral(":/cursor/DynamicRotationCursor.png")), -1, -1));
                break;
            case Translate:
                setCursor(Qt::SizeAllCursor);
                break;
            case Zoom:
            case Luminance:
                setCursor(Qt::SizeHorCursor);
                break;
            default:
                setCursor(Qt::ArrowCursor);
                break;
            }
        } else if (event->type() == QEvent::Leave) {
            setCursor(Qt::ArrowCursor);
        }
    } else if (tabWidget && watched == tabWidget->tabBar()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int index = tabWidget->tabBar()->tabAt(mouse->pos());
            // tabAt() gives -1 beside the tabs, so a right click on the empty part of the bar
            // opens no menu.
            if (mouse->button() == Qt::RightButton && index >= 0) {
                auto* menu = new QMenu(this);
                auto* action = new XAction(XLanguage::Tr(XLanguageContentType(77)), menu);
                // The clicked tab need not be the current one, so its index travels with the
                // action.
                action->AddParam(QStringLiteral("tabIndex"), index);
                menu->addAction(action);
                connect(menu, &QMenu::triggered, this, &XOpenglImageWidget::TrigerMenu);
                XModalHook::ExecMenu(menu, tabWidget->mapToGlobal(mouse->pos()));
                delete menu;
            }
        }
    } else if (auto* label = qobject_cast<XImageLabel*>(watched); label && openglState == None) {
        // Hover counts only while no drag tool is active. With a tool on, hoverImageLabel keeps
        // its last value and moving over another picture does not change the frames.
        if (event->type() == QEvent::Enter && GetTabDataByLabel(label)) {
            // A label can be entered before the previous one has reported its Leave, so the old
            // frame is removed here as well. The selected label keeps its frame in either case.
            if (hoverImageLabel && hoverImageLabel != curImageLabel && hoverImageLabel != label)
                hoverImageLabel->setFrameStyle(0);
            hoverImageLabel = label;
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        } else if (event->type() == QEvent::Leave) {
            if (label != curImageLabel)
                label->setFrameStyle(0);
            // Cleared only if it still points to the label being left; a label entered meanwhile
            // must stay the hovered one.
            if (hoverImageLabel == label)
                hoverImageLabel = nullptr;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void XOpenglImageWidget::HideInputWidget()
{
    if (inputWidget)
        inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
}

// Starts a drag in a fixed order: close the input box, settle which picture is selected, then
// remember that picture's values. Reading the values before the selection would start the drag of
// a newly clicked picture from the numbers of the old one.
void XOpenglImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (inputWidget && !inputWidget->isHidden())
        HideInputWidget();
    // The press position and the values read below are the fixed base of the whole drag.
    // mouseMoveEvent adds the total distance to them, not the step since the last event, so
    // rounding does not add up.
    pressPos = event->pos();
    isPressed = true;
    pressValueX = 0;
    pressValueY = 0;
    if (openglState == None) {
        // Without a tool, a press on another picture selects it and brings the tab's picture box
        // and editors in line with it; a press beside all pictures drops the selection. A press on
        // the selected picture changes nothing and just begins to move it.
        if (hoverImageLabel && hoverImageLabel != curImageLabel) {
            SelectLabel(hoverImageLabel);
            TAB_DATA* tab = GetTabDataByLabel(curImageLabel);
            XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
            if (tab && picture) {
                if (tab->imageCombo)
                    tab->imageCombo->SetCurrentIndexByUserData(QVariant(picture->GetId()));
                ShowPictureSettings(tab, picture);
            }
        } else if (!hoverImageLabel) {
            if (curImageLabel)
                curImageLabel->setFrameStyle(0);
            curImageLabel = nullptr;
        }
    }
    // What is remembered follows the tool. Zoom and Luminance have a single value, kept in
    // pressValueX, while pressValueY stays 0. Each case here must match the same case in
    // mouseMoveEvent.
    if (XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel)) {
        switch (openglState) {
        case None:
            pressValueX = picture->GetImgX();
            pressValueY = picture->GetImgY();
            break;
        case Rotate:
            pressValueX = picture->GetXAngle();
            pressValueY = picture->GetYAngle();
            break;
        case Translate:
            pressValueX = picture->GetXTranslation();
            pressValueY = picture->GetYTranslation();
            break;
        case Zoom:
            pressValueX = picture->GetScale();
            break;
        case Luminance:
            pressValueX = picture->GetLuminance();
            break;
        }
    }
    QWidget::mousePressEvent(event);
}

// Recomputes the dragged value from the base taken at the press and redraws the selected picture.
// Without a held button or a selected picture the event only goes to the base class.
void XOpenglImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    XDoorWindowImgEntity* picture = GetDoorWindowImgEntityByLabel(curImageLabel);
    if (!isPressed || !picture) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const double dx = event->pos().x() - pressPos.x();
    const double dy = event->pos().y() - pressPos.y();
    switch (openglState) {
    case None:
        // Pixels of the picture area into pixels of the full picture; an empty area moves nothing.
        if (imageRegionSize.width() > 0)
            picture->SetImgX(std::trunc(dx * imageSize.width() / imageRegionSize.width() + pressValueX));
        if (imageRegionSize.height() > 0)
            picture->SetImgY(std::trunc(dy * imageSize.height() / imageRegionSize.height() + pressValueY));
        break;
    case Rotate:
        // The larger of the two distances picks the one axis to turn, a tie going to the x angle.
        // From a y angle of 30, a drag of 40 right and 10 down gives 70 and does not set the x
        // angle in this event. Horizontal movement turns about y, vertical about x.
        if (std::abs(dx) > std::abs(dy))
            picture->SetYAngle(pressValueY + dx);
        else
            picture->SetXAngle(pressValueX + dy);
        break;
    case Translate:
        if (std::abs(dx) > std::abs(dy))
            picture->SetXTranslation(pressValueX + dx);
        else
            picture->SetYTranslation(pressValueY + dy);
        break;
    case Zoom:
        // 100 pixels change the scale by 1: from 1.0, a drag of 50 pixels to the right gives 1.5.
        // Luminance below uses the same ratio.
        picture->SetScale(pressValueX + dx / 100);
        break;
    case Luminance:
        picture->SetLuminance(pressValueX + dx / 100);
        break;
    }
    emit SendPropertyChanged();
    // Moving a picture changes only where its label sits, so state None asks for repositioning
    // alone; the tools change the drawing itself and need a new render.
    Update(curImageLabel, openglState == None);
}

void XOpenglImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    isPressed = false;
    QWidget::mouseReleaseEvent(event);
}

// Finds the picture and the point within it, asks the renderer which text lies there, and opens
// the number box if that text carries a value. The hit stays in texturesParamMap until
// OnWtParamInput completes it with the typed number.
void XOpenglImageWidget::OnImageLabelMouseDoubleClick(const QPoint& localPos, const QPoint&)
{
    auto* label = qobject_cast<XImageLabel*>(sender());
    TAB_DATA* tab = GetTabDataByLabel(label);
    if (!tab)
        return;
    XDoorWindowImgEntity* picture = nullptr;
    QPoint point = localPos;
    QSize size = label->GetSize();
    if (!size.isValid())
        return;
    if (!tab->processDrawImg) {
        picture = GetDoorWindowImgEntityByLabel(label);
    } else {
        // The composite: the point in full-picture pixels, then the picture whose rectangle holds it.
        const QVector2D m = XGeometricTool::GetScreenNormalized(localPos, size);
        // The normalized point runs from -1 to 1 with y upwards, pixels run from 0 with y
        // downwards. In a full picture of 800 x 600, (0.5, 0.5) becomes x = 800 * 1.5 / 2 = 600
        // and y = 600 * 0.5 / 2 = 150.
        const QPoint p(int(imageSize.width() * (m.x() + 1) / 2), int(imageSize.height() * (1 - m.y()) / 2));
        for (XDoorWindowImgEntity* candidate : tab->imageList) {
            // The extra pixel takes in the far edge: a picture 100 wide at x 20 accepts 20 to 120.
            const QRect rect(int(candidate->GetImgX()), int(candidate->GetImgY()), candidate->GetImage().width() + 1,
                             candidate->GetImage().height() + 1);
            if (rect.contains(p)) {
                picture = candidate;
                // From here on point and size refer to the picture found, not to the label, since
                // its text items are looked up relative to its own render.
                point = p - QPoint(int(candidate->GetImgX()), int(candidate->GetImgY()));
                size = candidate->GetImage().size();
                break;
            }
        }
    }
    if (!picture || size.isEmpty())
        return;
    // The picture's text items are those of the very render it shows, taken where that render
    // drew them: both hands of a side-by-side picture in one scene, the mirrored hand mirrored in
    // the model. So the point needs no folding or flipping for any layout; one that did would
    // look for a text beside (or in the other hand of) the digits that were clicked.
    if (windowTypeEntity && windowTypeEntity->GetIsSymmetric()) {
        const int shown = ShownSymmetricType(picture->GetSymmetricType());
        if (shown != qav::core::XOIW_ST_SYMMETRIC && shown != qav::core::XOIW_ST_LEFT
            && shown != qav::core::XOIW_ST_RIGHT)
            X_LOG_INFO << "未配置绘制类型";
    }
    const QVector2D n = XGeometricTool::GetScreenNormalized(point, size);
    texturesParamMap = openglEs20Image->GetTexturesParamMap(picture->GetOpenglTexturesItemVector(), n);
    if (!texturesParamMap.contains(QStringLiteral("value")) || !inputWidget)
        return;
    // The box is placed from localPos, the real click in the label; point may by now be in picture
    // pixels.
    inputWidget->move(label->mapToGlobal(localPos));
    inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(XLanguageContentType(10016)),
                          XOpenglUserInputWidget::Number);
    // The box is a window of its own: its field holds the keyboard only once that window is the
    // active one, else the keys typed go on to the view under it until the box is clicked.
    inputWidget->raise();
    inputWidget->activateWindow();
}

// Takes the first value typed in the box. Text that is no number gives a message and leaves the
// box open for another try; a number is added to the hit stored by the double-click, passed to the
// window type, and the outcome is sent on before the box closes.
void XOpenglImageWidget::OnWtParamInput(const QList<QVariant>& values)
{
    if (values.isEmpty())
        return;
    bool ok = false;
    const double value = values.first().toDouble(&ok);
    if (!ok) {
        SendMessage(XLanguage::Tr(XLanguageContentType(10156)), 3);
        return;
    }
    texturesParamMap.insert(QStringLiteral("inputValue"), value);
    XInfo info;
    if (windowTypeEntity)
        windowTypeEntity->GetParamChangedValueByTexturesParam(texturesParamMap, info);
    emit SendWtParamChanged(info);
    HideInputWidget();
}

void XOpenglImageWidget::OnWtParamInputCancel() { HideInputWidget(); }

} // namespace qav::ui::custom
