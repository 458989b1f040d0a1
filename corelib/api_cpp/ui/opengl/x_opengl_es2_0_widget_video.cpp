// The window design view's animation and video: one frame step per timer tick, the frame pictures
// of a recording, the video encoder process and the saving of its output.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_animation_function_paramter.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {

const QString frameProgressText = QStringLiteral("生成视频帧");
// How many of the encoder's last log lines a failure report carries.
constexpr int errorTailLines = 5;

// Copies the file through a temporary file beside the target; the target is replaced only when the
// whole copy was written, so a failed copy leaves an existing target as it was.
bool CopyFileReplacing(const QString& source, const QString& target, XInfo& info)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        info.Append(QStringLiteral("无法创建文件夹：") + folder);
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        info.Append(QStringLiteral("无法读取视频文件：") + source + QStringLiteral("，") + in.errorString());
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        info.Append(QStringLiteral("无法写入文件：") + target + QStringLiteral("，") + out.errorString());
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            info.Append(QStringLiteral("视频文件复制失败：") + target);
            return false;
        }
    }
    QString why;
    if (!qav::core::XFileTool::Commit(out, &why)) {
        info.Append(QStringLiteral("无法写入文件：") + target + QStringLiteral("，") + why);
        return false;
    }
    return true;
}

} // namespace

QString XOpenglEs20Widget::GetVideoEncoderProgram() const
{
    if (!videoEncoderProgram.isEmpty())
        return videoEncoderProgram;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ffmpeg"));
    if (QFileInfo(beside).isExecutable() && QFileInfo(beside).isFile())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // Without a program found the bare name lets the process report FailedToStart.
    return onPath.isEmpty() ? QStringLiteral("ffmpeg") : onPath;
}

// The frame folder of the window type: the video root + "/" + its id. Refused (empty, reason in
// info) for an id that is not in UUID form and for a folder that does not resolve inside the root,
// such as a link leading elsewhere, since the folder is emptied recursively.
QString XOpenglEs20Widget::GetVideoFrameFolder(XInfo& info) const
{
    const QString id = windowType ? windowType->GetId() : QString();
    if (!XDataRoot::IsUuidId(id)) {
        info.Append(QStringLiteral("模型编号不是有效的UUID，无法使用视频帧文件夹：") + id);
        return {};
    }
    const QString root = QDir::cleanPath(XWindowTypeEntity::GetAnimationVideoDir());
    if (!XDataRoot::MakeFolder(root)) {
        info.Append(QStringLiteral("无法创建视频文件夹：") + root);
        return {};
    }
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString folder = QDir(root).filePath(id);
    const QFileInfo entry(folder);
    if (entry.isSymLink() || (entry.exists() && !entry.isDir())
        || (entry.exists() && !entry.canonicalFilePath().startsWith(realRoot + QLatin1Char('/')))) {
        info.Append(QStringLiteral("视频帧文件夹不在视频文件夹内：") + folder);
        return {};
    }
    return folder;
}

// Recording starts: the frame folder is emptied and made again, the recording gets a progress id.
// When the folder is refused or cannot be made, recording stops with a message and nothing is deleted.
void XOpenglEs20Widget::BeginVideoRecording()
{
    XInfo info;
    QString folder = GetVideoFrameFolder(info);
    if (!folder.isEmpty()) {
        QDir dir(folder);
        if ((dir.exists() && !dir.removeRecursively()) || !XDataRoot::MakeFolder(folder)) {
            info.Append(QStringLiteral("无法清空视频帧文件夹：") + folder);
            folder.clear();
        }
    }
    if (folder.isEmpty()) {
        info.Prepend(QStringLiteral("视频录制已停止："));
        StopVideoRecording(info);
        return;
    }
    videoFrameFolder = folder;
    videoId = XBaseEntity::GetNewId();
}

// Recording ends without a video; the animation plays on.
void XOpenglEs20Widget::StopVideoRecording(XInfo& info)
{
    isVideoRecording = false;
    videoId.clear();
    info.SetError();
    X_LOG_WARNING << info.GetInfo();
    emit SendCommandMsg(info);
}

void XOpenglEs20Widget::RefreshAnimationFrame()
{
    if (!windowType) {
        animationTimer->stop();
        return;
    }
    const int frame = animationFrame;
    const int total = animationFrameTotal;
    if (isVideoRecording) {
        const int run = animationRun;
        const QPixmap view = grab();
        // Painting the grab may have rebuilt the buffers, which restarts the animation.
        if (run != animationRun)
            return;
        // The encoder's 4:2:0 pictures need even sizes: 801 x 600 becomes 800 x 600.
        const QSize even(view.width() & ~1, view.height() & ~1);
        const QImage picture = view.toImage().scaled(even, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString path = videoFrameFolder + QStringLiteral("/image")
            + XDataTypeTool::IntToStringByZeroPadding(frame, total) + QStringLiteral(".jpg");
        if (picture.isNull() || !picture.save(path)) {
            XInfo info(QStringLiteral("视频录制已停止：视频帧保存失败：") + path);
            StopVideoRecording(info);
        } else {
            const int percent = total > 0 ? int(double(frame) / total * 100.0) : 100;
            emit SendInitProgress(videoId, frameProgressText, percent);
        }
    }
    if (frame > total) {
        animationTimer->stop();
        if (isVideoRecording)
            StartVideoEncoder();
        return;
    }
    QHash<QObject*, QMatrix4x4>& matrices = GetOpenglParam()->assemblyMatrices;
    for (XAnimationFunctionTool* tool : windowType->GetAnimationFunctionToolList()) {
        if (!tool)
            continue;
        for (const X_ANIMATION_FUNCTION_PARAMTER& param : tool->GetFuntionParamterList()) {
            const int index = frame - param.startFrame;
            if (frame < param.startFrame || frame >= param.endFrame || index >= param.frameMatrixList.size())
                continue;
            const QMatrix4x4& step = param.frameMatrixList.at(index);
            for (XBaseEntity* assembly : param.entityList) {
                auto it = matrices.find(assembly);
                if (it == matrices.end())
                    matrices.insert(assembly, step);
                else
                    it.value() = step * it.value();
            }
        }
    }
    update();
    ++animationFrame;
}

void XOpenglEs20Widget::StartVideoEncoder()
{
    XInfo started(QStringLiteral("启动视频转换"));
    emit SendCommandMsg(started);
    videoErrorTail.clear();
    videoErrorPending.clear();
    const QString digits = QString::number(QString::number(animationFrameTotal).size());
    const QStringList arguments{QStringLiteral("-framerate"), QStringLiteral("25"), QStringLiteral("-i"),
                                videoFrameFolder + QStringLiteral("/image%0") + digits + QStringLiteral("d.jpg"),
                                QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"),
                                QStringLiteral("18"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                videoFrameFolder + QStringLiteral("/output.mp4")};
    videoProcess->start(GetVideoEncoderProgram(), arguments, QIODevice::ReadWrite);
    emit SendInitProgress(videoId, frameProgressText, 100);
    isVideoRecording = false;
    videoId.clear();
}

void XOpenglEs20Widget::OnVideoProcessOutput()
{
    const QString text = QString::fromLocal8Bit(videoProcess->readAllStandardOutput());
    if (text.isEmpty())
        return;
    X_LOG_DEBUG << text;
    XInfo info(text);
    emit SendCommandMsg(info);
}

// The encoder logs to its error channel only; the last lines are kept for a failure report.
void XOpenglEs20Widget::OnVideoProcessErrorOutput()
{
    videoErrorPending += QString::fromLocal8Bit(videoProcess->readAllStandardError());
    QStringList lines = videoErrorPending.split(QRegularExpression(QStringLiteral("[\r\n]")));
    videoErrorPending = lines.takeLast(); // an unfinished line waits for its end
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        X_LOG_DEBUG << line;
        videoErrorTail.append(line.trimmed());
        while (videoErrorTail.size() > errorTailLines)
            videoErrorTail.removeFirst();
    }
}

void XOpenglEs20Widget::OnVideoProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    OnVideoProcessErrorOutput();
    if (!videoErrorPending.trimmed().isEmpty()) {
        videoErrorTail.append(videoErrorPending.trimmed());
        videoErrorPending.clear();
        while (videoErrorTail.size() > errorTailLines)
            videoErrorTail.removeFirst();
    }
    const QString output = videoFrameFolder + QStringLiteral("/output.mp4");
    const QFileInfo file(output);
    XInfo info;
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        info.Append(QStringLiteral("视频生成失败，ffmpeg")
                    + (exitStatus == QProcess::NormalExit ? QStringLiteral("正常退出") : QStringLiteral("异常退出"))
                    + QStringLiteral("，退出代码：") + QString::number(exitCode));
    } else if (!file.isFile() || file.size() <= 0) {
        info.Append(QStringLiteral("视频生成结束，但在指定路径：") + file.absolutePath()
                    + QStringLiteral("未发现输出文件output.mp4"));
    } else {
        const QString target = XModalHook::GetSaveFileName(this, QStringLiteral("保存视频"), QString(),
                                                           QStringLiteral("MP4视频(*.mp4);;所有文件(*.*)"));
        if (target.isEmpty())
            return;
        if (CopyFileReplacing(output, target, info)) {
            XInfo done(QStringLiteral("视频保存完成"));
            emit SendCommandMsg(done);
            return;
        }
        info.Prepend(QStringLiteral("视频保存失败："));
        info.SetError();
        X_LOG_WARNING << info.GetInfo();
        emit SendCommandMsg(info);
        return;
    }
    for (const QString& line : qAsConst(videoErrorTail))
        info.Append(QLatin1Char('\n') + line);
    info.SetError();
    X_LOG_INFO << info.GetInfo();
    emit SendCommandMsg(info);
}

void XOpenglEs20Widget::OnErrorOccurredByAnimationVideoProcess(QProcess::ProcessError error)
{
    QString text;
    switch (error) {
    case QProcess::FailedToStart: text = QStringLiteral("ffmpeg启动失败。可能是未发现程序，或没有足够的权限来调用该程序。"); break;
    case QProcess::Crashed: text = QStringLiteral("ffmpeg进程在成功启动后不久就崩溃了。"); break;
    case QProcess::Timedout: text = QStringLiteral("ffmpeg进程超时。"); break;
    case QProcess::ReadError: text = QStringLiteral("尝试从ffmpeg进程中读取数据时出错。例如，该进程可能未运行。"); break;
    case QProcess::WriteError:
        text = QStringLiteral("尝试向ffmpeg进程写入时出错。例如，该进程可能未运行，或者可能已关闭其输入通道。");
        break;
    case QProcess::UnknownError: text = QStringLiteral("ffmpeg发生了一个未知错误。"); break;
    default: text = QStringLiteral("视频生成出现未知异常，代号：") + QString::number(int(error)); break;
    }
    X_LOG_DEBUG << text;
    XInfo info(text);
    info.SetError();
    emit SendCommandMsg(info);
}

} // namespace qav::ui::custom
