// Cloud service of the program update.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QString>
#include <QStringList>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Asks whether a newer program exists, lists its files and downloads them into the update folder
// of the data root. Every operation reports through the result flag of its `XInfo`.
class XUpdateNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XUpdateNetworkService* GetService();

    // With a reply holding "isUpdate", "info" and "isToNext": the parameter "isUpdate", the "info"
    // text in `info`, `isToNext`, and the flag set; otherwise text 10249.
    void GetIsUpdate(bool& isToNext, qav::core::XInfo& info);
    // Appends the file entries ("id|folder") of the reply's array.
    void GetUpdateFileIdList(QStringList& ids, qav::core::XInfo& info);
    // Downloads the file of an entry "id|folder" into <data root>/update/<folder>. An entry that is
    // not two non-empty parts, or whose folder is absolute, climbs with ".." or resolves outside the
    // update folder, is refused as malformed without a request.
    void DownloadUpdateFile(const QString& entry, qav::core::XInfo& info);
    // The folder under the data root that the update files go to.
    static QString GetUpdateFolder();

private:
    XUpdateNetworkService();
};

} // namespace qav::service::network
