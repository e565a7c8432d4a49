#include "StaysFlat.h"
#include "module/task/TaskPanel.h"

namespace jade {
namespace {

// The dialog and the tracker are never closed, so each round shows much and then little.
STAYS_FLAT(taskDialog, TaskPanel::instance().updatView(TaskRecord{"task_1_4_02"});
           TaskPanel::instance().show(); client.frame();
           TaskPanel::instance().updatView(TaskRecord{"task_1_1"}))
STAYS_FLAT(taskTracker, client.receive(server::taskList{{{"task_1_5"}, {"task_2_1_03", TASK_COMPLETE}}});
           client.frame(); client.receive(server::taskList{}))

} // namespace
} // namespace jade
