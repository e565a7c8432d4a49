#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"

#include <deque>

namespace jade {

class TipAttrColumn;

/// The line that tells of one attribute's change.
class TipAttrItem : public Cell<TipAttrItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/TipAttrItem";

    void onInit(std::string_view value, std::optional<std::string_view> maxValue, std::optional<bool> up,
                std::string_view assetId);
    /// Stands in the column for a while, then leaves it, rises, fades, and returns to its pool.
    void showIn(TipAttrColumn& column);

private:
    void leaveColumn();
    void rise(float startY, float progress);
    void park();

    Ref<TipAttrColumn> column_;
};

inline constexpr PoolType<TipAttrItem> TYPE_TIP_ATTR{"TYPE_TIP_ATTR"};

/// The column of attribute lines. Lines shown together stack in it. A line that rises out of it leaves an
/// empty place behind until the last rising line has gone, so that neither the lines below nor new ones
/// slide into its way; until then, and while the column is full, new lines wait their turn.
class TipAttrColumn : public ScriptBehaviour {
public:
    /// Makes `lines` ahead into the pool, and room for as many places.
    void makeAhead(int lines);
    void add(std::string_view value, std::optional<std::string_view> maxValue, std::optional<bool> up,
             std::string_view assetId);
    /// Called by a line that leaves the column.
    void holdPlaceOf(const Node& line);
    /// Called by a line that has finished rising and has gone back to its pool.
    void lineHasRisen();

private:
    struct Change {
        std::string value;
        std::optional<std::string> maxValue;
        std::optional<bool> up;
        std::string assetId;
    };

    void admit();
    bool isRising() const;

    /// How many lines fit.
    int room_ = 1;
    std::deque<Change> waiting_;
    /// Inactive while unused.
    std::vector<Ref<Node>> places_;
};

/// Shows the child "up", the child "down" or neither.
void showChangeArrow(const Node& holder, std::optional<bool> up);

} // namespace jade
