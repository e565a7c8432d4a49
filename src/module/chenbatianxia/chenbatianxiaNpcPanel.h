#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the kill-ranking battle.
class chenbatianxiaNpcPanel : public Singleton<chenbatianxiaNpcPanel> {
public:
    void show() { notBuiltYet("chenbatianxiaNpcPanel.show"); }

    std::string npcId;
};

} // namespace jade
