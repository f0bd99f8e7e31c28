/*
 * Turns a posted notification into coins: an `int` payload is added to the wallet, any other type
 * is ignored.
 */
#include "Progress/CoinService.h"

void UpdateCoinsObj::refreshCoins(const std::any& payload) {
    if (const int* amount = std::any_cast<int>(&payload)) CoinService::getInstance()->addCoins(*amount);
}

void CoinService::startCoinsUpdateListenser() {
    subscription_ =
        engine::director().notifications().subscribe("kGetCoinsNotificationKey", UpdateCoinsObj::refreshCoins);
}
