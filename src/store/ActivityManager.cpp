/*
 * Stores the new count before it has the tasks refreshed, so that the refresh can already read it.
 */
#include "store/ActivityManager.h"

#include "store/TaskManager.h"

namespace jade {

void ActivityManager::setKuangdongNum(int num) {
    instance().kuangdongNum_ = num;
    TaskManager::refreshTask();
}

} // namespace jade
