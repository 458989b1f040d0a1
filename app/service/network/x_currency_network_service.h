// Cloud service of the account's coin balances and experience.
#pragma once
#include "service/network/x_base_network_service.h"

#include <QString>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Reads the profile-coin, offcut-coin and experience balances of the signed-in account and saves
// the experience gained during a run.
class XCurrencyNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XCurrencyNetworkService* GetService();

    // False (outputs untouched) without a link, when the request fails or the reply's "result" is
    // not true; a missing count reads as 0.
    bool GetAll(int& xcbCount, int& ltbCount, int& jyCount);
    // The reply's "result"; true without a request when there is nothing to save.
    bool SaveJy(int jy);
    // The profile-coin balance; false (count untouched) without a link, a reply or "result" true.
    bool GetXcbCount(int& count);
    // Reports that the user opened the advert `resourceId`. `ltb` gets the offcut-coin balance of
    // the reply even when it refuses; a failed request gives text 10249 with the error type.
    bool UserViewAds(const QString& resourceId, int& ltb, qav::core::XInfo& info);

private:
    XCurrencyNetworkService();
};

} // namespace qav::service::network
