// Dialog that plays a video or sound, or shows a picture or animation, attached to a record.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QLabel;
class QMediaPlayer;
class QScrollArea;
class QVBoxLayout;
class QVideoWidget;

namespace qav::ui::dialog {

// Starts playback as soon as it is built and stops it when it is destroyed; it has no controls.
// Callers ask GetIsShow first and leave other file types to the desktop.
class QAV_CORE_API XMultiMediaDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XMultiMediaDialog(const QString& filePath, QWidget* parent = nullptr);
    ~XMultiMediaDialog() override;

    // True for exactly "mp4", "mp3", "wav", "wma", "bmp", "jpg", "png" and "gif" (lower case only).
    static bool GetIsShow(const QString& suffix);

    QScrollArea* GetScrollArea() const { return scrollArea; }
    QVideoWidget* GetVideoWidget() const { return videoWidget; }
    QMediaPlayer* GetMediaPlayer() const { return mediaPlayer; }
    // The label in the scroll area; null for video.
    QLabel* GetLabel() const { return label; }

private:
    void ShowVideo(const QString& filePath);
    void PlaySound(const QString& filePath, const QString& iconPath);
    void ShowPicture(const QPixmap& pixmap);
    void ShowMovie(const QString& filePath);

    QVBoxLayout* mainLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QVideoWidget* videoWidget = nullptr;
    QMediaPlayer* mediaPlayer = nullptr;
    QLabel* label = nullptr;
};

} // namespace qav::ui::dialog
