/*
 * Builds the tables and reads them in, one after another in the order listed.
 */
#include "Toolkit/Data/DataManager.h"

namespace kb {
namespace {

template <class... Tables>
void load(std::unique_ptr<Tables>&... tables) {
    ((tables = std::make_unique<Tables>())->loadData(), ...);
}

}  // namespace

void DataManager::loadDataTable() {
    // Set on entry, so later calls keep the tables and any pointers into them.
    if (std::exchange(loaded_, true)) return;
    load(functions_, footSpa_, dramas_, faceSpa_, backSpa_, changeClothes_, missions_, taskIntros_,
         goHomeChangeClothes_, checkpoints_, hairSalon_);
}

}  // namespace kb
