#pragma once

#include "component/CellList.h"

namespace jade {

/// Lists the hero's buffs with the time that each has left, until the pointer goes down anywhere.
class BuffTip : public Singleton<BuffTip> {
public:
    struct Entry {
        std::int64_t id = 0;
        std::optional<double> time; ///< Its end on the frame clock; none for a buff that does not end.
    };

    static void show(const Node& anchor, std::vector<Entry> list);
    /// Takes the list whether or not the popup is open.
    static void refresh(std::vector<Entry> list);
    static void hide();

private:
    void build();
    void updateTimes();

    Ref<Node> node_;
    RowList rows_;
    std::vector<Entry> list_; ///< One for each row.
};

} // namespace jade
