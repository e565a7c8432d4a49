#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace jade {

class Node;
class Text;
class Toggle;

/// A drop-down of the market's filters: a header button with a label, and the entries in its child "list".
class FilterMenu {
public:
    FilterMenu() = default;
    /// `onChoose` hears of every click on an entry, also on the one that is selected. Entries count from 0.
    FilterMenu(Node& header, std::string_view label, std::vector<std::string> names, Callback<int> onChoose);

    void showSelected(int entry);
    bool isOpen() const;
    void setOpen(bool isOpen);

private:
    std::vector<std::string> names_;
    std::vector<Ref<Toggle>> entries_;
    Ref<Text> label_;
    Ref<Node> list_;
};

} // namespace jade
