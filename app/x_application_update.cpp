// The application object: the program update check of the start-up.
#include "x_application.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "service/network/x_update_network_service.h"
#include "x_process_starter.h"
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

using qav::core::XInfo;

namespace qav {

namespace {
// A notice with one button "关闭", titled "提示".
void ShowNotice(const QString& text)
{
    QMessageBox box(QMessageBox::Information, qav::core::XLanguage::Tr(18), text, QMessageBox::NoButton);
    QPushButton* close = box.addButton(qav::core::XLanguage::Tr(1286), QMessageBox::AcceptRole);
    box.setEscapeButton(close);
    qav::ui::custom::XModalHook::Exec(&box);
}
} // namespace

int XApplication::GetUpdateProgress(int index, int count)
{
    const float share = 80.0f / float(count);
    return int(double(index + 1) * double(share) + 10.0);
}

// Asks the cloud service for a newer program. True lets the start-up go on; false ends it (after a
// failed check, a notice about an update that cannot be installed from here, or the offer to run
// the updater, whatever the answer).
bool XApplication::CheckUpdate()
{
    using qav::service::network::XUpdateNetworkService;
    XUpdateNetworkService* service = XUpdateNetworkService::GetService();
    XInfo info;
    bool isToNext = false;
    service->GetIsUpdate(isToNext, info);
    if (!info.GetIsFunResult()) {
        X_LOG_INFO << info.GetInfo();
        ShowNotice(info.GetInfo());
        return FailStartup(QStringLiteral("检查程序更新失败"), info);
    }
    if (!info.GetParamsMap().value(QStringLiteral("isUpdate")).toBool())
        return true;
    const QString updateText = info.GetInfo();
    if (!isToNext) {
        ShowNotice(updateText);
        return FailStartup(QStringLiteral("程序需要更新"), XInfo(updateText));
    }
    XInfo begin(10110);
    emit SendCommandMsg(begin);
    emit SendProgress(10);
    QStringList entries;
    XInfo listInfo;
    service->GetUpdateFileIdList(entries, listInfo);
    if (listInfo.GetIsFunResult()) {
        for (int i = 0; i < entries.size(); ++i) {
            emit SendProgress(GetUpdateProgress(i, int(entries.size())));
            XInfo fileInfo;
            service->DownloadUpdateFile(entries.at(i), fileInfo);
            if (!fileInfo.GetIsFunResult()) {
                const QString text = qav::core::XLanguage::Tr(10111) + QStringLiteral("->") + fileInfo.GetInfo();
                X_LOG_INFO << text;
                ShowNotice(text);
                return FailStartup(QStringLiteral("程序需要更新"), XInfo(text));
            }
        }
    } else {
        X_LOG_INFO << listInfo.GetInfo();
    }
    emit SendProgress(100);
    QMessageBox box(QMessageBox::Question, qav::core::XLanguage::Tr(18),
                    qav::core::XLanguage::Tr(10112) + QLatin1Char('\n') + updateText, QMessageBox::NoButton);
    QPushButton* ok = box.addButton(qav::core::XLanguage::Tr(15), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(qav::core::XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
    qav::ui::custom::XModalHook::Exec(&box);
    if (box.clickedButton() == ok) {
        const QString updater = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("QavUpdate"));
        if (!qav::XProcessStarter::StartDetached(updater, {}))
            X_LOG_INFO << "更新程序没有启动：" << updater;
    }
    return FailStartup(QStringLiteral("程序需要更新"), XInfo(updateText));
}

} // namespace qav
